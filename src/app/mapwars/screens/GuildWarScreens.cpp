#include "app/mapwars/screens/GuildWarScreens.h"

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
#include "app/mapwars/PortModels.h"
#include "app/mapwars/screens/CampWarPanels.h"
#include "app/mapwars/screens/WarScreenKit.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"

namespace kh {

namespace {

using engine::Color3B;
using engine::Vec2;

GuildBattleScene* liveGuildScene = nullptr;

GuildBattleSystem* guildScreenWar() { return GuildBattleSystem::find(); }

std::string islandArtPath() { return Config::instance().RES_CAMPBATTLE_PATH; }

std::string ownGuildOfPlayer() {
    const auto& id = GuildOptData::instance().getGuildId();
    return id ? *id : std::string();
}

float guildScreenHeight() {
    auto* e = engine::Engine::currentOrNull();
    return e ? e->director().getVisibleSize().height : 640.f;
}

// What an island's plate says of its holder: nobody, an enemy guild by name,
// or the own guild with its players still standing of those counted.
std::string holderText(const GuildIsland& island, const std::string& ownGuild) {
    const msg::GuildPVPData* h = island.id() == GuildBattlePortOptData::kUnheldIsland ? nullptr : island.holder();
    if (h == nullptr) return {};
    if (h->guildid() != ownGuild) return h->guildname();
    return h->guildname() + "(" + std::to_string(h->playernum() - h->deadnum()) + "/" + std::to_string(h->playernum()) + ")";
}

}  // namespace

// ---- the map

GuildBattleScene::GuildBattleScene() {
    liveGuildScene = this;
    GuiManager::addResource({islandArtPath() + "campBattleScene_global"});
    rightLimit_ = GlobalSystem::getLeftAndRight().second;
    container = engine::Node::create();
    container->setName("GuildBattleScene");
    scenekit::onMapTouches(
        *container, [this](Vec2 p) { touchBegan(p); }, [this](Vec2 p) { touchMoved(p); }, [this](Vec2 p) { touchEnded(p); });
    bg_ = scenekit::image(islandArtPath() + "campBattleScene_global.png");
    bg_->setName("bg");
    container->addChild(bg_);
    redraw();
    if (auto* w = guildScreenWar()) w->needPosition = true;
}

GuildBattleScene::~GuildBattleScene() {
    if (liveGuildScene == this) liveGuildScene = nullptr;
}

GuildBattleScene* GuildBattleScene::panel() { return liveGuildScene; }

void GuildBattleScene::clear() {
    if (liveGuildScene == this) liveGuildScene = nullptr;
    islands_.clear();
    GuiManager::removeResourceCache({islandArtPath() + "campBattleScene_global"});
    SceneObject::clear();
}

void GuildBattleScene::update() { goMove(); }

void GuildBattleScene::goMove() {
    auto* w = guildScreenWar();
    if (!liveGuildScene || !w || !w->needPosition) return;
    w->needPosition = false;
    auto it = liveGuildScene->islands_.find(w->getCurrentPortId());
    if (it != liveGuildScene->islands_.end() && liveGuildScene->container)
        warui::centreMap(*liveGuildScene->container, *it->second.node, liveGuildScene->bounds(), true);
}

campwar::MapBounds GuildBattleScene::bounds() const {
    const auto size = bg_ ? bg_->getContentSize() : engine::Size{};
    return {size.width, size.height, rightLimit_, guildScreenHeight()};
}

void GuildBattleScene::updatePortList() {
    if (liveGuildScene) liveGuildScene->redraw();
    if (auto* ui = GuildBattleUI::getInstance()) ui->update();
}

void GuildBattleScene::redraw() {
    auto* models = GuildBattlePortOptData::find();
    auto* w = guildScreenWar();
    if (!models || !w) return;
    const std::string own = ownGuildOfPlayer();
    std::string ownNames;
    for (const auto& island : models->getPortList()) {
        auto& n = islands_[island.id()];
        if (!n.node) {
            n.node = engine::Node::create();
            n.node->setName("island_" + std::to_string(island.id()));
            container->addChild(n.node);
            n.name = scenekit::label("", 20, {255, 255, 255}, {240, 30}, engine::TextHAlign::Center, 2);
            n.name->setName("name");
            n.node->addChild(n.name);
            n.holder = scenekit::label("", 18, {0, 198, 255}, {300, 30}, engine::TextHAlign::Center, 2);
            n.holder->setName("holder");
            n.holder->setPosition(0, -30);
            n.node->addChild(n.holder);
            n.action = scenekit::label("", 18, {255, 210, 0}, {200, 30}, engine::TextHAlign::Center, 2);
            n.action->setName("action");
            n.action->setPosition(0, 32);
            n.node->addChild(n.action);
        }
        n.node->setPosition(static_cast<float>(island.baseData.x), static_cast<float>(-island.baseData.y));
        scenekit::setLabelText(*n.name, island.baseData.name.empty() ? std::to_string(island.id()) : island.baseData.name);
        scenekit::setLabelText(*n.holder, holderText(island, own));
        const msg::GuildPVPData* h = island.holder();
        if (h && !own.empty() && h->guildid() == own && island.id() != GuildBattlePortOptData::kUnheldIsland) {
            if (!ownNames.empty()) ownNames += ", ";
            ownNames += island.baseData.name.empty() ? std::to_string(island.id()) : island.baseData.name;
        }
        const auto opt = island.id() == GuildBattlePortOptData::kUnheldIsland
                             ? std::nullopt
                             : models->checkCanOpt(island, w->getCurrentPortId(), own);
        scenekit::setLabelText(*n.action, !opt ? std::string()
                                               : scenekit::text(*opt == portwar::OPT_ATK ? "ui_campBattle_opt_atk_name"
                                                                                         : "ui_campBattle_opt_mov_name"));
        if (n.capture) n.capture->removeFromParent();
        n.capture.reset();
        if (island.isChange) {
            n.capture = scenekit::label(scenekit::text("panel_guildBattle_taken"), 18, {255, 39, 41}, {200, 30});
            n.capture->setName("capture");
            n.capture->setPosition(0, 60);
            n.node->addChild(n.capture);
        }
        if (n.myPoint) n.myPoint->removeFromParent();
        n.myPoint.reset();
        if (island.id() == w->getCurrentPortId()) {
            n.myPoint = scenekit::image(islandArtPath() + "zhenyingguangquan.png");
            n.myPoint->setName("myPoint");
            n.node->addChild(n.myPoint, -1000);
        }
    }
    w->setOwnIsland(ownNames);
}

void GuildBattleScene::touchBegan(Vec2 p) {
    mapStartPoint_ = p;
    mapMove = false;
}

void GuildBattleScene::touchMoved(Vec2 p) {
    if (!warui::panMap(*container, mapStartPoint_, p, bounds())) return;
    mapMove = true;
    mapStartPoint_ = p;
}

void GuildBattleScene::touchEnded(Vec2 p) {
    if (!mapMove) {
        auto* w = guildScreenWar();
        auto* models = GuildBattlePortOptData::find();
        const int id = tapTarget(p);
        if (const GuildIsland* island = id != 0 && models ? models->island(id) : nullptr; island && w)
            w->moveAndAtkPort(island, models->checkCanOpt(*island, w->getCurrentPortId(), ownGuildOfPlayer())
                                          .value_or(portwar::OPT_MOV));
    }
    mapMove = false;
}

int GuildBattleScene::tapTarget(Vec2 p) const {
    auto* w = guildScreenWar();
    if (!w) return 0;
    for (const auto& [id, n] : islands_) {
        const Vec2 s = n.node->convertToWorldSpace({0, 0});
        if (campwar::withinTap(p.x - s.x, p.y - s.y, campwar::kPortTapRadius) && w->checkCanOpt(id)) return id;
    }
    return 0;
}

// ---- the head-up screen

GuildBattleUI::GuildBattleUI()
    : ModeScreen("GuildBattleUI", {.layout = kLayout,
                                   .atlases = {scenekit::uiPath() + "w_activity_icon/w_activity_icon",
                                               scenekit::uiPath() + "ui_main/ui_main"},
                                   .marquee = true}) {
    auto* r = root_.get();
    warui::label(r, "bottomRight/btn_blood/txt_name", warui::text("panel_guildBattle_ui_blood"));
    warui::label(r, "bottomRight/btn_auto/txt_name", warui::text("panel_guildBattle_ui_auto"));
    warui::label(r, "bottomRight/btn_clear/txt_name", warui::text("panel_guildBattle_ui_clear"));
    warui::label(r, "bottomRight/btn_return/txt_name", warui::text("panel_guildBattle_ui_return"));
    warui::label(r, "bottomRight/btn_desc/txt_name", warui::text("panel_oilfiled_txt_btn_1"));
    warui::onTap(r, "bottomRight/btn_blood/btn", [] {
        if (auto* w = guildScreenWar()) w->buyBlood();
    });
    warui::onTap(r, "bottomRight/btn_auto/btn", [] {
        auto* w = guildScreenWar();
        if (!w) return;
        if (w->isAutoBattle) {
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
        auto* w = guildScreenWar();
        if (!w) return;
        if (w->getCdTime() <= 0) return scenekit::toast(warui::text("ui_globalCampBattle_clearCDError"));
        const auto row = GuildBattleBaseDataLib::getData();
        AlertFrame::open(warui::text("panel_guildBattle_ui_clearAsk", {static_cast<long long>(row ? row->clearCDCost : 0)}), "",
                         "", [] {
                             scenekit::loadingFrame(1);
                             scenekit::send([](SocketSender& s) { s.guildBattleClearCD(2); });
                         });
    });
    warui::onTap(r, "bottomRight/btn_return/btn", [] {
        if (auto* w = guildScreenWar()) w->returnHome();
    });
    warui::onTap(r, "bottomRight/btn_desc/btn", [] { ChristmasTreeDesPanel::open(10); });
    update();
}

void GuildBattleUI::clear() {
    if (auto* w = guildScreenWar()) w->needOpen = false;
    ModeScreen::clear();
}

void GuildBattleUI::updateCDTime(int seconds) {
    auto* w = guildScreenWar();
    if (!w) return;
    if (seconds > 0) {
        isDead_ = w->getCdType() == 2;
        return;
    }
    // A defeat's cooldown that runs out tells the server the fleet is back.
    if (std::exchange(isDead_, false) && w->getCdType() == 2)
        scenekit::send([](SocketSender& s) { s.guildBattleClearCD(1); });
}

void GuildBattleUI::update() {
    auto* w = guildScreenWar();
    if (!w || !root_) return;
    auto* r = root_.get();
    warui::label(r, "topRight/batteInfo/rank", warui::text("panel_guildBattle_ui_1") + std::to_string(w->getGuildRank()));
    warui::label(r, "topRight/batteInfo/score", warui::text("panel_guildBattle_contribute_9") + std::to_string(w->getGuildScore()));
    warui::label(r, "topLeft/txt_morale", warui::text("panel_guildBattle_ui_morale", {static_cast<long long>(w->getMorale()),
                                                                                       static_cast<long long>(w->getMoraleLmt())}));
    warui::label(r, "topLeft/txt_score", warui::text("panel_guildBattle_ui_score", {static_cast<long long>(w->getScore())}));
    warui::label(r, "topLeft/txt_islands", warui::text("panel_guildBattle_ui_islands", {w->getOwnIsland()}));
    // The cooldown names its kind: refitting after a defeat, else the plain cooldown.
    const std::string cdTitle = warui::text(w->getCdType() == 2 ? "ui_campBattle_cdType3" : "ui_campBattle_cdTitle");
    warui::label(r, "topRight/txt_cd", w->getCdTime() > 0 ? cdTitle + " " + campwar::clockText(w->getCdTime()) : std::string());
    long long left = 0;
    if (const auto end = w->getEndTime()) {
        const auto c = ServerClock::instance().serverWallClock();
        left = std::max(0LL, campwar::secondsUntil(c.hour * 3600LL + c.minute * 60LL + c.second, *end));
    }
    warui::label(r, "topRight/txt_left", warui::text("panel_guildBattle_ui_left", {campwar::clockText(left)}));
}

}  // namespace kh
