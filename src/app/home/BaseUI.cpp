// The home-port screen. Sections: helpers; construction (controls of the
// four corner groups, battle-report icons, chat strip); per-second refresh
// and player display; first-open notices and marquee; side buttons; drawer;
// activity bars; red dots and displays; clear.
#include "app/home/BaseUI.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "app/base/BroadcastSlots.h"
#include "app/base/CanUseSystem.h"
#include "app/base/ModeScreen.h"
#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/connection/IODefines.h"
#include "app/home/Cursor.h"
#include "app/home/HomeControls.h"
#include "app/home/screens/SmrzPanel.h"
#include "app/home/screens/WXGuanZhuPanel.h"
#include "app/kit/AudioManager.h"
#include "app/kit/BasePanel.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/GuiManager.h"
#include "app/kit/LayoutLoader.h"
#include "app/models/EVENT_MAIN_UI_FALG.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/ports/activities/ActivitySwitches.h"
#include "app/ports/HomeEntries.h"
#include "app/ports/home/EVENT_MONTH_CARD_REFRESH.h"
#include "app/base/SceneKit.h"
#include "app/home/Cursor.h"
#include "app/home/screens/SmrzPanel.h"
#include "app/home/screens/WXGuanZhuPanel.h"
#include "app/kit/BasePanel.h"
#include "app/ports/HeldInterruptions.h"
#include "app/ports/home/LimitBarToggled.h"
#include "app/ports/home/SystemMenuToggled.h"
#include "app/ports/Records.h"
#include "app/ports/services/RadioMessage.h"
#include "app/requests/SocketSender.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/Config.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/managers/ModelManager.h"
#include "engine/Button.h"
#include "engine/ClippingNode.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "platform/Log.h"

