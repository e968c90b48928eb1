// The military-rank screen and its controller: the home port's rank area
// opens the screen, which asks for the rank record; the reward and the
// promotion act only as the last record allows, under their loading frames;
// their replies show their texts and ask for the record again; the record
// feeds the rank red dot.

#include "app/ports/HomeEntryLookup.h"
#include "FleetWorld.h"
#include "app/base/CanUseSystem.h"
#include "app/fleet/MilitarySystem.h"
#include "app/fleet/screens/MilitaryPanel.h"

namespace kh::test {
namespace {

struct RankWorld : FleetWorld {
    RankWorld() {
        setPlayer(40, "5000");
        // Rank 12 (second row): 10 gems a day; the third rank needs 200 honour and 2,000 gold.
        PlayerOptData::instance().setMilitaryranktype(12);
        PlayerOptData::instance().setMilitaryrankhon(150);
        clearSent();
    }
    void tapRankArea() { ports::openHomeEntry("militaryRank"); }
};

TEST(MilitaryRank, TheRankAreaOpensTheScreenWhichAsksForTheRecordAndActsOnlyAsItAllows) {
    RankWorld w;
    w.deliverText("DseMilitaryRankInfo", "hasreward: false canupgrad: true");
    EXPECT_FALSE(MilitaryPanel::isOpen()) << "a record nobody asked for opens nothing";
    w.clearSent();
    w.tapRankArea();
    auto p = MilitaryPanel::panel();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(MilitarySystem::instance().Open);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceMilitaryRankInfo"});
    EXPECT_EQ(FleetWorld::label(*p, "txt_honour"), "Honour 150 / 200");
    EXPECT_EQ(FleetWorld::label(*p, "txt_reward"), "Daily reward: 10 gems");
    // The rank's rights: 50 per mille of the stages' experience, 100 gold added to theirs.
    EXPECT_EQ(FleetWorld::label(*p, "txt_right_1"), "Campaign experience +5%");
    EXPECT_EQ(FleetWorld::label(*p, "txt_right_2"), "Campaign gold +100");
    w.tapRankArea();
    EXPECT_EQ(w.sentCount("DceMilitaryRankInfo"), 1) << "a second tap keeps the one screen";

    struct Case {
        const char* record;
        bool reward, upgrade;
    };
    for (const Case& c : {Case{"hasreward: false canupgrad: true", true, true}, Case{"hasreward: true canupgrad: false", false, false},
                          Case{"", true, false}}) {
        w.deliverText("DseMilitaryRankInfo", c.record);
        EXPECT_EQ(p->canReward, c.reward) << c.record;
        EXPECT_EQ(p->canUpgrade, c.upgrade) << c.record;
    }
    // Refused on the client: nothing goes out.
    w.deliverText("DseMilitaryRankInfo", "hasreward: true canupgrad: false");
    w.clearSent();
    press(p, "btn_reward");
    press(p, "btn_upgrade");
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.toasts(), (std::vector<std::string>{"No reward waits today", "Not enough honour for the promotion: 150 / 200"}));
}

// A promotion refused on the client says what stands in the way: the honour,
// then the gold the next rank needs; with both in hand, the server's record.
TEST(MilitaryRank, ARefusedPromotionSaysWhatItLacks) {
    const struct {
        long long honour;
        const char* gold;
        const char* toast;
    } cases[] = {
        {150, "5000", "Not enough honour for the promotion: 150 / 200"},
        {250, "1000", "Not enough gold for the promotion: 1000 / 2000"},
        {250, "5000", "The promotion is not possible yet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast);
        RankWorld w;
        w.setPlayer(40, c.gold);
        PlayerOptData::instance().setMilitaryranktype(12);
        PlayerOptData::instance().setMilitaryrankhon(c.honour);
        w.tapRankArea();
        auto p = MilitaryPanel::panel();
        ASSERT_NE(p, nullptr);
        w.deliverText("DseMilitaryRankInfo", "hasreward: true canupgrad: false");
        w.clearSent();
        press(p, "btn_upgrade");
        EXPECT_TRUE(w.sent().empty());
        EXPECT_EQ(w.toasts(), std::vector<std::string>{c.toast});
    }
}

// From the lowest rank up, the screen names the rank above and what it costs.
TEST(MilitaryRank, TheScreenNamesTheNextRankAndItsCostFromTheLowestRankUp) {
    const struct {
        int rank;
        const char *next, *honour, *gold;
    } cases[] = {
        {10, "Next: Lieutenant", "Honour 150 / 100", "Gold 5000 / 1000"},
        {12, "Next: Lieutenant Commander", "Honour 150 / 200", "Gold 5000 / 2000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        RankWorld w;
        PlayerOptData::instance().setMilitaryranktype(c.rank);
        w.tapRankArea();
        auto p = MilitaryPanel::panel();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(FleetWorld::label(*p, "txt_next"), c.next);
        EXPECT_EQ(FleetWorld::label(*p, "txt_honour"), c.honour);
        EXPECT_EQ(FleetWorld::label(*p, "txt_gold"), c.gold);
    }
}

TEST(MilitaryRank, RewardAndPromotionRepliesShowTheirTextsEndTheirWaitAndAskAgain) {
    RankWorld w;
    w.tapRankArea();
    auto p = MilitaryPanel::panel();
    ASSERT_NE(p, nullptr);
    w.deliverText("DseMilitaryRankInfo", "hasreward: false canupgrad: true");
    w.clearSent();

    press(p, "btn_reward");
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceMilitaryRankGetDailyReward"});
    EXPECT_EQ(w.loading().shown(), LoadingFrame::Kind::Framed);
    w.deliverText("DseMilitaryRankGetDailyReward", "issucess: true num: 10");
    EXPECT_EQ(w.loading().shown(), LoadingFrame::Kind::None);
    EXPECT_EQ(w.sentCount("DceMilitaryRankInfo"), 1);
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"Reward taken: 10 gems"});

    w.clearSent();
    press(p, "btn_upgrade");
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceMilitaryRankUpgrad"});
    EXPECT_EQ(w.loading().shown(), LoadingFrame::Kind::NoImage);
    w.deliverText("DseMilitaryRankUpgrad", "issucess: false cost_honour: 200");
    EXPECT_EQ(w.loading().shown(), LoadingFrame::Kind::None);
    w.deliverText("DseMilitaryRankUpgrad", "issucess: false cost_honour: 100");
    w.deliverText("DseMilitaryRankGetDailyReward", "");
    EXPECT_EQ(w.sentCount("DceMilitaryRankInfo"), 0) << "refusals ask for nothing";
    PlayerOptData::instance().setMilitaryranktype(13);
    w.deliverText("DseMilitaryRankUpgrad", "issucess: true");
    EXPECT_EQ(w.sentCount("DceMilitaryRankInfo"), 1);
    EXPECT_EQ(FleetWorld::label(*p, "txt_reward"), "Daily reward: 10 gems");
    EXPECT_EQ(w.toasts(), (std::vector<std::string>{"The promotion needs 200 honour",
                                                    "The promotion failed", "The reward could not be taken", "Promoted"}));
}

TEST(MilitaryRank, AWaitingRewardOfARankWithGemsLightsTheRedDot) {
    struct Case {
        int rank;
        const char* record;
        bool dot;
    };
    // Honour 50 meets no promotion: the dot is the waiting reward alone.
    for (const Case& c : {Case{12, "hasreward: false", true}, Case{12, "hasreward: true", false}, Case{10, "hasreward: false", false}}) {
        RankWorld w;
        PlayerOptData::instance().setMilitaryranktype(c.rank);
        PlayerOptData::instance().setMilitaryrankhon(50);
        w.deliverText("DseMilitaryRankInfo", c.record);
        EXPECT_EQ(CanUseSystem::instance().getMilitaryUseFlag(), c.dot) << c.rank << " " << c.record;
    }
}

}  // namespace
}  // namespace kh::test
