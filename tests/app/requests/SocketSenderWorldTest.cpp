// Requests of the campaign, plot copies, stage tower, gold islands, guard,
// cruise, raid and side modes.
#include <gtest/gtest.h>

#include "MessageIds.h"
#include "RequestFixture.h"
#include "app/requests/RequestEvents.h"

namespace {

using kh::test::runRequestTable;
using kh::test::runSequenceTable;
using kh::test::World;

// enterCampaign takes the type first and the campaign second, so (1, 12) gives campaignID: 12
// type: 1. Stage ids may be text or numbers, and both "101" and 102 must come out as bare numbers.
// The hub call still sends campaignID: 0, while RequestWorldCampaign alone sends nothing but type
// 40.
TEST(SocketSenderWorld, CampaignAndStages) {
    // enterMainWorld sends two requests, which is the 2 closing its row; the id and text given
    // there belong to the second, so the order of the two sends matters.
    runRequestTable({
        {"main world: all stages, then last ids", [](auto& s) { s.enterMainWorld(); }, kh::ID_DceAllLastID, "",
         false, "show 1", false, 2},
        {"campaign with stage ids as text",
         [](auto& s) { s.enterCampaign(1, 12, std::vector<kh::NumText>{"101", 102}); }, kh::ID_DceStageList,
         "campaignID: 12 type: 1 stageID: 101 stageID: 102", true, "show 1"},
        {"hub counts", [](auto& s) { s.enterCampaign(3, 0); }, kh::ID_DceStageList, "campaignID: 0 type: 3", true,
         "show 1"},
        {"world campaign", [](auto& s) { s.RequestWorldCampaign(); }, kh::ID_DceStageList, "type: 40", false,
         "show 1"},
        {"world campaign purchase, digit stage", [](auto& s) { s.RequestBuyWorldCampaignCmd(0, "4001", 1); },
         kh::ID_DceWorldWar, "cmd: 0 stageid: 4001 param: 1", false, "show 1"},
        {"reset stage count", [](auto& s) { s.DResetStageCount(5); }, kh::ID_DceResetStageCount, "stageID: 5"},
        {"limited fights", [](auto& s) { s.GetLimitWarData(); }, kh::ID_DceDayLimitFightData, ""},
        {"limited fight gift", [](auto& s) { s.getLimitWarGift(2); }, kh::ID_DceGetDayLimitFight, "id: 2"},
    });
}

TEST(SocketSenderWorld, StageListCarriedFields) {
    runSequenceTable({
        {"world campaign repeats the campaign and stage ids",
         [](auto& s) {
             s.enterCampaign(1, 12, std::vector<kh::NumText>{101, 102});
             // RequestWorldCampaign writes just the type, so campaign 12 and both stage ids remain
             // from the call before.
             s.RequestWorldCampaign();
         },
         kh::ID_DceStageList, "campaignID: 12 type: 40 stageID: 101 stageID: 102"},
        {"stage list without ids after a list with ids sends none",
         [](auto& s) {
             s.enterCampaign(1, 12, std::vector<kh::NumText>{101, 102});
             s.RequestWorldCampaign();
             // No ids are passed, and the list must be emptied rather than left alone. Otherwise
             // 101 and 102, which survived the world campaign request, would go out under campaign
             // 0.
             s.enterCampaign(3, 0);
         },
         kh::ID_DceStageList, "campaignID: 0 type: 3"},
    });
}

// In GoldIslandOpen the flag field follows the fourth argument, not the third: opening aside sends
// flag: false with the usual frame, and opening under the cloud sends flag: true with the cloud in
// place of the frame. The two invitations share a message, where type 1 names one user and type 2
// names nobody.
TEST(SocketSenderWorld, PlotCopyStageTowerAndGoldIslands) {
    // The plot copy calls do not agree on argument order: PlotCopyWarBattleInfo(7, 2) takes the
    // position first, while PlotCopyWarMove and PlotCopyWarSweep take the copy first. The values
    // are chosen to differ, so a swapped pair shows up in the text.
    runRequestTable({
        {"copy open", [](auto& s) { s.PlotCopyWarOpen(2); }, kh::ID_DcePlotCopyWarOpen, "copytype: 2", false,
         "show 1"},
        {"copy enter", [](auto& s) { s.PlotCopyWarEnter(2); }, kh::ID_DcePlotCopyWarEnter, "id: 2", false, "show 1"},
        {"roll", [](auto& s) { s.PlotCopyWarRollStep(2, 3); }, kh::ID_DcePlotCopyWarRollStep,
         "copyid: 2 instructnum: 3", false, "show 1"},
        {"battle info", [](auto& s) { s.PlotCopyWarBattleInfo(7, 2); }, kh::ID_DcePlotCopyWarBattleInfo,
         "pos: 7 copytype: 2", false, "show 1"},
        {"move", [](auto& s) { s.PlotCopyWarMove(2, 7, false); }, kh::ID_DcePlotCopyWarMove,
         "id: 2 pos: 7 skipbattle: false", false, "show 1"},
        {"copy sweep", [](auto& s) { s.PlotCopyWarSweep(2, 7, 3); }, kh::ID_DcePlotCopyWarSweep,
         "copytype: 2 pos: 7 star: 3", false, "show 1"},
        {"tower", [](auto& s) { s.EnterStageTower(); }, kh::ID_DceEnterStageTower, "", false, "show 1"},
        {"tower line-up", [](auto& s) { s.GetTacticForStageTower(); }, kh::ID_DceGetTacticForStageTower, "", false,
         "show 1"},
        {"set tower line-up", [](auto& s) { s.SetTacticForStageTower({"a", "0"}); },
         kh::ID_DceSetTacticForStageTower, "shipids: \"a\" shipids: \"0\"", "shipids", "show 1"},
        {"tower sweep", [](auto& s) { s.StageTowerSweep(); }, kh::ID_DceStageTowerSweep, "", false, "show 1"},
        {"tower enemy", [](auto& s) { s.FindEnemyForStageTower(); }, kh::ID_DceFindEnemyForStageTower, "", false,
         "show 1"},
        {"tower purchase: batbuy 0",
         [](auto& s) { s.StageTowerPurchaseAndResurr(2, std::vector<std::string>{"a"}, 1); },
         kh::ID_DceStageTowerPurchaseAndResurr, "type: 2 shipidlist: \"a\" buffindex: 1 batbuy: 0", true, "show 1"},
        {"tower event", [](auto& s) { s.getStageTowerAcityData(); }, kh::ID_DceStageTowerAcityData, "", false,
         "show 1"},
        {"tower event handle", [](auto& s) { s.getStageTowerAcityHandle(); }, kh::ID_DceStageTowerAcityHandle, "",
         false, "show 1"},
        {"islands aside", [](auto& s) { s.GoldIslandOpen(2, 1, true); }, kh::ID_DceGoldIslandOpen,
         "seatype: 2 subtype: 1 flag: false", false, "show 1"},
        {"islands under the cloud", [](auto& s) { s.GoldIslandOpen(2, 1, false, true); }, kh::ID_DceGoldIslandOpen,
         "seatype: 2 subtype: 1 flag: true", false, "cloud"},
        {"search under the cloud", [](auto& s) { s.GoldIslandSearch(); }, kh::ID_DceGoldIslandSearch, "", false,
         "cloud"},
        {"occupy", [](auto& s) { s.GoldIslandOccupy(8); }, kh::ID_DceGoldIslandOccupy, "islandid: 8", false,
         "show 1"},
        {"delay", [](auto& s) { s.GoldIslandDelayTime(); }, kh::ID_DceGoldIslandDelayTime, "", false, "show 1"},
        {"invite list", [](auto& s) { s.GoldIslandInviteMemberlist(); }, kh::ID_DceGoldIslandInviteMemberlist, "",
         false, "show 1"},
        {"invite", [](auto& s) { s.GoldIslandInviteHelp("u1"); }, kh::ID_DceGoldIslandInviteHelp,
         "useid: \"u1\" type: 1", false, "show 1"},
        {"invite all", [](auto& s) { s.GoldIslandInviteHelpOneKey(); }, kh::ID_DceGoldIslandInviteHelp, "type: 2",
         false, "show 1"},
        {"help", [](auto& s) { s.GoldIslandHelp("m1", true, 1); }, kh::ID_DceGoldIslandHelp,
         "mailid: \"m1\" isagree: true type: 1", false, "show 1"},
        {"apply", [](auto& s) { s.GoldIslandApplyHelp(8); }, kh::ID_DceGoldIslandApplyHelp, "islandid: 8", false,
         "show 1"},
        {"agree", [](auto& s) { s.GoldIslandAgreeApply("m1", false); }, kh::ID_DceGoldIslandAgreeApply,
         "mailid: \"m1\" isagree: false", false, "show 1"},
        {"cancel", [](auto& s) { s.GoldIslandCancel(8); }, kh::ID_DceGoldIslandCancel, "islandid: 8", false,
         "show 1"},
        {"cancel help", [](auto& s) { s.GoldIslandCancelHelped(8); }, kh::ID_DceGoldIslandCancelHelped,
         "islandid: 8", false, "show 1"},
    });
}

TEST(SocketSenderWorld, TowerAndIslandSideEffects) {
    World w;
    std::vector<std::size_t> boxes, asides;  // the requests sent when each was told
    kh::Subscription box;
    // Storing the count of sent requests, not just the fact of the event, shows both which call
    // told it and that it came before the send.
    kh::listen<kh::StageTowerSweepBoxAsked>(box, [&](const kh::StageTowerSweepBoxAsked&) { boxes.push_back(w.sink->sent.size()); });
    kh::Subscription aside;
    kh::listen<kh::GoldIslandRefreshAsked>(aside, [&](const kh::GoldIslandRefreshAsked&) { asides.push_back(w.sink->sent.size()); });
    w.sender->StageTowerPurchaseAndResurr(1, std::nullopt, std::nullopt, 2, std::nullopt, std::nullopt, 5);
    w.sender->StageTowerPurchaseAndResurr(2, std::nullopt, std::nullopt, 2, std::nullopt, std::nullopt, 5);
    // Type 1 without the further arguments tells nothing, and neither does type 2 with them, so
    // the event needs both. All three calls still send their request.
    w.sender->StageTowerPurchaseAndResurr(1);
    EXPECT_EQ(boxes, std::vector<std::size_t>{0}) << "the sweep result's purchase alone, before it goes";
    w.sender->GoldIslandOpen(2, 1, true);
    w.sender->GoldIslandOpen(2, 1, false);
    // Three tower purchases had gone out when the aside open was told, hence 3; a telling after
    // the send would record 4. The second open adds no entry.
    EXPECT_EQ(asides, std::vector<std::size_t>{3}) << "the open aside alone, before it goes";
    w.sender->GoldIslandInviteHelp("u1");
    w.sender->GoldIslandInviteHelpOneKey();
    // The one-key invitation changes the type and leaves the user of the previous invitation in
    // the message, so u1 goes out again with type 2. Sent first, as in the table above, it has no
    // useid.
    EXPECT_EQ(w.sink->lastText(), "useid: \"u1\" type: 2");
    w.sender->SetTacticForStageTower({"a", "b"});
    w.sender->SetTacticForStageTower({"c"});
    // The line-up is replaced, not appended to: without emptying the list first, the message would
    // hold a, b and c.
    EXPECT_EQ(w.sink->lastText(), "shipids: \"c\"");
}

// Optional values are treated differently from call to call. The full assault writes task_id: 0
// when no task is given, but the first rewards list leaves stageid out, and it raises no frame
// while taking a stage's reward shows 5. In DceRiraruOpt an empty third argument is skipped and
// the fourth still lands in sweep.
TEST(SocketSenderWorld, GuardCruiseRaidAndSideModes) {
    // The one-key cruise drops a captain in two cases: port 5 loses captain 9 because of the port,
    // port 2 because its captain is 0, and port 3 keeps its 9. The raid save fills ten slots by
    // position: the empty third ship becomes "0" so that d stays fourth, and three more "0" follow
    // the seven ships.
    runRequestTable({
        {"guard", [](auto& s) { s.EnterGuard(); }, kh::ID_DceEnterGuard, ""},
        {"guard rank", [](auto& s) { s.GetGuardRank(); }, kh::ID_DceGetGuardRank, ""},
        {"guard reset", [](auto& s) { s.resetGuard(); }, kh::ID_DceResetGuard, "", false, "show 2", true},
        {"guard buy", [](auto& s) { s.buyGuard(1); }, kh::ID_DceBuyGuard, "type: 1", false, "show 2", true},
        {"guard sweep", [](auto& s) { s.guardStage(30, true); }, kh::ID_DceGuardStage, "endID: 30 sweep: true",
         false, "show 2", true},
        {"first rewards list: no frame", [](auto& s) { s.RequestDceTakeGuardFirstReward(1); },
         kh::ID_DceTakeGuardFirstReward, "opcode: 1", true},
        {"first reward of a stage", [](auto& s) { s.RequestDceTakeGuardFirstReward(2, 15); },
         kh::ID_DceTakeGuardFirstReward, "opcode: 2 stageid: 15", true, "show 5"},
        {"armada", [](auto& s) { s.DceArmadaData(); }, kh::ID_DceArmadaData, ""},
        {"exercise", [](auto& s) { s.RequestOffshoreExercise(4); }, kh::ID_DceAlloyTowerOpt, "cmd: 4", false,
         "show 1"},
        {"full assault: task 0", [](auto& s) { s.RequestFullAssaultOpt(1); }, kh::ID_DceFullAssaultOp,
         "op_type: 1 task_id: 0", false, "show 1"},
        {"plane stages: after the send", [](auto& s) { s.DceAirPlaneStageOpt(2, 3); }, kh::ID_DceAirPlaneStageOpt,
         "type: 2 value: 3", false, "show 1", true},
        {"second world", [](auto& s) { s.DceRiraruOpt(3, 7, std::nullopt, 1); }, kh::ID_DceSndWorldOpt,
         "opt: 3 stage: 7 sweep: 1", true, "show 1"},
        {"cruise ports", [](auto& s) { s.DceOceanCruisePortData(); }, kh::ID_DceOceanCruisePortData, ""},
        {"cruise achievements", [](auto& s) { s.ReqeustOceanCruiseAchieve(); }, kh::ID_DceOceanCruiseAchievementData,
         ""},
        {"cruise start, duration as text", [](auto& s) { s.RequestOceanCruiseStart(2, "3600", 1, 0); },
         kh::ID_DceOceanCruisePort, "data { portid: 2 cruiseduration: 3600 cruisetype: 1 itemid: 0 }", true,
         "show 1"},
        {"one-key cruise: no captain at port 5 or below 1",
         [](auto& s) { s.RequestOceanCruiseOnekeyStart({{5, 60, 1, 0, 9}, {2, 60, 1, 0, 0}, {3, 60, 1, 4, 9}}); },
         kh::ID_DceOceanCruisePort,
         "data { portid: 5 cruiseduration: 60 cruisetype: 1 itemid: 0 } "
         "data { portid: 2 cruiseduration: 60 cruisetype: 1 itemid: 0 } "
         "data { portid: 3 cruiseduration: 60 cruisetype: 1 itemid: 4 captainid: 9 }",
         true, "show 1"},
        {"port reward", [](auto& s) { s.RequestPortRewardData(2); }, kh::ID_DceOceanCruiseRefreshReward, "portid: 2",
         true, "show 1"},
        {"all island rewards", [](auto& s) { s.RequestGetIslandReward(0, true); }, kh::ID_DceOceanCruiseGetReward,
         "portid: 0 all: true", true, "show 1"},
        {"achievement reward", [](auto& s) { s.RequestGetAchieveReward(4); },
         kh::ID_DceOceanCruiseGetAchievementReward, "id: 4", true, "show 1"},
        {"raid: operation only", [](auto& s) { s.RequestFleetRaidOpt(1); }, kh::ID_DceFleetRaidOpt, "type: 1", true,
         "show 5"},
        {"raid save of seven ships",
         [](auto& s) { s.RequestFleetRaidOpt(2, std::vector<std::string>{"a", "b", "", "d", "e", "f", "g"}); },
         kh::ID_DceFleetRaidOpt,
         "type: 2 shipid: \"a\" shipid: \"b\" shipid: \"0\" shipid: \"d\" shipid: \"e\" shipid: \"f\" "
         "shipid: \"g\" shipid: \"0\" shipid: \"0\" shipid: \"0\"",
         true, "show 5"},
    });
}

TEST(SocketSenderWorld, SideModeCarriedFields) {
    runSequenceTable({
        {"plane stage without a value repeats it",
         [](auto& s) {
             s.DceAirPlaneStageOpt(2, 3);
             // With no value passed the field is left untouched, so the 3 of the previous call is
             // sent again with the new type.
             s.DceAirPlaneStageOpt(1);
         },
         kh::ID_DceAirPlaneStageOpt, "type: 1 value: 3"},
        {"raid operation without ships sends none",
         [](auto& s) {
             s.RequestFleetRaidOpt(2, std::vector<std::string>{"a"});
             // Unlike the plane stage value, the ship list must not carry over: an operation
             // without ships clears what the save left, so that just the type goes out.
             s.RequestFleetRaidOpt(1);
         },
         kh::ID_DceFleetRaidOpt, "type: 1"},
    });
}

}  // namespace