namespace kh {

using namespace scenekit;
using engine::Node;

// ============================================================ helpers

namespace {

// The update-reward switch; its parameter's first part is the date before
// which a registered player counts as an old-package player (0 without one).
constexpr int kDownloadSwitch = 72;

// Takes the text before the first '|', or the whole parameter if there is none. A missing row, an
// empty parameter and a date that doesn't parse all give 0, which ShowOldApkPanel() reads as "no
// date, no prompt".
long long downloadSwitchTime() {
    const auto row = ModelManager::instance().getModelDataByID(kDownloadSwitch);
    if (!row || row->para.empty()) return 0;
    const std::string date = row->para.substr(0, row->para.find('|'));
    const long long t = GlobalSystem::getTimeStrByForm(date);
    return t > 0 ? GlobalSystem::timeZoneChange(t) : 0;
}

BaseUIState& st() { return BaseUIState::instance(); }
// The screen, if one is built; none in a world without the port's state (a
// reply the port hears while the port was never set up).
BaseUI* liveBaseUI() {
    auto* s = BaseUIState::find();
    return s ? s->screen : nullptr;
}
CanUseSystem* flags() { return CanUseSystem::find(); }

// Accepts null, so the result of find() can be passed straight in and a control that the layout
// lacks is skipped.
void show(Node* n, bool on) {
    if (n) n->setVisible(on);
}
bool shown(Node* n) { return n && n->isVisible(); }

// One beat lasts 0.8 s and ends at scale 1, not at the scale the node had before. Use it only on
// nodes whose normal scale is 1.
void pulse(Node* n, float to = 1.1f) {
    if (!n) return;
    using namespace engine;
    n->runAction(RepeatForever::create(Sequence::create({ScaleTo::create(0.4f, to), ScaleTo::create(0.4f, 1)})));
}

// Pads to two digits but never cuts: 5 gives "05" and 120 gives "120". The buffer holds the
// longest long long with its sign.
std::string two(long long v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02lld", v);
    return buf;
}
std::string clock3(long long h, long long m, long long s) { return two(h) + ":" + two(m) + ":" + two(s); }

// The day count stands in the blanks of its "Ends in ... days" line: the
// line is centred on its label, so the blanks' middle lies where the widths
// of the words before them put it.
void placeDayCount(Node* line, Node* count, const std::string& before, const std::string& blanks) {
    auto* l = dynamic_cast<engine::Label*>(line);
    if (!l || !count) return;
    const auto& font = l->getFont();
    auto width = [&font](const std::string& s) { return engine::Label::measure(s, font.file, font.size).width; };
    const float whole = width(l->getString());
    count->setPositionX(l->getPositionX() - whole / 2 + width(before) + width(blanks) / 2);
}

void alert(AlertRequest r) {
    Alerts::instance().openDialog(std::move(r));
}

// Group "topLeft" and path "btn_sc/btn" give "topLeft/btn_sc/btn". With an empty group the path is
// the whole key.
std::string keyOf(const std::string& group, const std::string& path) { return group.empty() ? path : group + "/" + path; }

// A node that is no button: a tap that ends on it.
void onTapOf(Node* n, const std::string& key) {
    if (!n) return;
    // The raw pointer is held by a listener on that same node. Only the point where the finger
    // lifts is tested.
    onTap(*n, [n, key](engine::Vec2 end, engine::Vec2) {
        if (n->hitTest(end)) openHomeEntryAt(key);
    });
}

}  // namespace

// The control's place in the layout doubles as the key of the home entry it opens, so renaming a
// layout node also changes which record its tap looks for.
void BaseUI::tapTo(const std::string& group, const std::string& path) const {
    onClick(find(group, path), [key = keyOf(group, path)] { openHomeEntryAt(key); });
}

void BaseUI::drawEntry(const ports::HomeEntry& e) {
    // The record is drawn at each control the port places it at; one the
    // screen lacks is skipped, and without any the record is not drawn.
    bool drawn = false;
    for (const std::string_view path : homePlacesOf(e.key)) {
        Node* n = find("", std::string(path));
        if (!n) continue;
        // A function the record lacks counts as true, and with neither the node's visibility is
        // left alone. A record that is visible but whose dot is off is hidden.
        if (e.visible || e.dot) show(n, (!e.visible || e.visible()) && (!e.dot || e.dot()));
        drawn = true;
    }
    // Called once per record, however many places it was drawn at.
    if (drawn && e.alsoRedraw) e.alsoRedraw();
}

// Only the first place is used, so a record with several places is filled at one of them. Null
// means that it has no place or that the screen lacks that node.
engine::Node* BaseUI::fillNode(const ports::HomeEntry& e) const {
    const auto places = homePlacesOf(e.key);
    return places.empty() ? nullptr : find("", std::string(places.front()));
}

void BaseUI::drawEntries(ports::HomeRedraw when) {
    // A copy: a record's function may add records.
    const auto entries = ports::records<ports::HomeEntry>().all();
    for (const auto& e : entries)
        if (e.redraw == when) drawEntry(e);
}

// Redraws every record placed at the path or below it, whatever its redraw time.
// "topLeft/btn_limt_active" takes in "topLeft/btn_limt_active/flag", but a name that merely begins
// with the same letters doesn't match, since a slash must follow.
void BaseUI::refreshEntry(const std::string& path) {
    BaseUI* ui = liveBaseUI();
    if (!ui) return;
    const auto entries = ports::records<ports::HomeEntry>().all();
    for (const auto& e : entries) {
        const auto places = homePlacesOf(e.key);
        if (std::any_of(places.begin(), places.end(),
                        [&path](std::string_view at) { return at == path || at.starts_with(path + "/"); }))
            ui->drawEntry(e);
    }
}

// Looks the record up by its offer and not by its place, for callers that don't know where the
// screen shows it.
void BaseUI::redrawOffer(const std::string& offer) {
    BaseUI* ui = liveBaseUI();
    if (!ui) return;
    // A copy: a record's function may add records.
    if (const ports::HomeEntry* e = ports::homeEntry(offer)) ui->drawEntry(ports::HomeEntry(*e));
}

BaseUI* BaseUI::getInstance() { return liveBaseUI(); }

// Walks the path one name at a time from the group, or from the root if the group is empty. Every
// step but the last must be a LayoutNode; the last may be any node. A missing part or a cleared
// screen gives null. The pointer isn't owning, so it holds only while the layout keeps the node.
Node* BaseUI::find(const std::string& group, const std::string& path) const {
    if (!root_) return nullptr;
    LayoutNode* at = root_.get();
    if (!group.empty()) {
        at = root_->getNode(group);
        if (!at) return nullptr;
    }
    std::size_t start = 0;
    while (true) {
        const auto slash = path.find('/', start);
        auto found = at->getChild(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos || !found) return found.get();
        at = dynamic_cast<LayoutNode*>(found.get());
        if (!at) return nullptr;
        start = slash + 1;
    }
}

// The constructor loads this list and clear() releases the same one, so an atlas added here is
// handled at both ends.
std::vector<std::string> BaseUI::atlases() {
    return {uiPath() + "ui_main/ui_main", uiPath() + "panel_vip_pay/panel_vip_pay",
            uiPath() + "w_activity_icon/w_activity_icon"};
}

// While this is true the ranking button leads to the notices, the KF icon and the month card stay
// hidden, and the limited bar's icon needs an open activity to show.
bool BaseUI::CheckIsInView() { return StartupGlobals::instance().inStoreReview(); }

// ============================================================ construction

BaseUI::BaseUI() {
    // The order of the steps below matters: the layout is loaded and fitted, the screen is
    // registered, the controls are wired, and only then do the displays and the bars draw
    // themselves.
    GuiManager::addResource(atlases());
    root_ = LayoutLoader::load(Config::instance().LAYOUT_PATH + "ui_main");
    if (!root_) {
        platform::logError("BaseUI: the layout ui_main is missing; the home-port screen is empty");
        // An empty root instead of null lets the rest of the construction run: each lookup finds
        // nothing, and the helpers skip null nodes.
        root_ = std::make_shared<LayoutNode>();
    }
    container = root_;
    container->setName("BaseUI");
    // The unfolded activity bar lies over the chat strip at the screen's foot
    // (its fifth row reaches down there), so the bar's group comes above it.
    if (auto top = root_->getChildByName("topLeft"); top != nullptr)
        if (auto foot = root_->getChildByName("bottomLeft"); foot != nullptr)
            top->setLocalZOrder(std::max(top->getLocalZOrder(), foot->getLocalZOrder() + 1));
    // Comes before the wiring, which records the places of icons and side buttons; those are meant
    // as they stand in the fitted window.
    GlobalSystem::setUIFromFreeSizeWindow(root_.get());
    {
        // initUI
        auto& s = BaseUIState::instance();
        // The static functions called below, and by the wiring itself, reach the screen through
        // this pointer and would do nothing if it were set later.
        s.screen = this;
        wireTopLeft();
        wireBottomLeft();
        buildDrawer();
        for (int i = 1; i <= 7; ++i) show(find("bottomRight", "hav_flag_" + std::to_string(i)), false);
        show(find("bottomRight", "hav_flag_8"), false);
        show(find("bottomLeft", "shop_flag"), false);
        wireBottomRight();
        UpdateHead();
        UpdateCamp();
        UpdateVip();
        UpdateMilitary();
        // Both bars count as unfolded for the first refresh, which fills
        // their lists; then both fold.
        s.limitUnfolded = s.kfUnfolded = true;
        // Fills the open lists and makes the bar buttons. The two resets after it need those lists
        // to size the rows, even though they then hide them.
        update();
        resetActivityPos(false);
        resetKFActivityPos(false);
        drawEntries(ports::HomeRedraw::OnBuild);
        ShowMonthCanUse();
        showKFCanUse();
        initZBIcon();
        // The controls' own starts (the chat strip, the wars' checks, ...).
        const auto entries = ports::records<ports::HomeEntry>().all();
        for (const auto& e : entries) {
            // A control is started before it is filled, and its fill function gets null if the
            // screen has no node for it.
            if (e.enter) e.enter();
            if (e.fill) e.fill(fillNode(e));
        }
        send([](SocketSender& ss) { ss.getTalentList(); });
        send([](SocketSender& ss) { ss.GetSeikoPieceList(); });
        // The floating cursor appears only when its record exists and says so. Otherwise the three
        // layout nodes that belong to it are hidden, since nothing else would take them off the
        // screen.
        if (const auto* cursor = homeEntryAt("cursor"); cursor && cursor->visible && cursor->visible()) {
            initCursor();
        } else {
            show(find("", "cursor"), false);
            show(find("", "menu"), false);
            show(find("", "redpot"), false);
        }
        showFirstOpenNotices();
        if (playerLevel() >= 18) send([](SocketSender& ss) { ss.DceNewGuildBattleTips(); });
        pulse(find("bottomLeft", "chat_flag"));
        ShowOldApkPanel();
    }
}

BaseUI::~BaseUI() {
    // A teardown destroys the screen after the state it outlives.
    if (auto* s = BaseUIState::find(); s && s->screen == this) s->screen = nullptr;
}

void BaseUI::wireTopLeft() {
    auto& s = BaseUIState::instance();
    for (const char* c : {"oil_btn", "gem_btn", "gold_btn", "btn_vip/btn_vip"}) tapTo("topLeft", c);
    setText(find("topLeft", "richang_btn/name"), text("panel_day_mission_comment_5"));
    tapTo("topLeft", "richang_btn/btn");
    show(find("topLeft", "richang_btn/flag"), false);
    show(find("topLeft", "richang_btn/xin"), false);
    onTapOf(find("topLeft", "trans"), "topLeft/trans");
    show(find("topLeft", "btn_junxian/btn_vip"), false);
    // The dot is a child of the holder and the holder is hidden, so showing "vip_img" later is
    // enough to bring up the dot.
    if (Node* holder = find("topLeft", "btn_junxian/vip_img")) {
        auto dot = image(uiPath() + "ui_main/ui_main_red_pot" + resFormat());
        holder->addChild(dot);
        holder->setVisible(false);
    }
    // Pairs a node with the text key of its caption. All four start hidden: the per-second refresh
    // decides on the last, the home records on the three wars.
    const std::pair<const char*, const char*> icons[] = {{"btn_pacific", "panel_active_game_campBattle_title"},
                                                         {"btn_global_pacific", "panel_active_game_globalCampBattle_title"},
                                                         {"btn_guildBattle", "panel_active_game_newadd_title_2"},
                                                         {"btn_zaixian", "btn_zaixian"}};
    for (const auto& [node, caption] : icons) {
        const std::string n = node;
        setText(find("topLeft", n + "/name"), text(caption));
        tapTo("topLeft", n + "/btn");
        show(find("topLeft", n), false);
    }
    if (Node* effect = find("topLeft", "btn_zaixian/effect"))
        if (auto p = GlobalSystem::addParticial("xinshoulibao")) effect->addChild(p);
    setText(find("topLeft", "btn_limt_active/name"), text("btn_yy_limt_active"));
    show(find("topLeft", "btn_limt_active/flag"), false);
    // At most one bar stays unfolded by these taps. If the KF bar is open, it folds and this one
    // unfolds; otherwise the tap toggles this bar. resetActivityPos() stores the new state, so the
    // check after the branches already sees it.
    onClick(find("topLeft", "btn_limt_active/btn"), [] {
        auto& st2 = BaseUIState::instance();
        if (st2.kfUnfolded) {
            resetKFActivityPos(false);
            resetActivityPos(true);
        } else {
            resetActivityPos(!st2.limitUnfolded);
        }
        // A tap refreshes the bar at once.
        if (st2.limitUnfolded) updateLimitActivity();
        dispatchGameEvent(ports::LimitBarToggled{});
    });
    setText(find("topLeft", "btn_kf_active/name"), text("btn_KF_limt_active"));
    show(find("topLeft", "btn_kf_active/flag"), false);
    // Mirror of the limited bar's tap: the other bar folds first, and the catalogue is read again
    // only if this bar ended up unfolded.
    onClick(find("topLeft", "btn_kf_active/btn"), [] {
        auto& st2 = BaseUIState::instance();
        if (st2.limitUnfolded) {
            resetActivityPos(false);
            resetKFActivityPos(true);
        } else {
            resetKFActivityPos(!st2.kfUnfolded);
        }
        if (st2.kfUnfolded) updateKFLimitActivity();
    });
    setText(find("topLeft", "btn_sc/txt_name"), text("panel_reward_txt_comment_title_1"));
    tapTo("topLeft", "btn_sc/btn");
    // Must be taken before the clipping below, which moves the strip under a new node; a later
    // find() for "huadong" in the group no longer reaches it. From here on the strip is reached
    // through the state.
    s.huadong = find("topLeft", "huadong") ? find("topLeft", "huadong")->shared_from_this() : nullptr;
    clipMarquee(s.huadong);
    // The state outlives a screen, so these lists may still hold the nodes of the one before. Left
    // in place, syncBar() would reuse buttons that hang in no tree of this screen.
    s.limitOpenList.clear();
    s.kfOpenList.clear();
    s.limitButtons.clear();
    s.limitExtraRows.clear();
    s.kfExtraRows.clear();
    s.kfButtons.clear();
    s.sideIcons.clear();
    const char* slots[] = {"btn_limt_active", "btn_kf_active", "btn_pacific", "btn_global_pacific", "btn_guildBattle",
                           "btn_zaixian"};
    // The layout's x positions, read before any icon is moved. RefreshHuoDongPos() packs the
    // visible icons into these slots from the first on.
    for (int i = 0; i < 6; ++i)
        if (Node* n = find("topLeft", slots[i])) s.iconSlots[i] = n->getPositionX();
    // The row backgrounds take the touches that fall between the buttons, so these don't reach
    // what lies below the bar.
    for (const char* bg : {"list_bg", "list_bg2", "list_bg3", "list_bg5", "list_bg4", "list_bg6"})
        if (Node* n = find("topLeft", bg)) swallowTouches(*n);
    if (Node* bg6 = find("topLeft", "list_bg6")) {
        bg6->setColor({255, 255, 255});
        bg6->setOpacity(222);
    }
    // Top right: 5 units below the corner, the recharge button and the side buttons.
    if (Node* tr = find("", "topRight")) tr->setPositionY(tr->getPositionY() - 5);
    setText(find("topRight", "txt_pay"), text("btn_pay"));
    tapTo("topRight", "btn_pay");
    buildSideButtons();
    // The listener is held by a member and lives until clear() resets it.
    listen<EventDefines::EVENT_MONTH_CARD_REFRESH>(monthCardListener_, [](const EventDefines::EVENT_MONTH_CARD_REFRESH&) { ShowMonthCard(); });
}

void BaseUI::wireBottomLeft() {
    if (Node* shop = find("bottomLeft", "btn_shop")) {
        constexpr float kShopScale = 1.2f;
        shop->setScale(kShopScale);
        // The picture grows, not its caption: it keeps the size and the place
        // under the button that the other bottom captions have, inside the
        // button's lower edge and the window.
        if (Node* caption = find("bottomLeft", "btn_shop/txt_name")) {
            caption->setScale(caption->getScale() / kShopScale);
            // With the button at 1.2, a caption at y = -60 is moved to -50, which the button's
            // scale brings back to -60 on the screen. The same division undoes the growth of its
            // size.
            caption->setPosition({caption->getPositionX() / kShopScale, caption->getPositionY() / kShopScale});
        }
    }
    setText(find("bottomLeft", "btn_shop/txt_name"), text("btn_shop"));
    tapTo("bottomLeft", "btn_shop/btn_shop");
    Node* adviser = find("bottomLeft", "btn_adviser/btn_adviser");
    if (adviser) adviser->setScale(1.3f);
    setText(find("bottomLeft", "btn_adviser/txt_name"), text("panel_adviser_comment_1"));
    onClick(adviser, [adviser] {
        // Set again on each click, so the button returns to its size of 1.3 whatever scale the
        // press left on it.
        adviser->setScale(1.3f);
        openHomeEntryAt("bottomLeft/btn_adviser/btn_adviser");
    });
    show(find("bottomLeft", "adviser_flag"), false);
    show(find("bottomLeft", "btn_gongshi"), false);
    if (Node* assault = find("bottomLeft", "btn_assault")) assault->setScale(1.2f);
    setText(find("bottomLeft", "btn_assault/txt_name"), text("panel_assault_title"));
    tapTo("bottomLeft", "btn_assault/btn_adviser");
    // Shown while its feature says so.
    show(find("bottomLeft", "btn_assault"), false);
    show(find("bottomLeft", "assault_flag"), false);
    show(find("bottomLeft", "chat_flag"), false);
}

void BaseUI::wireBottomRight() {
    // One row per button: the outer node, the clickable child, the caption child and the caption's
    // text key. Node and child names don't always agree: the child "btn_paper" sits in "bag_btn",
    // while the node "btn_paper" holds "btn_warehouse". The key of the tap is built from both, so
    // "bottomRight/bag_btn/btn_paper" is the bag's.
    struct Control {
        const char* node;
        const char* button;
        const char* caption;
        const char* key;
    };
    const Control controls[] = {
        {"btn_huodong", "btn", "name", "ui_main_activity"},
        {"btn_ship", "btn", "btn_name", "btn_ship"},
        {"btn_challenge", "btn", "btn_name", "panel_guard_biwu_btn_name_1"},
        {"btn_science", "btn_science", "txt_name", "btn_science"},
        {"btn_marine", "btn_marine", "txt_name", "btn_marine"},
        {"btn_paper", "btn_warehouse", "txt_name", "btn_warehouse"},
        {"btn_campaign", "btn_campaign", "txt_name", "btn_campaign"},
        {"bag_btn", "btn_paper", "txt_name", "btn_paper"},
        {"config_btn", "btn", "name", "ui_main_sys"},
    };
    for (const Control& c : controls) {
        const std::string n = c.node;
        setText(find("bottomRight", n + "/" + c.caption), text(c.key));
        tapTo("bottomRight", n + "/" + c.button);
    }
    for (const char* n : {"btn_huodong", "btn_ship", "btn_challenge"}) show(find("bottomRight", n), true);
}

void BaseUI::initZBIcon() {
    BaseUI* ui = liveBaseUI();
    if (!ui) return;
    Node* zb = ui->find("", "zb_node");
    if (!zb) return;
    // The row is rebuilt from nothing on each call, so a report that has been dealt with loses its
    // icon and no icon is doubled.
    zb->removeAllChildren();
    auto row = Node::create();
    int n = 0;
    for (int kind = 1; kind <= 5; ++kind) {
        // ZhanBaoSystem.getIconByIndex: an icon while the kind has a new report.
        const std::string key = "zb_node/" + std::to_string(kind);
        const auto* entry = homeEntryAt(key);
        // A kind without a record, or whose record says no, takes up no slot, since n counts only
        // the icons really made.
        if (!entry || !entry->visible || !entry->visible()) continue;
        auto b = engine::Button::create("#ui_main_zb_" + std::to_string(kind) + ".png", "");
        if (!b) continue;
        b->setName("zb_" + std::to_string(kind));
        b->setPosition(100.0f * n, 0);
        using namespace engine;
        // Each icon breathes in a cycle of 2 s, down to 80 percent of its size and opacity (204 of
        // 255) and back.
        b->runAction(RepeatForever::create(Sequence::create(
            {Spawn::create({ScaleTo::create(1, 0.8f), FadeTo::create(1, 204)}),
             Spawn::create({ScaleTo::create(1, 1), FadeTo::create(1, 255)})})));
        b->addEventListener([key](Button&, Button::Event e) {
            if (e == Button::Event::Click) openHomeEntryAt(key);
        });
        row->addChild(b);
        ++n;
    }
    // Centres icons that stand 100 apart: three of them put the row at 50 - 150 = -100, so they
    // stand at -100, 0 and 100.
    row->setPosition(50 - 100.0f * n / 2, -170);
    row->setName("zb_row");
    zb->addChild(row);
}

// Fills the chat strip again on request, through the same fill function that the constructor runs
// for every record.
void BaseUI::initChat() {
    BaseUI* ui = liveBaseUI();
    if (!ui) return;
    if (const auto* e = homeEntryAt("bottomLeft/chatNode"); e && e->fill) e->fill(ui->fillNode(*e));
}

// ============================================================ per-second refresh

std::string BaseUI::goldText(double gold) {
    // Fractions are dropped, not rounded. 999999 stays whole, 1234567 gives "1234K", and from a
    // thousand million on the unit changes, so 1500000000 gives "1500M".
    const auto g = static_cast<long long>(std::floor(gold));
    if (g >= 1000000000LL) return std::to_string(g / 1000000) + "M";
    if (g >= 1000000LL) return std::to_string(g / 1000) + "K";
    return std::to_string(g);
}

std::string BaseUI::gemText(long long c) {
    // 999999 is still written out, and 1000000 gives "1000K". A negative count shows as 0;
    // update() reports it separately.
    if (c > 999999) return std::to_string(c / 1000) + "K";
    if (c < 0) return "0";
    return std::to_string(c);
}

void BaseUI::update() {
    auto& s = st();
    // A screen that has been cleared or replaced no longer touches the shared state, even if it is
    // still being ticked.
    if (s.screen != this) return;
    if (auto* p = PlayerOptData::find()) {
        setText(find("topLeft", "txt_userName"), p->getName());
        setText(find("topLeft", "txt_user_lvl"), std::to_string(p->getLevel()));
        setText(find("topLeft", "txt_fighting_capacity"), text("ui_main_power", {static_cast<long long>(p->getPower())}));
        setText(find("topLeft", "txt_gold"), goldText(p->getGold()));
        setText(find("topLeft", "txt_oil"), std::to_string(p->getOil()) + "/" + std::to_string(p->getOilMax()));
        const long long gems = p->getCash();
        setText(find("topLeft", "txt_gem"), gemText(gems));
        // The flag lives in the state, so the dialog comes up once and not with every tick or
        // every new screen.
        if (gems < 0 && !s.gemAlertShown) {
            // A corrupt count: show 0 and tell the player once, with a dialog
            // that closes, so the alert queue keeps moving.
            s.gemAlertShown = true;
            platform::logError("BaseUI: negative gem count " + std::to_string(gems) + "; showing 0");
            AlertRequest r = AlertRequest::buttons(text("alert_user_err"), text("panel_atlas_txt_comment_1"), "");
            r.title = text("alert_user_err2");
            alert(std::move(r));
        }
        const std::time_t t = static_cast<std::time_t>(p->getServerTime());
        std::tm tm{};
        localtime_r(&t, &tm);
        char buf[32];
        std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
        setText(find("topLeft", "txt_servertime"), buf);
    }
    // The order counts. The bars refresh their open lists, the records set the visibility of the
    // icons they place, and only then does RefreshHuoDongPos() pack the visible icons.
    // sideButtonsTick() likewise reads the rush-hour button that its record has just drawn.
    updateLimitActivity();
    updateKFLimitActivity();
    drawEntries(ports::HomeRedraw::EverySecond);
    RefreshHuoDongPos();
    ShowMonthCanUse();
    sideButtonsTick();
    if (SmrzPanel::needShowPanel()) SmrzPanel::open();
}

void BaseUI::UpdateHead() {
    BaseUI* ui = liveBaseUI();
    if (!ui) return;
    Node* holder = ui->find("topLeft", "headImg");
    if (!holder) return;
    // Clearing the holder first lets this run again after a change of portrait without stacking
    // pictures. Without player data picture 0 is used.
    holder->removeAllChildren();
    const int head = PlayerOptData::find() ? PlayerOptData::find()->getHead() : 0;
    auto img = image(headPath() + "Picture-" + std::to_string(head) + resFormat());
    img->setName("head");
    // The handler sits on the image itself, so it goes away with the image when the portrait is
    // replaced.
    onTap(*img, [raw = img.get()](engine::Vec2 end, engine::Vec2) {
        if (!raw->hitTest(end)) return;
        AudioManager::playSound(SOUND_BTN);
        openHomeEntryAt("topLeft/headImg");
    });
    holder->addChild(img);
}

void BaseUI::UpdateCamp() {
    BaseUI* ui = liveBaseUI();
    if (!ui) return;
    auto* sprite = dynamic_cast<engine::Sprite*>(ui->find("topLeft", "zhenying"));
    if (!sprite) return;
    const int camp = PlayerOptData::find() ? PlayerOptData::find()->getCamp() : 0;
    // Camps 1 and 2 have their own badge. Any other value, and a missing player, gets the third.
    const char* name = camp == 1 ? "Justice-insets" : camp == 2 ? "Iron-insets" : "Glory-insets";
    sprite->setSpriteFrame(std::string(name) + ".png");
    sprite->setScale(0.6f);
}

// ============================================================ first-open notices, marquee

void BaseUI::setFirst(int i, bool f) {
    // i follows the order of the notices table below, 0 to 6. A flag that is true means the notice
    // counts as handled and won't come up.
    st().firstOpen[static_cast<std::size_t>(i)] = f;
}

void BaseUI::showFirstOpenNotices() {
    // In the order of BaseUIState::firstOpen; each opens the record "notice/<name>".
    struct Notice {
        // The name completes the key "notice/<name>". Level 0 makes a notice due at any level, as
        // soon as its record can be opened.
        const char* name;
        int level;
        const char* textKey;
        const char* okKey;
    };
    static const Notice notices[7] = {
        {"OwnedPaper", 20, "panel_atlas_main_panel_buff_txt_show_18", "panel_atlas_main_panel_buff_txt_show_19"},
        {"OwnedCap", 50, "panel_atlas_main_panel_buff_txt_show_21", "panel_atlas_main_panel_buff_txt_show_19"},
        {"OwnedMedal", 40, "panel_atlas_main_panel_buff_txt_show_20", "panel_atlas_main_panel_buff_txt_show_19"},
        {"OwnedJG", 70, "panel_atlas_main_panel_buff_txt_show_22", "panel_atlas_main_panel_buff_txt_show_23"},
        {"OwnedFormation", 0, "panel_formation_windWord5", "panel_formation_get_1"},
        {"JianZhang", 0, "panel_formation_windWord8", "panel_formation_get_1"},
        {"Telent", 47, "panel_telent_show", "panel_telent_show1"},
    };
    auto& s = BaseUIState::instance();
    const int level = playerLevel();
    bool shown = false;
    for (std::size_t i = 0; i < 7; ++i) {
        const Notice& n = notices[i];
        const std::string key = std::string("notice/") + n.name;
        // A notice leads into its feature: without the feature's record there is none.
        const auto* entry = homeEntryAt(key);
        // A notice skipped here keeps its flag down and can still come up at a later build. With
        // no flag set and every record present, a player at level 45 sees OwnedPaper (20);
        // OwnedMedal (40) and the two of level 0 are marked without being shown, while OwnedCap
        // (50), OwnedJG (70) and Telent (47) wait.
        if (s.firstOpen[i] || level < n.level || !entry || !entry->open) continue;
        // One notice a build: the first due one is shown, the later due ones
        // are dropped (their flags are handled all the same).
        if (!shown)
            alert(AlertRequest::buttons(text(n.textKey), text(n.okKey), text("panel_rank_txt_comment_1"),
                                        [key] { openHomeEntryAt(key); }));
        shown = true;
        s.firstOpen[i] = true;
    }
}

// A pass starts inside the marquee's strip and crosses out past its left end:
// the strip shows the line only within its box, over nothing else of the
// port (the portrait, the clock). The strip keeps its place inside a clip of
// its box, so that its own place may be set to the clip's origin by a pass.
void BaseUI::clipMarquee(const std::shared_ptr<Node>& strip) {
    Node* parent = strip ? strip->getParent() : nullptr;
    if (!parent) return;
    const auto size = strip->getContentSize();
    auto clip = clippingNode({0, 0, size.width, size.height});
    clip->setName("huadong_clip");
    // The clip takes over the strip's place before the strip is set to the clip's origin; in the
    // other order the whole marquee would jump to the group's origin. The shared pointer keeps the
    // strip alive while it has no parent.
    clip->setPosition(strip->getPosition());
    strip->removeFromParent();
    strip->setPosition(0, 0);
    clip->addChild(strip);
    parent->addChild(clip);
}

void BaseUI::showRadio(const RadioMessage& r, const std::function<void()>& crossed,
                       const std::function<void()>& noMarquee) {
    // At most one of the two callbacks runs: noMarquee at once if there is nowhere to show the
    // line, or crossed when the pass has ended.
    auto& s = st();
    // The home screen's marquee, else that of the mode screen now current.
    Node* homeNode = s.screen ? s.huadong.get() : nullptr;
    Node* node = homeNode ? homeNode : modescreen::currentMarquee();
    if (!node) {
        if (noMarquee) noMarquee();
        return;
    }
    // A pass crosses the marquee's width W and a lead of 400 beyond it.
    const float W = node->getContentSize().width;
    const float L = W + 400;
    using namespace engine;
    Node::Ptr moving;
    Vec2 target;
    if (r.type == 2) {
        // The coloured pieces are laid end to end, x summing their widths, so the loop leaves x as
        // the whole line's length. With W = 600 and x = 300 the line moves from 300 to -900, where
        // even its right end is well past the strip.
        auto line = Node::create();
        float x = 0;
        for (const auto& run : broadcast::pieceRuns(r.id, r.content, r.color, r.pkgParam, r.param)) {
            // Splits a packed colour into its bytes: 0xFF8000 gives 255, 128 and 0.
            const Color3B c{static_cast<std::uint8_t>(run.rgb >> 16 & 0xFF), static_cast<std::uint8_t>(run.rgb >> 8 & 0xFF),
                            static_cast<std::uint8_t>(run.rgb & 0xFF)};
            const std::string& t = run.text;
            auto l = label(t, 18, c);
            l->setAnchorPoint({0, 0.5f});
            l->setPosition(x, 0);
            x += l->getContentSize().width;
            line->addChild(l);
        }
        line->setPosition(W / 2, 15);
        moving = line;
        target = {-(W + x), 15};
    } else {
        const std::string t = r.content.empty() ? std::string() : r.content.front();
        Color3B c{255, 255, 255};
        // Only the colour of piece 0 is used here. A missing one, or one shorter than six digits,
        // leaves the text white.
        if (auto it = r.color.find(0); it != r.color.end() && it->second.size() >= 6) {
            const int rgb = GlobalSystem::getRGBBy16(it->second);
            c = {static_cast<std::uint8_t>(rgb >> 16 & 0xFF), static_cast<std::uint8_t>(rgb >> 8 & 0xFF),
                 static_cast<std::uint8_t>(rgb & 0xFF)};
        }
        auto l = label(t, 18, c, {L, 24}, TextHAlign::Left);
        // One line in the strip: a text longer than the box ends its first
        // line with an ellipsis instead of wrapping down over the screen.
        if (const auto& lines = l->layout().lines; lines.size() > 1)
            l = label(lines.front().text + "\u2026", 18, c);
        // Its box stands on the strip's foot, the text at the box's top: inside the strip.
        l->setAnchorPoint({0, 0});
        // With W = 600, L is 1000, so the text starts at 1000 and ends at -2000. The move always
        // takes 20 s, so a wider strip makes the text run faster, not longer.
        l->setPosition(L, 0);
        moving = l;
        target = {-2 * L, 0};
    }
    moving->setName("radio");
    // Only the home strip sits inside a clip, whose origin is its proper height. A mode screen's
    // marquee keeps its own place.
    if (homeNode) node->setPositionY(0);
    node->addChild(moving);
    std::weak_ptr<Node> weakNode = node->shared_from_this();
    moving->runAction(Sequence::create({MoveTo::create(20, target), CallFunc::create([weakNode, crossed] {
                                            // The strip is emptied before crossed runs, so a next
                                            // line started from that callback isn't wiped together
                                            // with the old one. The strip is held weakly, since
                                            // its screen may go away during the 20 s.
                                            if (auto n = weakNode.lock()) n->removeAllChildren();
                                            if (crossed) crossed();
                                        })}));
}

// ============================================================ side buttons

void BaseUI::onAward(bool visible) {
    auto& s = st();
    // Repeating the current value changes nothing. A change toggles the pending mark instead of
    // setting it, so two changes between two ticks cancel out: the button already shows the final
    // state.
    if (s.awardVisible == visible) return;
    s.awardVisible = visible;
    s.awardPending = !s.awardPending;
}

void BaseUI::buildSideButtons() {
    auto& s = BaseUIState::instance();
    // The member pointers tell which fields of the shared state hold the button's remembered place
    // and its visibility, so one function can build all the side buttons.
    struct Side {
        const char* node;
        const char* key;
        std::optional<engine::Vec2> BaseUIState::*pos;
        bool BaseUIState::*visible;
        bool tap;  // a button that leads somewhere, and pulses
    };
    auto take = [this](const char* node, std::optional<engine::Vec2>& pos) {
        // The place is taken only once. Later the buttons move into each other's places, and
        // reading it again would store a borrowed one as the button's own.
        if (!pos)
            if (Node* n = find("topRight", node)) pos = n->getPosition();
    };
    auto build = [&](const Side& side) {
        const std::string n = side.node;
        take(side.node, s.*side.pos);
        setText(find("topRight", n + "/name"), text(side.key));
        if (side.tap) {
            tapTo("topRight", n + "/btn");
            pulse(find("topRight", n + "/btn"));
        }
        show(find("topRight", n), s.*side.visible);
    };
    // Built before ShowMonthCard(), which ends by placing this button and needs its remembered
    // position for that.
    build({"btn_award_center", "BaseUI_AwardCenter_BTN", &BaseUIState::posAward, &BaseUIState::awardVisible, true});
    ShowMonthCard();
    build({"btn_guanwang", "BaseUI_GuanWang_BTN", &BaseUIState::posGuanwang, &BaseUIState::guanwangVisible, false});
    build({"btn_guanzhu", "BaseUI_GuanZhu_BTN", &BaseUIState::posGuanzhu, &BaseUIState::guanzhuVisible, false});
    // Marked above as a button without a tap target, because its click runs follow() and not a
    // home entry. For the same reason it doesn't pulse.
    onClick(find("topRight", "btn_guanzhu/btn"), [] { follow(); });
    // Shown while its feature says so (a record of EverySecond).
    build({"btn_rushhour", "panel_rushhour_ui_main_title", &BaseUIState::posRushhour, &BaseUIState::rushhourVisible,
           true});
    if (s.awardVisible) placeAward();
}

// The award button moves up into the month card's place while the card is hidden and goes back to
// its own once the card shows. Call it after each change of the card's visibility.
void BaseUI::placeAward() {
    auto& s = BaseUIState::instance();
    Node* award = find("topRight", "btn_award_center");
    Node* month = find("topRight", "btn_month");
    if (!award) return;
    if (shown(month)) {
        if (s.posAward) award->setPosition(*s.posAward);
    } else if (month) {
        award->setPosition(month->getPosition());
    }
}

// Three cases: with the follow button shown, the rush-hour button keeps its own place; with only
// the month card or the award button shown, it takes the follow button's; with none of them it
// takes the month card's. Since the award button may itself stand in the card's place, either of
// the two counts as occupying it.
void BaseUI::placeRushhour() {
    auto& s = BaseUIState::instance();
    Node* rush = find("topRight", "btn_rushhour");
    Node* month = find("topRight", "btn_month");
    if (!rush) return;
    // The follow button's place, while the follow button itself does not stand there.
    if (shown(find("topRight", "btn_guanzhu"))) {
        if (s.posRushhour) rush->setPosition(*s.posRushhour);
    } else if (shown(month) || shown(find("topRight", "btn_award_center"))) {
        if (s.posGuanzhu) rush->setPosition(*s.posGuanzhu);
    } else if (month) {
        rush->setPosition(month->getPosition());
    }
}

// All conditions must hold: player data present, level 10 or higher, a promote-award value of 1,
// no interruptions being held back, and the activity switch on. Checked every second, so the
// button goes away by itself.
bool BaseUI::followShown() {
    const auto* p = PlayerOptData::find();
    return p != nullptr && p->getLevel() > 9 && p->getpromoteaward() == 1 && !ports::interruptionsHeld() &&
           ports::ActivitySwitches::get().getGuanzhuIsOpenFlag();
}

// The server is told only on channels other than the three named, and only if there is a sender.
// The panel opens on every channel.
void BaseUI::follow() {
    const int channel = StartupGlobals::instance().LOGIN_CHANNEL;
    if (channel != Channels::APPSTORE_SERVER && channel != Channels::TENCETN_SERVER && channel != Channels::DRUV_LOCAL_SERVER)
        if (auto* sender = SocketSender::find()) sender->DcePromoteAward(1);
    WXGuanZhuPanel::open();
}

void BaseUI::sideButtonsTick() {
    auto& s = BaseUIState::instance();
    if (s.awardPending) {
        // The mark is consumed here, so the button's visibility is written only after a real
        // change and not at each tick.
        s.awardPending = false;
        show(find("topRight", "btn_award_center"), s.awardVisible);
        if (s.awardVisible) placeAward();
    }
    show(find("topRight", "btn_guanwang"), false);
    // The follow button is decided before the rush-hour button is placed, because placeRushhour()
    // looks at whether it is shown.
    s.guanzhuVisible = followShown();
    show(find("topRight", "btn_guanzhu"), s.guanzhuVisible);
    // Drawn from its record just before.
    s.rushhourVisible = shown(find("topRight", "btn_rushhour"));
    if (s.rushhourVisible) placeRushhour();
}

// ============================================================ drawer

void BaseUI::buildDrawer() {
    const bool review = CheckIsInView();
    setText(find("bottomRight", "gongneng_btn/mail_btn/name"), text("ui_main_mail"));
    tapTo("bottomRight", "gongneng_btn/mail_btn/btn");
    // In the review mode the ranking's place holds the notices.
    setText(find("bottomRight", "gongneng_btn/paihang_btn/name"),
            text(review ? "panel_system_seting_text_gonggao" : "panel_all_game_rank_title_txt"));
    // The suffix makes the same button open another record in the review mode. The key is fixed
    // when the drawer is built and doesn't follow a later change of the mode.
    onClick(find("bottomRight", "gongneng_btn/paihang_btn/btn"),
            [key = std::string("bottomRight/gongneng_btn/paihang_btn/btn") + (review ? "@review" : "")] {
                openHomeEntryAt(key);
            });
    setText(find("bottomRight", "sys_btn/friends_btn/name"), text("btn_friends"));
    tapTo("bottomRight", "sys_btn/friends_btn/btn");
    setText(find("bottomRight", "sys_btn/tj_btn/comment"), text("btn_tujian"));
    tapTo("bottomRight", "sys_btn/tj_btn/atlen");
    setText(find("bottomRight", "sys_btn/btn_dec/txt"), text("btn_dec"));
    tapTo("bottomRight", "sys_btn/btn_dec/btn");
    setText(find("bottomRight", "sys_btn/jg_btn/name"), text("btn_main_jinggong"));
    setText(find("bottomRight", "gongneng_btn/gl_btn/txt_name"), text("btn_gonglue"));
    // Closed.
    show(find("bottomRight", "sys_btn/open_btn/img_2"), false);
    // These controls start hidden to match the closed state. The visible "img" on the handle is
    // the only record of that state: toggleDrawer() and the listener below both read it.
    for (const char* m : {"gongneng_btn/mail_btn", "gongneng_btn/paihang_btn", "sys_btn/friends_btn", "sys_btn/tj_btn",
                          "sys_btn/btn_dec", "sys_btn/jg_btn", "gongneng_btn/gl_btn"})
        show(find("bottomRight", m), false);
    show(find("bottomRight", "gongneng_btn/hav_flag_2"), false);
    show(find("bottomRight", "gongneng_btn/hav_flag_4"), false);
    const auto* p = PlayerOptData::find();
    // At the build the mail counts stand for the mail's dot, and the precision equipment's is left out.
    show(find("bottomRight", "sys_btn/hav_flag_7"), (p && (p->getUnreadmail() > 0 || p->getUngetmail() > 0)) ||
                                                        homeEntryDotAt("bottomRight/sys_btn/hav_flag_8") ||
                                                        homeEntryDotAt("bottomRight/sys_btn/hav_flag_11"));
    onClick(find("bottomRight", "sys_btn/open_btn/btn"), [this] { toggleDrawer(); });
    // A change of the main-screen flags redraws the dots without moving the drawer. "img" is shown
    // while the drawer is closed, so its absence means open.
    listen<EventDefines::EVENT_MAIN_UI_FALG>(mainUiListener_, [this](const EventDefines::EVENT_MAIN_UI_FALG&) {
        refreshDrawerDots(!shown(find("bottomRight", "sys_btn/open_btn/img")));
    });
    for (const char* f : {"sys_btn/hav_flag_3", "sys_btn/hav_flag_8", "sys_btn/hav_flag_9", "sys_btn/hav_flag_11"})
        show(find("bottomRight", f), false);
}

void BaseUI::toggleDrawer() {
    dispatchGameEvent(ports::SystemMenuToggled{});
    // Read before either picture is switched: "img" still visible means that the drawer is closed
    // and this call opens it.
    const bool opening = shown(find("bottomRight", "sys_btn/open_btn/img"));
    show(find("bottomRight", "sys_btn/open_btn/img"), !opening);
    show(find("bottomRight", "sys_btn/open_btn/img_2"), opening);
    if (Node* b = find("bottomRight", "sys_btn/open_btn/btn")) b->setScaleX(opening ? -1 : 1);
    for (const char* m : {"gongneng_btn/mail_btn", "gongneng_btn/paihang_btn", "sys_btn/friends_btn", "sys_btn/tj_btn",
                          "sys_btn/btn_dec"})
        show(find("bottomRight", m), opening);
    // These two stay hidden in both states, although they belong to the drawer's layout.
    show(find("bottomRight", "sys_btn/jg_btn"), false);
    show(find("bottomRight", "gongneng_btn/gl_btn"), false);
    refreshDrawerDots(opening);
}

// The dots of the single buttons show only while the drawer is open. hav_flag_7 collects all four
// in either state, so with the drawer closed and a mail dot due, only hav_flag_7 is up.
void BaseUI::refreshDrawerDots(bool open) {
    const bool mail = homeEntryDotAt("bottomRight/gongneng_btn/hav_flag_2"),
               jg = homeEntryDotAt("bottomRight/sys_btn/hav_flag_3"),
               fr = homeEntryDotAt("bottomRight/sys_btn/hav_flag_8"),
               tj = homeEntryDotAt("bottomRight/sys_btn/hav_flag_11");
    show(find("bottomRight", "gongneng_btn/hav_flag_2"), open && mail);
    show(find("bottomRight", "gongneng_btn/hav_flag_4"), false);
    show(find("bottomRight", "sys_btn/hav_flag_3"), open && jg);
    show(find("bottomRight", "sys_btn/hav_flag_8"), open && fr);
    show(find("bottomRight", "sys_btn/hav_flag_9"), false);
    show(find("bottomRight", "sys_btn/hav_flag_11"), open && tj);
    show(find("bottomRight", "sys_btn/hav_flag_7"), mail || jg || fr || tj);
}

// ============================================================ activity bars

void BaseUI::fillActivityButton(Node& button, const ActivityEntry& e, int id, bool limited) {
    auto* item = dynamic_cast<LayoutNode*>(&button);
    if (!item) return;
    setText(item->getChild("name").get(), e.name);
    if (auto b = item->getChildAs<engine::Button>("btn")) {
        b->loadTextures("#" + e.normal, "#" + e.press);
        // Buttons are reused and filled again at every refresh. Without this the listeners would
        // pile up, and one click would open the screen many times.
        b->removeAllEventListeners();
        auto open = e.fun;
        // The opener is copied into the handler, because the entry it came from is gone once the
        // refresh ends. The limited bar raises its flag before the screen opens, the other bar
        // after it.
        b->addEventListener([open, limited](engine::Button&, engine::Button::Event ev) {
            if (ev == engine::Button::Event::Press) AudioManager::playSound(SOUND_BTN);
            if (ev != engine::Button::Event::Click) return;
            if (limited) st().yy.isOpenPanel = true;
            if (open) open();
            if (!limited) st().kf.isOpenPanel = true;
        });
    }
    const ActivityCatalogue& cat = limited ? st().yy : st().kf;
    Node* dayLast = item->getChild("dayLast").get();
    Node* day = item->getChild("day").get();
    Node* timeLast = item->getChild("timeLast").get();
    // The four numbers are days, hours, minutes and seconds; a negative first one means no
    // countdown. Entries of the KF bar are never asked for a time.
    const auto t = limited && e.time ? e.time() : std::array<int, 4>{-1, -1, -1, -1};
    if (t[0] < 0) {
        // No countdown: none asked for, or a window without an end.
        show(dayLast, false);
        show(day, false);
        show(timeLast, false);
    } else {
        // {3, 4, 5, 6} shows the day line with 3, while {0, 4, 5, 6} shows the clock "04:05:06".
        // Each branch also hides the other's nodes, since a reused button may still show them.
        if (t[0] > 0) {
            show(dayLast, true);
            show(day, true);
            show(timeLast, false);
            setText(day, std::to_string(t[0]));
            // The blanks leave room for the separate day label: four for two digits, three for
            // one. placeDayCount() needs the same strings to find their middle.
            const std::string before = text("panel_reward_txt_yyhd_7"), blanks = t[0] > 9 ? "    " : "   ";
            // One day left reads "day", more "days".
            setText(dayLast, before + blanks + text(t[0] == 1 ? "panel_reward_txt_yyhd_6_one" : "panel_reward_txt_yyhd_6"));
            placeDayCount(dayLast, day, before, blanks);
        } else {
            show(dayLast, false);
            show(day, false);
            show(timeLast, true);
            setText(timeLast, clock3(t[1], t[2], t[3]));
        }
    }
    show(item->getChild("flag").get(), cat.getTip && cat.getTip(id));
}

// Rebuilds a bar's buttons from its catalogue: ids without an entry are
// skipped; buttons are made once per position and reused; the open list
// keeps the ids shown. True when buttons were added or removed.
bool BaseUI::syncBar(bool limited) {
    auto& s = BaseUIState::instance();
    ActivityCatalogue& cat = limited ? s.yy : s.kf;
    std::vector<int>& open = limited ? s.limitOpenList : s.kfOpenList;
    std::vector<engine::Node::Ptr>& buttons = limited ? s.limitButtons : s.kfButtons;
    std::vector<std::pair<int, ActivityEntry>> entries;
    // The entries are gathered first, so the positions below have no gaps where an id has no
    // entry. A catalogue without its functions counts as empty.
    for (int id : cat.getOpenList ? cat.getOpenList() : std::vector<int>{})
        if (auto e = cat.getActivity ? cat.getActivity(id) : std::nullopt) entries.emplace_back(id, *e);
    Node* group = find("", "topLeft");
    bool changed = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Only missing positions load a new item; existing ones are refilled in place. If the
        // layout can't be loaded, the loop stops and no further buttons are made.
        if (i >= buttons.size()) {
            auto b = LayoutLoader::load(Config::instance().LAYOUT_PATH +
                                        (limited ? "layout_activity_item" : "layout_KF_activity_item"));
            if (!b) break;
            b->setName((limited ? "limit_item_" : "kf_item_") + std::to_string(i + 1));
            buttons.push_back(b);
            if (group) group->addChild(b);
            changed = true;
        }
        fillActivityButton(*buttons[i], entries[i].second, entries[i].first, limited);
    }
    // Surplus buttons go from the end. The remaining ones already carry the right activities,
    // since the loop above refilled them by position.
    while (buttons.size() > entries.size()) {
        buttons.back()->removeFromParent();
        buttons.pop_back();
        changed = true;
    }
    // Stores only ids that have an entry, so the list can be shorter than the catalogue's own.
    // resetActivityPos() sizes the rows by it.
    open.clear();
    for (auto& [id, e] : entries) open.push_back(id);
    return changed;
}

