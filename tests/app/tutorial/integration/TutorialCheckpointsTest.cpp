// Checkpoints: the bytes of the combined request's inner frames, the fields
// each sender writes on the shared objects, the ports the controllers call,
// and the watchdog that alerts and restarts when the answer does not come.

#include <gtest/gtest.h>

#include "MessageIds.h"
#include "TickRowRun.h"
#include "TutorialTestWorld.h"
#include "ShippedCaptions.h"
#include "../../../messages/WireTestSupport.h"
#include "app/base/TutorialManager.h"
#include "app/contests/ArenaSystem.h"
#include "app/fleet/PaperSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/models/WarehouseOptData.h"
#include "app/requests/SocketSender.h"
#include "battle.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"
#include "common.pb.h"
#include "app/shell/managers/EventManager.h"

using namespace kh;
using kh::test::TutorialTestWorld;

namespace {

using test::hex;

// Big-endian id as it opens a frame: the shift puts the high byte first and the mask keeps the low
// one, so 0x012c would read "01 2c". Ids are taken to fit in two bytes.
std::string idHex(int id) { return hex(std::string{static_cast<char>(id >> 8), static_cast<char>(id & 0xff)}); }

// The inner frames of the last combined request.
std::vector<std::string> lastCombined(TutorialTestWorld& w) {
    // Searches from the newest request back, because one world may send several checkpoints and
    // each check wants the latest.
    for (auto it = w.bytes->sent.rbegin(); it != w.bytes->sent.rend(); ++it) {
        if (it->name != "DceCombineProto") continue;
        msg::DceCombineProto m;
        // EXPECT and not ASSERT, since a fatal assertion returns nothing and this helper has a
        // return value.
        EXPECT_TRUE(m.ParseFromString(it->wire));
        return {m.proto_list().begin(), m.proto_list().end()};
    }
    // An empty list means no combined request went out; the plain-request rows below rely on it.
    return {};
}

// Parses the body behind a frame's six header bytes, two of id and four that read 00 00 00 01 in
// these tests. The partial parse lets a message with an unset required field through, so the gap
// shows up in the compared text.
template <class M>
M innerOf(const std::string& frame) {
    M m;
    EXPECT_TRUE(m.ParsePartialFromString(frame.substr(6)));
    return m;
}

}  // namespace

TEST(TutorialCheckpoints, TheGuideStepFrameIsItsIdTheOneAndTheStepBytes) {
    TutorialTestWorld w;
    auto& cp = TutorialCheckpoints::instance();
    cp.SetGuideStep15(1, "100101", 0);
    auto frames = lastCombined(w);
    ASSERT_EQ(frames.size(), 2u) << "the action and the guide step";
    // After the header, 08 is the protobuf tag of field 1 as a varint and 0f is step 15.
    EXPECT_EQ(hex(frames[1]), idHex(ID_DceGuideStep) + " 00 00 00 01 08 0f");
    EXPECT_EQ(hex(frames[0].substr(0, 6)), idHex(ID_DceBattleStart) + " 00 00 00 01");
    const auto battle = innerOf<msg::DceBattleStart>(frames[0]);
    // Fields the call passes no value for still appear as zero, so the sender sets them
    // explicitly.
    EXPECT_EQ(battle.ShortDebugString(), "targetID: \"100101\" type: 1 rank: 0 sweep: 0 partpieceid: 0 selfrank: 0");
    EXPECT_TRUE(w.state().isSocket);
    EXPECT_EQ(w.state().ticks, 0);

    // Step 150 needs a two-byte varint: the low seven bits are 22, sent as 96 with the
    // continuation bit, then 01 for the remaining 128. The same world is kept on purpose, so that
    // frames left from step 15 would make the count four.
    cp.SetGuideStep150("9001", 2, 150);
    frames = lastCombined(w);
    ASSERT_EQ(frames.size(), 2u) << "the list is emptied before each checkpoint";
    EXPECT_EQ(hex(frames[1]), idHex(ID_DceGuideStep) + " 00 00 00 01 08 96 01");
    EXPECT_EQ(innerOf<msg::DceTrain>(frames[0]).ShortDebugString(), "shipid: \"9001\" type: 2");
}

