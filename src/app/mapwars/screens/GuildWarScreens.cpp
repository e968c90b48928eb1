/*
 * Draws the guild war's island map and the head-up screen over it, and turns taps into moves,
 * attacks and server requests. Both read the shared war state in GuildBattleSystem; the islands
 * themselves come from GuildBattlePortOptData. The map puts itself into a file-wide pointer,
 * through which goMove, updatePortList and processBlood reach it. A change of the islands runs
 * through updatePortList, which redraws the map first and refreshes the head-up screen second,
 * because the redraw stores the names of the held islands that the head-up screen then prints. The
 * head-up screen also hides or restores its operations as updateCDTime reports the cooldown.
 */
#include "app/mapwars/screens/GuildWarScreens.h"

#include "platform/Places.h"
#include "app/ports/fleet/LineUp.h"
#include "app/ports/fleet/PlayerProfile.h"
#include "app/ports/services/Chat.h"

#include <utility>

#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/Config.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GuildBattleTables.h"
#include "app/models/GuildOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/kit/AlertFrame.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/GuiManager.h"
#include "app/kit/LayoutLoader.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/mapwars/CampWarRules.h"
#include "app/mapwars/PortModels.h"
#include "app/mapwars/screens/CampWarPanels.h"
#include "app/mapwars/screens/GuildWarPanels.h"
#include "app/mapwars/screens/WarScreenKit.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/EaseActions.h"
#include "engine/Engine.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"