void BaseUI::updateLimitActivity() {
    BaseUI* ui = liveBaseUI();
    if (!ui || !BaseUIState::instance().limitUnfolded) return;
    // While a panel is open the bar is left as it is, so its buttons don't change behind the
    // panel.
    if (BasePanel::getPanelCount() != 0) return;
    ModelManager::instance().updateOnline();
    // The layout is recomputed only if the number of buttons changed. A refresh that merely
    // changes names, countdowns or the order keeps every position valid.
    if (ui->syncBar(true)) resetActivityPos(true);
    // The bar's owner redraws its screens that follow the bar.
    refreshEntry("topLeft/btn_limt_active");
}

void BaseUI::updateKFLimitActivity() {
    BaseUI* ui = liveBaseUI();
    // A folded bar isn't refreshed. That is why the constructor marks both bars as unfolded before
    // its first update().
    if (!ui || !BaseUIState::instance().kfUnfolded) return;
    if (ui->syncBar(false)) resetKFActivityPos(true);
}

// The row backgrounds of a bar: those of the layout, then as many more as
// its buttons need (copies of the first, one row height lower each).
std::vector<Node*> BaseUI::barRows(const std::vector<const char*>& names, std::vector<engine::Node::Ptr>& extra,
                                  std::size_t needed, float rowHeight) {
    std::vector<Node*> rows;
    // A row missing from the layout stays in the list as null, so an index keeps meaning the same
    // row. Callers must test each entry.
    for (const char* n : names) rows.push_back(find("topLeft", n));
    Node* first = rows.empty() ? nullptr : rows.front();
    auto* firstSprite = dynamic_cast<engine::Sprite*>(first);
    // The KF bar has two rows in its layout, so 15 buttons (three rows) make one copy. Copies stay
    // in the extra list, and a later call adds only what is still lacking. The limited bar never
    // asks for more than its four rows.
    while (rows.size() + extra.size() < needed && firstSprite && first->getParent()) {
        auto copy = firstSprite->getSpriteFrame() ? engine::Sprite::createWithSpriteFrame(firstSprite->getSpriteFrame())
                                                  : engine::Sprite::create(first->getContentSize());
        Node* above = extra.empty() ? rows.back() : extra.back().get();
        copy->setName("list_bg_extra_" + std::to_string(extra.size() + 1));
        copy->setPosition(first->getPositionX(), (above ? above->getPositionY() : 0) - rowHeight);
        copy->setColor(first->getColor());
        copy->setOpacity(first->getOpacity());
        swallowTouches(*copy);
        // Below the bar's buttons, which were added before it.
        copy->setLocalZOrder(first->getLocalZOrder() - 1);
        first->getParent()->addChild(copy);
        extra.push_back(copy);
    }
    for (auto& e : extra) rows.push_back(e.get());
    return rows;
}

