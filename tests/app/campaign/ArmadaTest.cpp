// The armada challenge: every armada reply, a refused one too, is kept and
// opens the screen, which tells a refusal's text; the ranking request goes
// with the data request; the mode opens by server age and level.

#include "PveWorld.h"
#include "app/campaign/ChallengeShipSystem.h"
#include "app/campaign/screens/ChallengeShipPanel.h"

namespace kh::test {
namespace {

// Of the three result codes only 2 adds a toast, yet each reply has to open the screen and be
// kept.
TEST(Armada, EveryReplyOpensTheScreenWithItsDataAndARefusalShowsItsText) {
    PveWorld w;
    auto& armada = ChallengeShipSystem::instance();
    struct Case {
        int res;
        std::vector<std::string> toasts;
    };
    for (const auto& c : {Case{0, {}}, Case{2, {"panel_challengeship_wind_2"}}, Case{4, {}}}) {
        // Toasts pile up over the passes, so only those added after this count are compared.
        const auto before = w.toasts().size();
        msg::DseArmadaData reply;
        reply.set_res(c.res);
        // Gives 1, 3 and 5 for the three replies, so data left from an earlier pass can't satisfy
        // the check.
        reply.set_canchallengetimes(c.res + 1);
        armada.setData(reply);
        EXPECT_TRUE(ChallengeShipPanel::isOpen()) << c.res;
        EXPECT_EQ(armada.getData()->canchallengetimes(), c.res + 1) << c.res;
        EXPECT_EQ(std::vector<std::string>(w.toasts().begin() + static_cast<long>(before), w.toasts().end()), englishTexts(c.toasts));
        // Closed before the next pass, so that an open screen there is the work of that pass's own
        // reply.
        ChallengeShipPanel::close();
        w.frame();
    }
}

TEST(Armada, TheRankingGoesWithTheDataAndFillsTheScreensList) {
    PveWorld w;
    auto& armada = ChallengeShipSystem::instance();
    ChallengeShipSystem::instance().socketRankList();
    // One call sends both requests, the data first and the ranking second.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceArmadaData", "DceRankList"}));
    EXPECT_EQ(w.last<msg::DceRankList>().type(), ChallengeShipSystem::kRankType);
    msg::DseRankList rank;
    rank.mutable_data()->add_list()->set_name("Greywake");
    armada.GetRankListData(rank);
    EXPECT_EQ(armada.pkgRankListdata->data().list_size(), 1);
}

TEST(Armada, TheModeOpensFromItsDelayDayAndLevel) {
    PveWorld w;
    // Column 2 holds the level, 40, and column 3 the server age in days, 30. Both must be reached:
    // day 29 stays closed even at level 50, day 30 stays closed at level 39, and day 30 with level
    // 40 opens.
    w.table("bigSeven.txt", tableRow(14, {{1, "1"}, {2, "40"}, {3, "30"}}));
    struct Case {
        long long age;
        int level;
        bool open;
    };
    for (const auto& c : {Case{29, 50, false}, Case{30, 39, false}, Case{30, 40, true}}) {
        w.clockAt(kTuesdayMidnight, c.age);
        w.level(c.level);
        EXPECT_EQ(ChallengeShipSystem::isOpen(), c.open) << c.age << " " << c.level;
    }
}

}  // namespace
}  // namespace kh::test
