/*
 * Builds the world campaign's screen in its constructor from the campaign reply that
 * MainWorldSystem keeps, and works without one by leaving out the season line and the one-key
 * offer. Taps lead to the controller, to other screens, or through oneKeyAllowed to the dialog
 * whose callback starts the one-key fight. A plain pointer to the live screen lets static methods
 * such as ResetOneKeyBtn reach it from outside; the constructor sets it, and clear and the
 * destructor take it back.
 */
#include "app/campaign/screens/WorldBattleUI.h"

#include <ctime>

#include "app/campaign/MainWorldSystem.h"
#include "app/base/SceneSystem.h"
#include "app/tables/StageTables.h"
#include "app/tables/VipTables.h"
#include "app/models/PlayerOptData.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/CampaignScreenKit.h"
#include "app/campaign/screens/QuickSweepScreens.h"
#include "app/kit/GlobalSystem.h"
#include "app/ports/events/EventRules.h"
#include "app/ports/fleet/LineUp.h"
#include "platform/Places.h"
#include "engine/Pressable.h"

namespace kh {

using namespace campaignkit;

namespace {

// Does not own the screen. It is null while none is live, so users must test it first.
WorldBattleUI* liveWorldBattleUI = nullptr;

// The rules page of the world campaign.
constexpr long long kRulesPage = 47;

// Without a configured level the answer is no, whatever the player's own level is.
bool hasQuickSweepVip() {
    const auto need = ViplDataLib::getworldQuickSweep();
    return need && PlayerOptData::instance().getViplevel() >= *need;
}

// Below the quick sweep's VIP level the one-key fight says which level opens it.
bool refusedBelowVip() {
    if (hasQuickSweepVip()) return false;
    scenekit::toast(scenekit::text("panel_onekey_supply_vip_unopen",
                                   {LangArg(static_cast<long long>(ViplDataLib::getworldQuickSweep().value_or(0)))}));
    return true;
}

}  // namespace

WorldBattleUI::WorldBattleUI() {
    root_ = loadScreen(kLayout, "WorldBattleUI");
    container = root_;
    // Must come before ResetOneKeyBtn further down, which finds its button through this pointer
    // and returns at once when it is null.
    liveWorldBattleUI = this;
    LayoutNode* r = root_.get();
    show(r, "top/btn_normal", false);
    show(r, "top/btn_special", false);
    setText(r, "top/txt_title", numText("ui_world_battle_title"));
    // The campaign's rules.
    onTap(r, "shuoming", [] { places::open(ports::EventRules{kRulesPage}); });
    // Home: the chapter maps open again at their first areas.
    onTap(r, "topRight", [] {
        // The remembered area is dropped before the scene changes, so the next chapter map does
        // not start from it.
        MainWorldSystem::instance().clearLookArea();
        SceneSystem::instance().initBaseScene();
    });
    // The chapter map of the kind last shown.
    setText(r, "bottom/areaButton/txt_mapButton", numText("ui_world_battle_area_title"));
    onTap(r, "bottom/areaButton/btn", [] {
        auto& c = MainWorldSystem::instance();
        // Any type other than the special one leads to the normal map, so that is also the
        // default.
        if (c.getCurrentBattleType() == MainWorldSystem::BATTLE_TYPE_SPECIAL) c.sendEnterSpecial();
        else c.sendEnterNormal();
    });
    setText(r, "bottom/btn_rank/txt_rank", numText("ui_campBattle_onekey"));
    onTap(r, "bottom/btn_rank/btn", [] {
        if (oneKeyAllowed()) openOneKeyDialog();
    });
    setText(r, "bottom/btn_change/txt_change", numText("ui_mainWorld_change"));
    onTap(r, "bottom/btn_change/btn", [] { places::open(ports::LineUp{.formation = true}); });
    setText(r, "bottom/btn_quick/txt_name", numText("ui_mainWorld_quick_sweep"));
    onTap(r, "bottom/btn_quick/btn_red", [] { QuickWorldSweepPanel::tryOpen(); });
    auto& c = MainWorldSystem::instance();
    const auto* pkg = c.worldCampaignPkg();
    if (pkg) {
        const auto base = StageWorldBaseDataLib::getDataByTime();
        const auto d = seasonDays(pkg->time(), base ? base->duraTime : 0);
        setText(r, "txt_title", scenekit::text("ui_world_battle_open_time", {LangArg(static_cast<long long>(d.fromMonth)),
                                                                             LangArg(static_cast<long long>(d.fromDay)),
                                                                             LangArg(static_cast<long long>(d.toMonth)),
                                                                             LangArg(static_cast<long long>(d.toDay)),
                                                                             LangArg(24LL)}));
    }
    // Run at the build as well, so a screen opened after the quick sweep was used starts with the
    // button disabled.
    ResetOneKeyBtn();
    // The one-key dialog opens by itself once a run, when the fight is offered.
    if (pkg && hasQuickSweepVip() && pkg->quick_sweep() == 0 && pkg->worldwar_history() && pkg->nobuff_stage_max() != 0 &&
        c.isShowAlert) {
        // The conditions above repeat those of oneKeyAllowed without its toasts, since the player
        // has not tapped anything yet. The mark is cleared before the dialog opens, so building
        // the screen again does not bring it back.
        c.isShowAlert = false;
        openOneKeyDialog();
    }
}

WorldBattleUI::~WorldBattleUI() {
    // The comparison protects a newer screen: if one was built before this one is destroyed, the
    // pointer already belongs to it and must stay.
    if (liveWorldBattleUI == this) liveWorldBattleUI = nullptr;
}

void WorldBattleUI::clear() {
    // Released before the base class tears down, so current no longer hands out a screen that is
    // losing its nodes.
    if (liveWorldBattleUI == this) liveWorldBattleUI = nullptr;
    SceneObject::clear();
    root_.reset();
}

WorldBattleUI* WorldBattleUI::current() { return liveWorldBattleUI; }

bool WorldBattleUI::oneKeyAllowed() {
    // The tests run from the VIP level to the history to the highest stage without a buff, and the
    // first that fails shows its own toast, so a refusal gives one reason.
    if (refusedBelowVip()) return false;
    const auto* pkg = MainWorldSystem::instance().worldCampaignPkg();
    if (!pkg || !pkg->worldwar_history()) {
        scenekit::toast(scenekit::text("panel_AlertWorldCampaignOneKey_com_4"));
        return false;
    }
    if (pkg->nobuff_stage_max() == 0) {
        scenekit::toast(scenekit::text("panel_AlertWorldCampaignOneKey_com_3"));
        return false;
    }
    return true;
}

void WorldBattleUI::openOneKeyDialog() {
    GlobalSystem::alertNormal(scenekit::text("panel_AlertWorldCampaignOneKey_com_1"), [] {
        MainWorldSystem::instance().OneKeyFight();
    });
}

// Takes the start in milliseconds and gives calendar days in the device's local time zone. The
// second added and the second taken off keep both ends inside the season: a start at midnight on 1
// May with 7 days runs to 7 May 23:59:59 and reads 1 May to 7 May, where the bare end would read 8
// May.
WorldBattleUI::SeasonDays WorldBattleUI::seasonDays(long long startMs, int days) {
    auto monthDay = [](long long t, int& month, int& day) {
        const std::time_t tt = static_cast<std::time_t>(t);
        std::tm local{};
        localtime_r(&tt, &local);
        month = local.tm_mon + 1;
        day = local.tm_mday;
    };
    SeasonDays d{};
    const long long start = startMs / 1000;
    monthDay(start + 1, d.fromMonth, d.fromDay);
    // Widening days before the multiplication keeps a long season from overflowing an int.
    monthDay(start + static_cast<long long>(days) * 86400 - 1, d.toMonth, d.toDay);
    return d;
}

void WorldBattleUI::ResetOneKeyBtn() {
    // Static and callable at any time: without a live screen there is no button to change, and the
    // next constructor applies the state itself.
    if (!liveWorldBattleUI) return;
    const auto* pkg = MainWorldSystem::instance().worldCampaignPkg();
    // Once disabled it stays so for the life of the screen.
    if (!pkg || pkg->quick_sweep() != 1) return;
    if (auto* b = dynamic_cast<engine::Pressable*>(find(liveWorldBattleUI->root(), "bottom/btn_rank/btn"))) b->setEnabled(false);
}

}  // namespace kh