TEST(TutorialCheckpoints, SendersWriteTheirFieldsOverWhatAnEarlierSendLeft) {
    TutorialTestWorld w;
    auto& map = *TutorialManager::instance().registry();
    // GetPkg hands out the shared object the sender fills, so values set here would reach the wire
    // if the sender skipped those fields. The cast holds only while the id and the message type
    // match.
    auto& spy = static_cast<msg::DceSpy&>(*map.GetPkg(ID_DceSpy));
    spy.set_type(3);
    spy.set_hundred(true);
    auto& upgrade = static_cast<msg::DceUpgradeShip&>(*map.GetPkg(ID_DceUpgradeShip));
    upgrade.set_alltactic(true);
    auto& cp = TutorialCheckpoints::instance();

    // Type 3 and hundred true were left on the object; the frame must carry type 0 and hundred
    // false.
    cp.SetGuideStep19(12, 2, false, 19);
    EXPECT_EQ(innerOf<msg::DceSpy>(lastCombined(w)[0]).ShortDebugString(),
              "id: 12 mode: 2 tencount: false type: 0 hundred: false");
    cp.SetGuideStep41("77", false, 41);
    EXPECT_EQ(innerOf<msg::DceUpgradeShip>(lastCombined(w)[0]).ShortDebugString(), "id: \"77\" all: false alltactic: false");
    cp.SetGuideStep93(3, "5005", 12, 40, 93);
    EXPECT_EQ(innerOf<msg::DceBattleStart>(lastCombined(w)[0]).selfrank(), 40) << "the arena sends the own rank";
    EXPECT_EQ(innerOf<msg::DceGuideStep>(lastCombined(w)[1]).guidestep(), 93);
}

