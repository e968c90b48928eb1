/*
 * Draws the fixed display over the ocean battle map: minimap, player figures, room clock, running
 * actions, chat strip and buttons. The constructor wires the buttons and fills the screen once;
 * after that, outside callers refresh it through functions that look up the current instance and
 * do nothing without one. Nearly all shown data is read afresh from AtlanticeBattleSystem and from
 * the lists AtlanticeBattleScene keeps, so the screen itself holds little beyond its nodes. A
 * non-empty target list in the scene switches the display into a target mode, and the close button
 * then leaves that mode before it leaves the room.
 */
#include "app/mapwars/screens/AtlanticeBattleUI.h"

#include <algorithm>

#include "app/base/SCENE_SWITCH.h"
#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/LayoutLoader.h"
#include "app/mapwars/AtlanticeBattleSystem.h"
#include "app/mapwars/MapWarModules.h"
#include "app/mapwars/screens/AtlanticeBattleScene.h"
#include "app/mapwars/screens/OceanPanels.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/protocol/ServerValues.h"
#include "app/shell/core/Config.h"
#include "app/shell/managers/EventManager.h"
#include "app/tables/OceanBattleTables.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/TouchDispatcher.h"
#include "engine/Utf8.h"
#include "platform/Log.h"

namespace kh {

using engine::Node;

namespace {

// The pointer is borrowed from the layout tree, so it is good only while the node stays there. It
// is null for a null root or an unknown path.
Node* hudAt(LayoutNode* root, const std::string& path) { return root ? root->findPath(path).get() : nullptr; }

void hudSetText(LayoutNode* root, const std::string& path, const std::string& s) { scenekit::setText(hudAt(root, path), s); }

void hudShowAt(LayoutNode* root, const std::string& path, bool on) {
    if (auto* n = hudAt(root, path)) n->setVisible(on);
}

AtlanticeBattleSystem& hudSys() { return AtlanticeBattleSystem::instance(); }

// A line of the chat strip keeps to its one line: a text wider than its
// label is cut there and ends with an ellipsis, so it never wraps onto the
// line below.
void hudSetLine(LayoutNode* root, const std::string& path, const std::string& s) {
    auto* label = dynamic_cast<engine::Label*>(hudAt(root, path));
    // A missing label or one without a fixed width gives 0 here, and the text is then set whole
    // because there is nothing to cut against.
    const float width = label ? label->getDimensions().width : 0;
    if (!label || width <= 0) return hudSetText(root, path, s);
    const auto& font = label->getFont();
    if (engine::Label::measure(s, font.file, font.size).width <= width) return hudSetText(root, path, s);
    static constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
    std::vector<char32_t> chars = engine::decodeUtf8All(s);
    // No line of the strip holds more than this many characters.
    if (chars.size() > 120) chars.resize(120);
    // Characters are dropped one at a time as whole code points, so a multi-byte character is
    // never split. The first is dropped before measuring, since the full text is already known not
    // to fit: ABCDE is tried as ABCD and then ABC, each with the ellipsis. If nothing fits, the
    // ellipsis alone remains.
    std::string cut;
    while (!chars.empty()) {
        chars.pop_back();
        cut.clear();
        for (char32_t c : chars) engine::appendUtf8(cut, c);
        cut += kEllipsis;
        if (engine::Label::measure(cut, font.file, font.size).width <= width) break;
    }
    hudSetText(root, path, cut);
}

// The countdown rows and the check for finished actions both read this one clock, so a row reaches
// zero at the moment tick sees its action as over.
long long hudRawNow() { return ServerClock::instance().getOldServerTime(); }

// The stratagem held of a kind with a count above 0.
bool hudHoldsPlan(int kind) {
    auto& s = hudSys();
    for (const auto& p : s.data().plans())
        if (p.plantype() == kind && p.num() > 0) return true;
    return false;
}

}  // namespace

// The layout stands its groups at the corners itself.
AtlanticeBattleUI::AtlanticeBattleUI()
    : ModeScreen("AtlanticeBattleUI", {.layout = kLayout,
                                       .atlases = {scenekit::uiPath() + "ui_main/ui_main"},
                                       .placement = modescreen::kNoPlacement}) {
    auto* r = root_.get();
    // The report screen comes back after a replay, once the screen has settled.
    container->runAction(engine::Sequence::create({engine::DelayTime::create(0.5f), engine::CallFunc::create([] {
                                                       dispatchGameEvent(EventDefines::SCENE_SWITCH{});
                                                       auto& s = hudSys();
                                                       // The mark is reset before the panel opens, so one
                                                       // replay brings the report back only once.
                                                       if (s.BattlePanelType == 1) {
                                                           s.BattlePanelType = 0;
                                                           AtlanticeZhanBaoPanel::open();
                                                       }
                                                   })}));
    scenekit::onClick(hudAt(r, "btn_close"), [this] { pressClose(); });
    const char* keys[] = {"panel_ActivityAtlanticeBattle_ui_btn_1", "panel_ActivityAtlanticeBattle_ui_btn_2",
                          "panel_ActivityAtlanticeBattle_ui_btn_3", "panel_ActivityAtlanticeBattle_ui_btn_4",
                          "panel_ActivityAtlanticeBattle_ui_btn_5"};
    for (int i = 1; i <= 5; ++i) hudSetText(r, "bottomRight/btn_" + std::to_string(i) + "/txt_name", scenekit::text(keys[i - 1]));
    scenekit::onClick(hudAt(r, "bottomRight/btn_1/btn"), [] {
        auto& s = hudSys();
        // The flag is raised before the call, so it already stands for whatever handles the fleet
        // data.
        s.IsOpenJianDuiAllPanel = true;
        s.GetFleetsData();
    });
    scenekit::onClick(hudAt(r, "bottomRight/btn_2/btn"), [] { AtlanticeJunGangPanel::open(); });
    scenekit::onClick(hudAt(r, "bottomRight/btn_3/btn"), [] {
        auto& s = hudSys();
        s.IsOpenZhanBaoPanel = true;
        s.ZhanBao(11);
    });
    scenekit::onClick(hudAt(r, "bottomRight/btn_4/btn"), [] {
        hudSys().JiCe(23);
    });
    scenekit::onClick(hudAt(r, "bottomRight/btn_5/btn"), [] {
        hudSys().WaiJiao();
    });
    hudShowAt(r, "topLeft/gem_btn", false);
    scenekit::onClick(hudAt(r, "topLeft/oil_btn"), [this] { quickStratagem(1); });
    scenekit::onClick(hudAt(r, "topLeft/gold_btn"), [this] { quickStratagem(2); });
    auto& p = PlayerOptData::instance();
    hudSetText(r, "topLeft/txt_userName", p.getName());
    hudSetText(r, "topLeft/txt_user_lvl", std::to_string(p.getLevel()));
    hudSetText(r, "topLeft/txt_fighting_capacity", scenekit::text("ui_main_power", {static_cast<long long>(p.getPower())}));
    if (auto* head = hudAt(r, "topLeft/headImg"))
        scenekit::onTap(*head, [](engine::Vec2, engine::Vec2) {
            hudSys().selfdata(33);
        });
    if (auto* ac = hudAt(r, "bottomLeft/ac_bg")) scenekit::onClick(ac, [] { AtlanticeActionPanel::open(); });
    // The chat strip: three lines of the room's messages; a touch opens the room chat.
    if (auto* holder = hudAt(r, "bottomLeft/huadong")) {
        // If the strip's layout does not load, chat_ stays empty and updateChat returns early; the
        // rest of the screen works without it.
        if (auto strip = LayoutLoader::load(Config::instance().LAYOUT_PATH +
                                            std::string("newchat_baseui_item"))) {
            strip->setName("chat");
            strip->setPosition({-16, -9});
            holder->addChild(strip);
            chat_ = strip;
            scenekit::onClick(strip->findPath("chatBg").get(), [] { AtlanticeChatPanel::open(); });
        }
    }
    // The action rows start hidden. update does not touch them; UpdateACPanel shows the ones that
    // have an action.
    for (int i = 1; i <= 3; ++i) hudShowAt(r, "bottomLeft/ac_item_" + std::to_string(i), false);
    drawMinimap();
    updateChat();
    update();
}

// The strip is held by chat_ as well as by the layout tree, so this reference is dropped before
// the base class clears the rest.
void AtlanticeBattleUI::clear() {
    chat_.reset();
    ModeScreen::clear();
}

void AtlanticeBattleUI::refresh() {
    if (getInstance()) getInstance()->update();
}

// The bounds are the minimap's own 300 by 160, edges included, measured from its lower-left
// corner. They repeat the size set in drawMinimap, so the two must change together.
bool AtlanticeBattleUI::minimapHolds(const engine::Node& map, engine::Vec2 world) {
    const auto local = world - map.convertToWorldSpace({0, 0});
    return local.x >= 0 && local.y >= 0 && local.x <= 300 && local.y <= 160;
}

bool AtlanticeBattleUI::minimapTakes(engine::Vec2 world) {
    auto* ui = getInstance();
    if (!ui || !ui->root_) return false;
    auto* map = hudAt(ui->root_.get(), "topRight/map");
    return map && map->isVisible() && minimapHolds(*map, world);
}

// Rebuilds the minimap from nothing on each update, so port colours and the view frame follow the
// current state. One minimap unit stands for 20 map units: 6000 by 3200 becomes 300 by 160.
void AtlanticeBattleUI::drawMinimap() {
    auto* map = hudAt(root_.get(), "topRight/map");
    if (!map) return;
    map->removeAllChildren();
    auto back = engine::LayerColor::create({10, 30, 50, 200}, {300, 160});
    back->setName("map_bg");
    map->addChild(back);
    map->setContentSize({300, 160});
    auto& s = hudSys();
    for (const auto& [id, row] : oceanBattleMapDataLib::getDataList()) {
        auto marker = engine::LayerColor::create({255, 255, 255, 255}, {6, 6});
        marker->setName("point_" + std::to_string(id));
        // Port tags start at 1000, which keeps them clear of the frame's 999: port 5 gets 1005.
        marker->setTag(id + 1000);
        // Port positions count from the map's centre, so half the map is added before scaling, and
        // 3 is taken off to centre the 6-unit marker. A port at 0, 0 gets its marker at 147, 77,
        // with its middle at 150, 80.
        marker->setPosition({(row->posX + 3000) / 20.0f - 3, (row->posY + 1600) / 20.0f - 3});
        {
            auto [port, holder] = s.getPortMasterData(id);
            // A port without a holder is drawn grey.
            if (holder) {
                const auto c = s.GetColorByPerson(holder->uid());
                marker->setColor({static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b)});
            } else {
                marker->setColor({150, 150, 150});
            }
        }
        map->addChild(marker);
    }
    auto* e = engine::Engine::currentOrNull();
    // Without a running engine a 1136 by 640 screen is assumed, which makes the frame 56.8 by 32.
    const auto screen = e ? e->director().getVisibleSize() : engine::Size{1136, 640};
    auto frame = engine::LayerColor::create({255, 255, 255, 70}, {screen.width / 20, screen.height / 20});
    frame->setName("frame");
    frame->setTag(999);
    map->addChild(frame);
    // The map's position runs opposite to the view, hence the minus signs. At 0, 0 on a 1136 by
    // 640 screen the frame's corner is at 121.6, 64, so its centre is the minimap's centre. With
    // no map point the frame keeps its default position.
    if (auto p = AtlanticeBattleScene::getMapPoint())
        frame->setPosition({(-p->x + 3000) / 20 - screen.width / 40, (-p->y + 1600) / 20 - screen.height / 40});
    // A touch on the minimap brings its point to the screen centre.
    map->removeAllTouchListeners();
    // The map node outlives each redraw, so the old listeners are removed first; otherwise every
    // update would add one more.
    engine::TouchListener l;
    l.swallow = true;
    l.onBegan = [map](const engine::Touch& t) { return minimapHolds(*map, t.location); };
    l.hitTest = false;
    l.onEnded = [map, screen](const engine::Touch& t) {
        // The point where the touch began counts, not where it ended, so a drag off the minimap
        // still goes to the spot first touched.
        auto local = t.startLocation - map->convertToWorldSpace({0, 0});
        const float w = screen.width / 20, h = screen.height / 20;
        // Keeps the whole frame inside the minimap: with a frame 56.8 wide, x stays between 28.4
        // and 271.6.
        local.x = std::clamp(local.x, w / 2, 300 - w / 2);
        local.y = std::clamp(local.y, h / 2, 160 - h / 2);
        // The scene gets the offset from the minimap's centre in minimap units with its sign
        // turned: a touch at x 200 passes -50. The refresh comes last because it redraws the
        // minimap and so removes this very listener.
        AtlanticeBattleScene::ResetMapPos(-(local.x - 150), -(local.y - 80));
        refresh();
    };
    map->addTouchListener(std::move(l));
}

