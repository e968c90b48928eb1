// The all-game ranking board with the production reply table and arena
// modules: it opens before its data, takes the rank list of the kind it
// shows (a mode's ranking routed here keeps the tab), asks for a tab's kind
// when it is tapped, and shows the guild directory's first page as its
// guild tab.

#include "../ArenaTestWorld.h"
#include "../../client/ProductionReplies.h"
#include "app/ports/HomeEntryLookup.h"
#include "app/ports/Contests.h"
#include "app/contests/screens/AllGameRankPanel.h"
#include "app/kit/LayoutRowList.h"
#include "app/models/GuildOptData.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"
#include "social.pb.h"

namespace kh::test {
namespace {

std::string agLabel(const BasePanel& p, const std::string& path) {
    auto* l = dynamic_cast<engine::Label*>(p.layout->findPath(path).get());
    return l ? l->getString() : "<none>";
}

TEST(AllGameRank, TheBoardShowsTheKindItAskedForAndTheGuilds) {
    ArenaTestWorld w;
    EXPECT_FALSE(ports::Contests::get().getPanelIsOpen());
    ports::openHomeEntry("allGameRanking");  // the home port's ranking button
    auto board = AllGameRankPanel::panel();
    ASSERT_TRUE(board);
    EXPECT_TRUE(ports::Contests::get().getPanelIsOpen());
    EXPECT_EQ(agLabel(*board, "txt_empty"), w.text("panel_all_game_rank_empty")) << "opened before its data";

    w.deliver<msg::DseRankList>(
        "type: 14 rank: 4 score: 57 data { list { name: \"Greywake\" rank: 1 level: 44 score: 120 } "
        "list { name: \"Tidewatch\" rank: 2 level: 41 score: 96 } }");
    EXPECT_EQ(board->tab(), 14);
    ASSERT_NE(board->rowList(), nullptr);
    w.frame();
    EXPECT_EQ(board->rowList()->getDisplayItems().size(), 2u);
    EXPECT_EQ(agLabel(*board, "txt_self"), "Your rank 4, score 57");

    // A campaign ranking while the board is open comes here and keeps the tab.
    w.deliver<msg::DseRankList>("type: 2 rank: 9 data { list { name: \"Saltmarsh\" rank: 1 } }");
    EXPECT_EQ(board->tab(), 14);
    EXPECT_EQ(agLabel(*board, "txt_empty"), w.text("panel_all_game_rank_empty")) << "no kind-14 list kept";

    // The second tab asks for its kind; the guild tab for the directory's first page.
    w.clearSent();
    board->showTab(13, true);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceRankList"});
    w.clearSent();
    board->showTab(0, true);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGuildList"});
    msg::GuildData g;
    g.set_id("7001");
    g.set_name("Iron Tide");
    g.set_level(3);
    g.set_membercount(1);
    google::protobuf::RepeatedPtrField<msg::GuildData> page;
    *page.Add() = g;
    board->showTab(14, false);
    GuildOptData::instance().processListData(page);
    EXPECT_EQ(board->tab(), 0) << "the first page shows the guild tab";
    w.frame();
    EXPECT_EQ(board->rowList()->getDisplayItems().size(), 1u);
    {
        auto* row = dynamic_cast<LayoutRow*>(board->rowList()->getDisplayItems().front().item.get());
        ASSERT_NE(row, nullptr);
        auto* guild = dynamic_cast<engine::Label*>(row->node().findPath("guild").get());
        ASSERT_NE(guild, nullptr);
        EXPECT_EQ(guild->getString(), "Members: 1") << "a count of one reads as English";
    }

    AllGameRankPanel::close();
    EXPECT_FALSE(ports::Contests::get().getPanelIsOpen());
    w.deliver<msg::DseRankList>("type: 14 data { list { name: \"Greywake\" rank: 1 } }");
    EXPECT_FALSE(AllGameRankPanel::isOpen()) << "a closed board takes nothing";
}

}  // namespace
}  // namespace kh::test