namespace kh {

namespace {

using engine::Color3B;
using engine::Vec2;

// The map that was built last, not owned here. The constructor sets it; clear() and the destructor
// reset it, so code that goes through it has to allow for null.
GuildBattleScene* liveGuildScene = nullptr;

GuildBattleSystem& guildScreenWar() { return GuildBattleSystem::instance(); }

std::string islandArtPath() { return Config::instance().RES_CAMPBATTLE_PATH; }

// Gives an empty string for a player without a guild. Callers test for empty before comparing, or
// an island whose holder has an empty guild id would count as the player's own.
std::string ownGuildOfPlayer() {
    const auto& id = GuildOptData::instance().getGuildId();
    return id ? *id : std::string();
}

// Falls back to 640 when no engine is running, so bounds() still has a usable height.
float guildScreenHeight() {
    auto* e = engine::Engine::currentOrNull();
    return e ? e->director().getVisibleSize().height : 640.f;
}

std::shared_ptr<engine::Sprite> warArt(const std::string& name) { return scenekit::image(islandArtPath() + name + ".png"); }
std::string guildArtPath() { return Config::instance().RES_GUILDBATTLE_PATH; }
std::shared_ptr<engine::Sprite> guildArt(const std::string& name) { return scenekit::image(guildArtPath() + name + ".png"); }
// One list serves both loading in the constructor and release in clear(), so an atlas added here
// is released as well.
std::vector<std::string> guildMapAtlases() {
    return {scenekit::uiPath() + "panel_guildJoin/panel_guildJoin", guildArtPath() + "guildBattle", islandArtPath() + "campBattleSceneLite"};
}

}  // namespace

// ---- the map

GuildBattleScene::GuildBattleScene() {
    liveGuildScene = this;
    GuiManager::addResource(guildMapAtlases());
    rightLimit_ = GlobalSystem::getLeftAndRight().second;
    container = engine::Node::create();
    container->setName("GuildBattleScene");
    // The touch handlers hold this scene's bare pointer, so the container must not deliver touches
    // after the scene is gone.
    scenekit::onMapTouches(
        *container, [this](Vec2 p) { touchBegan(p); }, [this](Vec2 p) { touchMoved(p); }, [this](Vec2 p) { touchEnded(p); });
    // The callback holds the container's address as an identity to compare and does not
    // dereference it. Once another map is live, or none, the addresses differ and this container
    // reports no spots.
    scenekit::listMapSpots(*container, [layer = container.get()] {
        auto* live = liveGuildScene;
        return live && live->container.get() == layer ? live->tapSpots() : std::vector<scenekit::MapSpot>();
    });
    // bounds() takes the map's size from bg_, so the background has to exist before any panning or
    // centring.
    bg_ = guildArt("guildBattle_map");
    bg_->setName("bg");
    container->addChild(bg_);
    // The map opens with its centre on the screen's; it moves to the
    // player's island only when the war's state names another island.
    redraw();
}

GuildBattleScene::~GuildBattleScene() {
    // A newer map may already have registered itself; without the comparison, the older one's end
    // would unregister it.
    if (liveGuildScene == this) liveGuildScene = nullptr;
}

GuildBattleScene* GuildBattleScene::panel() { return liveGuildScene; }

// Unregisters the map before anything is taken down, so calls arriving through the file-wide
// pointer no longer find a half-cleared scene.
void GuildBattleScene::clear() {
    if (liveGuildScene == this) liveGuildScene = nullptr;
    islands_.clear();
    GuiManager::removeResourceCache(guildMapAtlases());
    SceneObject::clear();
}

// The map is centred by the war's state reply (goMove), never per frame.
void GuildBattleScene::update() {}

// Centres the map once per request. The flag stays set while no map is live, so the request waits
// for one; with a map it is used up, even when the current island is not among those drawn.
void GuildBattleScene::goMove() {
    auto& w = guildScreenWar();
    if (!liveGuildScene || !w.needPosition) return;
    w.needPosition = false;
    auto it = liveGuildScene->islands_.find(w.getCurrentPortId());
    if (it != liveGuildScene->islands_.end() && liveGuildScene->container)
        warui::centreMap(*liveGuildScene->container, *it->second.node, liveGuildScene->bounds(), true);
}

// Gives the map's width and height, then the right limit and the visible height. Without a
// background the map's size is zero.
campwar::MapBounds GuildBattleScene::bounds() const {
    const auto size = bg_ ? bg_->getContentSize() : engine::Size{};
    return {size.width, size.height, rightLimit_, guildScreenHeight()};
}

void GuildBattleScene::updatePortList() {
    if (liveGuildScene) liveGuildScene->redraw();
    if (auto* ui = GuildBattleUI::getInstance()) ui->update();
}

// Brings each island's nodes in line with the models. Nodes are built at the first sight of an
// island and reused afterwards, so this can run on every state change; plate texts, markers and
// the player's marker are refreshed each time.
void GuildBattleScene::redraw() {
    auto& models = GuildBattlePortOptData::instance();
    auto& w = guildScreenWar();
    const std::string own = ownGuildOfPlayer();
    std::string ownNames;
    for (const auto& island : models.getPortList()) {
        // The lookup inserts an empty entry for a new island id, and the null checks below then
        // fill it in.
        auto& n = islands_[island.id()];
        if (!n.node) {
            n.node = engine::Node::create();
            n.node->setName("island_" + std::to_string(island.id()));
            container->addChild(n.node);
        }
        // The map table's row gives the position with its y already turned upward.
        n.node->setPosition(static_cast<float>(island.baseData.x), static_cast<float>(island.baseData.y));
        if (!n.icon) {
            n.icon = guildArt("guildBattle_island_" + std::to_string(island.id()));
            n.icon->setName("icon");
            n.node->addChild(n.icon);
        }
        const msg::GuildPVPData* h = island.holder();
        // The plate needs a holder, since drawPlate dereferences it. The centre island gets no
        // plate even when a holder is set.
        if (h && island.id() != GuildBattlePortOptData::kUnheldIsland) {
            drawPlate(n, island, own);
            if (!own.empty() && h->guildid() == own) ownNames += (island.baseData.name.empty() ? std::to_string(island.id()) : island.baseData.name) + " ";
        }
        if (island.isChange) {
            // The capture effect plays once over the island.
            auto capture = warArt("campBattle_capture");
            capture->setName("capture");
            capture->setPosition(0, 50);
            n.node->addChild(capture, 10);
            // The effect stands for one second and then removes itself from the island, so no
            // later redraw has to take it away.
            capture->runAction(engine::Sequence::create({engine::DelayTime::create(1.0f), engine::RemoveSelf::create()}));
            n.capture = capture;
        }
        // This must come after drawPlate and before the colouring below: drawMarker stores the
        // n.opt which that test reads, and drawPlate has just put the name back to green or white,
        // which would wipe out a red set earlier.
        drawMarker(n, models.checkCanOpt(island, w.getCurrentPortId(), own));
        // An island open to attack names its holder in red.
        if (n.opt && *n.opt == portwar::OPT_ATK && n.colorNode)
            warui::colour(n.colorNode.get(), "guildname", {244, 43, 11});
    }
    // Each name was added with a trailing space, so two islands read "A B ". An island without a
    // name in the table appears by its number.
    w.setOwnIsland(ownNames);
    drawPlayerMarker(w.getCurrentPortId());
}

// Fills the holder's plate over an island. The island must have a holder. If the layout fails to
// load, colorNode stays null and the next redraw tries again.
void GuildBattleScene::drawPlate(IslandNode& n, const GuildIsland& island, const std::string& ownGuild) {
    const msg::GuildPVPData& h = *island.holder();
    if (!n.colorNode) {
        n.colorNode = warui::loadLayout("panel_guildBattlePortItem");
        if (!n.colorNode) return;
        n.colorNode->setName("colorNode");
        n.node->addChild(n.colorNode, 5);
    }
    auto* plate = n.colorNode.get();
    if (auto* medal = dynamic_cast<engine::Sprite*>(warui::find(plate, "medal"))) {
        auto badge = scenekit::image(scenekit::uiPath() + "panel_guildJoin/badge_" + std::to_string(h.medal()) + ".png");
        medal->setSpriteFrame(badge->getSpriteFrame());
        medal->setScale(0.65f);
    }
    // Players still standing out of all: 30 players with 4 dead give "(26/30)".
    const std::string counts = "(" + std::to_string(h.playernum() - h.deadnum()) + "/" + std::to_string(h.playernum()) + ")";
    // The measured width shifts the plate to the left as the text grows. At a width of 120 the own
    // guild's plate sits at x = (220 - 120) / 2 = 50 with its flag at 120 - 95 = 25, and another
    // guild's plate at (290 - 120) / 2 = 85.
    const float width = engine::Label::measure(h.guildname() + counts, scenekit::uiFont(), 18).width;
    const bool mine = !ownGuild.empty() && h.guildid() == ownGuild;
    warui::show(plate, "flag", mine);
    if (mine) {
        if (auto* flag = warui::find(plate, "flag")) flag->setPositionX(width - 95);
        warui::label(plate, "guildname", h.guildname() + counts);
        warui::colour(plate, "guildname", {92, 237, 47});
        n.colorNode->setPosition((220 - width) / 2, 40);
    } else {
        warui::label(plate, "guildname", h.guildname());
        warui::colour(plate, "guildname", {255, 255, 255});
        n.colorNode->setPosition((290 - width) / 2, 40);
    }
}

// Replaces the arrow over an island. The old one goes first, so repeated redraws don't stack
// arrows; no value means the island offers no operation and is left without one. The value is kept
// in n.opt for the redraw's colouring.
void GuildBattleScene::drawMarker(IslandNode& n, std::optional<int> opt) {
    if (n.optTypeIcon) n.optTypeIcon->removeFromParent();
    n.optTypeIcon.reset();
    n.opt = opt;
    if (!opt) return;
    const auto iconSize = n.icon ? n.icon->getContentSize() : engine::Size{};
    // Attack and move share this arrow picture; the caption's text and colour tell them apart.
    auto marker = warArt("campBattle_opt_mov");
    marker->setName("optTypeIcon");
    const Vec2 at{-2, iconSize.height / 2};
    marker->setPosition(at);
    const bool atk = *opt == portwar::OPT_ATK;
    auto text = scenekit::label(scenekit::text(atk ? "ui_campBattle_opt_atk_name" : "ui_campBattle_opt_mov_name"), 18,
                                atk ? Color3B{255, 39, 41} : Color3B{255, 222, 69}, {300, 35.7f}, engine::TextHAlign::Center, 3);
    text->setName("action");
    const auto msize = marker->getContentSize();
    text->setPosition(msize.width / 2, msize.height + 10);
    marker->addChild(text);
    // The targets are absolute heights, not steps, so the arrow can't drift: it first rises from
    // its start to 30 above, then swings between 10 and 30 above for as long as it exists.
    marker->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::EaseIn::create(engine::MoveTo::create(0.5f, {at.x, at.y + 30}), 0.2f),
                                  engine::EaseOut::create(engine::MoveTo::create(0.5f, {at.x, at.y + 10}), 0.2f)})));
    n.node->addChild(marker);
    n.optTypeIcon = marker;
}