void AtlanticeBattleUI::update() {
    auto* r = root_.get();
    auto& s = hudSys();
    if (!r) return;
    drawMinimap();
    const auto& fight = AtlanticeBattleScene::getCanFightportList();
    const auto& transport = AtlanticeBattleScene::getCanTransportList();
    // Either list being non-empty means the player is picking a target. If both were filled, the
    // attack title would win, matching the order in which pressClose empties them.
    const bool mode = !fight.empty() || !transport.empty();
    if (mode)
        hudSetText(r, "txt_title", scenekit::text(!fight.empty() ? "panel_ActivityAtlanticeBattle_ui_title_1"
                                                               : "panel_ActivityAtlanticeBattle_ui_title_2"));
    hudShowAt(r, "txt_title", mode);
    hudShowAt(r, "title_bg", mode);
    // The four corner groups give way to the title in a target mode. The close button belongs to
    // none of them, so it stays and can end the mode.
    for (const char* g : {"topLeft", "topRight", "bottomRight", "bottomLeft"}) hudShowAt(r, g, !mode);
    const std::string me = AtlanticeBattleSystem::selfUid();
    // Until the room has data for the player these labels keep their earlier text. The bonus shows
    // ten percent per step: 3 gives +30%.
    if (const auto* self = s.getMasterData(me)) {
        hudSetText(r, "topLeft/txt_oil", std::to_string(self->coin()));
        hudSetText(r, "topLeft/txt_gold", std::to_string(self->fuel()));
        hudSetText(r, "topLeft/txt_npc", "+" + std::to_string(self->attackbufftimes() * 10) + "%");
    }
    hudSetText(r, "topLeft/txt_npc_com", scenekit::text("panel_ActivityAtlanticeBattle_ui_title_3"));
    // Adds the garrison and the fleets' soldiers of each port the player owns: ports with 200 and
    // 50, and 100 and 0, show 350. The sum is widened before adding so that large counts do not
    // overflow.
    long long soldiers = 0;
    for (const auto& p : s.data().ports())
        if (p.owner() == me) soldiers += static_cast<long long>(p.soldiernum()) + p.fleetssoldiernum();
    hudSetText(r, "topLeft/txt_gem", std::to_string(soldiers));
    const auto clock = s.roomClock();
    hudSetText(r, "txt_time_1", scenekit::text(clock.captionKey));
    hudSetText(r, "txt_time_2", clock.clock);
}

