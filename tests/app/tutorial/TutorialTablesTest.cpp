// The fixed tables of the tutorial: their sizes and a few rows that the
// steps depend on.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "EnglishText.h"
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

// Each line a level branch's step shows says what that step shows: no two of
// the branches' lines read alike (one sentence standing for every step told
// the player nothing of the feature it opens).
TEST(TutorialTables, EveryLevelBranchLineTellsItsOwnStep) {
    std::map<std::string, std::string> seen;  // line -> the first key that reads it
    int lines = 0;
    for (int level = 8; level <= 25; ++level)
        for (int step = 1; step <= 19; ++step) {
            const std::string key = "lvl" + std::to_string(level) + "_onStep" + (step < 10 ? "0" : "") + std::to_string(step);
            const auto* talk = TutorialTables::talk(key);
            if (talk == nullptr) continue;
            for (const auto& lineKey : talk->localeKeys) {
                ++lines;
                const std::string text = kh::test::english(lineKey);
                const auto [at, fresh] = seen.emplace(text, lineKey);
                EXPECT_TRUE(fresh) << lineKey << " reads as " << at->second << ": \"" << text << "\"";
            }
        }
    EXPECT_GE(lines, 26);
}