// Moves the player's ring and portrait to the island he is on. currentPortLite_ remembers which
// island carries them, so the old parts can be found and removed.
void GuildBattleScene::drawPlayerMarker(int current) {
    // On an unchanged island the ring and portrait stay and just the repair effect is redrawn. The
    // count check comes before the subscript, which would otherwise insert an empty island.
    if (currentPortLite_ == current && current != 0 && islands_.count(current) && islands_[current].myPoint) return drawBlood();
    if (auto it = islands_.find(currentPortLite_); it != islands_.end())
        for (auto* part : {&it->second.myPoint, &it->second.headImgBack, &it->second.headImg, &it->second.headEffect}) {
            if (*part) (*part)->removeFromParent();
            part->reset();
        }
    // Stays 0 when the new island is not on the map, so the next call doesn't take the marker for
    // already drawn.
    currentPortLite_ = 0;
    auto it = islands_.find(current);
    if (it == islands_.end()) {
        scenekit::toast(scenekit::text("ui_campBattle_portNotOnMap", {static_cast<long long>(current)}));
        return;
    }
    currentPortLite_ = current;
    auto& n = it->second;
    n.myPoint = warArt("zhenyingguangquan");
    n.myPoint->setName("myPoint");
    n.myPoint->setPosition(-2, 0);
    n.node->addChild(n.myPoint, -1000);
    const auto icon = n.icon ? n.icon->getContentSize() : engine::Size{};
    const float iconY = n.icon ? n.icon->getPosition().y : 0.f;
    n.headImgBack = warArt("campBattle_headImg_back");
    n.headImgBack->setName("headImgBack");
    // Island 1 carries the portrait lower than the others: with an icon 100 high at y 0, it stands
    // at 95 there and at 110 elsewhere.
    n.headImgBack->setPosition(0, current == 1 ? iconY + icon.height - 5 : iconY + icon.height + 10);
    n.node->addChild(n.headImgBack, -1000);
    n.headImg = scenekit::image(scenekit::headPath() + "head_yuan-" + std::to_string(PlayerOptData::instance().getHead()) +
                                scenekit::resFormat());
    n.headImg->setName("headImg");
    n.headImg->setScale(0.6f);
    n.headImg->setPosition(n.headImgBack->getPosition().x - 1, n.headImgBack->getPosition().y + 10);
    // The portrait is one layer above its backing at -1000, and the repair effect at -1001 one
    // layer below it. All three are behind the island's icon.
    n.node->addChild(n.headImg, -999);
    drawBlood();
}

