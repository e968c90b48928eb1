// The first-start demo's decisions in the client's production module order,
// on the headless engine with the manual clock: the videos (a native player
// or none) and their end callback, the scripted battle, the prologue and its
// skip, the narrator dialogues, the end of the demo, and the camp and role
// choice with its role reports.

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "../../client/AppWorld.h"
#include "ChannelLog.h"
#include "LoginFake.h"
#include "app/base/TutorialManager.h"
#include "app/battle/BattleSystem.h"
#include "app/home/MainSystem.h"
#include "app/home/screens/ChoosePersonPanel.h"
#include "app/kit/GlobalSystem.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/battle/BATTLE_ACTION_END.h"
#include "app/ports/battle/FightStoryBeat.h"
#include "app/ports/home/NewCommanderArrived.h"
#include "app/models/PlayerDataEvents.h"
#include "app/ports/login/RoleCompleteReport.h"
#include "app/ports/tutorial/DEMO_STEP.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/managers/EventManager.h"
#include "app/tutorial/CampChoice.h"
#include "app/tutorial/DemoSystem.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"
#include "platform/NativeBridge.h"
#include "ChannelStandIns.h"

using namespace kh;

namespace {

struct DemoWorld {
    explicit DemoWorld(TargetPlatform platform = TargetPlatform::Linux) {
        world.options.platform = platform;
        world.packageTables();
        world.boot();
        auto& bus = EventManager::instance();
        steps = bus.listen<EventDefines::DEMO_STEP>([this](const EventDefines::DEMO_STEP& e) { seen.push_back(e.step); });
        ends = bus.listen<EventDefines::BATTLE_ACTION_END>([this](const EventDefines::BATTLE_ACTION_END&) { ++actionEnds; });
    }
    DemoSystem& demo() { return DemoSystem::instance(); }
    void step(int s) { dispatchGameEvent(EventDefines::DEMO_STEP{s}); }
    void touch() {
        auto& t = world.engine->touch();
        t.touchBegan({50, 50});
        t.touchEnded({50, 50});
    }
    int count(int s) const { return static_cast<int>(std::count(seen.begin(), seen.end(), s)); }
    std::string portrait() const { return DemoSystem::instance().narratorPortrait(); }
    // A finger on a button's centre, through the touch dispatcher.
    void press(engine::Node* n) {
        ASSERT_NE(n, nullptr);
        const engine::Vec2 p = n->convertToWorldSpace({n->getContentSize().width / 2, n->getContentSize().height / 2});
        auto& t = world.engine->touch();
        t.touchBegan(p);
        t.touchEnded(p);
    }

    test::AppWorld world;
    Subscription steps, ends;
    std::vector<int> seen;
    int actionEnds = 0;
};

}  // namespace

TEST(DemoStep, TheTitleVideoOrItsAbsenceLeadsToTheScriptedBattle) {
    struct Case {
        const char* what;
        TargetPlatform platform;
        std::optional<std::string> playerEnds;  // the native player's callback text; none: no player
        bool nativeCalled;
    } cases[] = {
        {"desktop: no native player", TargetPlatform::Linux, std::nullopt, false},
        {"phone: the video runs to its end", TargetPlatform::Android, "0", true},
        {"phone: the video is skipped", TargetPlatform::IPhone, "1", true},
        {"phone: the native player is missing", TargetPlatform::Android, std::nullopt, true},
    };
    for (const auto& c : cases) {
        DemoWorld w(c.platform);
        auto& bridge = platform::NativeBridge::instance();
        if (c.playerEnds) {
            platform::NativeBridge::Scripted s;
            s.result.ok = true;
            s.callbackText = *c.playerEnds;
            bridge.script(platform::NativeSide::Android, DemoSystem::kAndroidPlayer, "playVideo4Android", s);
            bridge.script(platform::NativeSide::Ios, "IOSPlayVideo", "playVideo4iOS", s);
        }
        LoadingFrame::instance().LoadingFrame_Show();
        w.step(DemoSystem::DEMO_VIDEO);
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None) << c.what;
        std::vector<std::string> videos;
        for (const auto& call : bridge.calls())
            if (call.method.rfind("playVideo", 0) == 0) videos.push_back(call.args.dump());
        ASSERT_EQ(videos.size(), c.nativeCalled ? 1u : 0u) << c.what;
        if (c.nativeCalled) {
            EXPECT_NE(videos[0].find(DemoSystem::kTitleVideo), std::string::npos) << c.what;
        }
        EXPECT_EQ(w.count(DemoSystem::DEMO_VIRTUAL), 1) << c.what;
        // The scripted battle and the main tick start 0.1 s later.
        EXPECT_FALSE(MainSystem::instance().started()) << c.what;
        w.world.advance(0.2);
        EXPECT_TRUE(MainSystem::instance().started()) << c.what;
        EXPECT_EQ(BattleSystem::instance().getBattleType(), BattleSystem::BATTLE_TYPE_VIRTUAL) << c.what;
    }
}

