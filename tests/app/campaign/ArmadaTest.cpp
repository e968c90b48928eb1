// The armada challenge: a refused armada reply keeps the previous data and
// shows its text instead of opening the screen; the ranking request goes
// with the data request; the mode opens by server age and level.

#include "PveWorld.h"
#include "app/campaign/ChallengeShipSystem.h"
#include "app/campaign/screens/ChallengeShipPanel.h"

namespace kh::test {
namespace {

TEST(Armada, OnlyASuccessfulReplyOpensTheScreenAndARefusalShowsItsText) {
    PveWorld w;
    auto& armada = ChallengeShipSystem::instance();
    msg::DseArmadaData ok;
    ok.set_canchallengetimes(3);
    armada.setData(ok);
    EXPECT_TRUE(ChallengeShipPanel::isOpen());
    ChallengeShipPanel::close();
    w.frame();

    struct Case {
        int res;
        std::vector<std::string> toasts;
    };
    for (const auto& c : {Case{2, {"panel_challengeship_wind_2"}}, Case{4, {}}}) {
        const auto before = w.toasts().size();
        msg::DseArmadaData refused;
        refused.set_res(c.res);
        refused.set_canchallengetimes(0);
        armada.setData(refused);
        EXPECT_FALSE(ChallengeShipPanel::isOpen()) << c.res;
        EXPECT_EQ(armada.getData()->canchallengetimes(), 3) << c.res;
        EXPECT_EQ(std::vector<std::string>(w.toasts().begin() + static_cast<long>(before), w.toasts().end()), c.toasts);
    }
}

TEST(Armada, TheRankingGoesWithTheDataAndFillsTheScreensList) {
    PveWorld w;
    auto& armada = ChallengeShipSystem::instance();
    ChallengeShipSystem::instance().socketRankList();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceArmadaData", "DceRankList"}));
    EXPECT_EQ(w.last<msg::DceRankList>().type(), ChallengeShipSystem::kRankType);
    msg::DseRankList rank;
    rank.mutable_data()->add_list()->set_name("Greywake");
    armada.GetRankListData(rank);
    EXPECT_EQ(armada.pkgRankListdata->data().list_size(), 1);
}

TEST(Armada, TheModeOpensFromItsDelayDayAndLevel) {
    PveWorld w;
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
