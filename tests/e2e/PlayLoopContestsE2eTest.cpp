// The contests at level 140 against the local server, opened from the
// combat-mode hub's cards by touches: the arena's own row reads the
// commander's level, and the row the server sent for the player carries the
// commander's level and power.

#include <gtest/gtest.h>

#include <string>

#include "PlayLoopE2eKit.h"
#include "app/connection/IODefines.h"
#include "app/contests/ArenaSystem.h"
#include "app/contests/screens/ArenaPanel.h"
#include "app/models/PlayerOptData.h"

using namespace kh;
using test::english;

TEST(PlayLoopContestsE2e, TheArenasOwnRowReadsTheCommandersLevelAndPower) {
    test::LoopRun run;
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    ASSERT_TRUE(run.tapHubCard("arena")) << run.world.status();
    ASSERT_TRUE(run.until([] { return ArenaPanel::isOpen() && !ArenaSystem::instance().getItemList().empty(); }))
        << run.world.status();
    const auto& rows = ArenaSystem::instance().getItemList();
    int own = -1;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].serverData.uid() == IODefines::instance().uid) own = static_cast<int>(i);
    ASSERT_GE(own, 0) << "the list holds the player's own row";
    EXPECT_EQ(rows[static_cast<std::size_t>(own)].serverData.level(), test::kLoopLevel);
    EXPECT_EQ(rows[static_cast<std::size_t>(own)].serverData.power(), PlayerOptData::instance().getPower())
        << "the power the home port shows";
    // The own row as the screen lays it out.
    std::string shown;
    ASSERT_TRUE(run.until([&] {
        auto* l = dynamic_cast<engine::Label*>(test::listRowNode(ArenaPanel::panel()->rowList(), own, "name_panel/level"));
        shown = l ? l->getString() : "";
        return l != nullptr;
    })) << run.world.status();
    EXPECT_EQ(shown, english("banshuduiying_dengji") + ":" + std::to_string(test::kLoopLevel));
}
