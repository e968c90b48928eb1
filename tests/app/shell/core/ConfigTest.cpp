/*
 * Checks the resource paths and file formats that Config derives from the target platform, and the
 * AR filter that decides which ids are open.
 */
#include "app/shell/core/Config.h"

#include <gtest/gtest.h>

using namespace kh;

TEST(Config, PathsByPlatform) {
    Config desktop(TargetPlatform::Linux);
    EXPECT_EQ(desktop.RES_FORMAT, ".png");
    EXPECT_EQ(desktop.RES_FONT_UI_PATH, "normal/font/yahei_Bold.ttf");
    EXPECT_EQ(desktop.LOCALLIZE_PATH, "normal/localization/en/");
    EXPECT_EQ(desktop.CONFIG_PATH, "config/");
    EXPECT_EQ(desktop.RES_BATTLE_WORLD_STAGE_PATH, "normal/battleWorld/stage/");
    EXPECT_EQ(desktop.RES_ZHAOCAIMAO_PATH, "normal/ui/panel_zhaocaimao/");
    EXPECT_EQ(Config(TargetPlatform::Android).RES_FORMAT, ".pkm");
    Config ipad(TargetPlatform::IPad);
    EXPECT_EQ(ipad.RES_FORMAT, ".pvr.ccz");
    EXPECT_EQ(ipad.RES_FONT_UI_PATH, "Microsoft YaHei");
    EXPECT_EQ(ipad.LOCALLIZE_PATH, "normal/localization/en/");
}

TEST(Config, ArFilter) {
    Config c(TargetPlatform::Linux);
    // While arfilteropen has not been switched on, an id passes even though no filter set was
    // created.
    EXPECT_TRUE(c.isOpenAR(5));
    c.initARFilter();
    c._arFilterDic->emplace(5, true);
    c.initARFilter();  // keeps the existing set
    c.arfilteropen = true;
    // With the filter on, the set decides: 5 was put in and passes, 6 was not and is refused.
    EXPECT_TRUE(c.isOpenAR(5));
    EXPECT_FALSE(c.isOpenAR(6));
}
