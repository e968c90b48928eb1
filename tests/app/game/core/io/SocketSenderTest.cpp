// What each request function puts on the wire, including which ones clear the
// shared object and which carry fields of the previous send.
#include "app/game/core/io/SocketSender.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MessageIds.h"
#include "RequestFixture.h"

namespace {

using kh::test::RecordingSink;
using kh::test::World;

struct Case {
    const char* what;
    std::function<void(kh::SocketSender&)> calls;  // the last call's frame is checked
    int id;
    // The whole text must match: a field printed with 0 or an empty string was set explicitly, and
    // a field left out was not set.
    const char* text;
};

// Compares the last frame, parsed back from its bytes, with the expected text. An omitted argument
// does not always mean an omitted field: enterBattle(1, "100101", 0) still sends selfrank: 0,
// while enterSweepBattle(1) leaves out targetID, rank and sweep.
TEST(SocketSender, EachBuilderSendsItsFields) {
    const Case cases[] = {
        {"campaign start", [](auto& s) { s.enterBattle(1, "100101", 0); }, kh::ID_DceBattleStart,
         "targetID: \"100101\" type: 1 rank: 0 sweep: 0 partpieceid: 0 selfrank: 0"},
        {"arena start with own rank", [](auto& s) { s.enterBattle(3, "9000001234", 12, 40); }, kh::ID_DceBattleStart,
         "targetID: \"9000001234\" type: 3 rank: 12 sweep: 0 partpieceid: 0 selfrank: 40"},
        {"sweep with only a type", [](auto& s) { s.enterSweepBattle(1); }, kh::ID_DceBattleStart,
         "type: 1 partpieceid: 0 selfrank: 0"},
        {"auto-sweep", [](auto& s) { s.enterSweepBattle(1, "100203", 0, 2); }, kh::ID_DceBattleStart,
         "targetID: \"100203\" type: 1 rank: 0 sweep: 2 partpieceid: 0 selfrank: 0"},
        {"challenge", [](auto& s) { s.enterChallengeBattle(5); }, kh::ID_DceBattleStart,
         "type: 5 sweep: 0 partpieceid: 0 selfrank: 0"},
        {"oil field: empty target present", [](auto& s) { s.enterOilBattle(); }, kh::ID_DceBattleStart,
         "targetID: \"\" type: 9 rank: 0 sweep: 0 partpieceid: 0 selfrank: 0"},
        {"arena five-fold", [](auto& s) { s.enterarenaSweepBattle(3, "9000001234", 12); }, kh::ID_DceBattleStart,
         "targetID: \"9000001234\" type: 3 rank: 12 sweep: 1 partpieceid: 0 selfrank: 0"},
        {"plunder of part type 5", [](auto& s) { s.enterRobbertyBattle(8, "u7", 3301, 5); }, kh::ID_DceBattleStart,
         "targetID: \"u7\" type: 8 rank: 0 sweep: 0 partpieceid: 3301 selfrank: 0 robberytype: 2"},
        {"ten-fold plunder without part type", [](auto& s) { s.enterRobbertyTenBattle(8, "u7", 3301, std::nullopt); },
         kh::ID_DceBattleStart, "targetID: \"u7\" type: 8 rank: 0 sweep: 1 partpieceid: 3301 selfrank: 0 robberytype: 1"},
        {"world campaign after an arena start: no rank leaks",
         [](auto& s) {
             // Leaves rank 12 and selfrank 40 in the shared battle-start object. Neither is in the
             // expected text, so the world campaign call must drop them before it fills in its own
             // three fields.
             s.enterBattle(3, "9000001234", 12, 40);
             s.RequestEnterWorldCampaignBattle("4001");
         },
         kh::ID_DceBattleStart, "targetID: \"4001\" type: 40 sweep: 0"},
        {"world campaign sweep", [](auto& s) { s.RequestWorldCampaignSweepCmd("4001", 3); }, kh::ID_DceBattleStart,
         "targetID: \"4001\" type: 40 sweep: 3"},
        {"campaign after a plunder: no robbery type leaks",
         [](auto& s) {
             // Sets robberytype to 2 in the object that enterBattle fills next. enterBattle does
             // not send that field, so a 2 left behind would show up in the exact text.
             s.enterRobbertyBattle(8, "u7", 3301, 5);
             s.enterBattle(1, "100101", 0);
         },
         kh::ID_DceBattleStart, "targetID: \"100101\" type: 1 rank: 0 sweep: 0 partpieceid: 0 selfrank: 0"},
        {"ocean cruise: type and target only", [](auto& s) { s.RequestOceanCruiseBattle("77"); }, kh::ID_DceBattleStart,
         "targetID: \"77\" type: 44"},
        {"plane stage", [](auto& s) { s.enterLeytebayBattle("501"); }, kh::ID_DceBattleStart,
         "targetID: \"501\" type: 47 rank: 0 sweep: 0 partpieceid: 0 selfrank: 0 robberytype: 0"},
        {"mail review", [](auto& s) { s.DceBattleReview("88"); }, kh::ID_DceBattleReview, "id: \"88\" type: 0"},
        {"chat review without kind", [](auto& s) { s.DceChatBattleReview("88"); }, kh::ID_DceBattleReview,
         "id: \"88\" type: 1"},
        {"chat review with kind", [](auto& s) { s.DceChatBattleReview("88", 7); }, kh::ID_DceBattleReview,
         "id: \"88\" type: 7"},
        {"report list", [](auto& s) { s.BattleRecordNotifyList(3); }, kh::ID_DceBattleRecordNotifyList, "type: 3"},
        {"spar", [](auto& s) { s.FightPlayer("9000005678"); }, kh::ID_DceFightPlayer, "uid: \"9000005678\""},
        {"first portrait change: no camp", [](auto& s) { s.DceChangeRole(107); }, kh::ID_DceChangeRole,
         "type: 1 headid: 107"},
        {"camp change then portrait change carries the camp",
         [](auto& s) {
             // The camp 3 set here is still in the shared object when DceChangeRole writes type 1
             // and headid 107. If DceChangeRole cleared the object first, the frame would look
             // like the one in the first portrait change row, without a camp.
             s.DceChangeCamp(2, 3);
             s.DceChangeRole(107);
         },
         kh::ID_DceChangeRole, "type: 1 headid: 107 camp: 3"},
        {"camp change second step carries the camp",
         [](auto& s) {
             // The second call passes no camp: its 3 and 114 go into type and headid, and camp: 3
             // comes from this first call.
             s.DceChangeCamp(2, 3);
             s.DceChangeCamp(3, 114);
         },
         kh::ID_DceChangeRole, "type: 3 headid: 114 camp: 3"},
        {"empty name is present", [](auto& s) { s.CheckPlayerName(""); }, kh::ID_DceCheckPlayerName, "name: \"\""},
        {"weak camp", [](auto& s) { s.getWeakCamp(); }, kh::ID_DceGetWeakCamp, ""},
        {"challenge list", [](auto& s) { s.DceChallengeTaskData(1, true); }, kh::ID_DceChallengeTaskData,
         "opcode: 1 all: true"},
        {"challenge claim without all",
         [](auto& s) {
             // The 2 and 9 passed here must not reach the next frame, which has only opcode, all
             // and taskid. With no value given for all, that frame still reads all: false.
             s.DceChallengeTaskData(3, false, 0, 2, 9);
             s.DceChallengeTaskData(2, std::nullopt, 2105);
         },
         kh::ID_DceChallengeTaskData, "opcode: 2 all: false taskid: 2105"},
        {"point box", [](auto& s) { s.DceGetTaskReward(5, 1); }, kh::ID_DceGetTaskReward, "index: 5 type: 1"},
        {"one-key task claim", [](auto& s) { s.DceGetTaskReward(0, 2); }, kh::ID_DceGetTaskReward, "index: 0 type: 2"},
        {"achievement", [](auto& s) { s.DceAchievement(301); }, kh::ID_DceAchievement, "categoryid: 301"},
        {"talent", [](auto& s) { s.ActivateTalent(12); }, kh::ID_DceActivateTalent, "talentID: 12"},
        {"supply before any one-key collection", [](auto& s) { s.supplyByType(1); }, kh::ID_DceGetCenterGold,
         "type: 1"},
        {"supply after a one-key collection carries times",
         [](auto& s) {
             // Stores times 5 in the object that supplyByType then reuses without clearing. The
             // row before runs supplyByType alone and gets no times.
             s.DceOnekeySupply(5);
             s.supplyByType(1);
         },
         kh::ID_DceGetCenterGold, "type: 1 times: 5"},
        {"medal", [](auto& s) { s.costMedal(1); }, kh::ID_DceGetMedal, "all: 1"},
        {"guide step", [](auto& s) { s.setGuideStep(71); }, kh::ID_DceGuideStep, "guidestep: 71"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows must not see each other's fields, since the expected text depends on what the
        // shared object holds before the calls.
        World w;  // a fresh registry per case
        c.calls(*w.sender);
        // Guards back() and the size() - 1 below, which would wrap round on an empty list. A row
        // that sends nothing ends the whole test.
        ASSERT_FALSE(w.sink->sent.empty());
        EXPECT_EQ(w.sink->sent.back().id, c.id);
        EXPECT_EQ(w.sink->text(w.sink->sent.size() - 1), c.text);
    }
}

// Sends five requests through one World and expects them in call order, each with no bytes at all.
TEST(SocketSender, EmptyRequestsAreEmptyPayloads) {
    World w;
    auto* sender = w.sender;
    auto& sink = w.sink;
    sender->heartBeat();
    sender->AutoUpgradeScience();
    sender->BuyOil();
    sender->getCenterRecovery();
    sender->DceAchievementData();
    const std::vector<int> ids{kh::ID_DceHeartbeat, kh::ID_DceAutoUpgradeScience, kh::ID_DceBuyOil,
                               kh::ID_DceCenterRecovery, kh::ID_DceAchievementData};
    ASSERT_EQ(sink->sent.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(sink->sent[i].id, ids[i]);
        // Raw bytes are compared rather than text: a field set explicitly to 0 would still take up
        // bytes here.
        EXPECT_EQ(sink->sent[i].wire, "");
    }
}

// The sink turns the message into bytes inside Send, so a frame already sent must not follow later
// changes to the shared object.
TEST(SocketSender, ChangingTheObjectAfterTheSendChangesNothingSent) {
    World w;
    auto* sender = w.sender;
    auto& sink = w.sink;
    sender->enterBattle(1, "100101", 0);
    auto* shared = sink->GetPkg(kh::ID_DceBattleStart);
    shared->Clear();
    EXPECT_EQ(sink->text(0), "targetID: \"100101\" type: 1 rank: 0 sweep: 0 partpieceid: 0 selfrank: 0");
}

}  // namespace