void BaseUI::resetActivityPos(bool isShow) {
    BaseUI* ui = liveBaseUI();
    if (!ui) return;
    if (isShow) ModelManager::instance().updateOnline();
    auto& s = BaseUIState::instance();
    s.limitUnfolded = isShow;
    const std::size_t n = s.limitOpenList.size();
    show(ui->find("topLeft", "btn_limt_active/img"), isShow);
    // Seven buttons to a row in the layout's four rows; the fourth holds
    // every button from the 22nd on.
    const std::size_t r = n == 0 ? 0 : std::min<std::size_t>(4, (n + 6) / 7);
    auto rows = ui->barRows({"list_bg", "list_bg2", "list_bg3", "list_bg5"}, s.limitExtraRows, r, 85);
    for (Node* row : rows)
        if (row) row->setAnchorPoint({0.5f, 0.5f});
    if (Node* bg4 = ui->find("topLeft", "list_bg4")) bg4->setAnchorPoint({0.5f, 0.5f});
    for (std::size_t i = 0; i < rows.size(); ++i) show(rows[i], i < r && isShow);
    // The rows are already hidden by now, and there is nothing to size or place.
    if (n == 0) return;
    // A single row is as wide as its buttons, 105 each. Several rows share the full width of
    // seven, 735.
    const float w = r == 1 ? 105.0f * static_cast<float>(n) : 735.0f;
    Node* bar = ui->find("topLeft", "btn_limt_active");
    const float x0 = bar ? bar->getPositionX() : 0;
    const LimitBarArea area = ui->limitBarArea(rows.empty() ? nullptr : rows.front());
    const LimitBarPlace place = placeLimitBar(r, w, x0, area);
    // The row heights and the edges below are the state that placeLimitButtons() and the drag work
    // from, so they must be stored before either runs.
    s.limitRowYs.clear();
    for (std::size_t i = 0; i < r && i < rows.size(); ++i) {
        if (rows[i]) {
            rows[i]->setContentSize({w, 85});
            rows[i]->setPosition(place.centreX, place.rowY(i));
        }
        s.limitRowYs.push_back(place.rowY(i));
    }
    s.limitRowsLeft = place.centreX - w / 2;
    s.limitRowsRight = place.centreX + w / 2;
    s.limitScreenLeft = area.screen.getMinX();
    s.limitScreenRight = area.screen.size.width > 0 ? area.screen.getMaxX() : s.limitRowsLeft + w;
    // Folding forgets how far the last row was dragged, so the bar unfolds with that row at rest.
    if (!isShow) s.limitLastRowShift = 0;
    if (rows.size() >= 4 && rows[3] && rows[3]->getParent()) ui->armLimitLastRowDrag(*rows[3]->getParent());
    placeLimitButtons(isShow);
}