void GuildBattleScene::processBlood() {
    if (liveGuildScene) liveGuildScene->drawBlood();
}

// Rebuilds the effect behind the portrait from the war's current blood count; at zero or less the
// old effect is just removed. It needs the portrait's backing for its position, so
// drawPlayerMarker has to have run for this island.
void GuildBattleScene::drawBlood() {
    auto& w = guildScreenWar();
    auto it = islands_.find(currentPortLite_);
    if (it == islands_.end() || !it->second.headImgBack) return;
    auto& n = it->second;
    if (n.headEffect) n.headEffect->removeFromParent();
    n.headEffect.reset();
    if (w.getBloodTimes() <= 0) return;
    n.headEffect = warArt("campBattle_bloodEffect_001");
    n.headEffect->setName("headEffect");
    n.headEffect->setPosition(0, n.headImgBack->getPosition().y + 25);
    n.node->addChild(n.headEffect, -1001);
}

// Clears the drag mark, so a touch counts as a tap until touchMoved has really panned the map.
void GuildBattleScene::touchBegan(Vec2 p) {
    mapStartPoint_ = p;
    mapMove = false;
}

void GuildBattleScene::touchMoved(Vec2 p) {
    // While panMap refuses, the start point stays where it was, so the next move is still measured
    // from there. After an accepted pan the start follows the finger, and each step adds just the
    // new distance.
    if (!warui::panMap(*container, mapStartPoint_, p, bounds())) return;
    mapMove = true;
    mapStartPoint_ = p;
}

// Acts on a touch that did not pan the map. tapTarget finds the island and the model decides
// between move and attack; when the model names no operation, the request goes out as a move.
void GuildBattleScene::touchEnded(Vec2 p) {
    if (!mapMove) {
        auto& w = guildScreenWar();
        auto& models = GuildBattlePortOptData::instance();
        const int id = tapTarget(p);
        if (const GuildIsland* island = id != 0 ? models.island(id) : nullptr)
            w.moveAndAtkPort(island, models.checkCanOpt(*island, w.getCurrentPortId(), ownGuildOfPlayer())
                                         .value_or(portwar::OPT_MOV));
    }
    mapMove = false;
}

