// The fixed tables of the tutorial: their sizes and a few rows that the
// steps depend on.

#include <gtest/gtest.h>

#include "app/tutorial/TutorialTables.h"

using namespace kh;

TEST(TutorialTables, HoldEveryArrowDialogueAndMark) {
    EXPECT_EQ(TutorialTables::arrowCount(), 198u);
    EXPECT_EQ(TutorialTables::talkCount(), 56u);
    EXPECT_EQ(TutorialTables::markCount(), 133u);
    EXPECT_EQ(TutorialTables::arrow("onStep01"), TutorialTables::ArrowDown);
    EXPECT_EQ(TutorialTables::arrow("onStep17"), TutorialTables::ArrowRight);
    EXPECT_EQ(TutorialTables::arrow("lvl11_onStep08"), TutorialTables::ArrowLeft);  // no placement
    EXPECT_EQ(TutorialTables::mark("onStep01").value_or(""), "1zjsc01zaochuanchang");
    EXPECT_FALSE(TutorialTables::mark("onStep80_14"));
    const auto* first = TutorialTables::talk("onStep01");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->portraits, (std::vector<int>{1, 5, 2}));
    EXPECT_EQ(first->localeKeys.back(), "onStep01_3");
    EXPECT_EQ(TutorialTables::talk("onStep02"), nullptr);
}