namespace {

// A bar button's picture, in its group's coordinates.
engine::Rect buttonArt(Node& b) {
    Node* art = b.getChildByName("btn");
    // A button without its picture child is taken as a box of 100 by 80 around its origin.
    engine::Rect box = art ? art->getBoundingBox() : engine::Rect(-50, -40, 100, 80);
    box.origin = box.origin + b.getPosition();
    return box;
}

}  // namespace

// Buttons stand seven to a row in the first three rows; with four rows in use, the fourth takes
// all the rest in one long line. Run this after each change of the row heights, the shift or the
// folded state, since it sets position, parent and visibility together.
void BaseUI::placeLimitButtons(bool isShow) {
    auto& s = BaseUIState::instance();
    const std::size_t rows = s.limitRowYs.size();
    auto* clip = dynamic_cast<engine::ClippingNode*>(s.limitLastRowClip.get());
    for (std::size_t k = 0; k < s.limitButtons.size(); ++k) {
        const std::size_t row = std::min<std::size_t>(k / 7, rows == 0 ? 0 : rows - 1);
        const bool last = rows == 4 && row == 3;
        // Columns count from 1. In the fourth row button 21 gets column 1 and button 28 column 8,
        // running on past the row's width, while elsewhere the count starts again after 7.
        const int c = last ? static_cast<int>(k) - 20 : static_cast<int>(k % 7) + 1;
        Node* b = s.limitButtons[k].get();
        // The running row's buttons stand in its clipped strip, the others in the bar's group.
        Node* holder = clip ? (last ? clip : clip->getParent()) : nullptr;
        // A button changes parent when its row changes. The clip stays at the group's origin, so
        // the same coordinates are right under either parent.
        if (holder && b->getParent() != holder) {
            const engine::Node::Ptr keep = s.limitButtons[k];
            b->removeFromParent();
            holder->addChild(keep);
        }
        const float y = row < rows ? s.limitRowYs[row] : 0;
        // Columns are 105 apart, the first 5 to the left of the rows' edge. Only the last row
        // follows the drag.
        b->setPosition(s.limitRowsLeft + 105.0f * static_cast<float>(c) - 110 + (last ? s.limitLastRowShift : 0), y + 58);
        b->setVisible(isShow);
    }
    if (!clip) return;
    // The strip shows the running row over the rows' span on the screen; the
    // buttons dragged past its ends are cut there and take no touch.
    clip->setVisible(isShow && rows == 4);
    if (rows < 4) return;
    // The visible part is where the rows and the screen overlap. dragLimitLastRow() and the touch
    // test use the same bounds, so keep the three alike.
    const float lo = std::max(s.limitScreenLeft, s.limitRowsLeft), hi = std::min(s.limitScreenRight, s.limitRowsRight);
    // Starts from the row's own height of 85 and grows until it holds every button picture of that
    // row; otherwise the clip would cut off the parts that stick out of the row.
    float bottom = s.limitRowYs[3] - 42.5f, top = s.limitRowYs[3] + 42.5f;
    for (std::size_t k = 21; k < s.limitButtons.size(); ++k) {
        const engine::Rect art = buttonArt(*s.limitButtons[k]);
        bottom = std::min(bottom, art.getMinY());
        top = std::max(top, art.getMaxY());
    }
    clip->setStencilRect({lo, bottom, std::max(0.0f, hi - lo), top - bottom});
}

