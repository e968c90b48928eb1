// The activity bar's faces end to end against the devserver, headless: at
// level 140 with every event open, the bar unfolded by touch shows each
// entry it lists as a button of its picture's size, which a finger can take
// (a picture the build does not have leaves its button without a size).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivityBarRun.h"
#include "DevRun.h"
#include "E2eKit.h"
#include "ShownPieces.h"
#include "TestPaths.h"
#include "app/home/BaseUI.h"

using namespace kh;

TEST(ActivityBarFacesE2e, EveryEntryOfTheBarIsAButtonAFingerCanTake) {
    const test::EveryActivityWorld every;
    // Every event open, and the world of the later events, whose military
    // goods are of the second edition.
    const std::vector<std::vector<std::string>> worlds = {
        every.serverArgs({"--player-level", "140"}),
        {"--quiet", "--world", test::sourceDir() + "/devserver/worlds/events-later.json"}};
    for (const auto& args : worlds) {
        SCOPED_TRACE(args.back());
        test::DevRun run(args);
        auto& w = run.world;
        ASSERT_TRUE(run.homeSettled()) << w.status();
        auto* home = BaseUIState::instance().screen;
        auto* bar = home ? home->find("topLeft", "btn_limt_active/btn") : nullptr;
        ASSERT_TRUE(test::pressWhenReady(w, [bar] { return bar; }));
        // The military goods (entry 77) draw their faces from their edition's row.
        ASSERT_TRUE(w.runUntil([] { return test::onActivityBar(77) && test::settled(); }, 10)) << w.status();
        auto& st = BaseUIState::instance();
        ASSERT_EQ(st.limitButtons.size(), st.limitOpenList.size());
        for (std::size_t i = 0; i < st.limitButtons.size(); ++i) {
            auto* item = dynamic_cast<LayoutNode*>(st.limitButtons[i].get());
            auto* button = item ? item->findPath("btn").get() : nullptr;
            ASSERT_NE(button, nullptr) << "entry " << st.limitOpenList[i];
            EXPECT_GT(button->getContentSize().width, 0) << "entry " << st.limitOpenList[i] << " has no picture";
            EXPECT_GT(button->getContentSize().height, 0) << "entry " << st.limitOpenList[i] << " has no picture";
            // Each button says which event it opens.
            auto* name = item->findPath("name").get();
            EXPECT_FALSE(name == nullptr || test::shownText(name).empty()) << "entry " << st.limitOpenList[i] << " has no name";
        }
    }
}