// Fills the three action rows from the front of the player's action list and hides the rows left
// over; a fourth action is not shown.
void AtlanticeBattleUI::UpdateACPanel() {
    auto* ui = getInstance();
    if (!ui || !ui->root_) return;
    auto* r = ui->root_.get();
    const auto& actions = AtlanticeBattleScene::getSelfActionPortList();
    for (int i = 1; i <= 3; ++i) {
        const std::string item = "bottomLeft/ac_item_" + std::to_string(i);
        if (static_cast<std::size_t>(i) > actions.size()) {
            hudShowAt(r, item, false);
            continue;
        }
        const auto& a = actions[static_cast<std::size_t>(i - 1)];
        hudShowAt(r, item, true);
        std::string name;
        if (auto row = oceanBattleMapDataLib::getDataById(a.protid)) name = scenekit::text(row->name);
        hudSetText(r, item + "/txt_name", name);
        // Time left is start plus duration minus now: start 1000, duration 60 and now 1045 leave
        // 15.
        hudSetText(r, item + "/txt_time", sea::clockText(a.data.starttime() + a.data.duration() - hudRawNow()));
    }
}

// Looks for an action whose time has run out, counting exactly zero as over. The first one found
// is enough: it triggers a single restart and ends the check, however many others are also done.
void AtlanticeBattleUI::tick() {
    if (!getInstance()) return;
    for (const auto& a : AtlanticeBattleScene::getSelfActionPortList())
        if (a.data.starttime() + a.data.duration() - hudRawNow() <= 0) {
            hudSys().ReStartScondCount();
            return;
        }
}