void BaseUI::dragLimitLastRow(float dx) {
    auto& s = BaseUIState::instance();
    if (s.limitRowYs.size() < 4 || s.limitButtons.size() <= 21) return;
    // The last button's right edge with the row at rest.
    Node& lastButton = *s.limitButtons.back();
    // The shift is taken out again, so the limit doesn't depend on how far the row has already
    // been dragged.
    const float restRight = buttonArt(lastButton).getMaxX() - s.limitLastRowShift;
    // With the last button ending at 900 and the visible edge at 700, the shift may fall to -200
    // and no further: from -180, a move of -50 stops at -200. If the row fits, the limit is 0 and
    // the row doesn't move.
    const float least = std::min(0.0f, std::min(s.limitScreenRight, s.limitRowsRight) - restRight);
    s.limitLastRowShift = std::clamp(s.limitLastRowShift + dx, least, 0.0f);
    placeLimitButtons(s.limitUnfolded);
}

// The fourth row's clipped strip, and a finger on it, over its buttons or
// beside them, that drags the row sideways; a drag takes the press away from
// the button it began on.
void BaseUI::armLimitLastRowDrag(Node& group) {
    auto& s = BaseUIState::instance();
    // Called at every unfolding, so an existing strip of the same group is kept. One from an
    // earlier screen has another parent and is replaced.
    if (s.limitLastRowDrag && s.limitLastRowDrag->getParent() == &group) return;
    if (s.limitLastRowDrag) s.limitLastRowDrag->removeFromParent();
    if (s.limitLastRowClip) s.limitLastRowClip->removeFromParent();
    auto clip = engine::ClippingNode::create({});
    clip->setName("limit_last_row");
    clip->setVisible(false);
    group.addChild(clip);
    s.limitLastRowClip = clip;
    auto drag = Node::create();
    drag->setName("limit_last_row_drag");
    // Far above the bar's buttons, so that this listener hears a touch as well as the button under
    // it; it swallows nothing, and plain taps still arrive there.
    drag->setLocalZOrder(1 << 20);
    group.addChild(drag);
    s.limitLastRowDrag = drag;
    struct Finger {
        float travelled = 0;
        bool dragging = false;
    };
    auto finger = std::make_shared<Finger>();
    engine::TouchListener l;
    // The node has no size of its own, so the usual hit test is off and onBegan checks the finger
    // against the row.
    l.hitTest = false;
    l.swallow = false;
    Node* raw = drag.get();
    l.onBegan = [finger, raw](const engine::Touch& t) {
        auto& st = BaseUIState::instance();
        // A drag is taken up only with the bar unfolded, four rows in use and at least 22 buttons.
        // Otherwise the touch is left to the other listeners.
        if (!st.limitUnfolded || st.limitRowYs.size() < 4 || st.limitButtons.size() <= 21 || !raw->getParent()) return false;
        const engine::Vec2 at = raw->getParent()->convertToNodeSpace(t.location);
        const float lo = std::max(st.limitScreenLeft, st.limitRowsLeft), hi = std::min(st.limitScreenRight, st.limitRowsRight);
        // Half the row height of 85 above and below the row's middle, and sideways only the part
        // of the row that is on the screen.
        if (std::abs(at.y - st.limitRowYs[3]) > 42.5f || at.x < lo || at.x > hi) return false;
        *finger = {};
        return true;
    };
    l.onMoved = [finger, raw](const engine::Touch& t) {
        if (!raw->getParent()) return;
        // Both points are converted to the group's coordinates, so the row keeps pace with the
        // finger even if the group is scaled.
        const float dx = raw->getParent()->convertToNodeSpace(t.location).x -
                         raw->getParent()->convertToNodeSpace(t.previousLocation).x;
        finger->travelled += std::abs(dx);
        // Movement is summed without its sign, and up to 10 units still count as a tap, so a
        // finger that trembles doesn't lose its press. The distance spent on reaching the
        // threshold isn't made up for, apart from the move that crosses it.
        if (!finger->dragging && finger->travelled > 10) {
            finger->dragging = true;
            // The button under the finger lets go: the drag is no tap.
            for (auto& b : BaseUIState::instance().limitButtons)
                if (auto* btn = dynamic_cast<engine::Button*>(b->getChildByName("btn")); btn && btn->isEnabled()) {
                    // Switching the button off and on drops its press. A button that was already
                    // disabled is passed over, or this would enable it.
                    btn->setEnabled(false);
                    btn->setEnabled(true);
                }
        }
        if (finger->dragging) dragLimitLastRow(dx);
    };
    drag->addTouchListener(std::move(l));
}

