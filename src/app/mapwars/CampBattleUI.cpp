/*
 * Builds the war screen from a layout and a table of strings and function pointers, then keeps its
 * labels current. The protected constructor lays out what the table describes and wires the taps;
 * the public one adds the buff block and makes the first refresh. Each update() takes a fresh view
 * through the table and writes it to the nodes, while taps go back through the table to the
 * controller. The countdown methods receive their seconds or text from outside and only change
 * nodes. The live screen pointer is shared by the static calls and the toggle handlers.
 */
#include "app/mapwars/CampBattleUI.h"

#include "app/base/CanUseSystem.h"
#include "app/base/SCENE_SWITCH.h"
#include "app/base/SceneKit.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/GuiManager.h"
#include "app/kit/LayoutLoader.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/screens/CampResourcePanel.h"
#include "app/mapwars/screens/CampWarPanels.h"
#include "app/mapwars/screens/WarScreenKit.h"
#include "app/models/PlayerOptData.h"
#include "app/requests/SocketSender.h"
#include "platform/Places.h"
#include "app/ports/fleet/LineUp.h"
#include "app/ports/fleet/PlayerProfile.h"
#include "app/ports/services/Chat.h"
#include "app/shell/core/Config.h"
#include "app/shell/managers/EventManager.h"
#include "app/tables/CampBattleTables.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"

