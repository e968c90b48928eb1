/*
 * Builds the attack map from the map table and the line-up held by GuildBattlePVPSystem, then
 * turns touches into panning or a slot choice. The constructor selects the opponent's side, lays
 * the sea, calls redraw and only then scrolls to the first slot, since scrolling needs the slot
 * nodes. Later redraws refill the same nodes. The static entry points reach the map through one
 * file-level pointer and do nothing when it is null. Taps and drags are told apart by mapMove,
 * which touchMoved and scrollTo set and touchBegan and touchEnded reset.
 */
#include "app/contests/screens/GuildBattlePvpScene.h"

#include <cmath>

#include "app/base/SceneKit.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/contests/GuildBattlePVPSystem.h"
#include "app/contests/GuildTournamentMap.h"
#include "app/contests/screens/GuildTournamentScreens.h"
#include "app/shell/core/Config.h"
#include "app/tables/NewGuildBattleTables.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/GuiManager.h"
#include "engine/Director.h"
#include "engine/EaseActions.h"
#include "engine/Engine.h"
#include "engine/IntervalActions.h"
#include "engine/ParticleSystem.h"

namespace kh {

namespace {

using engine::Vec2;

// Does not own the map. The latest one constructed takes the pointer, and a map resets it only
// while it still points to itself, so tearing down an older map late leaves a newer one reachable.
GuildBattlePvpScene* gLiveMap = nullptr;

std::vector<std::string> mapAtlases() {
    return {scenekit::uiPath() + "ui_guildbattlepvp/ui_guildbattlepvp", scenekit::uiPath() + "panel_guildJoin/panel_guildJoin"};
}

// Without an engine the layout still gets a usable size, 1136 by 640.
engine::Size mapScreen() {
    auto* e = engine::Engine::currentOrNull();
    return e ? e->director().getVisibleSize() : engine::Size{1136, 640};
}

// Adds the extension only to a name without a dot, so "a" becomes "#a.png" and "a.png" becomes
// "#a.png" too.
std::shared_ptr<engine::Sprite> mapImage(const std::string& name) {
    return scenekit::image("#" + name + (name.find('.') == std::string::npos ? ".png" : ""));
}

std::string campPath() { return Config::instance().RES_CAMPBATTLE_PATH; }

void mapEffect(engine::Node& node, const char* name, Vec2 at) {
    if (auto p = GlobalSystem::addParticial(name)) {
        p->setPosition(at);
        node.addChild(p);
    }
}

}  // namespace

GuildBattlePvpScene::GuildBattlePvpScene() {
    gLiveMap = this;
    GuiManager::addResource(mapAtlases());
    lastPointPos = 0;
    container = engine::Node::create();
    container->setName("GuildBattlePvpScene");
    // The map shows the opponent first.
    auto& system = GuildBattlePVPSystem::instance();
    // Must come before redraw: drawSlot reads the chosen side for the line-up, and the index 2
    // lets it show the recommended marks.
    system.FightPanelType_INDEX = 2;
    system.SetEnemyGuildBattlePVPSystemFightPanelType();
    scenekit::onMapTouches(
        *container, [this](Vec2 p) { touchBegan(p); }, [this](Vec2 p) { touchMoved(p); }, [this](Vec2 p) { touchEnded(p); });
    // The captured layer is only compared by address, never dereferenced. A layer whose map is no
    // longer the live one reports no spots.
    scenekit::listMapSpots(*container, [layer = container.get()] {
        auto* live = gLiveMap;
        return live && live->container.get() == layer ? live->tapSpots() : std::vector<scenekit::MapSpot>();
    });

    // The sea in two halves overlapping by 2 px, lowered so the picture is centred on the screen.
    const engine::Size screen = mapScreen();
    bg_ = engine::Node::create();
    bg_->setName("bg");
    auto left = mapImage(kBg1), right = mapImage(kBg2);
    const float w = left->getContentSize().width, h = left->getContentSize().height;
    // The background's y offset is the negative of the container's below: with a picture 800 high
    // on a screen of 640 they are -80 and 80, and cancel out.
    left->setPosition(-w / 2, -(h - screen.height) / 2);
    right->setPosition(w / 2 - 2, -(h - screen.height) / 2);
    bg_->addChild(left);
    bg_->addChild(right);
    mapW_ = 2 * w;
    mapH_ = h;
    container->addChild(bg_);
    redraw();
    // Set before scrolling because scrollTo works from the current position and returns without
    // moving when the slot is already within 5 px of its target.
    container->setPosition(0, mapH_ / 2 - screen.height / 2);

    // The first slot shown: the recommended one, the one last attacked, or the first.
    const int first = gbpvp::initialSlot(system.TJPos, isFirst, system.ReCallUid, system.ReCallNPCId,
                                         system.guildAt(system.GetEnemyGuildINDEX()), slotCount());
    // The first slot has to be worked out before this call, as scrollTo resets isFirst and the
    // recall fields that initialSlot reads.
    scrollTo(first, true);
}

GuildBattlePvpScene::~GuildBattlePvpScene() {
    if (gLiveMap == this) gLiveMap = nullptr;
}

// Once portList_ is empty slotCount() is 0, so a late touch finds no slot, and the static calls no
// longer reach this map.
void GuildBattlePvpScene::clear() {
    if (gLiveMap == this) gLiveMap = nullptr;
    portList_.clear();
    bg_.reset();
    GuiManager::removeResourceCache(mapAtlases());
    SceneObject::clear();
}

GuildBattlePvpScene* GuildBattlePvpScene::panel() { return gLiveMap; }

void GuildBattlePvpScene::updatePortList() {
    if (gLiveMap) gLiveMap->redraw();
}

// The pointers are borrowed from the map. Use them at once and don't keep them past its clear().
std::vector<engine::Node*> GuildBattlePvpScene::GetportList() {
    std::vector<engine::Node*> out;
    if (gLiveMap)
        for (const auto& n : gLiveMap->portList_) out.push_back(n.get());
    return out;
}

// Slots count from 1 and the vector from 0: slot 1 is portList_[0], while 0 or slotCount() + 1
// gives null. Loops that stay within 1 to slotCount() may skip the null check.
engine::Node* GuildBattlePvpScene::slotNode(int slot) const {
    return slot >= 1 && slot <= slotCount() ? portList_[static_cast<std::size_t>(slot - 1)].get() : nullptr;
}

void GuildBattlePvpScene::moveToCurrentPosition(int slot, bool isNow) {
    if (gLiveMap) gLiveMap->scrollTo(slot, isNow);
}

// ---- drawing

void GuildBattlePvpScene::redraw() {
    // Counts only the rows that exist, so a null table row leaves no gap in the slot numbers.
    std::size_t i = 0;
    for (const auto& [id, row] : NewGuildBattleMapDataLib::getDataList()) {
        if (!row) continue;
        // Nodes are made on the first pass and reused afterwards, which keeps pointers to them
        // valid across redraws.
        if (i >= portList_.size()) {
            auto node = engine::Node::create();
            node->setName("slot_" + std::to_string(i + 1));
            container->addChild(node);
            portList_.push_back(node);
        }
        auto& node = *portList_[i];
        // drawSlot only adds children, so without this each redraw would stack another set of
        // shells, stars and labels.
        node.removeAllChildren();
        // The table's y is negated and shifted by 110: a posY of 100 puts the slot at -210.
        drawSlot(static_cast<int>(i + 1), node, static_cast<float>(row->posX), -static_cast<float>(row->posY) - 110.f, row->icon);
        ++i;
    }
}

void GuildBattlePvpScene::drawSlot(int slot, engine::Node& node, float x, float y, const std::string& icon) {
    node.setPosition(x, y);
    node.setScale(gbpvp::kSlotScale);
    auto& s = GuildBattlePVPSystem::instance();
    // Null when the system has no guild for the chosen side; every slot is then hidden.
    const auto* g = s.guildAt(s.FightPanelType);
    // A map row past the line-up's end shows nothing and takes no tap.
    if (!g || slot > g->playerlist_size()) {
        node.setVisible(false);
        return;
    }
    node.setVisible(true);
    const auto& m = g->playerlist(slot - 1);
    auto img = mapImage(icon);
    img->setName("icon");
    node.addChild(img);
    const auto look = gbpvp::slotLook(m);
    for (int j = 1; j <= look.shells; ++j) {
        auto shell = mapImage("newguildbattle_paodan_gray");
        shell->setName("shell_gray");
        shell->setPosition(gbpvp::shellPlace(j).x, gbpvp::shellPlace(j).y);
        node.addChild(shell);
    }
    // Loaded shells go over the grey ones at the same places, so they are added second. With 3
    // shells and 1 loaded, place 1 is covered and places 2 and 3 stay grey.
    for (int j = 1; j <= look.loaded; ++j) {
        auto shell = mapImage("newguildbattle_paodan");
        shell->setName("shell");
        shell->setPosition(gbpvp::shellPlace(j).x, gbpvp::shellPlace(j).y);
        node.addChild(shell);
    }
    for (int j = 1; j <= 3; ++j) {
        auto frame = mapImage("ui_guildbattlepvp_star_bg");
        frame->setTag(gbpvp::kStarTags[j - 1]);
        frame->setPosition(gbpvp::starPlace(j).x, gbpvp::starPlace(j).y);
        node.addChild(frame);
    }
    for (int j = 1; j <= look.stars; ++j) {
        auto star = mapImage("ui_guildbattlepvp_star");
        star->setName("star");
        star->setPosition(gbpvp::starPlace(j).x, gbpvp::starPlace(j).y);
        node.addChild(star);
    }
    if (look.threeStarEffects)
        for (const char* fx : {"ui_guildbattlepvp_zuo", "ui_guildbattlepvp_youyan", "ui_guildbattlepvp_zuoyan", "ui_guildbattlepvp_zhong"})
            mapEffect(node, fx, {0, 10});

    // The name line: a player green when it is the player, else orange; an NPC guard with its table level.
    const engine::Size is = img->getContentSize();
    std::string text;
    engine::Color3B colour{255, 171, 0};
    // A user id of fewer than 10 characters marks a position an NPC guard holds.
    if (m.uid().size() >= 10) {
        text = std::to_string(slot) + "." + m.name() + reply::text("panel_GuildBattlePVPPanel_yxs_comment_15", {static_cast<long long>(m.level())});
        if (m.uid() == gbpvp::playerUid()) colour = {0, 255, 0};
    } else {
        // An NPC missing from the table is shown with level 0.
        const auto npc = NewGuildBattleNPCDataLib::getItemById(gbpvp::npcRowOf(m.npcidx()));
        text = std::to_string(slot) + "." + reply::text("panel_GuildBattlePVPPanel_yxs_comment_21") +
               reply::text("panel_GuildBattlePVPPanel_yxs_comment_15", {static_cast<long long>(npc ? npc->NPClevel : 0)});
    }
    auto name = scenekit::label(text, 18, colour, {}, engine::TextHAlign::Center, 3);
    name->setName("txt_name");
    // Half the icon's height as if it were scaled to a width of 110, plus 30. A 220 by 200 icon
    // gives 200 * 110 / 220 / 2 + 30 = 80. A zero width skips the division.
    name->setPosition(0, is.width > 0 ? is.height * 110 / is.width / 2 + 30 : 30);
    node.addChild(name);

    if (gbpvp::recommended(slot, s.TJPos, s.FightPanelType_INDEX == 2, slotCount())) {
        // This image is loaded only for its size and is not added to the slot. The 64 by 64
        // fallback puts the mark at (22, -36).
        const auto lock = scenekit::image(campPath() + "suo_clouse" + scenekit::resFormat());
        const engine::Size ls = lock ? lock->getContentSize() : engine::Size{64, 64};
        auto mark = scenekit::label(reply::text("panel_GuildBattlePVPPanel_yxs_result_comment_14"), 18, {255, 255, 255});
        mark->setName("recommended");
        mark->setPosition(ls.width / 2 - 10, ls.height - 100);
        node.addChild(mark);
    }
}

// ---- scrolling, panning and taps

void GuildBattlePvpScene::scrollTo(int slot, bool isNow) {
    // An unknown slot returns before anything is reset, so isFirst and the recall fields stay set
    // for the next scroll.
    auto* node = slotNode(slot);
    if (!node || !container) return;
    auto& s = GuildBattlePVPSystem::instance();
    const engine::Size screen = mapScreen();
    const bool recall = !s.ReCallUid.empty() || s.ReCallNPCId != 0;
    // While the map is built it hangs nowhere, so the converted point is
    // measured from the point that becomes the screen centre (anchor x 0).
    const Vec2 anchor = isFirst || recall ? Vec2{0, screen.height / 2} : Vec2{screen.width / 2, screen.height / 2};
    // These requests hold for one scroll; the anchor above has to be chosen before they are
    // cleared.
    isFirst = false;
    s.ReCallUid.clear();
    s.ReCallNPCId = 0;
    const Vec2 p = node->convertToWorldSpace({0, 0});
    const float dx = p.x - anchor.x, dy = p.y - anchor.y;
    if (std::abs(dx) < 5 && std::abs(dy) < 5) return;
    mapMove = true;
    // Moves the map against the slot's offset. With the container at -100 and the slot 300 px
    // right of the anchor, the target is -400 before clamping. Clamping can leave slots near the
    // ends off centre.
    const float x = gbpvp::clampMapX(container->getPosition().x - dx, mapW_, screen.width);
    const float y = mapH_ / 2 - screen.height / 2;
    // Ends a scroll still running, which would otherwise go on moving the container against the
    // new target.
    container->stopAllActions();
    if (isNow) container->setPosition(x, y);
    else container->runAction(engine::EaseIn::create(engine::MoveTo::create(0.5f, {x, y}), 0.2f));
}

void GuildBattlePvpScene::touchBegan(Vec2 p) {
    mapStartPoint_ = p;
    mapMove = false;
}

void GuildBattlePvpScene::touchMoved(Vec2 p) {
    const float dx = mapStartPoint_.x - p.x, dy = mapStartPoint_.y - p.y;
    // The start point stays put on a skipped move, so small steps add up: from x 500, a move to
    // 503 is ignored and one to 506 pans by 6.
    if (std::abs(dx) < 5 && std::abs(dy) < 5) return;
    // From here the touch counts as a drag, even a purely vertical one, and lifting the finger
    // opens no panel.
    mapMove = true;
    const engine::Size screen = mapScreen();
    // The map never moves up or down.
    container->setPosition(gbpvp::clampMapX(container->getPosition().x - dx, mapW_, screen.width), mapH_ / 2 - screen.height / 2);
    mapStartPoint_ = p;
}

void GuildBattlePvpScene::touchEnded(Vec2 p) {
    if (!mapMove) {
        if (const int slot = tapTarget(p); slot != 0) {
            GuildBattlePVPFightDescPanel::openAt(slot);
            scrollTo(slot, false);
            lastPointPos = slot;
        }
    }
    // Needed after a tap as well, because scrollTo may have set the flag.
    mapMove = false;
}

// Gives the same centres that tapTarget measures from, and leaves out hidden slots as it does.
std::vector<scenekit::MapSpot> GuildBattlePvpScene::tapSpots() const {
    std::vector<scenekit::MapSpot> out;
    for (int i = 1; i <= slotCount(); ++i)
        if (const auto* n = slotNode(i); n->isVisible())
            out.push_back({n->getName().empty() ? "slot_" + std::to_string(i) : n->getName(), n->convertToWorldSpace({0, 0})});
    return out;
}

int GuildBattlePvpScene::tapTarget(Vec2 p) const {
    // Where two slots' circles overlap, the lower number wins, not the nearer slot. A point
    // exactly on the radius misses.
    for (int i = 1; i <= slotCount(); ++i) {
        const auto* n = slotNode(i);
        if (!n->isVisible()) continue;
        const Vec2 s = n->convertToWorldSpace({0, 0});
        if (std::hypot(p.x - s.x, p.y - s.y) < gbpvp::kSlotTapRadius) return i;
    }
    return 0;
}

}  // namespace kh
