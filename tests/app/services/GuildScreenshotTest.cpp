// The guild screen of a member drawn with the placeholder art by the SDL2
// backend (offscreen driver): the guild's name, level, experience, points,
// member count and notice, and its members with their positions, compared
// with the committed reference in data/ (KH_UPDATE_REFERENCE=1 rewrites it).

#include "GuildTestWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/services/screens/GuildScreens.h"
#include "app/services/screens/GuildSettingsScreens.h"
#include "social.pb.h"

namespace kh::test {
namespace {

// A guild player's world drawn in a hidden window; the case is skipped without one.
class GuildScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto backend = hiddenWindow(error);
        if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
        world = std::make_unique<GuildTestWorld>(std::move(backend));
        GuiManager::initStart();
        PlayerOptData::instance().setHaveGuild(true);
    }
    void compare(const std::string& png) {
        auto& w = *world;
        compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / png).string(),
                         std::string(kh::test::sourceDir()) + "/tests/app/services/data/" + png);
    }
    std::unique_ptr<GuildTestWorld> world;
};

TEST_F(GuildScreenshot, TheGuildScreenOfAMember) {
    auto& w = *world;
    w.deliver<msg::DseGuildData>(
        "id: \"7001\" name: \"Iron Tide\" level: 3 pos: 2 membercount: 4 activepoint: 1210 guildpoint: 310 "
        "notify: \"Donate every day and roll the dice\"");
    ASSERT_TRUE(GuildNewPanel::open());
    w.deliver<msg::DseGuildMemberList>(
        "memberlist { uid: \"40001\" name: \"Tidewatch\" level: 30 pos: 0 totalcontribute: 900 online: true }"
        "memberlist { uid: \"40002\" name: \"Harbourmaster\" level: 25 pos: 1 totalcontribute: 450 }"
        "memberlist { uid: \"40003\" name: \"Deckhand\" level: 14 pos: 2 totalcontribute: 60 }"
        "memberlist { uid: \"30001\" name: \"Commander\" level: 12 pos: 2 totalcontribute: 10 online: true }");
    ASSERT_FALSE(w.framed());
    compare("guild_new_panel.png");
}

// The leader's emblem screen: the eight emblems, the guild's own (the third)
// marked and shown large beside them.
TEST_F(GuildScreenshot, TheEmblemScreen) {
    world->deliver<msg::DseGuildData>("id: \"7001\" name: \"Iron Tide\" medal: 3 level: 3 pos: 0 membercount: 4");
    ASSERT_TRUE(GuildIconPanel::open());
    compare("guild_icon_panel.png");
}

}  // namespace
}  // namespace kh::test
