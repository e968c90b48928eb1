// The replies of the player's long-term growth outside the fleet: science
// levels and research, tactic training and its achievements, talents, the
// medal ladder, the military rank; the ten drops of a challenge-task bundle
// (the task lists' replies are the campaign's); and the bag list, whose
// counts the fleet's builds and star-ups read.
//
// Every handler that ends a wait ends it on every path (WaitCloser).

#include <variant>

#include "app/base/BagTenOpenPanel.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/MilitarySystem.h"
#include "app/fleet/ScienceSystem.h"
#include "app/fleet/screens/AtlasScreens.h"
#include "app/fleet/screens/DecorationRestoreScreens.h"
#include "app/fleet/screens/MedalPanel.h"
#include "app/fleet/screens/MilitaryPanel.h"
#include "app/fleet/screens/ScienceCenterPanel.h"
#include "app/fleet/screens/TelentDescPanel.h"
#include "app/fleet/screens/ZhanshuOtherPanel.h"
#include "app/kit/DropNames.h"
#include "app/kit/GlobalSystem.h"
#include "app/models/EVENT_MAIN_UI_FALG.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/MedalOptData.h"
#include "app/models/ScienceOptData.h"
#include "app/models/TacticTrainOptData.h"
#include "app/models/TalentOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/ports/fleet/EVENT_DECORATION_REFRESH.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/managers/EventManager.h"
#include "app/tables/ItemDataLib.h"
#include "app/tables/TalentTables.h"
#include "bag.pb.h"
#include "login.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

std::string itemName(int id) {
    auto row = ItemDataLib::getItemById(id);
    return row ? row->name : std::string();
}

// One line of coloured pieces; a plain toast of the joined text where the
// kit's toast layer is not there (headless tools and tests).
void multiColorToast(const std::vector<ColorSegment>& segments) {
    GlobalSystem::Wind_Words_Multi_Color(nullptr, 0, 0, segments);
}

// The announcement of a reached tactic achievement; nothing for an unknown id.
void achievementToast(int id) {
    auto row = TacticTrainAchieveDataLib::getDataById(id);
    if (!row) return;
    const std::string mark = reply::text("panel_science_science_tactic_cj_mark_1");
    multiColorToast({{reply::text("panel_science_science_tactic_cj_wind")},
                     {row->name, 0, 255, 0},
                     {mark},
                     {reply::text("panel_science_science_tactic_cj_attr")},
                     {TacticTrainAchieveDataLib::getBuffDescStr(*row, mark)}});
}

ScienceSystem& science() { return ScienceSystem::instance(); }

void onScienceList(msg::DseScienceList& pkg) {
    ScienceOptData::instance().processData(std::vector<int>(pkg.levels().begin(), pkg.levels().end()));
    // An upgrade's reply carries no level: the open research tab shows the new ones from here.
    ScienceCenterPanel::refreshResearch();
    dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
    science().openPanel();
}

void onUpgradeScience(msg::DseUpgradeScience& pkg) {
    ScienceCenterPanel::Wind_Words(pkg.res(), 1, pkg.id());
    dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
}

void onAutoUpgradeScience(msg::DseAutoUpgradeScience& pkg) {
    WaitCloser wait(Wait::NoImage);
    ScienceCenterPanel::autoupgradeWind_Words(pkg);
    dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
}

void onStrategyOpt(msg::DseStrategyOpt& pkg) {
    WaitCloser wait(Wait::Framed);
    const int res = pkg.res(), type = pkg.type();
    if (res == 0) {
        science().setZhanshuData(pkg);
        if (type == 1) ScienceSystem::showZhanshuPanel();
        // Every tactic reply redraws the tactics tab and the open detail.
        ScienceCenterPanel::refreshZhanshuPanel(pkg);
        ZhanshuOtherPanel::refresh();
    } else if (type == 8) {
        achievementToast(res);
    } else if (res == 4 || res == 5) {
        reply::toast("panel_science_center_new_show_txt_4", {itemName(res == 4 ? 1365 : 1366)});
    } else {
        reply::toastCode("panel_science_center_new_show_txt_", res);
    }
    auto& achieved = TacticTrainOptData::instance();
    if (type == 4 || type == 5)
        for (int id : pkg.achievement_list())
            if (!achieved.isAchieved(id)) achievementToast(id);
    // Only ids with a row are recorded, so each is announced once.
    google::protobuf::RepeatedField<google::protobuf::int32> known;
    for (int id : pkg.achievement_list())
        if (TacticTrainAchieveDataLib::getDataById(id)) known.Add(id);
    achieved.processAchievedData(known);
}

void onTalentList(msg::DseTalentList& pkg) {
    WaitCloser wait(Wait::Framed);
    TalentOptData::instance().processServerData(pkg.talentlist());
    // Levels change only with this list: the open talent screens show them.
    MedalPanel::updateTelent();
    TelentDescPanel::updateUI();
}

