// The all-game ranking board end to end against the devserver's standard
// world, headless: the home port's ranking button opens the board, the
// world's ranking fills its first tab, the guild tab shows the directory's
// first page, with no wait or touch lock left.

#include <gtest/gtest.h>

#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/base/SceneSystem.h"
#include "app/contests/screens/AllGameRankPanel.h"
#include "app/home/BaseUI.h"

using namespace kh;
using test::press;

TEST(AllGameRankE2e, TheRankingButtonOpensTheBoardAndItsGuildTab) {
    test::DevServerProcess server({"--quiet"});
    test::AppWorld w(true);
    w.settings(test::directConnect(server));
    w.packageTables();
    w.boot();
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();

    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return home->find("bottomRight", "sys_btn/open_btn/btn"); }));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return home->find("bottomRight", "gongneng_btn/paihang_btn/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return AllGameRankPanel::isOpen(); }, 10)) << w.status();
    auto board = AllGameRankPanel::panel();
    ASSERT_TRUE(w.runUntil([&] { return board->rowList() && !board->rowList()->getDisplayItems().empty(); }, 10))
        << "the world's kind-14 ranking";
    EXPECT_EQ(board->tab(), 14);
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*board, "btn_tab_4"); }));
    ASSERT_TRUE(w.runUntil([&] { return board->tab() == 0 && !board->rowList()->getDisplayItems().empty(); }, 10))
        << "the guild directory's first page";
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
}