// The actions the steps stand on, as the features send them: while the
// tutorial runs at a step before an action's, its request goes inside the
// checkpoint of the step it reaches; past it (or another kind of the same
// request, or the same request sent for another action: the blueprint
// screen's draw, the arena result's fight-again) it goes out as it is.
TEST(TutorialCheckpoints, TheStepsActionsGoOutInsideTheirCheckpoints) {
    struct Case {
        const char* what;
        std::function<void(SocketSender&)> send;
        // Guide step stored for the player before the action is sent.
        int stored;
        int checkpoint;  // 0: the plain request
        // Name of the request expected on its own; read only when checkpoint is 0, while id is
        // read only when it is not.
        const char* plain;
        int id;
        // Rows that leave this out get one item; a row with 0 sends a draw with an empty bag.
        int drawItems = 1;  // in the bag
    };
    // The flag is captured by value because the returned lambda outlives this call.
    auto spy = [](bool ten) { return [ten](SocketSender& s) { s.ShopSpy(2, 1, ten); }; };
    auto build = [](SocketSender& s) { s.BuildingShipById(110100, "Nagato"); };
    auto train = [](SocketSender& s) { s.TrainShipByid("s-1", 1); };
    auto skill = [](SocketSender& s) { s.SkillUpgrade("s-1", 7, false); };
    auto remould = [](SocketSender& s) { s.TransformParts("p-1", false); };
    auto equip = [](SocketSender& s) { s.EquipParts("p-1", 2); };
    auto lineup = [](SocketSender& s) { s.setSolider("s-1", 2); };
    auto upgrade = [](SocketSender& s) { s.UpgradeShipByid("s-1", false); };
    auto stage = [](SocketSender& s) { s.enterBattle(1, "10102", 0); };
    // Shares enterBattle and its message with the stage; the first argument, 3 against 1, and the
    // own rank tell them apart.
    auto arena = [](SocketSender& s) { s.enterBattle(3, "5005", 12, 40); };
    auto blueprintDraw = [](SocketSender&) { PaperSystem::instance().drawPapers(2, false); };
    // Same opponent and ranks as the arena row, so at step 87 only the way the fight is started
    // differs: 93 for the arena, the plain request here.
    auto arenaAgain = [](SocketSender&) {
        auto& a = ArenaSystem::instance();
        a.setArena_value({.targetRank = 12, .ownRank = 40, .targetUid = "5005"});
        a.quickFight();
    };
    // Rows sit on both sides of each limit. A stage fight at 28 or 41 goes into checkpoint 48, at
    // 42 or 58 into 64, at 59 or 71 into 78, and at 72 it is plain. Skill upgrades climb one
    // checkpoint at a time, from 64 to 65, 65 to 66 and 66 to 71.
    const Case cases[] = {
        {"draw", spy(false), 15, 19, "DceSpy", ID_DceSpy},
        {"draw", spy(false), 16, 0, "DceSpy", ID_DceSpy},
        {"ten draws", spy(true), 15, 0, "DceSpy", ID_DceSpy},
        {"draw without draw items", spy(false), 15, 0, "DceSpy", ID_DceSpy, 0},
        {"blueprint screen's draw", blueprintDraw, 15, 0, "DceSpy", ID_DceSpy},
        {"build", build, 19, 23, "DceCreateShip", ID_DceCreateShip},
        {"build", build, 20, 0, "DceCreateShip", ID_DceCreateShip},
        {"lineup", lineup, 23, 0, "DceSetSoldier", ID_DceSetSoldier},
        {"lineup", lineup, 26, 0, "DceSetSoldier", ID_DceSetSoldier},
        {"stage", stage, 27, 34, "DceBattleStart", ID_DceBattleStart},
        {"stage", stage, 28, 48, "DceBattleStart", ID_DceBattleStart},
        {"stage", stage, 41, 48, "DceBattleStart", ID_DceBattleStart},
        {"stage", stage, 42, 64, "DceBattleStart", ID_DceBattleStart},
        {"stage", stage, 58, 64, "DceBattleStart", ID_DceBattleStart},
        {"stage", stage, 59, 78, "DceBattleStart", ID_DceBattleStart},
        {"stage", stage, 71, 78, "DceBattleStart", ID_DceBattleStart},
        {"stage", stage, 72, 0, "DceBattleStart", ID_DceBattleStart},
        {"stage's sweep", [](SocketSender& s) { s.enterSweepBattle(1, "10102", 0, 3); }, 27, 0, "DceBattleStart",
         ID_DceBattleStart},
        {"upgrade", upgrade, 34, 41, "DceUpgradeShip", ID_DceUpgradeShip},
        {"upgrade", upgrade, 41, 0, "DceUpgradeShip", ID_DceUpgradeShip},
        {"upgrade all", [](SocketSender& s) { s.UpgradeAllShip(); }, 34, 0, "DceUpgradeShip", ID_DceUpgradeShip},
        {"equip", equip, 48, 58, "DceEquipParts", ID_DceEquipParts},
        {"equip", equip, 49, 0, "DceEquipParts", ID_DceEquipParts},
        {"skill", skill, 64, 65, "DceUpgradeSkill", ID_DceUpgradeSkill},
        {"skill", skill, 65, 66, "DceUpgradeSkill", ID_DceUpgradeSkill},
        {"skill", skill, 66, 71, "DceUpgradeSkill", ID_DceUpgradeSkill},
        {"skill", skill, 67, 0, "DceUpgradeSkill", ID_DceUpgradeSkill},
        {"auto skill", [](SocketSender& s) { s.SkillUpgradeAuTo("s-1", 7); }, 64, 0, "DceUpgradeSkill", ID_DceUpgradeSkill},
        {"remould", remould, 78, 82, "DceRemouldParts", ID_DceRemouldParts},
        {"remould", remould, 79, 0, "DceRemouldParts", ID_DceRemouldParts},
        {"arena", arena, 87, 93, "DceBattleStart", ID_DceBattleStart},
        {"arena", arena, 88, 0, "DceBattleStart", ID_DceBattleStart},
        {"arena's fight-again", arenaAgain, 87, 0, "DceBattleStart", ID_DceBattleStart},
        {"train", train, 93, 150, "DceTrain", ID_DceTrain},
        {"train", train, 94, 0, "DceTrain", ID_DceTrain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(c.stored));
        // A new world for each row, so that lastCombined cannot find a frame sent by an earlier
        // one.
        TutorialTestWorld w;
        w.set.add<WarehouseOptData>();
        w.set.add<ArenaSystem>();
        google::protobuf::RepeatedPtrField<msg::PropData> bag;
        // With no draw items the bag stays empty; it does not hold an entry with count zero.
        if (c.drawItems > 0) {
            auto* tickets = bag.Add();
            tickets->set_id(1259);
            tickets->set_count(c.drawItems);
        }
        WarehouseOptData::instance().processData(bag);
        PlayerOptData::instance().setGuidestep(c.stored);
        // With the tutorial not running, rows expecting a plain request could pass for the wrong
        // reason.
        ASSERT_TRUE(w.tutorial().isRun());
        // Drops the calls recorded during setup, so that sent() lists only what the action causes.
        w.clearCalls();
        c.send(SocketSender::instance());
        const auto frames = lastCombined(w);
        if (c.checkpoint == 0) {
            EXPECT_TRUE(frames.empty());
            EXPECT_EQ(w.sent(), std::vector<std::string>{c.plain});
            continue;
        }
        EXPECT_TRUE(w.sent().empty()) << "the plain request stays back";
        ASSERT_EQ(frames.size(), 2u);
        // Only the two id bytes are compared here; the step in the second frame is checked next.
        EXPECT_EQ(hex(frames[0].substr(0, 2)), idHex(c.id)) << "the action first";
        EXPECT_EQ(innerOf<msg::DceGuideStep>(frames[1]).guidestep(), c.checkpoint);
    }
}