// Returns the first island within the tap radius for which the war allows an operation, or 0 for
// none. Both the touch and the island are compared in world coordinates, so the map's panning is
// already accounted for.
int GuildBattleScene::tapTarget(Vec2 p) const {
    auto& w = guildScreenWar();
    for (const auto& [id, n] : islands_) {
        const Vec2 s = n.node->convertToWorldSpace({0, 0});
        // The distance is tested first on purpose: asking the war can show a refusal to the
        // player, which should happen for the island he touched and not for the others.
        if (campwar::withinTap(p.x - s.x, p.y - s.y, campwar::kPortTapRadius) && w.checkCanOpt(id)) return id;
    }
    return 0;
}

// Lists the islands that answer a tap, by node name and world position. The positions hold for the
// map's present place, so they go stale once it is panned.
std::vector<scenekit::MapSpot> GuildBattleScene::tapSpots() const {
    std::vector<scenekit::MapSpot> out;
    auto& w = guildScreenWar();
    // A tap on the centre island always answers (with its refusal); asking
    // the war about it here would show that refusal.
    for (const auto& [id, n] : islands_)
        if (id == GuildBattlePortOptData::kUnheldIsland || w.checkCanOpt(id)) out.push_back({n.node->getName(), n.node->convertToWorldSpace({0, 0})});
    return out;
}

// ---- the head-up screen