TEST(DemoStep, TheVideoEndGoesOnByWhichVideoWasPlaying) {
    struct Case {
        const char* what;
        bool repeat, cg;
        int next;  // 0: no step
    } cases[] = {
        {"a repeat view only clears its flag", true, true, 0},
        {"the opening video: the version check", false, true, DemoSystem::CHECK_VERSION},
        {"the title video: the scripted battle", false, false, DemoSystem::DEMO_VIRTUAL},
    };
    for (const auto& c : cases) {
        DemoWorld w;
        w.demo().ISREPEAT = c.repeat;
        w.demo().isPlayCG = c.cg;
        w.demo().movieCallBack("1");
        EXPECT_EQ(w.seen, c.next ? std::vector<int>{c.next} : std::vector<int>{}) << c.what;
        EXPECT_FALSE(w.demo().ISREPEAT) << c.what;
        EXPECT_EQ(w.demo().isPlayCG, c.repeat && c.cg) << c.what;
    }
    // The first login data of a new commander resets both flags and starts
    // the demo with its video.
    DemoWorld w;
    w.demo().ISREPEAT = w.demo().isPlayCG = true;
    dispatchGameEvent(ports::NewCommanderArrived{});
    EXPECT_FALSE(w.demo().ISREPEAT);
    EXPECT_FALSE(w.demo().isPlayCG);
    EXPECT_EQ(w.count(DemoSystem::DEMO_VIDEO), 1);
}

TEST(DemoStep, TheProloguesEndOrSkipGivesTheRoleChoiceOnce) {
    {
        DemoWorld w;
        w.step(DemoSystem::DEMO_WORDS);
        ASSERT_NE(w.demo().prologue(), nullptr);
        w.world.advance(18.3);
        EXPECT_EQ(w.count(DemoSystem::DEMO_SELECT), 0) << "the last line is still up";
        w.world.advance(0.4);
        EXPECT_EQ(w.count(DemoSystem::DEMO_SELECT), 1);
        EXPECT_EQ(w.demo().prologue(), nullptr);
    }
    {
        DemoWorld w;
        w.step(DemoSystem::DEMO_WORDS);
        w.world.advance(1.5);
        w.press(w.demo().prologue()->getChildByName("lines")->getChildByName("btn_skip"));
        EXPECT_EQ(w.count(DemoSystem::DEMO_SELECT), 1);
        w.world.advance(20);
        EXPECT_EQ(w.count(DemoSystem::DEMO_SELECT), 1) << "the lines' own end does not come a second time";
    }
}

namespace {

// The battles' story beats, as the battle tells them, each with the
// narrator's dialogue that the demo shows for it.
void tell(ports::FightStoryBeat::Beat beat, std::function<void()> goOn = nullptr) {
    dispatchGameEvent(ports::FightStoryBeat{.beat = beat, .goOn = std::move(goOn)});
}

}  // namespace

TEST(DemoStep, NarratorDialoguesAreDismissedByOneTouch) {
    DemoWorld w;
    tell(ports::FightStoryBeat::ScriptedPlayBegins);
    ASSERT_NE(w.demo().narrator(), nullptr);
    w.touch();
    EXPECT_EQ(w.demo().narrator(), nullptr);
    EXPECT_EQ(w.actionEnds, 1);
    w.touch();
    EXPECT_EQ(w.actionEnds, 1) << "the layer and its handler are gone";

    tell(ports::FightStoryBeat::ScriptedFightOver);
    w.touch();
    EXPECT_EQ(w.count(DemoSystem::DEMO_WORDS), 1);

    // The first stage's dialogue ends the demo: the step machine is off.
    w.demo().RUNNING = true;
    tell(ports::FightStoryBeat::FirstStagePlayBegins);
    w.touch();
    EXPECT_EQ(w.actionEnds, 2);
    EXPECT_FALSE(w.demo().RUNNING);
    EXPECT_FALSE(w.demo().listening());
    auto* prologue = w.demo().prologue();
    w.step(DemoSystem::DEMO_WORDS);
    EXPECT_EQ(w.demo().prologue(), prologue) << "a step after the end does nothing";
}

