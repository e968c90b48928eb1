/*
 * Feeds small tab-separated tables and locale texts to a TableWorld and checks what the item and
 * arena lookups return. The lookups are static and are not handed the world, so each test builds
 * its world first and fills in the files before asking. Many cases probe the borders of level and
 * rank bands, where rows overlap, leave a gap or end.
 */
#include <gtest/gtest.h>

#include "TableWorld.h"
#include "app/tables/ArenaTables.h"
#include "app/tables/ItemDataLib.h"
#include "app/tables/ItemTables.h"

using namespace kh;
using kh::test::TableWorld;

TEST(ItemTables, BroadcastContentSplitsAtHash) {
    TableWorld w;
    // Id 4 is left out on purpose. Row 5 and its text both exist, so a null result for 5 can come
    // only from the gap.
    w.file("broadcast.txt", "1\t0\t\t1\t0\t\t|ff0000\n2\t0\t\t1\t0\t\t\n3\t0\t\t1\t0\t\t\n5\t0\t\t1\t0\t\t\n");
    w.text("Config_broadcast_5_1", "A#1#B");
    w.text("Config_broadcast_5_2", "#1#");
    w.text("Config_broadcast_5_3", "plain");
    w.text("Config_broadcast_5_5", "after a gap");
    struct Case {
        int id;
        std::optional<std::vector<std::string>> pieces;
    };
    const std::vector<Case> cases = {
        {1, std::vector<std::string>{"A", "1", "B"}},
        {2, std::vector<std::string>{"", "1", ""}},
        {3, std::vector<std::string>{"plain"}},
        {4, std::nullopt},
        {5, std::nullopt},  // positions stop at the first missing id
        {0, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto* got = BroadCastDataLib::getContent(c.id);
        if (!c.pieces) {
            EXPECT_EQ(got, nullptr) << c.id;
        } else {
            ASSERT_NE(got, nullptr) << c.id;
            EXPECT_EQ(*got, *c.pieces) << c.id;
        }
    }
    // The leading | of the list column adds no empty first entry.
    EXPECT_EQ(BroadCastDataLib::getDataContentById(1)->color, std::vector<std::string>{"ff0000"});
    // The lookups above share one read of the file.
    EXPECT_EQ(w.reads["config/broadcast.txt"], 1);
}

TEST(ItemTables, LostBattleRowByLevel) {
    TableWorld w;
    // Rows 1 and 2 overlap on levels 5 to 10, and levels 21 to 29 belong to no row. In the overlap
    // the later row wins, so levels 5 and 10 both give row 2.
    w.file("battleLost.txt", "1\t1\t10\t0\t0\t0\n2\t5\t20\t0\t0\t0\n3\t30\t40\t0\t0\t0\n");
    const std::vector<std::pair<long long, int>> cases = {{1, 1}, {5, 2}, {10, 2}, {20, 2}, {25, 0}, {0, 0}, {40, 3}};
    for (auto [lvl, id] : cases) {
        auto row = BattleLostDataLib::getDataBylvl(lvl);
        // 0 stands for no row, which works because no row has id 0.
        EXPECT_EQ(row ? row->id : 0, id) << lvl;
    }
    EXPECT_EQ(BattleLostDataLib::getDataBylvl(std::string_view("7"))->id, 2);
}

TEST(ItemTables, BuffEffectsSkipEmptySlots) {
    TableWorld w;
    // After the third column come pairs of effect and value. In row 1 the second pair is 0 and 5
    // and the third is 4 and 0, so a pair is dropped when either half is zero.
    w.file("buffData.txt", "1\tb\ti\t3\t10\t0\t5\t4\t0\t60\n2\tb\ti\t3\t10\t4\t20\t5\t30\t0\n");
    using E = BuffDataLib::Effect;
    EXPECT_EQ(BuffDataLib::getBuffDataById(1)->effects(), (std::vector<E>{{3, 10}}));
    EXPECT_EQ(BuffDataLib::getBuffDataById(2)->effects(), (std::vector<E>{{3, 10}, {4, 20}, {5, 30}}));
}

TEST(ItemTables, ActivityItemNameIsItsLocaleKeyWithoutATranslation) {
    TableWorld w;
    w.file("activityitem.txt", "101\tignored\n");
    // The key is built from the table, the column counted from 0 and the row id; the name cell in
    // the file itself is not used.
    EXPECT_EQ(ActivityitemLib::getItemById(101)->name, "Config_activityitem_1_101");
}

TEST(ArenaTables, ExchangeRowsAreFoundByTheirText) {
    TableWorld w;
    w.file("arenaExchangeData.txt", "3\t\t101\t1\t50\n");
    EXPECT_TRUE(ArenaExchangeDataLib::getDataById("3"));
    // The id is compared as text, so a leading zero makes it a different id.
    EXPECT_FALSE(ArenaExchangeDataLib::getDataById("03"));
    EXPECT_EQ(ArenaExchangeDataLib::getDataById("3")->itemCost, "50");
}

TEST(ArenaTables, ScoreBandOfARank) {
    {
        TableWorld w;
        // The first column is the best rank of a band, which runs up to the next row: 11 covers 11
        // to 50, and the last band has no end. Rank 0 lies before the first band and also gets the
        // last one.
        w.file("arenaScoreData.txt", "1\t0\t0\t100\n11\t0\t0\t50\n51\t0\t0\t10\n");
        const std::vector<std::pair<long long, int>> cases = {{10, 1},     {11, 11},     {50, 11},
                                                              {51, 51},    {100000, 51}, {0, 51}};
        for (auto [r, band] : cases) {
            auto row = ArenaScoreDataLib::getDataById(r);
            EXPECT_EQ(row ? row->rank : -1, band) << r;
        }
    }
    // This world has no score file, so there is no last band to fall back on.
    TableWorld empty;
    EXPECT_FALSE(ArenaScoreDataLib::getDataById(5));
}

TEST(ArenaTables, BattlefieldAidBands) {
    TableWorld w;
    // Ranks 5 to 10 are in rows 1 and 2, and rank 7 gets the later one. Unlike the score bands, a
    // rank past the last row gets nothing.
    w.file("BattlefieldAidReward.txt", "1\t1\t10\t11\t12\t13\n2\t5\t20\t21\t22\t23\n3\t21\t50\t31\t32\t33\n");
    const std::vector<std::pair<long long, int>> byRank = {{1, 1}, {7, 2}, {21, 3}, {51, 0}, {0, 0}};
    for (auto [r, id] : byRank) {
        auto row = BattlefieldAidRewardDataLib::getDataByRank(r);
        EXPECT_EQ(row ? row->id : 0, id) << r;
    }
    // The field number picks one of the three gift columns: row 3 holds 31, 32 and 33, so fields 1
    // and 2 give 31 and 32.
    auto f1 = BattlefieldAidRewardDataLib::getDataByFieldAndRank(1, 30);
    auto f2 = BattlefieldAidRewardDataLib::getDataByFieldAndRank(2, 30);
    ASSERT_TRUE(f1 && f2);
    EXPECT_EQ(f1->giftid, 31);
    EXPECT_EQ(f2->giftid, 32);
    EXPECT_EQ(f1->giftid, 31) << "each call gives its own copy";
    EXPECT_EQ(BattlefieldAidRewardDataLib::getDataById(3)->giftid, 0) << "the stored row is not written";
    EXPECT_FALSE(BattlefieldAidRewardDataLib::getDataByFieldAndRank(1, 99));
}

TEST(ItemTables, ItemRowsCarryTheirColumns) {
    TableWorld w;
    // Counted from 0, the icon is column 15, iswallet column 18 and rank column 21, so a shifted
    // column would show up in the checks below.
    w.file("item.txt", "1001\t\t2\t4\t3\t1\t0\t\t0\t0\t0\t0\t0\t0\t0\ticon_box\t\t0\t1\t0\t0\t7\n");
    w.text("Config_item_1_1001", "Gold Pack");
    auto row = ItemDataLib::getItemById(1001);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->name, "Gold Pack");
    EXPECT_EQ(row->type, 2);
    EXPECT_EQ(row->quality, 4);
    EXPECT_EQ(row->icon, "icon_box");
    EXPECT_EQ(row->iswallet, 1);
    EXPECT_EQ(row->rank, 7);
    // No text was given for column 16, so the key itself comes back.
    EXPECT_EQ(row->desc, "Config_item_16_1001");
}