TEST(TutorialWatchdog, AnUnansweredCheckpointAlertsOnceAtTheFifthTickAndTakesTheOverlayAway) {
    TutorialTestWorld w;
    // Loads the real caption, because the alert is recognised below by its English sentence.
    kh::test::loadShippedTexts({"system_alert_loginFail"});
    w.home(15, 19);
    ASSERT_NE(w.overlay(), nullptr) << "a step points at its control";
    TutorialCheckpoints::instance().SetGuideStep23(110100, "Nagato", 23);
    // Taken after the checkpoint went out, so any growth by the end would be a resend.
    const std::size_t before = w.bytes->sent.size();
    // Counts by text, so other open dialogs do not disturb the result.
    const auto alerts = [] {
        int n = 0;
        for (const auto& d : Alerts::instance().dialogs())
            n += d.text == "The game server refused the login. The game will restart.";
        return n;
    };
    // Ticks are run by hand, which makes the fifth one exact without any clock.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(kh::test::runTickRow("TutorialManager.tick"));
    EXPECT_EQ(alerts(), 0) << "four ticks without the answer";
    EXPECT_NE(w.overlay(), nullptr);
    ASSERT_TRUE(kh::test::runTickRow("TutorialManager.tick"));
    EXPECT_EQ(alerts(), 1) << "the fifth tick";
    EXPECT_EQ(w.overlay(), nullptr) << "the alert, not the step, takes the touch";
    // Thirty more ticks make 35; a watchdog that started over after each alert would show seven by
    // then.
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(kh::test::runTickRow("TutorialManager.tick"));
    EXPECT_EQ(alerts(), 1) << "one alert only";
    EXPECT_EQ(w.bytes->sent.size(), before) << "nothing is sent again";
}