// The held action's chat and the one before the scripted rounds' win, and a
// chat of another page, which no beat opens: its one page.
TEST(DemoStep, ThePagedDialogueShowsItsPagesThenCallsBack) {
    struct Case {
        int index, pages;
        const char* first;
        std::optional<ports::FightStoryBeat::Beat> beat;
    } cases[] = {{4, 2, "tutorial_2.png", ports::FightStoryBeat::ScriptedActionHeld},
                 {6, 2, "tutorial_1.png", ports::FightStoryBeat::ScriptedRoundsOver},
                 {3, 1, "tutorial_4.png", std::nullopt}};
    for (const auto& c : cases) {
        DemoWorld w;
        int done = 0;
        if (c.beat) tell(*c.beat, [&] { ++done; });
        else w.demo().showVirtualChat(c.index, [&] { ++done; });
        EXPECT_NE(w.portrait().find(c.first), std::string::npos) << c.index << " " << w.portrait();
        for (int page = 1; page < c.pages; ++page) {
            w.touch();
            EXPECT_NE(w.portrait().find("tutorial_4.png"), std::string::npos) << c.index;
            EXPECT_EQ(done, 0) << c.index;
        }
        w.touch();
        EXPECT_EQ(done, 1) << c.index;
        EXPECT_EQ(w.demo().narrator(), nullptr) << c.index;
    }
}

TEST(DemoStep, TheRoleChoiceGoesOnFromWhatIsMissing) {
    struct Case {
        const char* what;
        int camp, head, level;
        bool frame, screen, first;
    } cases[] = {
        {"no camp: the server's proposal is asked for", 0, 0, 1, true, false, false},
        {"a camp but no portrait: the screen for it", 3, 0, 1, false, true, false},
        // The first stage goes out as checkpoint 15, whose watchdog covers a
        // missing reply: no loading frame.
        {"a complete role at level 1: the first stage", 3, 302, 1, false, false, true},
        {"a complete role above level 1 without the flag: nothing", 3, 302, 5, false, false, false},
    };
    for (const auto& c : cases) {
        DemoWorld w;
        auto& player = PlayerOptData::instance();
        player.setCamp(c.camp);
        player.setHead(c.head);
        player.setLevel(c.level);
        TutorialManager::instance().first = false;
        // The screen itself is the home feature's: its portraits are the camp's.
        LoadingFrame::instance().LoadingFrame_Hide();
        w.step(DemoSystem::DEMO_SELECT);
        EXPECT_EQ(LoadingFrame::instance().shown() != LoadingFrame::Kind::None, c.frame) << c.what;
        EXPECT_EQ(ChoosePersonPanel::isOpen(), c.screen) << c.what;
        if (c.screen && ChoosePersonPanel::panel() && !ChoosePersonPanel::panel()->portraits.empty()) {
            EXPECT_EQ(ChoosePersonPanel::panel()->portraits.front() / 100, c.camp) << c.what;
        }
        ChoosePersonPanel::Close();
        EXPECT_EQ(w.count(DemoSystem::DEMO_FIRST), c.first ? 1 : 0) << c.what;
        EXPECT_EQ(w.demo().RUNNING, c.first) << c.what;
        EXPECT_EQ(TutorialManager::instance().first, c.first) << c.what;
    }
}

// A role the server took and found complete goes to the channels' reports
// (the login's); one without a camp goes on to the camp choice instead.
TEST(DemoStep, ACompleteRoleIsToldForTheChannelReports) {
    for (int camp : {1, 0}) {
        DemoWorld w;
        test::ChannelLog log;
        log.standIn<ports::RoleCompleteReport>();
        auto& player = PlayerOptData::instance();
        player.setCamp(camp);
        player.setHead(101);
        player.setLevel(9);
        dispatchGameEvent(RoleCreated{});
        EXPECT_EQ(log.names().size(), camp != 0 ? 1u : 0u) << "camp " << camp;
    }
}
