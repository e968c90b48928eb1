/*
 * Fits the shared camp war screen to the cross-server war: it supplies the buttons and data
 * sources through globalSide() and adds the assigned camp, the paid cooldown clear and the buff
 * block. Taps go to the controller or straight to the server. State comes back through refreshOwn
 * and updateCDTime, which read the controller afresh, so the controller must be up to date before
 * they run. The static calls reach the open screen through liveGlobalUI.
 */
#include "app/mapwars/GlobalCampBattleUI.h"

#include "app/base/SceneKit.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GlobalCampBattleTables.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/LayoutLoader.h"
#include "app/mapwars/GlobalCampBattleScene.h"
#include "app/mapwars/GlobalCampBattleSystem.h"
#include "app/mapwars/screens/CampWarPanels.h"
#include "app/mapwars/screens/GlobalCampPanels.h"
#include "app/mapwars/screens/WarScreenKit.h"
#include "app/ports/fleet/PlayerProfile.h"
#include "app/ports/services/Chat.h"
#include "platform/Places.h"

namespace kh {

namespace {

ModeScreenCore* liveGlobalUI = nullptr;
GlobalCampBattleSystem& globalUiWar() { return GlobalCampBattleSystem::instance(); }
bool globalTrustee() { return globalUiWar().getTrusee(); }

std::optional<CampHudView> globalHudView() {
    const auto row = GlobalCampBattleBaseDataLib::getData();
    return campHudViewOf(&globalUiWar(), row.get());
}

// Index 0 has a colour of its own, and camps 1 to 3 follow. The range test guards the array, and
// any other number shows white.
engine::Color3B globalCampColour(int camp) {
    static const engine::Color3B colours[] = {{193, 193, 193}, {0, 198, 255}, {255, 39, 41}, {0, 244, 69}};
    return camp >= 0 && camp <= 3 ? colours[camp] : engine::Color3B{255, 255, 255};
}

}  // namespace

// Built once and kept for the whole run, so the base may hold the reference. The entries are
// matched by position, so a new one must go where CampHudSide declares its field.
const CampHudSide& GlobalCampBattleUI::globalSide() {
    static const CampHudSide side{
        "GlobalCampBattleUI",
        kLayout,
        globalHudView,
        [] { return globalUiWar().getCurrentCamp(); },
        41,
        21,
        false,
        [] { places::open(ports::PlayerProfile{}); },  // the player's profile, as on the other war screens
        "ui_globalCampBattle_radioTitle",
        [] { places::open(ports::Chat{.tab = 5}); },  // the war channel
        [] { GlobalCampBattleScene::moveToCurrentPosition(false); },
        [] {
            globalUiWar().buyDetect();
        },
        [] {
            globalUiWar().buyBlood();
        },
        globalTrustee,
        {{"btn_desc", "panel_oilfiled_txt_btn_1", [] { ChristmasTreeDesPanel::open(14); }},
         {"btn_zhanbao", "ui_campBattle_zhanbao", [] { GlobalCampBattleReportListPanel::open(); }},
         {"btn_jiangli", "ui_globalCampBattle_RewardPanel_title", [] { GlobalCampBattleRewardListPanel::open(); }},
         {"btn_paihangbang", "ui_mainWorld_rank", [] { GlobalCampBattleRankListPanel::open(1); }},
         {"btn_return", "ui_campBattle_return",
          [] {
              globalUiWar().returnHome();
          }}},
        globalTrustee,
        [] {
            // Only asks the server to end trustee mode. The controller's flag is not touched here,
            // so globalTrustee still answers true until setTrusee is called.
            scenekit::loadingFrame(1);
            scenekit::send([](SocketSender& s) { s.globalCampBattleSetTrustee(false); });
        },
        200,
        [] {
            globalUiWar().leaveMap();  // later state replies do not reopen the war
        },
        &liveGlobalUI,
    };
    return side;
}

// The base is built from the side first, so root_ can be filled here.
GlobalCampBattleUI::GlobalCampBattleUI() : CampBattleUI(globalSide()) {
    auto* r = root_.get();
    const int camp = globalUiWar().getCurrentCamp();
    warui::label(r, "topRight/currentCamp/txt_campTitle", warui::text("ui_campBattle_currentCampTitle"));
    warui::label(r, "topRight/currentCamp/txt_camp", warui::text("panel_personinf_txt_camp_" + std::to_string(camp)));
    warui::colour(r, "topRight/currentCamp/txt_camp", globalCampColour(camp));
    const auto row = GlobalCampBattleBaseDataLib::getData();
    // Read once and captured by the tap handler, so the button and the confirmation name the same
    // price. It is for display only: clearCD sends no amount. Without a settings row it reads 0.
    const long long cost = row ? row->clearCDCost : 0;
    warui::label(r, "topRight/cd/btn_clear/txt_name", warui::text("ui_campBattle_cdClear", {cost}));
    // Hidden until updateCDTime finds the death state.
    warui::show(r, "topRight/cd/btn_clear", false);
    warui::onTap(r, "topRight/cd/btn_clear/btn", [cost] {
        if (globalTrustee()) return;
        GlobalSystem::alertNormal(warui::text("ui_globalCampBattle_clearCDDesc", {cost}), [] {
            globalUiWar().clearCD();
        });
    });
    // Runs last, on the finished object: by the language's rules, a virtual call from the base
    // constructor would not reach this class's own versions.
    update();
}

// A null pointer stays null through the cast, and the controller uses that to tell whether the war
// screen is open.
GlobalCampBattleUI* GlobalCampBattleUI::getInstance() { return static_cast<GlobalCampBattleUI*>(liveGlobalUI); }

engine::Node* GlobalCampBattleUI::getHuadong() { return huadongOf(liveGlobalUI); }

void GlobalCampBattleUI::setQuickMsg(const std::string& text) { quickMsgOn(liveGlobalUI, text); }

void GlobalCampBattleUI::ShowChatCanUse() { chatFlagOn(liveGlobalUI); }

// One war buff, or the count of defeats until the next.
void GlobalCampBattleUI::refreshOwn() {
    auto& w = globalUiWar();
    auto* r = root_.get();
    const auto row = GlobalCampBattleBaseDataLib::getData();
    GlobalCampBattleBuffDataLib::Ptr buffRow;
    // Only the first buff of the list is shown.
    const msg::CampBuffData* buff = w.getBuff().empty() ? nullptr : &w.getBuff().front();
    if (buff) buffRow = GlobalCampBattleBuffDataLib::getDataById(static_cast<long long>(buff->buffid()));
    // A buff whose id has no table row counts as none, so the block falls back to the defeat
    // count.
    const bool shown = buff && buffRow;
    if (shown)
        warui::label(r, "topRight/buff/txt_buff", buffRow->name + campwar::globalBuffAmount(buffRow->numType, buffRow->effectType, buff->value()));
    else {
        warui::label(r, "topRight/buff/txt_buffTitle1", warui::text("ui_globalCampBattle_buffTitle1"));
        // With a buff every 5 defeats, 7 defeats leave 3. At exactly 10 the count starts over at 5
        // and does not show 0. Without a settings row it shows 0.
        warui::label(r, "topRight/buff/txt_buffTitle2", std::to_string(campwar::defeatsToBuff(row ? row->killTimeBuff : 0, w.getDeathnum())));
        warui::label(r, "topRight/buff/txt_buffTitle3", warui::text("ui_globalCampBattle_buffTitle3"));
    }
    // Both halves are switched on every refresh, because a buff may have come or gone since the
    // last one.
    warui::show(r, "topRight/buff/txt_buff", shown);
    for (const char* n : {"topRight/buff/txt_buffTitle1", "topRight/buff/txt_buffTitle2", "topRight/buff/txt_buffTitle3"})
        warui::show(r, n, !shown);
    warui::label(r, "topRight/buff/txt_desc", warui::text(shown ? "ui_globalCampBattle_buffDesc2" : "ui_globalCampBattle_buffDesc1"));
}

// Undoes the death state. The options panel returns as optOpen_ remembers it, so a panel the
// player had closed stays closed.
void GlobalCampBattleUI::restoreOperations() {
    auto* r = root_.get();
    warui::show(r, "topRight/cd/btn_clear", false);
    warui::show(r, "topRight/optBtn", true);
    warui::show(r, "topRight/optPanel", optOpen_);
    isDead_ = false;
}

void GlobalCampBattleUI::updateCDTime(int seconds) {
    auto* r = root_.get();
    auto& w = globalUiWar();
    // Zero or less means the cooldown is over: the whole block goes and the operations return,
    // even after a defeat.
    if (seconds <= 0) {
        warui::show(r, "topRight/cd", false);
        restoreOperations();
        return;
    }
    // The kind becomes part of the text key, as in "ui_campBattle_cdType3" for a defeat, so the
    // controller must set it before this call.
    warui::label(r, "topRight/cd/txt_cdTimeTitle", warui::text("ui_campBattle_cdType" + std::to_string(w.getCdType())));
    warui::showCooldown(r, seconds);
    // Kind 3 at port 2 offers the paid clear and takes the options away. Kind 3 at port 12, or a
    // move cooldown at port 2, leaves the options in place. The test is repeated on each call, so
    // a change of port or kind shows at the next one.
    if (campwar::deathState(w.getCdType(), w.getCurrentPortId())) {
        warui::show(r, "topRight/cd/btn_clear", true);
        warui::show(r, "topRight/optBtn", false);
        warui::show(r, "topRight/optPanel", false);
        isDead_ = true;
    } else {
        restoreOperations();
    }
}

}  // namespace kh