GuildBattleUI::GuildBattleUI()
    : ModeScreen("GuildBattleUI", {.layout = kLayout,
                                   .atlases = {scenekit::uiPath() + "w_activity_icon/w_activity_icon",
                                               scenekit::uiPath() + "ui_main/ui_main"},
                                   .marquee = true}) {
    // Fills the layout and connects its buttons, then ends with a first update(). The toggles'
    // handlers look the screen up through getInstance() when tapped and hold no pointer to it, so
    // a tap that finds no screen does nothing.
    auto* r = root_.get();
    warui::buildPlayerBlock(r, PlayerOptData::instance().getCamp(), [] { places::open(ports::PlayerProfile{}); });
    // The chat opens on the guild's channel.
    warui::buildChatButton(r, "panel_chat_icon", [] { places::open(ports::Chat{.tab = 1}); });
    // The operations (the repair) show from the first refresh on, withdrawn
    // during a defeat's cooldown; the toggle keeps what the player chose.
    warui::label(r, "topRight/optPanel/txt_blood", warui::text("ui_campbattle_bloodDesc"));
    warui::show(r, "topRight/optPanel/btn_blood/txt_desc", false);
    warui::label(r, "topRight/leftTimePanel/txt_leftTitle", warui::text("ui_campBattle_endTimeTitle"));
    warui::label(r, "topRight/leftTimePanel/txt_leftTime", "00:00");
    // The cooldown, the toggle and the operations start hidden. The update() at the end of the
    // constructor finds the toggle hidden and no defeat running, and brings the operations in.
    warui::show(r, "topRight/cd", false);
    warui::show(r, "topRight/optBtn", false);
    warui::show(r, "topRight/optPanel", false);
    warui::toggleLook(r, "topRight/optBtn", true);
    warui::onTap(r, "topRight/optBtn/btn", [] {
        if (auto* ui = GuildBattleUI::getInstance()) ui->toggleOpt();
    });
    warui::label(r, "bottomRight/btn_auto/txt_name", warui::text("panel_guildBattle_ui_auto"));
    warui::label(r, "bottomRight/btn_clear/txt_name", warui::text("panel_guildBattle_ui_clear"));
    warui::label(r, "bottomRight/btn_return/txt_name", warui::text("ui_campBattle_return"));
    // The islands held run down from the label's top, one name after another.
    if (auto island = std::dynamic_pointer_cast<engine::Label>(r->findPath("topRight/batteInfo/island")))
        island->setVerticalAlignment(engine::TextVAlign::Top);
    warui::label(r, "bottomRight/btn_desc/txt_name", warui::text("panel_oilfiled_txt_btn_1"));
    warui::onTap(r, "topRight/optPanel/btn_blood/btn", [] {
        guildScreenWar().buyBlood();
    });
    warui::onTap(r, "bottomRight/btn_auto/btn", [] {
        auto& w = guildScreenWar();
        // The mode is read at the tap, not when the screen is built, so one button serves both
        // directions: 0 ends auto battle after a confirmation, 1 starts it at once.
        if (w.isAutoBattle) {
            // Switching off hands the fleet back to the player: he confirms it first.
            GlobalSystem::alertNormal(warui::text("panel_guildBattle_contribute_36"), [] {
                scenekit::loadingFrame(1);
                scenekit::send([](SocketSender& s) { s.guildBattleSetAI(0); });
            });
            return;
        }
        // Below the VIP level the request is refused without a word to the
        // server: no loading frame may lock the screen for it.
        if (PlayerOptData::instance().getViplevel() < kTrusteeVip)
            return scenekit::toast(warui::text("DecGeneratePanel_txt_tips_vip_limit", {static_cast<long long>(kTrusteeVip)}));
        scenekit::loadingFrame(1);
        scenekit::send([](SocketSender& s) { s.guildBattleSetAI(1); });
    });
    warui::onTap(r, "bottomRight/btn_clear/btn", [] {
        auto& w = guildScreenWar();
        // Without a running cooldown there is nothing to clear, so the player gets a message
        // instead of the question about the price.
        if (w.getCdTime() <= 0) return scenekit::toast(warui::text("ui_globalCampBattle_clearCDError"));
        const auto row = GuildBattleBaseDataLib::getData();
        AlertFrame::open(warui::text("panel_guildBattle_ui_clearAsk", {static_cast<long long>(row ? row->clearCDCost : 0)}),
                         "alert_ok", "alert_cancel", [] {
                             scenekit::loadingFrame(1);
                             // The confirmed clearing sends 2; updateCDTime sends 1 when a
                             // defeat's cooldown has run out by itself. The two values must not be
                             // swapped.
                             scenekit::send([](SocketSender& s) { s.guildBattleClearCD(2); });
                         });
    });
    warui::onTap(r, "bottomRight/btn_return/btn", [] {
        guildScreenWar().returnHome();
    });
    warui::onTap(r, "bottomRight/btn_desc/btn", [] { ChristmasTreeDesPanel::open(10); });
    // The ranking opens on the personal ranking's reply, which takes the flag.
    warui::label(r, "bottomRight/btn_paihangbang/txt_name", warui::text("ui_mainWorld_rank"));
    warui::onTap(r, "bottomRight/btn_paihangbang/btn", [] {
        auto& w = guildScreenWar();
        // Set before the requests go out, so the flag is in place whenever the reply arrives.
        w.isOpenContributeRank = true;
        scenekit::send([](SocketSender& s) {
            s.guildBattleRankList();
            s.GetRankList(10);
        });
    });
    warui::label(r, "bottomRight/btn_marine/txt_name", warui::text("ui_mainWorld_change"));
    warui::onTap(r, "bottomRight/btn_marine/btn", [] { places::open(ports::LineUp{.formation = true}); });
    warui::label(r, "bottomRight/btn_zhanbao/txt_name", warui::text("ui_campBattle_zhanbao"));
    warui::onTap(r, "bottomRight/btn_zhanbao/btn", [] { GuildBattleReportListPanel::open(); });
    warui::label(r, "bottomRight/btn_jiangli/txt_name", warui::text("panel_mail_btn_prop"));
    warui::onTap(r, "bottomRight/btn_jiangli/btn", [] { GuildBattleRewardListPanel::open(); });
    // Built in auto battle, the banner offers to end it (asked first).
    warui::buildAutoBanner(r, guildScreenWar().isAutoBattle, "panel_guildBattle_contribute_36", [] {
        scenekit::loadingFrame(1);
        scenekit::send([](SocketSender& s) { s.guildBattleSetAI(0); });
    });
    // The command toggle folds the whole command group away and back.
    warui::toggleLook(r, "bottomRightBtn", true);
    warui::onTap(r, "bottomRightBtn/btn", [] {
        if (auto* ui = GuildBattleUI::getInstance()) ui->toggleCommands();
    });
    update();
}

void GuildBattleUI::clear() {
    // Withdraws the wish to open the war screen along with the screen itself.
    guildScreenWar().needOpen = false;
    ModeScreen::clear();
}

