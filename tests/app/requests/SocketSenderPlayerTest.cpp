// Requests of the player record, battle entry and the science centre, tasks
// and achievements: one table per family, plus the carried fields that matter.
#include <gtest/gtest.h>

#include "MessageIds.h"
#include "RequestFixture.h"
#include "app/requests/RequestEvents.h"

namespace {

using kh::test::runRequestTable;
using kh::test::runSequenceTable;
using kh::test::World;

// The expected text lists only the fields that are set, so it tells an unset field from one set to
// an empty or zero value: CheckPlayerName("") must still give name: "", while BuyOil must set
// nothing. It also shows the field's type, since strings are quoted and numbers are not. So
// setRole(1234, "105", 2, true) has to turn the number into a quoted name and the digit string
// into the bare head 105.
TEST(SocketSenderPlayer, LoginClockAndPlayerRequests) {
    // Portrait and camp changes share ID_DceChangeRole and are told apart by type. DceChangeCamp
    // puts its second argument in camp for type 2 and drops it for type 4. In the push settings,
    // nullopt leaves enable out, and a list alone leaves the other fields out instead of sending
    // zeros for them. The row expecting show 7 makes a call that passes no flag, so the frame
    // takes the flag already in place.
    runRequestTable({
        {"heartbeat", [](auto& s) { s.heartBeat(); }, kh::ID_DceHeartbeat, ""},
        {"new day", [](auto& s) { s.checkDays(); }, kh::ID_DceNewDay, ""},
        {"guide step", [](auto& s) { s.setGuideStep(87); }, kh::ID_DceGuideStep, "guidestep: 87"},
        {"supply by type", [](auto& s) { s.supplyByType(2); }, kh::ID_DceGetCenterGold, "type: 2"},
        {"oil refill", [](auto& s) { s.UpdateOil(); }, kh::ID_DceUpdateOil, ""},
        {"electricity refill", [](auto& s) { s.UpdateElectric(); }, kh::ID_DceUpdateElectric, ""},
        {"role from digit name and text head", [](auto& s) { s.setRole(1234, "105", 2, true); }, kh::ID_DceSetRole,
         "name: \"1234\" head: 105 camp: 2 byweak: true"},
        {"rename", [](auto& s) { s.RenameRole("Hood"); }, kh::ID_DceRenameRole, "name: \"Hood\""},
        {"empty name is present", [](auto& s) { s.CheckPlayerName(""); }, kh::ID_DceCheckPlayerName, "name: \"\""},
        {"weak camp", [](auto& s) { s.getWeakCamp(); }, kh::ID_DceGetWeakCamp, ""},
        {"portrait change: type 1, the camp of an earlier change stays", [](auto& s) { s.DceChangeRole(107); },
         kh::ID_DceChangeRole, "type: 1 headid: 107"},
        {"buy oil", [](auto& s) { s.BuyOil(); }, kh::ID_DceBuyOil, ""},
        {"centre recovery", [](auto& s) { s.getCenterRecovery(); }, kh::ID_DceCenterRecovery, ""},
        {"camp change", [](auto& s) { s.DceChangeCamp(2, 3); }, kh::ID_DceChangeRole, "type: 2 camp: 3", false,
         "show 1"},
        {"camp change of another type sets only the type", [](auto& s) { s.DceChangeCamp(4, 9); },
         kh::ID_DceChangeRole, "type: 4", false, "show 1"},
        {"identity", [](auto& s) { s.DceIdentity("19900101"); }, kh::ID_DceIdentity,
         "type: 2 idnumber: \"19900101\"", true},
        {"push settings without a list", [](auto& s) { s.DcePushNotificationSetting(std::nullopt, 22, 7, "tok", 1, 3); },
         kh::ID_DcePushNotificationSetting,
         "mute_start: 22 mute_end: 7 token: \"tok\" device_type: 1 channerl: 3", true, "noimg 1"},
        {"push settings with a list only",
         [](auto& s) { s.DcePushNotificationSetting(std::vector<bool>{true, false}); },
         kh::ID_DcePushNotificationSetting, "enable: true enable: false", true, "noimg 1"},
        {"player info", [](auto& s) { s.DceLoadPlayerInfo("900"); }, kh::ID_DceLoadPlayerInfo, "uid: \"900\""},
        {"search by name", [](auto& s) { s.SearchPlayer("Ark"); }, kh::ID_DceSearchPlayer, "name: \"Ark\"", false,
         "show 1"},
        {"scout: frame after the send", [](auto& s) { s.GetScoutSoldier("90000012"); }, kh::ID_DceScoutSoldier,
         "uid: \"90000012\"", false, "show 1", true},
        {"come-back reward keeps the last flag", [](auto& s) { s.oldplayerBackReward(); },
         kh::ID_DceUserComeBackReward, "", false, "show 7"},
        {"share with a digit string", [](auto& s) { s.DceWechatShare("4"); }, kh::ID_DceWechatShare, "type: 4"},
        {"promotion award", [](auto& s) { s.DcePromoteAward(1); }, kh::ID_DcePromoteAward, "type: 1"},
    });
}

// Most of these calls fill the same DceBattleStart, so the rows pin down which fields each one
// writes. enterBattle sends explicit zeros for the values it was not given, while the world
// campaign leaves rank, partpieceid and selfrank out, and the ocean cruise sends just the target
// and type. A zero and a missing field are different messages here, so a shared helper must not
// level them out.
TEST(SocketSenderPlayer, BattleEntryAndReports) {
    // The ten-fold plunder differs from the plain one by sweep: 1, and its missing part type falls
    // back to robberytype: 1. The review calls share one message too: the mail review sends type
    // 0, the chat review sends 1 when no kind is given and otherwise the kind itself, as with 7.
    runRequestTable({
        {"campaign battle", [](auto& s) { s.enterBattle(1, "100101", 0); }, kh::ID_DceBattleStart,
         "targetID: \"100101\" type: 1 rank: 0 sweep: 0 partpieceid: 0 selfrank: 0", true, "show 1"},
        {"sweep: the callers raise the frame", [](auto& s) { s.enterSweepBattle(1, "100203", 0, 2); },
         kh::ID_DceBattleStart, "targetID: \"100203\" type: 1 rank: 0 sweep: 2 partpieceid: 0 selfrank: 0", true},
        {"oil battle: flag 2 after the send", [](auto& s) { s.enterOilBattle(); }, kh::ID_DceBattleStart,
         "targetID: \"\" type: 9 rank: 0 sweep: 0 partpieceid: 0 selfrank: 0", true, "show 2", true},
        {"arena sweep", [](auto& s) { s.enterarenaSweepBattle(3, "u1", 20); }, kh::ID_DceBattleStart,
         "targetID: \"u1\" type: 3 rank: 20 sweep: 1 partpieceid: 0 selfrank: 0", true, "show 1"},
        {"plunder", [](auto& s) { s.enterRobbertyBattle(8, "u7", 3301, 1); }, kh::ID_DceBattleStart,
         "targetID: \"u7\" type: 8 rank: 0 sweep: 0 partpieceid: 3301 selfrank: 0 robberytype: 1", true},
        {"ten-fold plunder without part type", [](auto& s) { s.enterRobbertyTenBattle(8, "u7", 3301, std::nullopt); },
         kh::ID_DceBattleStart, "targetID: \"u7\" type: 8 rank: 0 sweep: 1 partpieceid: 3301 selfrank: 0 robberytype: 1",
         true},
        {"world campaign", [](auto& s) { s.RequestEnterWorldCampaignBattle("4001"); }, kh::ID_DceBattleStart,
         "targetID: \"4001\" type: 40 sweep: 0", true, "show 1"},
        {"world campaign sweep", [](auto& s) { s.RequestWorldCampaignSweepCmd("4001", 5); }, kh::ID_DceBattleStart,
         "targetID: \"4001\" type: 40 sweep: 5", true, "show 1"},
        {"ocean cruise", [](auto& s) { s.RequestOceanCruiseBattle("3"); }, kh::ID_DceBattleStart,
         "targetID: \"3\" type: 44", true, "show 1"},
        {"plane stage keeps the last flag, after the send", [](auto& s) { s.enterLeytebayBattle("501"); },
         kh::ID_DceBattleStart, "targetID: \"501\" type: 47 rank: 0 sweep: 0 partpieceid: 0 selfrank: 0 robberytype: 0",
         true, "show 7", true},
        {"spar", [](auto& s) { s.FightPlayer("u9"); }, kh::ID_DceFightPlayer, "uid: \"u9\"", false, "show 1"},
        {"share battle", [](auto& s) { s.ShareBattleInfo(); }, kh::ID_DceShareBattleInfo, "", false, "show 1"},
        {"mail review", [](auto& s) { s.DceBattleReview("88"); }, kh::ID_DceBattleReview, "id: \"88\" type: 0"},
        {"chat review without kind", [](auto& s) { s.DceChatBattleReview("88"); }, kh::ID_DceBattleReview,
         "id: \"88\" type: 1"},
        {"chat review with kind", [](auto& s) { s.DceChatBattleReview("88", 7); }, kh::ID_DceBattleReview,
         "id: \"88\" type: 7"},
        {"report list", [](auto& s) { s.BattleRecordNotifyList(2); }, kh::ID_DceBattleRecordNotifyList, "type: 2",
         false, "show 1"},
    });
}

// The battle message keeps its fields from one call to the next, so a call that passes no target
// sends the previous one. These rows fix which fields may carry over and which must be reset.
TEST(SocketSenderPlayer, SweepAndChallengeRepeatThePreviousTargetButNoPlunderKind) {
    runSequenceTable({
        {"sweep repeats the target but no plunder kind",
         [](auto& s) {
             s.enterRobbertyBattle(8, "u7", 3301, 5);
             // Only the type is passed. The target u7 stays, part piece 3301 goes back to 0, and
             // robberytype must be absent altogether: a leftover 5 would send a plunder kind with
             // an ordinary sweep.
             s.enterSweepBattle(1);
         },
         kh::ID_DceBattleStart, "targetID: \"u7\" type: 1 rank: 0 sweep: 0 partpieceid: 0 selfrank: 0"},
        {"challenge repeats target and rank",
         [](auto& s) {
             s.enterBattle(3, "u8", 12, 40);
             // Target u8 and rank 12 come from the battle before, but its selfrank of 40 does not:
             // it is written as 0 again.
             s.enterChallengeBattle(5);
         },
         kh::ID_DceBattleStart, "targetID: \"u8\" type: 5 rank: 12 sweep: 0 partpieceid: 0 selfrank: 0"},
    });
}

TEST(SocketSenderPlayer, ReviewKindIsToldBeforeTheSend) {
    World w;
    std::vector<std::pair<int, std::size_t>> told;  // the kind, and the requests sent by then
    kh::Subscription heard;
    // The listener notes how many requests have gone out at the moment it is told, which is what
    // makes the order visible. It refers to told and w, so both are declared before the
    // subscription and outlive it.
    kh::listen<kh::BattleReviewAsked>(heard, [&](const kh::BattleReviewAsked& e) { told.emplace_back(e.kind, w.sink->sent.size()); });
    w.sender->DceBattleReview("1");
    w.sender->DceChatBattleReview("2");
    w.sender->DceChatBattleReview("3", 4);
    // The second numbers are 0, 1 and 2 because each event comes before its own request; telling
    // after the send would give 1, 2 and 3. The kinds are 0 for mail, 1 for a chat review without
    // a kind, and the 4 that was passed.
    EXPECT_EQ(told, (std::vector<std::pair<int, std::size_t>>{{0, 0}, {1, 1}, {4, 2}}));
}

// Reading and setting the talent red balls use the same message id: the read sends an empty
// message when nothing was set before, the set sends the list with bset: true. The page form of
// StrategyOpt must leave parafirst and shipids out, whereas the challenge tasks send all: false
// explicitly.
TEST(SocketSenderPlayer, ScienceTalentsMedalsRankAndTasks) {
    runRequestTable({
        {"science list", [](auto& s) { s.getScienceList(); }, kh::ID_DceScienceList, ""},
        {"science upgrade", [](auto& s) { s.UpgradeScience(12); }, kh::ID_DceUpgradeScience, "id: 12"},
        {"auto science", [](auto& s) { s.AutoUpgradeScience(); }, kh::ID_DceAutoUpgradeScience, ""},
        {"tactic page: type only", [](auto& s) { s.StrategyOpt(1); }, kh::ID_DceStrategyOpt, "type: 1", true,
         "show 1"},
        {"tactic with ships",
         [](auto& s) { s.StrategyOpt(3, 2, std::vector<std::string>{"a", "b"}); }, kh::ID_DceStrategyOpt,
         "type: 3 parafirst: 2 shipids: \"a\" shipids: \"b\"", true, "show 1"},
        {"medal data", [](auto& s) { s.getMedalData(); }, kh::ID_DceMedalData, ""},
        {"cost medal", [](auto& s) { s.costMedal(1); }, kh::ID_DceGetMedal, "all: 1", false, "show 2", true},
        {"activate talent", [](auto& s) { s.ActivateTalent(4); }, kh::ID_DceActivateTalent, "talentID: 4", false,
         "show 2", true},
        {"talent list", [](auto& s) { s.getTalentList(); }, kh::ID_DceTalentList, "", false, "show 2", true},
        {"upgrade talent", [](auto& s) { s.UpgradeTalent(4); }, kh::ID_DceUpgradeTalent, "talentID: 4", false,
         "show 2", true},
        {"talent red balls", [](auto& s) { s.getTalentRedBalls(); }, kh::ID_DceSetTalentRedBall, "", false, "show 2",
         true},
        {"set talent red balls", [](auto& s) { s.setTalentRedBalls({3, 5}); }, kh::ID_DceSetTalentRedBall,
         "talentlist: 3 talentlist: 5 bset: true", true},
        {"medal promote", [](auto& s) { s.DceMedalPromote("m1"); }, kh::ID_DceMedalPromote, "strid: \"m1\""},
        {"rank info", [](auto& s) { s.DceMilitaryRankInfo(); }, kh::ID_DceMilitaryRankInfo, ""},
        {"rank reward", [](auto& s) { s.DceMilitaryRankGetDailyReward(); }, kh::ID_DceMilitaryRankGetDailyReward, ""},
        {"rank upgrade", [](auto& s) { s.DceMilitaryRankUpgrad(); }, kh::ID_DceMilitaryRankUpgrad, ""},
        {"task rewards", [](auto& s) { s.DceTaskRewardData(); }, kh::ID_DceTaskRewardData, ""},
        {"task reward kind as text", [](auto& s) { s.DceGetTaskReward(5, "1"); }, kh::ID_DceGetTaskReward,
         "index: 5 type: 1"},
        {"achievements", [](auto& s) { s.DceAchievementData(); }, kh::ID_DceAchievementData, ""},
        {"achievement id as text", [](auto& s) { s.DceAchievement("301"); }, kh::ID_DceAchievement,
         "categoryid: 301", false, "noimg 1"},
        {"challenge tasks: all false and no task fields", [](auto& s) { s.DceChallengeTaskData(1); },
         kh::ID_DceChallengeTaskData, "opcode: 1 all: false", true},
    });
}

TEST(SocketSenderPlayer, CarriedFields) {
    runSequenceTable({
        {"talent marks repeat the last set",
         [](auto& s) {
             s.setTalentRedBalls({3, 5});
             // This call writes no fields of its own, so the list 3, 5 and bset: true from the set
             // go out again.
             s.getTalentRedBalls();
         },
         kh::ID_DceSetTalentRedBall, "talentlist: 3 talentlist: 5 bset: true"},
        {"camp change second step carries the camp",
         [](auto& s) {
             s.DceChangeCamp(2, 3);
             // The type decides where the second argument goes: with 2 the value 3 became the
             // camp, with 3 the value 114 becomes the headid. The camp is not passed again, so
             // this step relies on the first having left it in the message; clearing the message
             // in between would lose it.
             s.DceChangeCamp(3, 114);
         },
         kh::ID_DceChangeRole, "type: 3 headid: 114 camp: 3"},
    });
}

// The flag of a framed request is remembered by the sender, so this needs two calls on one World
// and the whole frame history. oldplayerBackReward passes none and must show 2, the flag costMedal
// left behind.
TEST(SocketSenderPlayer, FramedRequestWithoutFlagUsesTheLastFlag) {
    World w;
    w.sender->costMedal(1);  // flag 2
    w.sender->oldplayerBackReward();
    EXPECT_EQ(w.frames(), "show 2, show 2");
}

}  // namespace
