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
#include "app/ports/battle/StageFightGuided.h"
#include "app/ports/fleet/PartEquipGuided.h"
#include "app/ports/fleet/PartTransformGuided.h"
#include "app/ports/fleet/ShipBuildGuided.h"
#include "app/ports/fleet/ShipTrainGuided.h"
#include "app/ports/fleet/SkillUpgradeGuided.h"
#include "app/ports/services/ScoutDrawGuided.h"
#include "app/shell/core/Alerts.h"
#include "battle.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"
#include "app/shell/managers/EventManager.h"

using namespace kh;
using kh::test::TutorialTestWorld;

namespace {

using test::hex;

std::string idHex(int id) { return hex(std::string{static_cast<char>(id >> 8), static_cast<char>(id & 0xff)}); }

// The inner frames of the last combined request.
std::vector<std::string> lastCombined(TutorialTestWorld& w) {
    for (auto it = w.bytes->sent.rbegin(); it != w.bytes->sent.rend(); ++it) {
        if (it->name != "DceCombineProto") continue;
        msg::DceCombineProto m;
        EXPECT_TRUE(m.ParseFromString(it->wire));
        return {m.proto_list().begin(), m.proto_list().end()};
    }
    return {};
}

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
    EXPECT_EQ(hex(frames[1]), idHex(ID_DceGuideStep) + " 00 00 00 01 08 0f");
    EXPECT_EQ(hex(frames[0].substr(0, 6)), idHex(ID_DceBattleStart) + " 00 00 00 01");
    const auto battle = innerOf<msg::DceBattleStart>(frames[0]);
    EXPECT_EQ(battle.ShortDebugString(), "targetID: \"100101\" type: 1 rank: 0 sweep: 0 partpieceid: 0 selfrank: 0");
    EXPECT_TRUE(w.state().isSocket);
    EXPECT_EQ(w.state().ticks, 0);

    cp.SetGuideStep150("9001", 2, 150);
    frames = lastCombined(w);
    ASSERT_EQ(frames.size(), 2u) << "the list is emptied before each checkpoint";
    EXPECT_EQ(hex(frames[1]), idHex(ID_DceGuideStep) + " 00 00 00 01 08 96 01");
    EXPECT_EQ(innerOf<msg::DceTrain>(frames[0]).ShortDebugString(), "shipid: \"9001\" type: 2");
}

TEST(TutorialCheckpoints, SendersWriteTheirFieldsOverWhatAnEarlierSendLeft) {
    TutorialTestWorld w;
    auto& map = *TutorialManager::instance().registry();
    auto& spy = static_cast<msg::DceSpy&>(*map.GetPkg(ID_DceSpy));
    spy.set_type(3);
    spy.set_hundred(true);
    auto& upgrade = static_cast<msg::DceUpgradeShip&>(*map.GetPkg(ID_DceUpgradeShip));
    upgrade.set_alltactic(true);
    auto& cp = TutorialCheckpoints::instance();

    cp.SetGuideStep19(12, 2, false, 19);
    EXPECT_EQ(innerOf<msg::DceSpy>(lastCombined(w)[0]).ShortDebugString(),
              "id: 12 mode: 2 tencount: false type: 0 hundred: false");
    cp.SetGuideStep41("77", false, 41);
    EXPECT_EQ(innerOf<msg::DceUpgradeShip>(lastCombined(w)[0]).ShortDebugString(), "id: \"77\" all: false alltactic: false");
    cp.SetGuideStep93(3, "5005", 12, 40, 93);
    EXPECT_EQ(innerOf<msg::DceBattleStart>(lastCombined(w)[0]).selfrank(), 40) << "the arena sends the own rank";
    EXPECT_EQ(innerOf<msg::DceGuideStep>(lastCombined(w)[1]).guidestep(), 93);
}

TEST(TutorialCheckpoints, TheControllersCallsGoOutAsCombinedRequests) {
    TutorialTestWorld w;
    struct Case {
        std::function<void()> call;
        int actionId;
        int step;
    };
    const Case cases[] = {
        {[] { dispatchGameEvent(ports::ScoutDrawGuided{2, 1, false, 19}); }, ID_DceSpy, 19},
        {[] { dispatchGameEvent(ports::ShipBuildGuided{110100, "Nagato", 23}); }, ID_DceCreateShip, 23},
        {[] { dispatchGameEvent(ports::PartEquipGuided{"501", 1, 58}); }, ID_DceEquipParts, 58},
        {[] { dispatchGameEvent(ports::SkillUpgradeGuided{"9", 3, false, 66}); }, ID_DceUpgradeSkill, 66},
        {[] { dispatchGameEvent(ports::PartTransformGuided{"501", false, 82}); }, ID_DceRemouldParts, 82},
        {[] { dispatchGameEvent(ports::ShipTrainGuided{"9", 1, 150}); }, ID_DceTrain, 150},
        {[] { dispatchGameEvent(ports::StageFightGuided{1, 10102, 0, 34}); }, ID_DceBattleStart, 34},
    };
    for (const auto& c : cases) {
        c.call();
        const auto frames = lastCombined(w);
        ASSERT_EQ(frames.size(), 2u) << c.step;
        EXPECT_EQ(hex(frames[0].substr(0, 2)), idHex(c.actionId)) << c.step;
        EXPECT_EQ(innerOf<msg::DceGuideStep>(frames[1]).guidestep(), c.step);
    }
    EXPECT_EQ(innerOf<msg::DceBattleStart>(lastCombined(w)[0]).targetid(), "10102");
}

TEST(TutorialWatchdog, AnUnansweredCheckpointAlertsOnceAtTheFifthTickAndTakesTheOverlayAway) {
    TutorialTestWorld w;
    kh::test::loadShippedTexts({"system_alert_loginFail"});
    w.home(15, 19);
    ASSERT_NE(w.overlay(), nullptr) << "a step points at its control";
    TutorialCheckpoints::instance().SetGuideStep23(110100, "Nagato", 23);
    const std::size_t before = w.bytes->sent.size();
    const auto alerts = [] {
        int n = 0;
        for (const auto& d : Alerts::instance().dialogs())
            n += d.text == "The game server refused the login. The game will restart.";
        return n;
    };
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(kh::test::runTickRow("TutorialManager.tick"));
    EXPECT_EQ(alerts(), 0) << "four ticks without the answer";
    EXPECT_NE(w.overlay(), nullptr);
    ASSERT_TRUE(kh::test::runTickRow("TutorialManager.tick"));
    EXPECT_EQ(alerts(), 1) << "the fifth tick";
    EXPECT_EQ(w.overlay(), nullptr) << "the alert, not the step, takes the touch";
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(kh::test::runTickRow("TutorialManager.tick"));
    EXPECT_EQ(alerts(), 1) << "one alert only";
    EXPECT_EQ(w.bytes->sent.size(), before) << "nothing is sent again";
}