// The talent screens' reaction to a successful activation or upgrade.
void talentDone(const char* key) {
    TelentDescPanel::telentAction();
    MedalPanel::updateTelent();
    TelentDescPanel::updateUI();
    reply::toast(key);
}

void onActivateTalent(msg::DseActivateTalent& pkg) {
    WaitCloser wait(Wait::Framed);
    switch (pkg.res()) {
        case 0: talentDone("panel_telent_actRes0"); break;
        case 4: reply::toast("panel_telent_actRes4"); break;
        case 5: reply::toast("panel_telent_actRes5"); break;
        case 6: reply::toast("panel_jianzhang_upgrade_wind_4"); break;
        default: break;
    }
}

void onUpgradeTalent(msg::DseUpgradeTalent& pkg) {
    WaitCloser wait(Wait::Framed);
    switch (pkg.res()) {
        case 0: talentDone("panel_telent_upgradeRes0"); break;
        case 4: reply::toast("panel_medal_limit"); break;
        case 5: reply::toast("panel_telent_upgradeRes5"); break;
        case 6: reply::toast("panel_telent_actRes5"); break;
        case 7: reply::toast("panel_jianzhang_upgrade_wind_4"); break;
        default: break;
    }
}

void onSetTalentRedBall(msg::DseSetTalentRedBall& pkg) {
    TalentOptData::instance().processServerRedFlagData(pkg.talentlist());
    if (pkg.bset()) MedalPanel::updateTelent();
}

void onMedalData(msg::DseMedalData& pkg) {
    WaitCloser wait(Wait::Framed);
    MedalOptData::instance().processServerData(pkg);
    dispatchGameEvent(EventDefines::EVENT_MAIN_UI_FALG{});
}

void onGetMedal(msg::DseGetMedal& pkg) {
    WaitCloser wait(Wait::Framed);
    static constexpr const char* kKeys[] = {"panel_medal_limit", "panel_medal_noCoin", "panel_medal_noStar"};
    if (pkg.res() < 1 || pkg.res() > 3) return;
    MedalPanel::openTouch();
    reply::toast(kKeys[pkg.res() - 1]);
}

void onMedalPromote(msg::DseMedalPromote& pkg) {
    WaitCloser wait(Wait::NoImage);
    DecorationTransformPanel::Wind_Words(pkg);
    dispatchGameEvent(EventDefines::EVENT_DECORATION_REFRESH{});
}

void onMilitaryRankInfo(msg::DseMilitaryRankInfo& pkg) {
    auto& rank = MilitarySystem::instance();
    rank.setpkgdata(pkg);
    WarehouseOptData::instance().MilitaryTips();
    rank.OpenPanel();
}

void onMilitaryRankGetDailyReward(msg::DseMilitaryRankGetDailyReward& pkg) {
    WaitCloser wait(Wait::Framed);
    MilitaryPanel::DailyRewardWind(pkg);
}

void onMilitaryRankUpgrad(msg::DseMilitaryRankUpgrad& pkg) {
    WaitCloser wait(Wait::NoImage);
    if (pkg.issucess()) MilitaryPanel::updatePanel();
    else MilitaryPanel::UpgradeWind(pkg);
}

// A challenge-task bundle's ten drops show in the ten-drop window; the
// campaign's own listener keeps the record and redraws the task screens.
void onChallengeTaskData(msg::DseChallengeTaskData& pkg) {
    if (pkg.ret() == 0 && pkg.droplist().droplist_size() > 0 && pkg.opcode() == 2) BagTenOpenPanel::new_(pkg.droplist(), 10);
}

}  // namespace

void registerProgress(BasicWatcher& t) {
    t.on<msg::DseScienceList>(onScienceList);
    t.on<msg::DseUpgradeScience>(onUpgradeScience);
    t.on<msg::DseAutoUpgradeScience>(onAutoUpgradeScience);
    t.on<msg::DseStrategyOpt>(onStrategyOpt);
    t.on<msg::DseTalentList>(onTalentList);
    t.on<msg::DseActivateTalent>(onActivateTalent);
    t.on<msg::DseUpgradeTalent>(onUpgradeTalent);
    t.on<msg::DseSetTalentRedBall>(onSetTalentRedBall);
    t.on<msg::DseMedalData>(onMedalData);
    t.on<msg::DseGetMedal>(onGetMedal);
    t.on<msg::DseMedalPromote>(onMedalPromote);
    t.on<msg::DseMilitaryRankInfo>(onMilitaryRankInfo);
    t.on<msg::DseMilitaryRankGetDailyReward>(onMilitaryRankGetDailyReward);
    t.on<msg::DseMilitaryRankUpgrad>(onMilitaryRankUpgrad);
    t.on<msg::DseChallengeTaskData>(onChallengeTaskData);
}

}  // namespace kh::replies
