// The all-server championship end to end against the devserver's standard
// world, headless: from the home port's PvP button to the combat-mode hub and
// its championship card, pressed through the engine's touch input; the state
// reply opens the championship (the last contest's top four while no contest
// runs, the front screen while one does), whose buttons lead on to the
// knockout bracket and a replay of the final (or the server's records), with
// no wait or touch lock left.

#include <gtest/gtest.h>

#include <httplib.h>

#include "AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/base/SceneSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/contests/AllServerZBSystem.h"
#include "app/contests/screens/AllServerZBScreens.h"
#include "app/game/core/LoadingFrame.h"
#include "app/game/models/PlayerOptData.h"
#include "app/home/BaseUI.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"

using namespace kh;

namespace {

struct ZbRun {
    ZbRun() : server({"--quiet"}), world(true), control("127.0.0.1", server.port()) {
        world.settings(test::directConnect(server));
        world.packageTables();
        world.boot();
    }
    bool touch(engine::Node* node) {
        if (node == nullptr || !node->isVisible()) return false;
        const engine::Rect r = node->getCascadeBoundingBox();
        world.engine->touch().touchBegan({r.getMidX(), r.getMidY()});
        world.engine->touch().touchEnded({r.getMidX(), r.getMidY()});
        return true;
    }
    static std::string leftUp() {
        std::string out;
        auto& frame = LoadingFrame::instance();
        if (frame.shown() != LoadingFrame::Kind::None) out += "loading frame; ";
        if (frame.cloudUp()) out += "cloud; ";
        for (const auto& owner : SceneSystem::instance().lockOwners()) out += "touch lock of " + owner + "; ";
        return out;
    }
    static std::string label(const BasePanel& p, const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(test::at(p, path));
        return l ? l->getString() : "<none>";
    }

    test::DevServerProcess server;
    test::AppWorld world;
    httplib::Client control;
};

}  // namespace

TEST(ChampionshipE2e, TheHubCardOpensTheChampionshipAndItsBracket) {
    ZbRun run;
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::exists() && test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ZbRun::leftUp().empty(); }, 10)) << ZbRun::leftUp();
    PlayerOptData::instance().setLevel(60);

    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(run.touch(home->find("bottomRight", "btn_ship/btn")));
    ASSERT_TRUE(w.runUntil([] { return ActiveGamePanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ZbRun::leftUp().empty(); }, 10)) << ZbRun::leftUp();

    auto hub = ActiveGamePanel::panel();
    w.advance(0.1);
    ASSERT_TRUE(run.touch(test::at(*hub, "cards/allserverzb/btn_card")));
    ASSERT_TRUE(w.runUntil([] { return AllServerZBTopFourPanel::isOpen() || AllServerZBIntroPanel::isOpen(); }, 10))
        << w.status();
    EXPECT_FALSE(test::received(run.control, "DceGroupArenaData").empty());
    ASSERT_TRUE(w.runUntil([] { return ZbRun::leftUp().empty(); }, 10)) << ZbRun::leftUp();
    w.advance(0.1);

    if (AllServerZBTopFourPanel::isOpen()) {
        // No contest runs: the last one's champion, the bracket behind it and the final's replay.
        auto top = AllServerZBTopFourPanel::panel();
        EXPECT_EQ(ZbRun::label(*top, "txt_champion"), "Server 7");
        ASSERT_TRUE(run.touch(test::at(*top, "btn_playoff")));
        ASSERT_TRUE(w.runUntil([] { return AllServerZBPlayoffPanel::isOpen(); }, 10)) << w.status();
        auto bracket = AllServerZBPlayoffPanel::panel();
        EXPECT_EQ(ZbRun::label(*bracket, "m1_4_a"), "Server 7 *");
        EXPECT_EQ(ZbRun::label(*bracket, "txt_champion"), "Server 7");
        w.advance(0.1);
        ASSERT_TRUE(run.touch(test::at(*bracket, "btn_champion")));
        ASSERT_TRUE(w.runUntil([] { return AllServerZBBattlePanel::isOpen(); }, 10)) << w.status();
        EXPECT_TRUE(AllServerZBSystem::instance().ifPlayRecord);
        EXPECT_EQ(AllServerZBSystem::instance().video.battleList.size(), 4u);
    } else {
        // A contest runs: the front screen's records arrive in their two replies.
        auto intro = AllServerZBIntroPanel::panel();
        ASSERT_TRUE(run.touch(test::at(*intro, "btn_record")));
        ASSERT_TRUE(w.runUntil([] { return AllServerZBRecordPanel::isOpen(); }, 10)) << w.status();
        EXPECT_EQ(AllServerZBSystem::instance().historyData.size(), 8u);
    }
    ASSERT_TRUE(w.runUntil([] { return ZbRun::leftUp().empty(); }, 10)) << ZbRun::leftUp();
    EXPECT_TRUE(w.engine->touch().isEnabled());
}