void AtlanticeBattleUI::updateChat() {
    auto* ui = getInstance();
    auto& s = hudSys();
    if (!ui || !ui->root_) return;
    auto* chat = ui->chat_.get();
    if (!chat) return;
    const auto& list = s.getworldChatList();
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        hudShowAt(chat, "txt_label" + n, true);
        if (auto* holder = hudAt(chat, "txt_label" + n)) holder->removeAllChildren();
        // With fewer than three messages the spare lines are hidden, so no old text is left
        // standing.
        if (static_cast<std::size_t>(i) > list.size()) {
            for (const char* k : {"txt_title", "txt_name", "txt_content"}) hudShowAt(chat, k + n, false);
            continue;
        }
        const auto& e = list[static_cast<std::size_t>(i - 1)];
        hudShowAt(chat, "txt_title" + n, true);
        std::string line;
        if (e.ChatType == 1) {
            hudSetText(chat, "txt_title" + n, scenekit::text("panel_newchat_comment_1"));
            line = AtlanticeBattleSystem::broadcastText(e);
        } else {
            hudSetText(chat, "txt_title" + n, scenekit::text("panel_AtlanticeBattleUI_com_1"));
            // The bytes are a full-width colon in UTF-8, placed between sender and message.
            // Because the name is part of this line, the separate name label is hidden below.
            line = e.name + "\xEF\xBC\x9A" + e.message;
        }
        if (auto* title = dynamic_cast<engine::Label*>(hudAt(chat, "txt_title" + n))) title->setTextColor({239, 22, 22});
        hudShowAt(chat, "txt_name" + n, false);
        hudShowAt(chat, "txt_content" + n, true);
        hudSetLine(chat, "txt_content" + n, line);
    }
}