BaseUI::LimitBarArea BaseUI::limitBarArea(Node* firstRow) {
    LimitBarArea a;
    Node* group = firstRow ? firstRow->getParent() : nullptr;
    if (!group) return a;
    // The first row keeps its layout height; an earlier lift is undone.
    a.firstRowY = firstRowLayoutY_.value_or(firstRow->getPositionY());
    // Remembered at the first call and reused from then on, because resetActivityPos() may move
    // the row up. Reading the moved position would make the lift add up with each unfolding.
    firstRowLayoutY_ = a.firstRowY;
    // Converts two opposite corners and sorts them, so the result has no negative size whatever
    // the group's transform does.
    auto local = [group](const engine::Rect& world) {
        const engine::Vec2 lo = group->convertToNodeSpace(world.origin);
        const engine::Vec2 hi = group->convertToNodeSpace({world.getMaxX(), world.getMaxY()});
        return engine::Rect(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y));
    };
    const engine::Size screen = engine::Engine::currentOrNull() ? engine::Engine::currentOrNull()->director().getVisibleSize()
                                                                : engine::Director::kDesignSize;
    a.screen = local({0, 0, screen.width, screen.height});
    // The bar may rise to the top of the screen, or only to the lower edge of the resource header
    // if the layout has one.
    a.ceiling = a.screen.getMaxY();
    if (Node* header = find("topLeft", "res_bg")) a.ceiling = local(header->getCascadeBoundingBox()).getMinY();
    // The button's box joins its picture and its caption, so a lifted bar keeps clear of both.
    // Without either part it shrinks to the button's position.
    if (Node* bar = find("topLeft", "btn_limt_active")) {
        engine::Rect box;
        bool any = false;
        for (const char* part : {"btn", "name"})
            if (Node* n = bar->getChildByName(part)) {
                const engine::Rect b = local(n->getCascadeBoundingBox());
                box = any ? box.unionWithRect(b) : b;
                any = true;
            }
        a.button = any ? box : engine::Rect(bar->getPositionX(), bar->getPositionY(), 0, 0);
    }
    return a;
}

// Works from its arguments alone and places the rows in three steps: keep them on the screen
// sideways, lift them if the lowest would fall below it, and squeeze them if the lift runs into
// the header.
BaseUI::LimitBarPlace BaseUI::placeLimitBar(std::size_t rows, float width, float buttonX, const LimitBarArea& area) {
    LimitBarPlace p;
    p.pitch = area.rowHeight;
    const float half = area.rowHeight / 2;
    const auto& sc = area.screen;
    auto onScreen = [&sc, width](float x) {
        const float lo = sc.getMinX() + width / 2, hi = sc.getMaxX() - width / 2;
        // On a screen from 0 to 960 a bar 735 wide may be centred from 367.5 to 592.5, so a button
        // at 100 gives 367.5. A bar wider than the screen is centred instead, which also avoids
        // calling clamp with its bounds reversed.
        return lo > hi ? sc.getMidX() : std::clamp(x, lo, hi);
    };
    p.centreX = onScreen(buttonX);
    p.firstRowY = area.firstRowY;
    if (rows == 0 || sc.size.height <= 0) return p;
    const float need = area.rowHeight * static_cast<float>(rows);
    float top = area.firstRowY + half;
    // With rows of 85, four rows, a screen that starts at 0 and a first row at 200, the top edge
    // would be 242.5 but 340 is needed. The top goes to 340 and the first row to 297.5.
    if (top - need < sc.getMinY()) top = sc.getMinY() + need;
    const bool lifted = top > area.firstRowY + half;
    // Only a lifted bar can climb over the button that folds it again; at its layout height no
    // shift is made.
    const bool coversButton = lifted && top > area.button.getMinY() && p.centreX - width / 2 < area.button.getMaxX() &&
                              p.centreX + width / 2 > area.button.getMinX();
    // Moves the bar to the right of the button with a gap of 5, as far as the screen allows.
    if (coversButton) p.centreX = onScreen(std::max(p.centreX, area.button.getMaxX() + width / 2 + 5));
    const float ceiling = std::min(area.ceiling, sc.getMaxY());
    if (top > ceiling) {
        top = ceiling;
        // Squeezes the rows so that the last still ends at the screen's foot. With a ceiling of
        // 300 and four rows of 85, the pitch is (300 - 85) / 3, about 71.7, and neighbouring rows
        // overlap.
        if (rows > 1) p.pitch = std::max(0.0f, (top - sc.getMinY() - area.rowHeight) / static_cast<float>(rows - 1));
    }
    p.firstRowY = top - half;
    return p;
}

void BaseUI::resetKFActivityPos(bool isShow) {
    BaseUI* ui = liveBaseUI();
    if (!ui) return;
    if (isShow) showKFCanUse();
    auto& s = BaseUIState::instance();
    s.kfUnfolded = isShow;
    // Sized by the buttons really made, not by the open list. The layout may still have failed to
    // load for some ids.
    const std::size_t n = s.kfButtons.size();
    show(ui->find("topLeft", "btn_kf_active/img"), isShow);
    // Unlike the limited bar, this one has no upper limit: 15 buttons make three rows, and
    // barRows() supplies the third.
    const std::size_t r = n == 0 ? 0 : (n + 6) / 7;
    auto rows = ui->barRows({"list_bg4", "list_bg6"}, s.kfExtraRows, r, 93);
    for (Node* row : rows)
        if (row) row->setAnchorPoint({0.5f, 0.5f});
    for (std::size_t i = 0; i < rows.size(); ++i) show(rows[i], i < r && isShow);
    if (n == 0) return;
    Node* bar = ui->find("topLeft", "btn_kf_active");
    const float x0 = bar ? bar->getPositionX() : 0;
    const float w = r == 1 ? 130.0f * static_cast<float>(n) : 910.0f;
    const engine::Size size = r == 1 ? engine::Size{w, 85} : engine::Size{910, 93};
    for (std::size_t i = 0; i < r && i < rows.size(); ++i)
        if (rows[i]) {
            rows[i]->setContentSize(size);
            // Only x is set. Each row keeps the height it has from the layout or, for a copy, from
            // barRows().
            rows[i]->setPositionX(x0);
        }
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t row = k / 7;
        const int c = static_cast<int>(k % 7) + 1;
        Node* b = s.kfButtons[k].get();
        b->setVisible(isShow);
        const float y = row < rows.size() && rows[row] ? rows[row]->getPositionY() : 0;
        // Columns are 130 apart, the first 10 to the right of the row's left edge. A row that is
        // missing counts as height 0.
        b->setPosition(x0 - w / 2 + 130.0f * static_cast<float>(c) - 120, y + 47);
    }
}

