// What the red-dot store and the share reward read of the tables and of the
// activity data, in the client's production module order.

#include <gtest/gtest.h>

#include "AppWorld.h"
#include "app/base/CanUseSystem.h"
#include "app/models/PlayerOptData.h"
#include "app/login/FenXiangSystem.h"

using namespace kh;

TEST(HomeLookups, TheRechargeDotComparesThePapersWithTheCheapestOffer) {
    test::AppWorld world;
    world.packageTables();
    world.boot();
    auto& flags = CanUseSystem::instance();
    auto& player = PlayerOptData::instance();
    struct Case {
        int junior, senior;
        bool dot;
    } cases[] = {{0, 0, false}, {1000000, 0, true}, {0, 1000000, true}};
    for (const auto& c : cases) {
        player.setJuniorpaper(c.junior);
        player.setSeniorpaper(c.senior);
        flags.recountMail();
        EXPECT_EQ(flags.getChargeUseFlag(), c.dot) << c.junior << " " << c.senior;
    }
}

TEST(HomeLookups, TheShareRewardReadsTheActivityDatasShareList) {
    test::AppWorld world;
    world.boot();
    auto& share = FenXiangSystem::instance();
    // The list is by type number: type 1 not shared yet, type 2 shared.
    EXPECT_FALSE(share.IsFirstShare(1)) << "no activity data yet";
    msg::DseActivityData data;
    data.add_share(false);
    data.add_share(false);
    data.add_share(true);
    CanUseSystem::instance().setActivityData(data);
    EXPECT_TRUE(share.IsFirstShare(1));
    EXPECT_FALSE(share.IsFirstShare(2));
    EXPECT_FALSE(share.IsFirstShare(3)) << "past the list";
}
