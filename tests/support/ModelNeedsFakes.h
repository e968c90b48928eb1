#pragma once
// What the models ask of the features above them, as a world without those
// features sees it: each call is recorded ("openGuardOilField",
// "setGuardOilFieldDiffTime(30)"), and the answers are the fields a test sets
// (by default those of a player who has won no stage yet).

#include <set>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ContractFake.h"
#include "common.pb.h"
#include "app/models/needs/ActivitiesNeeds.h"
#include "app/models/needs/BattleNeeds.h"
#include "app/models/needs/CampaignNeeds.h"
#include "app/models/needs/ContestsNeeds.h"
#include "app/models/needs/EventsNeeds.h"
#include "app/models/needs/FleetNeeds.h"
#include "app/models/needs/HomeNeeds.h"
#include "app/models/needs/LoginNeeds.h"
#include "app/models/needs/MapWarsNeeds.h"
#include "app/models/needs/ServicesNeeds.h"
#include "app/models/ChatOptData.h"
#include "app/models/needs/RequestsNeeds.h"

namespace kh::test {

struct CampaignNeedsFake : ContractFake<CampaignNeedsFake, modelneeds::Campaign> {
    int lastStage = 0;                            // getLastStagaID()
    std::vector<std::pair<int, int>> stars;       // getStarList()

    void openGuardOilField() override { note("openGuardOilField"); }
    void updateGuardOilField() override { note("updateGuardOilField"); }
    void setGuardOilFieldDiffTime(long long remaining) override { note("setGuardOilFieldDiffTime", {remaining}); }
    void openGuardOilRank() override { note("openGuardOilRank"); }
    void updateDramaEncounterEff() override { note("updateDramaEncounterEff"); }
    int getLastStagaID() override { return lastStage; }
    std::vector<std::pair<int, int>> getStarList() override { return stars; }
    // "openChest([2], 4)": the number of drops and the style.
    void openChest(const std::vector<msg::DropData>& drops, int style) override {
        note(callText("openChest", drops, style));
    }
};

struct EventsNeedsFake : ContractFake<EventsNeedsFake, modelneeds::Events> {
    void openChristmasTree() override { note("openChristmasTree"); }
    void updateChristmasTree() override { note("updateChristmasTree"); }
    void showChristmasTreeDrops() override { note("showChristmasTreeDrops"); }
    void updateChristmasTreeUI() override { note("updateChristmasTreeUI"); }
    void openChristmasTreasure() override { note("openChristmasTreasure"); }
    void updateChristmasTreasureUI() override { note("updateChristmasTreasureUI"); }
};

struct HomeNeedsFake : ContractFake<HomeNeedsFake, modelneeds::Home> {
    void stateChanged(const std::string& state) override { note("stateChanged", state); }
    void UpdateVip() override { note("UpdateVip"); }
    void UpdateMilitary() override { note("UpdateMilitary"); }
    void showBuildFlag() override { note("showBuildFlag"); }
    void showPowerChange(long long oldPower, long long diff) override { note("showPowerChange", {oldPower, diff}); }
};

struct MapWarsNeedsFake : ContractFake<MapWarsNeedsFake, modelneeds::MapWars> {
    void showCampChatCanUse() override { note("showCampChatCanUse"); }
    void showGlobalCampChatCanUse() override { note("showGlobalCampChatCanUse"); }
};

struct LoginNeedsFake : ContractFake<LoginNeedsFake, modelneeds::Login> {
    void sdkLevelUp(int level) override { note("sdkLevelUp", {level}); }
    void facebookLevelUp(int level) override { note("facebookLevelUp", {level}); }
    void qrnUsaIosSetUserInfo() override { note("qrnUsaIosSetUserInfo"); }
    void qrnUsaIosSetLevel(int level) override { note("qrnUsaIosSetLevel", {level}); }
    void quernLevelUpEvent(int level) override { note("quernLevelUpEvent", {level}); }
};

// The services' screens and controllers: the screens' calls are recorded
// ("refreshChatChannel(1)", "addRadio(83)" with the notice's id); the block
// list holds `blocked`, and the open chat screen shows the tab `chatOpenTab`.
struct ServicesNeedsFake : ContractFake<ServicesNeedsFake, modelneeds::Services> {
    std::set<std::string> blocked;  // checkShield()
    int chatOpenTab = -1;           // getChatOpenType()

    void openFirstChargeAlert(int id) override { note("openFirstChargeAlert", {id}); }
    bool checkShield(const std::string& uid) override { return blocked.count(uid) > 0; }
    void updateChat() override { note("updateChat"); }
    void addRadio(const RadioRecord& record) override { note("addRadio", {record.id}); }
    void refreshChatChannel(int channel) override { note("refreshChatChannel", {channel}); }
    int getChatOpenType() override { return chatOpenTab; }
    void showChatFlag(int tab, bool flag) override { note("showChatFlag", tab, flag); }
    void addEmailLYcount(int n) override { note("addEmailLYcount", {n}); }
    void addEmailZDcount(int n) override { note("addEmailZDcount", {n}); }
    void openGuildNew() override { note("openGuildNew"); }
    void addGuildJoinList() override { note("addGuildJoinList"); }
    void addGuildJoinData() override { note("addGuildJoinData"); }
    void showGuildJoinSearchResult() override { note("showGuildJoinSearchResult"); }
    void addGuildManageData() override { note("addGuildManageData"); }
    void onGuildManageTabBtnList() override { note("onGuildManageTabBtnList"); }
    void showGuildManageSearchResult() override { note("showGuildManageSearchResult"); }
    void updateGuildManageUI() override { note("updateGuildManageUI"); }
    void onGuildManageTabMember() override { note("onGuildManageTabMember"); }
    void onGuildManageTabCheck() override { note("onGuildManageTabCheck"); }
    void flagShowGuildManage(bool show) override { note("flagShowGuildManage", show); }
    void updateGuildInfoUi() override { note("updateGuildInfoUi"); }
    void updateGuildMemberUI() override { note("updateGuildMemberUI"); }
    void updateGuildContributeUi() override { note("updateGuildContributeUi"); }
};

// The answers the models read (the welfare window's VIP view, the rank
// reply's reward, the ranking board, the buff texts) are fields, not noted.
struct ActivitiesNeedsFake : ContractFake<ActivitiesNeedsFake, modelneeds::Activities> {
    bool yqPanel = false;  // getYQPanel()