// Takes the seconds left of the cooldown. During a defeat's cooldown the operations are hidden; in
// any other, and at zero, they are shown. isDead_ carries the defeat from one call to the next, so
// its end can be noticed.
void GuildBattleUI::updateCDTime(int seconds) {
    auto& w = guildScreenWar();
    auto* r = root_.get();
    warui::showCooldown(r, seconds);
    if (seconds > 0) {
        // A defeat's cooldown is a refit: the operations wait for its end.
        isDead_ = w.getCdType() == 2;
        warui::label(r, "topRight/cd/txt_cdTimeTitle", warui::text(isDead_ ? "ui_campBattle_cdType3" : "ui_campBattle_cdTitle"));
        if (isDead_) {
            warui::show(root_.get(), "topRight/optBtn", false);
            warui::show(root_.get(), "topRight/optPanel", false);
        } else {
            showOperations();
        }
        return;
    }
    showOperations();
    // A defeat's cooldown that runs out tells the server the fleet is back.
    if (std::exchange(isDead_, false) && w.getCdType() == 2)
        scenekit::send([](SocketSender& s) { s.guildBattleClearCD(1); });
}

// Refreshes the texts, the banner, the repair button and the clock from the war's state. It is
// also run by the map's updatePortList, so it has to bear being called at any rate.
void GuildBattleUI::update() {
    auto& w = guildScreenWar();
    if (!root_) return;
    auto* r = root_.get();
    warui::label(r, "topRight/batteInfo/rank", warui::text("panel_guildBattle_ui_1") + std::to_string(w.getGuildRank()));
    warui::label(r, "topRight/batteInfo/score", warui::text("panel_guildBattle_contribute_9") + std::to_string(w.getGuildScore()));
    warui::refreshPlayerBlock(r, w.getMorale(), w.getMoraleLmt(), w.getScore(), 70, 30, true);
    warui::label(r, "topRight/batteInfo/island", warui::text("panel_guildBattle_ui_2") + w.getOwnIsland());
    // The banner's dots run each second; auto battle ended, the banner goes,
    // not to come back on this screen.
    if (!w.isAutoBattle) warui::show(r, "middle", false);
    // Runs after the hiding above, so the dots of a banner that has just gone are not advanced.
    if (warui::shown(r, "middle")) warui::advanceAutoDots(r, dots_);
    // Brings back operations that are still hidden, except during a defeat, when updateCDTime
    // keeps them away.
    if (!warui::shown(r, "topRight/optBtn") && !isDead_) showOperations();
    if (const auto row = GuildBattleBaseDataLib::getData())
        warui::refreshRepair(r, "topRight/optPanel/btn_blood", w.getBloodUseTimes(), w.getBloodTimes(), row->bloodCost,
                             row->bloodCostPlus, row->bloodTimes);
    long long left = 0;
    if (const auto end = w.getEndTime()) {
        const auto c = ServerClock::instance().serverWallClock();
        // The clock is turned into seconds of the day: 20:15:30 gives 72000 + 900 + 30 = 72930. An
        // end already past is held at 0, as is a war without an end time.
        left = std::max(0LL, campwar::secondsUntil(c.hour * 3600LL + c.minute * 60LL + c.second, *end));
    }
    // The time left, flashing in the last five minutes.
    warui::showEndTime(r, campwar::clockText(left), left < 300);
}

// Shows the toggle, but the panel just as the player last left it: folded before a defeat, it is
// still folded afterwards.
void GuildBattleUI::showOperations() {
    warui::show(root_.get(), "topRight/optBtn", true);
    warui::show(root_.get(), "topRight/optPanel", optOpen_);
}

void GuildBattleUI::toggleOpt() {
    optOpen_ = !optOpen_;
    warui::toggleLook(root_.get(), "topRight/optBtn", optOpen_);
    warui::show(root_.get(), "topRight/optPanel", optOpen_);
}

// Folds the command group. Its toggle lies outside the "bottomRight" group, so it stays on screen
// to bring the group back.
void GuildBattleUI::toggleCommands() {
    commandsOpen_ = !commandsOpen_;
    warui::toggleLook(root_.get(), "bottomRightBtn", commandsOpen_);
    warui::show(root_.get(), "bottomRight", commandsOpen_);
}

}  // namespace kh
