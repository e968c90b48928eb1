// The fleet race: the day's windows by the server clock, the replies of the
// day's info, a bet and a shot with the screens they refresh or open, the
// finishing order and the hub card's entry.

#include "BoardWorld.h"
#include "ServicesFake.h"
#include "app/campaign/RaceShipSystem.h"
#include "app/campaign/screens/PveScreenKit.h"
#include "app/campaign/screens/RaceShipScreens.h"
#include "login.pb.h"
#include "lottery.pb.h"

namespace kh::test {
namespace {

// Times here are seconds since midnight, so 21:30 is written 21 * kHour + 1800.
constexpr long long kHour = 3600;

class RaceShip : public ::testing::Test {
protected:
    // Noon and level 30 put a test inside the betting window and above the required level 25
    // unless it calls at() or level() itself.
    RaceShip() {
        // Bets from 10:00, the race from 20:00, its dash from 21:30, the end at 22:00; level 25; five shots a day.
        w.table("FleetsGuessBase.txt",
                tableRow(11, {{1, "1"}, {2, "1"}, {3, "25"}, {4, "|10|0"}, {5, "|20|0"}, {6, "|21|30"}, {7, "|22|0"}, {11, "5"}}));
        w.table("FleetsGuess.txt", tableRow(4, {{1, "1"}}) + tableRow(4, {{1, "2"}}) + tableRow(4, {{1, "3"}}));
        w.level(30);
        at(12 * kHour);
    }
    RaceShipSystem& race() { return RaceShipSystem::instance(); }
    // Takes an offset from midnight, not from the current clock, so repeated calls do not add up.
    void at(long long secondsOfDay) { w.clockAt(kTuesdayMidnight + secondsOfDay); }
    // Builds the reply to the day's info request (opcode 1). The defaults mean success with no bet
    // placed, because fleet id 0 stands for no bet.
    static msg::DseFleetGuess info(int ret = 0, int fleet = 0) {
        msg::DseFleetGuess m;
        m.set_opcode(1);
        m.set_ret(ret);
        m.set_fleetid(fleet);
        m.set_firetimes(2);
        m.set_lastfiretime(77);
        // The ids arrive as 3, 1, 2 and get the ranks 1, 2, 3. This order also differs from a sort
        // by id, so a test can see whether the message order was kept.
        for (int id : {3, 1, 2}) {
            auto* f = m.add_fleetsdata();
            f->set_fleetid(id);
            f->set_hp(1000 * id);
            f->set_rank(id == 3 ? 1 : id + 1);
        }
        m.set_prewguessid(2);
        // The last race's order 2, 3, 1 differs from today's ranking 3, 1, 2, which lets a test
        // tell which of the two filled raceRank.
        for (int id : {2, 3, 1}) m.add_prewfleetsrank(id);
        return m;
    }
    PveWorld w;
};

// Each window includes its first second and excludes its last: at 20:00:00 betting is already
// closed and the race is on. The dash is part of the race, so both flags hold from 21:30 to 22:00.
TEST_F(RaceShip, TheWindowsFollowTheServerDay) {
    struct Case {
        const char* what;
        long long at;
        bool guess, race, dash, over, onOver;
    };
    // isOnOverTime marks a single moment, 22:00:01. It is false one second earlier and one second
    // later, while isOverTime stays true, so code that reacts to it must look in that very second.
    const std::vector<Case> cases{
        {"before the bets", 9 * kHour + 3599, false, false, false, false, false},
        {"the bets open", 10 * kHour, true, false, false, false, false},
        {"the race starts: no more bets", 20 * kHour, false, true, false, false, false},
        {"the dash", 21 * kHour + 1800, false, true, true, false, false},
        {"the end", 22 * kHour, false, false, false, true, false},
        {"one second after the end", 22 * kHour + 1, false, false, false, true, true},
        {"two seconds after the end", 22 * kHour + 2, false, false, false, true, false},
    };
    for (const auto& c : cases) {
        at(c.at);
        EXPECT_EQ(RaceShipSystem::isGuessTime(), c.guess) << c.what;
        EXPECT_EQ(RaceShipSystem::isRaceTime(), c.race) << c.what;
        EXPECT_EQ(RaceShipSystem::isDashTime(), c.dash) << c.what;
        EXPECT_EQ(RaceShipSystem::isOverTime(), c.over) << c.what;
        EXPECT_EQ(RaceShipSystem::isOnOverTime(), c.onOver) << c.what;
    }
    // From 19:00 the bets close in 1 hour (20:00) and the race ends in 3 (22:00). Betting opens
    // next at 10:00 tomorrow: 5 hours to midnight plus 10 makes 15.
    at(19 * kHour);
    EXPECT_EQ(RaceShipSystem::countEndGuessTime(), kHour);
    EXPECT_EQ(RaceShipSystem::countEndRaceTime(), 3 * kHour);
    EXPECT_EQ(RaceShipSystem::countNextGuessTime(), 15 * kHour);
    at(23 * kHour);
    EXPECT_EQ(RaceShipSystem::countEndRaceTime(), -kHour);  // negative once passed
    const auto t = RaceShipSystem::s2hms(3 * kHour + 4 * 60 + 5);
    EXPECT_EQ(t.h + ":" + t.m + ":" + t.s, "03:04:05");
    // Negative input shows as zeros in all three parts, so a countdown that has run out, such as
    // the -kHour above, needs no check before it is formatted.
    const auto passed = RaceShipSystem::s2hms(-5);
    EXPECT_EQ(passed.h + passed.m + passed.s, "000000");
}

// next_day_flag tells the handler who asked. A successful reply with the flag set updates the data
// silently and clears the flag; with it unset the guess screen opens. A refusal opens nothing and
// leaves the flag as it was.
TEST_F(RaceShip, TheInfoReplyOpensTheGuessScreenUnlessItCameFromTheDayChange) {
    struct Case {
        const char* what;
        bool dayChange;
        int ret;
        bool opens;
        bool flagAfter;
        std::vector<std::string> toasts;
    };
    const std::vector<Case> cases{
        {"the player's own request", false, 0, true, false, {}},
        {"the day change's refresh", true, 0, false, false, {}},
        {"a refusal keeps the day-change mark", true, 1, false, true, {"panel_activity_recharge_gift_error_2"}},
        {"another refusal", false, 7, false, false, {"panel_activity_recharge_gift_error_2"}},
    };
    for (const auto& c : cases) {
        // All cases share one world, so the screen opened by an earlier case must be gone before
        // isOpen() can say anything about this one.
        RaceShipGuessPanel::close();
        w.frame();
        // Toasts pile up across the cases; the mark limits the comparison to those of this reply.
        const auto mark = w.toasts().size();
        race().next_day_flag = c.dayChange;
        // A value the reply never carries: success must replace 9 with the reply's 0, and a
        // refusal must leave the 9.
        race().myShipId = 9;
        w.deliver(info(c.ret, 0));
        EXPECT_EQ(RaceShipGuessPanel::isOpen(), c.opens) << c.what;
        EXPECT_EQ(race().next_day_flag, c.flagAfter) << c.what;
        EXPECT_EQ(toastsSince(w, mark), englishTexts(c.toasts)) << c.what;
        // A refusal keeps what was known.
        EXPECT_EQ(race().myShipId, c.ret == 0 ? 0 : 9) << c.what;
    }
}

// The red dots' mark of today's bet: every arrival sets it anew.
TEST_F(RaceShip, TheRedDotsTellWhetherTodaysBetIsPlaced) {
    msg::DseActiveTips tips;
    tips.set_fleetsguess(true);
    w.deliver(tips);
    EXPECT_TRUE(RaceShipSystem::isGuessed());
    // An unset protobuf bool reads as false, so the handler takes a missing field as "no bet"
    // rather than as "unchanged".
    w.deliver(msg::DseActiveTips{});
    EXPECT_FALSE(RaceShipSystem::isGuessed()) << "a push without the field clears the mark";
}

TEST_F(RaceShip, TheInfoReplyKeepsTheDaysRaceAndTheLastOne) {
    msg::DseActiveTips tips;  // the login's red dots said so
    tips.set_fleetsguess(true);
    w.deliver(tips);
    ASSERT_TRUE(RaceShipSystem::isGuessed());
    w.deliver(info(0, 0));
    EXPECT_FALSE(RaceShipSystem::isGuessed()) << "no bet in the reply overrides the tips";
    EXPECT_EQ(race().fireCount, 2);
    // The table allows five shots and the reply reports two fired, which leaves three.
    EXPECT_EQ(race().fireTimesLeft(), 3);
    EXPECT_EQ(race().lastFireTime, 77);
    EXPECT_EQ(race().guessId, 2);
    // Straight after the reply raceRank holds the last race's order. makeRankByStatus() below
    // replaces it with today's, sorted by the rank in shipStatus.
    EXPECT_EQ(race().raceRank, (std::vector<int>{2, 3, 1}));
    ASSERT_EQ(race().shipStatus.size(), 3u);
    EXPECT_EQ(race().shipStatus[0], (RaceShipSystem::Fleet{3, 3000, 1}));
    race().makeRankByStatus();
    EXPECT_EQ(race().raceRank, (std::vector<int>{3, 1, 2}));
    // Any fleet id other than 0 counts as a placed bet; here it is fleet 2.
    w.deliver(info(0, 2));
    EXPECT_TRUE(RaceShipSystem::isGuessed());
    // While the guess screen is open a day-change refresh redraws it in place.
    ASSERT_TRUE(RaceShipGuessPanel::isOpen());
    EXPECT_TRUE(race().OpenGuessPanel);
    RaceShipGuessPanel::close();
    EXPECT_FALSE(race().OpenGuessPanel);
}

TEST_F(RaceShip, FiveOrMoreFleetsRankTheFirstFive) {
    // Fleet 1 gets rank 7 and fleet 7 gets rank 1, so sorting by rank reverses the ids. Fleets 2
    // and 1, ranked sixth and seventh, are cut off.
    for (int id = 1; id <= 7; ++id) race().shipStatus.push_back({id, 0, 8 - id});
    race().makeRankByStatus();
    EXPECT_EQ(race().raceRank, (std::vector<int>{7, 6, 5, 4, 3}));
}

TEST_F(RaceShip, BetsAndShotsShowTheirOutcome) {
    struct Case {
        const char* what;
        int opcode, ret;
        std::vector<std::string> toasts;
        bool alarm;
    };
    // One message type answers both actions, and the opcode tells a bet (2) from a shot (3).
    // Result 1 has its own text for both, while the other refusals tried, 4 and 2, share one. An
    // accepted shot shows no toast.
    const std::vector<Case> cases{
        {"a bet", 2, 0, {"panel_raceship_tip_1"}, true},
        {"a bet outside the event", 2, 1, {"panel_activity_recharge_gift_error_2"}, false},
        {"a refused bet", 2, 4, {"panel_ShipsDetailpanelB_lock_fail"}, false},
        {"a shot", 3, 0, {}, false},
        {"a shot outside the event", 3, 1, {"panel_activity_recharge_gift_error_2"}, false},
        {"a refused shot", 3, 2, {"panel_ShipsDetailpanelB_lock_fail"}, false},
    };
    for (const auto& c : cases) {
        const auto mark = w.toasts().size();
        w.clearSent();
        // The fake's call list also accumulates, so it is emptied for the count below to cover
        // this reply alone.
        ServicesFake::instance().calls.clear();
        msg::DseFleetGuess m;
        m.set_opcode(c.opcode);
        m.set_ret(c.ret);
        m.set_fleetid(3);
        w.deliver(m);
        EXPECT_EQ(toastsSince(w, mark), englishTexts(c.toasts)) << c.what;
        EXPECT_EQ(ServicesFake::instance().count("RaceShipGuessPlaced"), c.alarm ? 1 : 0) << c.what;
    }
    EXPECT_EQ(race().myShipId, 3);
}

TEST_F(RaceShip, AShotLandsOnTheRaceScreenOnce) {
    at(20 * kHour + 60);
    w.deliver(info());
    // The info reply has opened the guess screen, since no day change was marked; it is closed so
    // that only the race screen is up.
    RaceShipGuessPanel::close();
    ASSERT_TRUE(RacingShipPanel::open());
    EXPECT_TRUE(race().OpenRacePanel);
    w.clearSent();
    // fleet_1 is a position on the screen, not a fleet id. It holds fleet 3, which is first in the
    // reply, hence the 3 expected in lastFireId.
    press(RacingShipPanel::panel()->layout->findPath("fleet_1/btn_fire/btn_red"));
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceFleetGuess"}));
    EXPECT_EQ(w.last<msg::DceFleetGuess>().opcode(), 3);
    EXPECT_EQ(race().lastFireId, 3);
    // The reply leaves the fleet id unset. The screen learns which fleet was hit from lastFireId,
    // which is remembered at the press and reset to 0 once the reply is handled.
    msg::DseFleetGuess shot;
    shot.set_opcode(3);
    shot.set_ret(0);
    shot.set_firetimes(3);
    w.deliver(shot);
    EXPECT_EQ(race().lastFireId, 0);
    EXPECT_EQ(race().fireTimesLeft(), 2);
    EXPECT_EQ(RacingShipPanel::panel()->lastShotFleet, 3);
    // A second reply without a pending shot plays nothing.
    RacingShipPanel::panel()->lastShotFleet = 0;
    w.deliver(shot);
    EXPECT_EQ(RacingShipPanel::panel()->lastShotFleet, 0);
}

TEST_F(RaceShip, TheGuessScreenTakesOneBetInTheGuessWindow) {
    w.deliver(info());
    auto screen = RaceShipGuessPanel::panel();
    ASSERT_TRUE(screen);
    // A plain pointer that owns nothing; it stays usable because screen holds the panel for the
    // rest of the test.
    auto* root = screen->layout.get();
    // The server's order: fleet 3 first.
    EXPECT_TRUE(pvescreen::shown(root, "fleet_1/btn_bet"));
    EXPECT_FALSE(pvescreen::shown(root, "fleet_1/flag"));
    w.clearSent();
    press(root->findPath("fleet_1/btn_bet/btn_red"));
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceFleetGuess"}));
    EXPECT_EQ(w.last<msg::DceFleetGuess>().opcode(), 2);
    EXPECT_EQ(w.last<msg::DceFleetGuess>().fleetid(), 3);
    msg::DseFleetGuess bet;
    bet.set_opcode(2);
    bet.set_ret(0);
    bet.set_fleetid(3);
    w.deliver(bet);
    // The bet is marked and the buttons go.
    EXPECT_TRUE(pvescreen::shown(root, "fleet_1/flag"));
    EXPECT_FALSE(pvescreen::shown(root, "fleet_1/btn_bet"));
    // One bet removes the buttons of the other fleets too, not just that of the chosen one.
    EXPECT_FALSE(pvescreen::shown(root, "fleet_2/btn_bet"));
    // During the race nobody bets: the screen leads to the race instead.
    race().myShipId = 0;
    RaceShipSystem::setGuessed(false);
    at(20 * kHour + 5);
    RaceShipGuessPanel::refreshButtons();
    EXPECT_FALSE(pvescreen::shown(root, "fleet_2/btn_bet"));
    EXPECT_TRUE(pvescreen::shown(root, "btn_race"));
    press(root->findPath("btn_race/btn_red"));
    EXPECT_FALSE(RaceShipGuessPanel::isOpen());
    EXPECT_TRUE(RacingShipPanel::isOpen());
}

TEST_F(RaceShip, TheHubCardChecksTheLevelAndAsksForTheDay) {
    // With the texts loaded the toast can be compared as the sentence a player reads, including
    // the level 25 taken from the table.
    loadShippedTexts({"ui_main_function_scientific"});
    w.level(24);
    const auto mark = toastMark();
    RaceShipSystem::instance().enter();
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(toastsSince(mark), std::vector<std::string>{"Opens at level 25"});
    // Level 25 itself is enough: the limit is inclusive.
    w.level(25);
    RaceShipSystem::instance().enter();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceFleetGuess"}));
    EXPECT_EQ(w.last<msg::DceFleetGuess>().opcode(), 1);
    EXPECT_TRUE(RaceShipSystem::isEnabled());
    // The day change asks again and marks the request.
    RaceShipSystem::instance().requestNextDay();
    EXPECT_TRUE(race().next_day_flag);
    // The sent list was not cleared in between, so the 2 is the card's request plus that of the
    // day change.
    EXPECT_EQ(w.sentCount("DceFleetGuess"), 2);
}

}  // namespace
}  // namespace kh::test