// Does nothing once the screen is gone, so a repeated call does not switch scenes again. After the
// base scene is set up, only the systems are used and no member of this screen.
void AtlanticeBattleUI::returnHome() {
    if (!getInstance()) return;
    auto& s = hudSys();
    SceneSystem::instance().initBaseScene();
    s.setShowMapPanel(false);
    // From the hub: the hub comes back with the season screen above it.
    if (s.getShowActiviPanel())
        openOceanBattleOverHub();
    else
        s.OpenPanel();
}

// Each press undoes one level: first attack targeting, then transport targeting, and only with
// both lists empty does it leave the room. The update after a cancel brings the corner groups
// back.
void AtlanticeBattleUI::pressClose() {
    if (!AtlanticeBattleScene::getCanFightportList().empty()) {
        AtlanticeBattleScene::CleanCanFightportList();
        update();
    } else if (!AtlanticeBattleScene::getCanTransportList().empty()) {
        AtlanticeBattleScene::CleanCanTransportList();
        update();
    } else {
        returnHome();
    }
}

// Checks that the player holds a plan of this kind before asking for confirmation, so an empty
// stock ends in a short notice. A kind without a table row still gets its question, with an empty
// name and the value 0.
void AtlanticeBattleUI::quickStratagem(int kind) {
    if (!hudHoldsPlan(kind)) {
        scenekit::toast(scenekit::text("panel_AtlanticeJiCePanel_wind_9"));
        return;
    }
    auto row = oceanBattleJiCeDataLib::getDataById(kind);
    const std::string name = row ? scenekit::text(row->name) : std::string();
    const long long value = row ? row->value : 0;
    GlobalSystem::alertNormal(scenekit::text(kind == 1 ? "panel_AtlanticeJiCePanel_desc_2" : "panel_AtlanticeJiCePanel_desc_3",
                                             {name, value}),
                              [kind] {
                                  // The kind is captured by value because this runs after
                                  // quickStratagem has returned. UserJiceType is set before the
                                  // call so that it already names the plan being used.
                                  auto& s = hudSys();
                                  s.UserJiceType = kind;
                                  s.UserJiCe(26, std::nullopt, kind, std::nullopt);
                              });
}

}  // namespace kh