    bool getYQPanel() override { return yqPanel; }
    void setSRPieceNum() override { note("setSRPieceNum"); }
    void TraineeSetData(int id, int n) override { note("TraineeSetData", {id, n}); }
    void getShereCDKey() override { note("getShereCDKey"); }
    void setRefreshFlag(int code) override { note("setRefreshFlag", {code}); }
};

struct FleetNeedsFake : ContractFake<FleetNeedsFake, modelneeds::Fleet> {
    std::optional<bool> hasReward;  // getpkgdataHasReward(): no rank reply yet

    void openMedal() override { note("openMedal"); }
    void medalAction() override { note("medalAction"); }
    void decWindWord(int from, int to) override { note("decWindWord", {from, to}); }
    void levelUpSoMuch() override { note("levelUpSoMuch"); }
    std::optional<bool> getpkgdataHasReward() override { return hasReward; }
};

struct ContestsNeedsFake : ContractFake<ContestsNeedsFake, modelneeds::Contests> {
    bool boardOpen = false;  // getPanelIsOpen()

    bool getPanelIsOpen() override { return boardOpen; }
    void openRankList2() override { note("openRankList2"); }
};

// A buff reads as its id and its plain number, as without the battle's catalogue.
struct BattleNeedsFake : ContractFake<BattleNeedsFake, modelneeds::Battle> {
    std::string getBuffNameById(int buffId) override { return std::to_string(buffId); }
    std::string getBuffValueByIdEx(int, long long value) override { return modelneeds::plainBuffValue(value); }
};

// The requests the models send, as a world without the request functions sees them.
struct RequestsNeedsFake : ContractFake<RequestsNeedsFake, modelneeds::Requests> {
    void ActivityData() override { note("ActivityData"); }
    void guardStage(int endId, bool sweep) override { note("guardStage", endId, sweep); }
    void enterSweepBattle(int type, const std::string& targetId, int rank, int sweep) override {
        note("enterSweepBattle", type, targetId, rank, sweep);
    }
    void getGuildList(int page, int type) override { note("getGuildList", {page, type}); }
    void getGuildBattleData() override { note("getGuildBattleData"); }
    void getGuildData() override { note("getGuildData"); }
};

// The calls of the fakes in the set, named by their contracts
// ("ModelNeeds.Home.UpdateVip"), one fake after the other: campaign, events,
// home port, map wars, login, services, activities, fleet, contests, requests.
inline std::vector<std::string> modelNeedsCalls() {
    std::vector<std::string> out;
    auto add = [&out](const auto* fake) {
        if (fake == nullptr) return;
        const auto named = fake->named();
        out.insert(out.end(), named.begin(), named.end());
    };
    add(CampaignNeedsFake::find());
    add(EventsNeedsFake::find());
    add(HomeNeedsFake::find());
    add(MapWarsNeedsFake::find());
    add(LoginNeedsFake::find());
    add(ServicesNeedsFake::find());
    add(ActivitiesNeedsFake::find());
    add(FleetNeedsFake::find());
    add(ContestsNeedsFake::find());
    add(RequestsNeedsFake::find());
    return out;
}

// Forgets the calls the fakes in the set have recorded so far.
inline void forgetModelNeedsCalls() {
    auto forget = [](auto* fake) {
        if (fake != nullptr) fake->calls.clear();
    };
    forget(CampaignNeedsFake::find());
    forget(EventsNeedsFake::find());
    forget(HomeNeedsFake::find());
    forget(MapWarsNeedsFake::find());
    forget(LoginNeedsFake::find());
    forget(ServicesNeedsFake::find());
    forget(ActivitiesNeedsFake::find());
    forget(FleetNeedsFake::find());
    forget(ContestsNeedsFake::find());
    forget(RequestsNeedsFake::find());
}

// Binds the fakes of the models' needs whose owner the set has not bound.
inline void bindModelNeedsFakes(ModuleSet& set) {
    if (!modelneeds::Campaign::bound()) CampaignNeedsFake::bindIn(set);
    if (!modelneeds::Events::bound()) EventsNeedsFake::bindIn(set);
    if (!modelneeds::Home::bound()) HomeNeedsFake::bindIn(set);
    if (!modelneeds::MapWars::bound()) MapWarsNeedsFake::bindIn(set);
    if (!modelneeds::Login::bound()) LoginNeedsFake::bindIn(set);
    if (!modelneeds::Services::bound()) ServicesNeedsFake::bindIn(set);
    if (!modelneeds::Activities::bound()) ActivitiesNeedsFake::bindIn(set);
    if (!modelneeds::Fleet::bound()) FleetNeedsFake::bindIn(set);
    if (!modelneeds::Contests::bound()) ContestsNeedsFake::bindIn(set);
    if (!modelneeds::Battle::bound()) BattleNeedsFake::bindIn(set);
    if (!modelneeds::Requests::bound()) RequestsNeedsFake::bindIn(set);
}

}  // namespace kh::test