// Rebuilds the list of visible top-left icons each second and moves them into the first free
// slots, so hidden icons leave no gap. The order of the pushes is the order on the screen.
void BaseUI::RefreshHuoDongPos() {
    BaseUI* ui = liveBaseUI();
    if (!ui) return;
    auto& s = BaseUIState::instance();
    s.sideIcons.clear();
    const bool review = CheckIsInView();
    // Outside the review mode the icon always shows; within it, only while an activity is open.
    const bool limitInRow = !(review && s.limitOpenList.empty());
    Node* zaixian = ui->find("topLeft", "btn_zaixian");
    const int regDay = PlayerOptData::find() ? PlayerOptData::find()->getRegDayCount() : 0;
    if (regDay >= 1 && regDay <= 7) {
        s.sideIcons.push_back(zaixian);
        show(zaixian, true);
        // Seconds left until the player's reward time, taken from the server's clock. Without
        // player data the difference is 0, though the branch isn't reached then, as the day count
        // is 0 too.
        const long long secs = (PlayerOptData::find() ? PlayerOptData::find()->getplayerwealtime() : 0) -
                               (PlayerOptData::find() ? PlayerOptData::find()->getOldServerTime() : 0);
        Node* timeLast = ui->find("topLeft", "btn_zaixian/timeLast");
        Node* effect = ui->find("topLeft", "btn_zaixian/effect");
        Node* dot = ui->find("topLeft", "btn_zaixian/flag");
        if (secs >= 0) {
            // 3725 seconds give "01:02:05". Whole days are dropped, so the clock never passes
            // 23:59:59.
            setText(timeLast, clock3((secs % 86400) / 3600, (secs % 3600) / 60, secs % 60));
            show(timeLast, true);
            show(effect, false);
            show(dot, false);
        } else {
            show(timeLast, false);
            show(effect, true);
            show(dot, true);
        }
        // Comes after the branches above because it overrides them: with a gift id of 0 there is
        // nothing to collect, so a time that has run out shows neither the effect nor the dot.
        if ((!PlayerOptData::find() || PlayerOptData::find()->getplayergiftid() == 0)) {
            show(effect, false);
            show(dot, false);
        }
    } else {
        show(zaixian, false);
    }
    Node* limit = ui->find("topLeft", "btn_limt_active");
    if (limitInRow) s.sideIcons.push_back(limit);
    show(limit, limitInRow);
    show(ui->find("topLeft", "btn_limt_active/flag"), s.yy.getActiveFlag && s.yy.getActiveFlag());
    Node* kf = ui->find("topLeft", "btn_kf_active");
    const bool kfShown = !review && !s.kfOpenList.empty();
    if (kfShown) s.sideIcons.push_back(kf);
    show(kf, kfShown);
    // The war icons show while their records say so (drawn just before).
    for (const char* node : {"btn_pacific", "btn_global_pacific", "btn_guildBattle"})
        if (Node* n = ui->find("topLeft", node); shown(n)) s.sideIcons.push_back(n);
    // With only the first two icons visible they take slots 0 and 1. Icons beyond the recorded
    // slots keep their place.
    for (std::size_t i = 0; i < s.sideIcons.size() && i < s.iconSlots.size(); ++i)
        if (s.sideIcons[i]) s.sideIcons[i]->setPositionX(s.iconSlots[i]);
    const auto* data = flags() ? flags()->getActivityData() : nullptr;
    // Shown only while the activity data is present and its cash type is 0; without the data the
    // button stays hidden.
    show(ui->find("topLeft", "btn_sc"), data && data->cashtype() == 0);
}

// ============================================================ red dots and displays

void BaseUI::showKFCanUse() {
    // Draws only the dot on the bar's own icon, not those of the single activities, which
    // fillActivityButton() sets.
    const auto& kf = st().kf;
    if (BaseUI* ui = liveBaseUI()) show(ui->find("topLeft", "btn_kf_active/flag"), kf.getActiveFlag && kf.getActiveFlag());
}

void BaseUI::UpdateVip() {
    BaseUI* ui = liveBaseUI();
    if (!ui) return;
    if (Node* holder = ui->find("topLeft", "btn_vip/vip_img")) {
        // The badge is added anew on every call, so the old one must go first or the pictures
        // would stack up.
        holder->removeAllChildren();
        auto img = image(uiPath() + "panel_vip_pay/vip_pay_vip" + resFormat());
        img->setScale(0.6f);
        holder->addChild(img);
    }
    show(ui->find("topLeft", "btn_vip/txt_name"), false);
    setText(ui->find("topLeft", "btn_vip/txt_level"), std::to_string(PlayerOptData::find() ? PlayerOptData::find()->getViplevel() : 0));
}

void BaseUI::UpdateMilitary() {
    BaseUI* ui = liveBaseUI();
    const auto& s = st();
    if (!ui || !s.militaryRank) return;
    int type = PlayerOptData::find() ? PlayerOptData::find()->getMilitaryranktype() : 0;
    // Type 0, which is also what a missing player gives, is looked up as rank 10. If the lookup
    // finds nothing, the old pictures stay.
    if (type == 0) type = 10;
    auto pics = s.militaryRank(type);
    if (!pics) return;
    // The rank table names its pictures in the main atlas without their
    // format, as the map screens read them too.
    auto rankPicture = [](const std::string& name) {
        return image(uiPath() + "ui_main/" + name + (name.find('.') == std::string::npos ? resFormat() : ""));
    };
    if (Node* m = ui->find("topLeft", "military")) {
        m->removeAllChildren();
        m->addChild(rankPicture(pics->first));
        m->setScale(0.5f);
    }
    if (Node* t = ui->find("topLeft", "btn_junxian/txt_name")) {
        t->removeAllChildren();
        t->addChild(rankPicture(pics->second));
    }
}

void BaseUI::ShowMonthCanUse() {
    BaseUI* ui = liveBaseUI();
    if (!ui) return;
    Node* month = ui->find("topRight", "btn_month");
    if (!month) return;
    const auto* p = PlayerOptData::find();
    // The dot is up without player data, while the card hasn't been collected, or while its tip
    // value is 1.
    show(ui->find("topRight", "btn_month/flag"), !p || !p->getMonthCardGet() || p->getmonthcardtips() == 1);
    const int d = p ? p->getMonthCardDate() : 0;
    constexpr int kTag = 111;
    if (d >= 1 && d <= 5) {
        std::string t;
        if (d == 1) {
            // On the last day the label counts down to the end of the server's day: at 22:15:30 it
            // shows 01:44:29. It stops at 00:00:00 one second before midnight.
            const WallClock c = ServerClock::instance().serverWallClock();
            t = Config_LocaleText::process("#0#:#1#:#2#", {two(23 - c.hour), two(59 - c.minute), two(59 - c.second)});
        } else {
            t = text("panel_month_card_time_2", {static_cast<long long>(d)});
        }
        // The label is made anew each second and found again by its tag. Without this removal a
        // new one would be drawn over the old at every tick.
        if (Node* old = month->getChildByTag(kTag)) old->removeFromParent();
        auto l = label(t, 19, {255, 0, 0}, {}, engine::TextHAlign::Left, 1);
        l->setAnchorPoint({0, 0.5f});
        l->setPosition(-l->getContentSize().width / 2, -40);
        l->setName("monthCountdown");
        // Outside days 1 to 5 a label left over from an earlier call is taken away.
        month->addChild(l, 0, kTag);
    } else if (Node* old = month->getChildByTag(kTag)) {
        old->removeFromParent();
    }
}

void BaseUI::ShowMonthCard() {
    BaseUI* ui = liveBaseUI();
    if (!ui) return;
    Node* month = ui->find("topRight", "btn_month");
    if (PlayerOptData::find() && PlayerOptData::find()->getmonthcardcheck() == 1) {
        show(month, true);
        setText(ui->find("topRight", "btn_month/txt_name"), text("btn_monthGift"));
        ui->tapTo("topRight", "btn_month/btn");
    } else {
        show(month, false);
    }
    // Must follow the change of the card's visibility, which decides where the award button
    // stands.
    ui->placeAward();
    if (CheckIsInView()) show(month, false);
}

void BaseUI::ShowOldApkPanel() {
    auto& s = st();
    // At most one prompt is shown as long as the flag in the state is up.
    if (s.oldApkTips || !liveBaseUI()) return;
    const long long active = StartupGlobals::instance().active;
    // The download gift's record: whether its activity is open, and its screen.
    const auto* offer = homeEntryAt("notice/download");
    if (!offer || !offer->open) return;
    if (active != 0 || !offer->visible || !offer->visible() || playerLevel() < 20) return;
    // The date of switch 72's para, as a server-zone time (0 when it has none).
    const long long since = downloadSwitchTime();
    if (since <= 0) return;  // no date to compare with: no prompt
    // Only a player registered before the switch's date gets the prompt. The flag is set only when
    // the screen really opens, so a player who doesn't qualify yet is checked again at the next
    // call.
    if (PlayerOptData::find() && PlayerOptData::find()->getRegtime() < since) {
        offer->open();
        s.oldApkTips = true;
    }
}

// Null while no screen is registered, even if the state still holds a strip.
Node* BaseUI::getHuadong() {
    const auto& s = st();
    return s.screen ? s.huadong.get() : nullptr;
}

// ============================================================ cursor

void BaseUI::initCursor() {
    auto& s = BaseUIState::instance();
    // The cursor gets a reference to this screen, so it must not outlive it; clear() drops it for
    // that reason. A cursor left in the state is replaced.
    s.cursor = std::make_shared<Cursor>(*this);
    s.cursor->start();
}

void BaseUI::ifCursorShowRedPot(bool show) {
    auto& s = st();
    // Kept in the state even if there is no cursor yet, so the request isn't lost.
    s.ifRedPotVisible = show;
    if (s.cursor) s.cursor->redPotRequest(show);
}

Node* BaseUI::Getlimit_active_btn_list() {
    auto& s = st();
    Node* answer = s.limitButtons.empty() ? nullptr : s.limitButtons.front().get();
    // Reads the catalogue's list afresh, including ids that have no entry. The next syncBar()
    // narrows it down again to the ids shown.
    s.limitOpenList = s.yy.getOpenList ? s.yy.getOpenList() : std::vector<int>{};
    const std::size_t n = std::max(s.limitOpenList.size(), s.limitButtons.size());
    for (std::size_t i = 0; i < n; ++i) {
        // The button at the position of id 999 is preferred to the first one. If the id is listed
        // at a position without a button, the answer is null and not the fallback.
        if (i < s.limitOpenList.size() && s.limitOpenList[i] == 999)
            return i < s.limitButtons.size() ? s.limitButtons[i].get() : nullptr;
    }
    return answer;
}

// ============================================================ clear

void BaseUI::clear() {
    // The marquee goes with the screen: the broadcast run it carried ends.
    modescreen::stopMarquee();
    // Only the registered screen may reset the shared parts, since a newer one may already have
    // put its own strip and cursor there. The cursor refers to this screen and goes before the
    // layout does.
    if (auto& s = st(); s.screen == this) {
        s.screen = nullptr;
        s.huadong.reset();
        s.cursor.reset();
    }
    SceneObject::clear();
    root_.reset();
    GuiManager::removeResourceCache(atlases());
    // Only this screen's own listeners: other modules' listeners of the same
    // events stay.
    monthCardListener_.reset();
    mainUiListener_.reset();
}

}  // namespace kh
