#pragma once
// What the models ask of the features above them, as a world without those
// features sees it: each call is recorded ("openGuardOilField",
// "setGuardOilFieldDiffTime(30)"), and the answers are the fields a test sets
// (by default those of a player who has won no stage yet).

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ContractFake.h"
#include "common.pb.h"
#include "app/models/needs/CampaignNeeds.h"
#include "app/models/needs/EventsNeeds.h"
#include "app/models/needs/HomeNeeds.h"
#include "app/models/needs/LoginNeeds.h"
#include "app/models/needs/MapWarsNeeds.h"
#include "app/models/needs/ServicesNeeds.h"
#include "app/models/ChatOptData.h"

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
        note(porttext::callText("openChest", drops, style));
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
    void refreshEntry(const std::string& key) override { note("refreshEntry", key); }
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

// The calls of the fakes in the set, named by their contracts
// ("ModelNeeds.Home.UpdateVip"), one fake after the other: campaign, events,
// home port, map wars, login, services.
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
    return out;
}

// Binds the fakes of the models' needs whose owner the set has not bound.
inline void bindModelNeedsFakes(ModuleSet& set) {
    if (!modelneeds::Campaign::bound()) CampaignNeedsFake::bindIn(set);
    if (!modelneeds::Events::bound()) EventsNeedsFake::bindIn(set);
    if (!modelneeds::Home::bound()) HomeNeedsFake::bindIn(set);
    if (!modelneeds::MapWars::bound()) MapWarsNeedsFake::bindIn(set);
    if (!modelneeds::Login::bound()) LoginNeedsFake::bindIn(set);
    if (!modelneeds::Services::bound()) ServicesNeedsFake::bindIn(set);
}

}  // namespace kh::test