namespace kh {

namespace {

// The table hands the address of this pointer to ModeScreenCore. It can be null, so the toggle
// handlers test it before they cast and use the screen.
ModeScreenCore* liveCampUI = nullptr;
CampBattleSystem& campUiWar() { return CampBattleSystem::instance(); }
std::vector<std::string> uiAtlases() { return {scenekit::uiPath() + "ui_main/ui_main", scenekit::uiPath() + "w_activity_icon/w_activity_icon"}; }
std::string uiNum(int v) { return std::to_string(v); }

// The prices are copied out of the row, so the row need only last for this call. The camps and the
// current port stay pointers into the war's own data, so a view is for immediate use and must not
// be stored.
std::optional<CampHudView> campHudView() {
    const auto row = CampBattleBaseDataLib::getData();
    return campHudViewOf(&campUiWar(), row.get());
}

}  // namespace

// The initialisers are positional and must keep the field order of CampHudSide. The fields are
// plain function pointers, so the lambdas cannot capture and reach the war through campUiWar().
// The table is static because screens hold a reference to it and tap handlers a pointer.
const CampHudSide& CampBattleUI::campSide() {
    static const CampHudSide side{
        "CampBattleUI",
        kLayout,
        campHudView,
        [] { return CampBattleSystem::ownCamp(); },
        70,
        30,
        true,
        [] { places::open(ports::PlayerProfile{}); },
        "panel_chat_icon",
        [] { places::open(ports::Chat{.tab = CanUseSystem::instance().getChatUseFlag() ? 2 : 3}); },
        [] {
            campUiWar().moveToCurrentPosition();
        },
        [] {
            campUiWar().buyDetect();
        },
        [] {
            campUiWar().buyBlood();
        },
        [] { return false; },
        {{"btn_desc", "panel_oilfiled_txt_btn_1", [] { ChristmasTreeDesPanel::open(15); }},
         {"btn_zhanbao", "ui_campBattle_zhanbao", [] { CampBattleReportListPanel::open(); }},
         {"btn_zhenrong", "ui_mainWorld_change", [] { places::open(ports::LineUp{.formation = true}); }},
         {"btn_paihangbang", "ui_mainWorld_rank", [] { CampBattleRankListPanel::open(1); }},
         {"btn_return", "ui_campBattle_return",
          [] {
              campUiWar().returnHome();
          }}},
        [] { return CampBattleSystem::isAutoBattle(); },
        [] {
            // This only asks the server to stop the automatic play. The banner goes later, when
            // updateEndTime finds that autoOn has turned false.
            scenekit::loadingFrame(1);
            scenekit::send([](SocketSender& s) { s.setAI(false); });
        },
        150,
        [] {
            campUiWar().needOpen = false;  // later state replies do not reopen the war
        },
        &liveCampUI,
    };
    return side;
}

// Runs after the shared construction, so the nodes already have their default texts.
CampBattleUI::CampBattleUI() : CampBattleUI(campSide()) {
    auto* r = root_.get();
    auto& w = campUiWar();
    warui::onTap(r, "topRight/ziyuan/btn_count", [] { ResourceCountPanel::ask(); });
    warui::label(r, "topRight/buff/txt_buffTitle", warui::text("ui_campBattle_buffTitle"));
    // The 0% texts remain until refreshOwn finds a first buff; without one it leaves both lines
    // untouched.
    warui::label(r, "topRight/buff/txt_buff1", warui::text("ui_campBattle_buff1", {std::string("0%")}));
    warui::label(r, "topRight/buff/txt_buff2", warui::text("ui_campBattle_buff2", {std::string("0%")}));
    // The buff block shows only with a buff at construction; otherwise the
    // cooldown block takes its place.
    const bool buffs = (w.getBuffZhanGongValue() != 0 || w.getBuffDMGValue() != 0);
    warui::show(r, "topRight/buff", buffs);
    if (!buffs)
        if (auto* cd = warui::find(r, "topRight/cd"))
            if (auto* b = warui::find(r, "topRight/buff")) cd->setPosition(b->getPosition().x, b->getPosition().y - 10);
    // The refresh comes last because it overwrites the placeholder texts set during construction.
    update();
}

// Keeps a reference to the table, which must outlive the screen. It does not call update() itself:
// a virtual call from here would run this class's refreshOwn and optWithdrawn, not those of a
// derived screen, so the derived constructor has to refresh.
CampBattleUI::CampBattleUI(const CampHudSide& side)
    : ModeScreenCore(side.live, side.name,
                     {.layout = side.layout, .atlases = uiAtlases(), .marquee = true, .quickMsgWidth = side.quickMsgWidth}),
      side_(side) {
    // The scene switch ends half a second after the screen is built.
    container->runAction(engine::Sequence::create({engine::DelayTime::create(0.5f), engine::CallFunc::create([] {
                                                       dispatchGameEvent(EventDefines::SCENE_SWITCH{});
                                                   })}));
    auto* r = root_.get();
    warui::buildPlayerBlock(r, side_.emblemCamp(), side_.headTap);
    warui::label(r, "bottomLeft/btn_go/txt_name", warui::text("ui_campBattle_go"));
    warui::onTap(r, "bottomLeft/btn_go/btn_red", side_.goMine);
    warui::buildChatButton(r, side_.chatKey, side_.chat);
    warui::label(r, "bottomLeft/txt_currentTitle", warui::text("ui_campBattle_currentPortTitle"));
    warui::label(r, "topRight/leftTimePanel/txt_leftTitle", warui::text("ui_campBattle_endTimeTitle"));
    warui::label(r, "topRight/leftTimePanel/txt_leftTime", "00:00");
    warui::label(r, "topRight/leftTimePanel/txt_reward", warui::text("ui_campBattle_endTimeReward"));
    warui::label(r, "topRight/ziyuan/txt_campTitle", warui::text("ui_campBattle_campTitle"));
    warui::label(r, "topRight/ziyuan/txt_resTitle", warui::text("ui_campBattle_resTitle"));
    warui::label(r, "topRight/ziyuan/txt_portTitle", warui::text("ui_campBattle_portTitle"));
    // The camp number is both the map key used in update() and the suffix of nodes and text keys:
    // camp 2 fills txt_camp2 with ui_campBattle_campTitle2.
    for (int c = 1; c <= 3; ++c) {
        warui::label(r, "topRight/ziyuan/txt_camp" + uiNum(c), warui::text("ui_campBattle_campTitle" + uiNum(c)));
        warui::label(r, "topRight/ziyuan/txt_res" + uiNum(c), "0");
        warui::label(r, "topRight/ziyuan/txt_port" + uiNum(c), "0");
    }
    warui::label(r, "topRight/cd/txt_cdTimeTitle", warui::text("ui_campBattle_cdTitle"));
    warui::label(r, "topRight/cd/txt_cdTime", warui::text("ui_campBattle_cd", {0LL}));
    warui::label(r, "topRight/optPanel/txt_detectDesc", warui::text("ui_campbattle_detectDesc"));
    warui::label(r, "topRight/optPanel/txt_blood", warui::text("ui_campbattle_bloodDesc"));
    // The scouting price is written once, here; update() refreshes only the repair prices. Without
    // a settings row the label is left alone.
    if (auto v = side_.view(); v && v->hasRow) warui::label(r, "topRight/optPanel/btn_detect/txt_name", uiNum(v->detectCost));
    warui::show(r, "topRight/optPanel/btn_detect/txt_desc", false);
    warui::show(r, "topRight/optPanel/btn_blood/txt_desc", false);
    warui::show(r, "topRight/cd", false);
    // Hiding this button also marks the operations as not yet shown: update() tests its visibility
    // and calls showOperations while it is hidden.
    warui::show(r, "topRight/optBtn", false);
    warui::show(r, "topRight/optPanel", false);
    warui::show(r, "topRight/optBtn/img", false);
    // The handlers capture the table and not this screen, so they hold no pointer to a screen that
    // may be gone. The toggles look up the live screen at the moment of the tap.
    const CampHudSide* s = &side_;
    warui::onTap(r, "topRight/optBtn/btn", [s] {
        if (*s->live && !s->pressesOff()) static_cast<CampBattleUI*>(*s->live)->toggleOpt();
    });
    warui::onTap(r, "topRight/optPanel/btn_detect/btn", [s] {
        if (!s->pressesOff()) s->buyDetect();
    });
    warui::onTap(r, "topRight/optPanel/btn_blood/btn", [s] {
        if (!s->pressesOff()) s->buyBlood();
    });
    for (const auto& c : side_.commands) {
        // The press node repeats the name of its parent: btn_desc is pressed at
        // bottomRight/btn_desc/btn_desc.
        const std::string node = std::string("bottomRight/") + c.node;
        warui::label(r, node + "/txt_name", warui::text(c.key));
        warui::onTap(r, node + "/" + c.node, c.action);
    }
    const bool autoOn = side_.autoOn();
    // With automatic play off at construction the banner counts as hidden from the start, and
    // updateEndTime will not bring it back on this screen.
    bannerHidden_ = !autoOn;
    warui::buildAutoBanner(r, autoOn, "ui_campBattle_campLite_alert_content", side_.cancelAuto);
    warui::show(r, "bottomRightBtn/img", false);
    warui::onTap(r, "bottomRightBtn/btn", [s] {
        if (*s->live) static_cast<CampBattleUI*>(*s->live)->toggleCommands();
    });
}

CampBattleUI* CampBattleUI::getInstance() { return static_cast<CampBattleUI*>(liveCampUI); }

engine::Node* CampBattleUI::getHuadong() { return huadongOf(liveCampUI); }

// The table's hook runs before the base class clears the screen; for this war it drops the wish to
// reopen.
void CampBattleUI::clear() {
    side_.cleared();
    ModeScreenCore::clear();
}

// Without a view the nodes keep their last values. The method can be called repeatedly, since it
// rewrites labels and creates nothing itself.
void CampBattleUI::update() {
    const auto v = side_.view();
    if (!v) return;
    auto* r = root_.get();
    // The last argument asks for the name too. It is true on the first refresh, while nameSet_ is
    // false, and on later ones only if the table wants the name kept fresh.
    warui::refreshPlayerBlock(r, v->morale, v->moraleLmt, v->score, side_.moraleGreen, side_.moraleYellow,
                              side_.nameEverySecond || !nameSet_);
    nameSet_ = true;
    for (int c = 1; c <= 3; ++c) {
        const msg::CampData* camp = nullptr;
        // A camp missing from the map, or no map, shows 0 for resources and ports, so old numbers
        // do not linger.
        if (v->camps)
            if (auto it = v->camps->find(c); it != v->camps->end()) camp = &it->second;
        warui::label(r, "topRight/ziyuan/txt_res" + uiNum(c), uiNum(camp ? camp->resource() : 0));
        warui::label(r, "topRight/ziyuan/txt_port" + uiNum(c), uiNum(camp ? campwar::shownPortCount(camp->portlist_size()) : 0));
    }
    refreshOwn();
    // Brings the operations back after construction or after a withdrawal has ended. The panel
    // follows optOpen_, so one the player folded stays folded.
    if (!warui::shown(r, "topRight/optBtn") && !optWithdrawn()) showOperations();
    // Without a settings row the view's prices are just zeros, so the repair block is not redrawn.
    if (v->hasRow)
        warui::refreshRepair(r, "topRight/optPanel/btn_blood", v->bloodUseTimes, v->bloodTimes, v->bloodCost, v->bloodCostPlus,
                             v->bloodTimesMax);
    // The port is null when the current id matches no port model; the label is then emptied.
    warui::label(r, "bottomLeft/txt_current", v->current ? v->current->baseData.name : "");
}

// The camp war's two buff lines.
void CampBattleUI::refreshOwn() {
    auto& w = campUiWar();
    auto* r = root_.get();
    // Joins the sign, the value and a percent sign, so a value of 15 gives a text ending in 15%.
    auto buffText = [](const char* key, const msg::CampBuffData& b) {
        return warui::text(key, {std::string(campwar::buffSign(b.positive())) + uiNum(b.value()) + "%"});
    };
    // The second line is looked at only when the first buff exists.
    if (const auto* b1 = w.getBuffZhanGong()) {
        warui::label(r, "topRight/buff/txt_buff1", buffText("ui_campBattle_buff1", *b1));
        if (const auto* b2 = w.getBuffDMG()) warui::label(r, "topRight/buff/txt_buff2", buffText("ui_campBattle_buff2", *b2));
    }
}

void CampBattleUI::showOperations() {
    warui::show(root_.get(), "topRight/optBtn", true);
    warui::show(root_.get(), "topRight/optPanel", optOpen_);
}

// The countdown and the price share one place: above 0 the remaining seconds replace the price and
// its icon, and at 0 the price returns. The text is white at 10 and turns red and blinks from 9
// down.
void CampBattleUI::updateDetectTime(int seconds) {
    auto* r = root_.get();
    const bool running = seconds > 0;
    if (running) {
        warui::label(r, "topRight/optPanel/btn_detect/txt_desc",
                     warui::text("ui_campbattle_detectTimeDesc", {static_cast<long long>(seconds)}));
        warui::colour(r, "topRight/optPanel/btn_detect/txt_desc", seconds < 10 ? engine::Color3B{255, 0, 0}
                                                                              : engine::Color3B{255, 255, 255});
        if (seconds < 10) warui::blink(warui::find(r, "topRight/optPanel/btn_detect/txt_desc"));
    }
    warui::show(r, "topRight/optPanel/btn_detect/txt_desc", running);
    warui::show(r, "topRight/optPanel/btn_detect/zuan", !running);
    warui::show(r, "topRight/optPanel/btn_detect/txt_name", !running);
}

void CampBattleUI::updateCDTime(int seconds) {
    warui::showCooldown(root_.get(), seconds);
}

void CampBattleUI::updateEndTime(const std::string& timeStr, bool isFlash) {
    auto* r = root_.get();
    warui::showEndTime(r, timeStr, isFlash);
    // The flag is a one-way latch. The first call that finds automatic play off hides the banner
    // and sets it; from then on this branch is not taken, even if automatic play resumes while the
    // screen lives.
    if (side_.autoOn() && !bannerHidden_) {
        warui::advanceAutoDots(r, dots_);
    } else {
        warui::show(r, "middle", false);
        bannerHidden_ = true;
    }
}

void CampBattleUI::setQuickMsg(const std::string& text) { quickMsgOn(liveCampUI, text); }

void CampBattleUI::ShowChatCanUse() { chatFlagOn(liveCampUI); }

// Flips the stored state before the nodes are drawn from it; showOperations reads the same flag
// later.
void CampBattleUI::toggleOpt() {
    optOpen_ = !optOpen_;
    auto* r = root_.get();
    warui::toggleLook(r, "topRight/optBtn", optOpen_);
    warui::show(r, "topRight/optPanel", optOpen_);
}

// Hides or shows the table's command buttons as a group. The toggle button lies outside
// bottomRight, so it stays available to unfold them.
void CampBattleUI::toggleCommands() {
    commandsOpen_ = !commandsOpen_;
    auto* r = root_.get();
    warui::toggleLook(r, "bottomRightBtn", commandsOpen_);
    for (const auto& c : side_.commands) warui::show(r, std::string("bottomRight/") + c.node, commandsOpen_);
}

}  // namespace kh
