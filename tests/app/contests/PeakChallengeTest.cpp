// The peak challenge: its weekly window and gates read on the server's wall
// clock (under zones east and west of UTC), the state record that operation
// replies replace, the refusals' toasts, the records and the team battle's
// duel chain handed to the battle replay; the record detail whose record a
// replay takes, the matching notice and the exchange's entry.

#include <ctime>

#include "BattleFake.h"
#include "ChampionshipTestWorld.h"
#include "ScopedTimeZone.h"
#include "TickRowRun.h"
#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/base/ScreenRows.h"
#include "app/contests/screens/ContestExchangeScreens.h"
#include "app/contests/screens/DianFengScreens.h"
#include "app/contests/screens/DianFengTeamScreens.h"
#include "app/ports/battle/FightEnd.h"
#include "app/ports/battle/FightKind.h"
#include "app/ports/Contests.h"
#include "app/shell/core/Alerts.h"
#include "app/kit/AlertFrame.h"
#include "social.pb.h"

namespace kh::test {
namespace {

using P = DianFengTiaoZhanSystem;

// Weekdays count from 0 for Sunday, so {5, 6, 0} is Friday to Sunday in the order they are played,
// not in rising order. With the hours, the window runs from Friday 20:00 to Sunday 22:00.
dftz::Schedule peakSchedule() {
    dftz::Schedule s;
    s.reqLevel = 45;
    s.beginDay = 7;
    s.openDay = {5, 6, 0};
    s.startHour = 20;
    s.endHour = 22;
    return s;
}

// Three questions are asked of the same moment. The window is one stretch, so Saturday 03:30 is
// inside it. The fight check looks at the hour alone, so Wednesday 21:30 passes although the
// window is shut. Worship is refused only on Friday before the start and on Sunday from the end
// hour on; the days between two contests allow it.
TEST(PeakChallenge, TheWeeklyWindowWorshipAndFightHours) {
    struct Case {
        int weekday, hour;
        bool first, mobai, fight;
    } cases[] = {
        {5, 19, false, false, false}, {5, 20, true, true, true},  {6, 3, true, true, false},  {6, 21, true, true, true},
        {0, 21, true, true, true},    {0, 22, false, false, false}, {3, 21, false, true, true}, {1, 10, false, true, false},
    };
    const auto s = peakSchedule();
    for (const auto& c : cases) {
        // The minute is 30 in each case, so hour 22 means 22:30 and shows the end hour itself
        // already lies outside.
        const dftz::WallClock w{c.weekday, c.hour, 30, 0};
        EXPECT_EQ(dftz::firstBattle(s, w, false), c.first) << c.weekday << " " << c.hour;
        // With the results out the window counts as open at any of these moments, even those
        // refused a line earlier.
        EXPECT_TRUE(dftz::firstBattle(s, w, true)) << "results out";
        EXPECT_EQ(dftz::moBaiCheck(s, w), c.mobai) << c.weekday << " " << c.hour;
        EXPECT_EQ(dftz::timeCanFight(s, w), c.fight) << c.weekday << " " << c.hour;
    }
    // One open weekday other than Friday and Sunday is open at any hour.
    auto one = s;
    one.openDay = {3};
    EXPECT_TRUE(dftz::firstBattle(one, {3, 2, 0, 0}, false));
}

// The same wall time is built in each zone, which gives a different instant each time, and must
// read back as Friday 20:00. The names are in POSIX form, where the sign is reversed: JST-9 lies
// nine hours east of UTC and EST5 five hours west.
TEST(PeakChallenge, TheWallClockAndTheServerAgeUnderSeveralZones) {
    for (const char* zone : {"UTC0", "JST-9", "EST5"}) {
        ScopedTimeZone tz(zone);
        std::tm tm{};
        // The tm fields count years from 1900 and months from 0, so month 2 is March.
        tm.tm_year = 2027 - 1900;
        tm.tm_mon = 2;
        tm.tm_mday = 12;  // a Friday
        tm.tm_hour = 20;
        tm.tm_min = 0;
        // With -1, mktime works out for itself whether daylight saving applies.
        tm.tm_isdst = -1;
        const long long t = std::mktime(&tm);
        const auto w = dftz::wallClock(t);
        EXPECT_EQ(w.weekday, 5) << zone;
        EXPECT_EQ(w.hour, 20) << zone;
        EXPECT_TRUE(dftz::firstBattle(peakSchedule(), w, false)) << zone;
        // Whole 24-hour periods from the opening instant, not calendar days.
        EXPECT_EQ(dftz::serverDays(t, t - 6 * 86400 - 23 * 3600), 6) << zone;
        // Exactly seven periods count as 7. The line above is one hour short: it starts on the
        // Friday before at 21:00, seven calendar days back, and still gives 6.
        EXPECT_EQ(dftz::serverDays(t, t - 7 * 86400), 7) << zone;
    }
}

// The rows pin the outcome to the ends of the two teams. For the left side a won duel decides for
// it only against defender 9, the last of ten, and a lost one against it only with attacker 4, the
// last of the first five. The rows for the right side expect the opposite answer to the same
// duels.
TEST(PeakChallenge, TheOutcomeOfARecordedTeamBattle) {
    struct Case {
        bool left;
        int attacker, defender;
        bool win, want;
    } cases[] = {
        {true, 0, 9, true, true},   {true, 0, 8, true, false},  {true, 3, 2, false, true}, {true, 4, 2, false, false},
        {false, 0, 8, true, true},  {false, 0, 9, true, false}, {false, 4, 0, false, true}, {false, 3, 0, false, false},
    };
    for (const auto& c : cases) {
        msg::TeamBattleRecord r;
        r.set_teamid(501);
        // Members 0 to 4 are the left side and 5 to 9 the right. The comparison gives the record's
        // own team, 501, to whichever half the case names and 777 to the other.
        for (int i = 0; i < 10; ++i) r.add_memlist()->set_teamid((i < 5) == c.left ? 501 : 777);
        auto* u = r.add_units();
        u->set_attcker(c.attacker);
        u->set_defender(c.defender);
        u->set_iswin(c.win);
        EXPECT_EQ(dftz::recordWon(r), c.want) << c.left << " " << c.attacker << " " << c.defender << " " << c.win;
    }
}

// A Friday at 20:30 in UTC, the server open for a year, the player at level 60.
struct PeakWorld : ChampionshipTestWorld {
    // Members are initialised before the constructor's body runs, so the zone is already UTC when
    // the clock is set there.
    ScopedTimeZone tz{"UTC0"};
    PeakWorld() {
        // Inside the fight hours, on a server long past its first week. A test that needs another
        // moment calls clockAt again after building the world.
        clockAt(1804883400, 365);  // Friday 2027-03-12 20:30
        level(60);
    }
    P& peak() { return P::instance(); }
};

// Success replaces the record, a refusal keeps it, and the invitation (operation 6) keeps it even
// on success. An operation the client does not know replaces it for any result and without a
// toast. The leader "x" marks replies whose state should be ignored, except in the last case,
// where it has to arrive.
TEST(PeakChallenge, OperationRepliesReplaceTheStateOnSuccessAndAnUnknownOneAlways) {
    struct Case {
        std::string reply;
        std::string wantLeader;  // the record's leader afterwards
        std::string toastKey;    // "" none
    } cases[] = {
        {"opetype: 1 result: 0 leader: \"30001\" teamid: 9", "30001", ""},
        {"opetype: 1 result: 2 leader: \"x\"", "40001", "panel_dftz_wind_wd_2"},
        {"opetype: 2 result: 5 leader: \"x\"", "40001", "panel_dftz_wind_wd_22"},
        {"opetype: 6 result: 0 leader: \"x\"", "40001", "panel_dftz_pipei_comment_13"},
        {"opetype: 9 result: 7 leader: \"x\"", "40001", "panel_dftz_windwd_1"},
        // an operation this client does not know: its state replaces the record whatever its result, silently
        {"opetype: 13 result: 0 leader: \"30001\"", "30001", ""},
        {"opetype: 13 result: 3 leader: \"x\"", "x", ""},
    };
    for (const auto& c : cases) {
        PeakWorld w;
        // Each case starts from a stored record led by 40001, so finding that leader afterwards
        // proves the reply was not taken over.
        w.deliver<msg::DseTeamOperation>("opetype: 7 result: 0 leader: \"40001\" memlist { uid: \"40001\" } battle_score: 5");
        const auto before = w.toasts().size();
        w.deliver<msg::DseTeamOperation>(c.reply);
        ASSERT_TRUE(w.peak().DianFengTiaoZhanSystem_pkgData.has());
        EXPECT_EQ(w.peak().DianFengTiaoZhanSystem_pkgData->leader(), c.wantLeader) << c.reply;
        if (c.toastKey.empty()) EXPECT_EQ(w.toasts().size(), before) << c.reply;
        else {
            ASSERT_EQ(w.toasts().size(), before + 1) << c.reply;
            // Only the beginning is compared, because a toast may have the result code filled in,
            // like the "Failed (7)" of the purchase test, and then differs from its raw text
            // further on.
            EXPECT_EQ(w.toasts().back().substr(0, 6), w.text(c.toastKey).substr(0, 6)) << c.reply;
        }
        EXPECT_FALSE(w.framed());
    }
}

// A record that merely pointed at the registry's message would change with the next arrival. After
// a refused reply with another leader, the two members and the old leader must still be there.
TEST(PeakChallenge, TheStateRecordIsACopyOfTheReply) {
    PeakWorld w;
    w.deliver<msg::DseTeamOperation>("opetype: 7 result: 0 leader: \"40001\" memlist { uid: \"40001\" } memlist { uid: \"30001\" }");
    // The next arrival of the same message overwrites the registry's shared object.
    w.deliver<msg::DseTeamOperation>("opetype: 2 result: 3 leader: \"77\"");
    EXPECT_EQ(w.peak().DianFengTiaoZhanSystem_pkgData->memlist_size(), 2);
    EXPECT_EQ(w.peak().DianFengTiaoZhanSystem_pkgData->leader(), "40001");
    // The panel type follows the state: 1 without a team, 2 with members, 3 once ranking data is
    // in, and 0 for a player signed up alone. The tests below meet the other three.
    EXPECT_EQ(w.peak().GetPanelType(), 2);
}

TEST(PeakChallenge, OpeningInsideAndOutsideTheWindow) {
    {
        PeakWorld w;
        // Opening is a round trip: this only sends operation 7 and puts up the loading frame, and
        // the reply decides whether the screen appears.
        w.peak().SocketOpen();
        EXPECT_TRUE(w.framed());
        EXPECT_EQ(w.last<msg::DceTeamOperation>().opetype(), 7);
        w.deliver<msg::DseTeamOperation>("opetype: 7 result: 0 leader: \"0\"");
        EXPECT_FALSE(w.framed());
        EXPECT_TRUE(DianFengTiaozhanPanel::isOpen());
        EXPECT_EQ(w.peak().GetPanelType(), 1);
    }
    {
        PeakWorld w;
        // Three days before the Friday, at the same 20:30, so the weekday is what shuts the window
        // and not the hour.
        w.clockAt(1804883400 - 86400 * 3, 365);  // the Tuesday before
        w.peak().SocketOpen();
        w.deliver<msg::DseTeamOperation>("opetype: 7 result: 0 leader: \"0\"");
        EXPECT_FALSE(DianFengTiaozhanPanel::isOpen());
        EXPECT_FALSE(w.peak().isopen);
        EXPECT_EQ(w.toasts().back(), w.text("panel_dftz_error_2"));
        // The results are out: the main screen opens on the results page.
        w.peak().SocketOpen();
        // The clock has not moved since the refusal above; the ranking data in the reply is the
        // only difference, and it is enough to open the screen.
        w.deliver<msg::DseTeamOperation>("opetype: 7 result: 0 leader: \"0\" rankdata { uid: \"1\" } rankdata { uid: \"2\" }");
        EXPECT_TRUE(DianFengTiaozhanPanel::isOpen());
        EXPECT_EQ(w.peak().GetPanelType(), 3);
    }
    {
        // A refused login fetch shows nothing.
        PeakWorld w;
        // The flag makes the fetch at login silent and is taken back by its reply even when that
        // is a refusal, so a later refusal can be shown again.
        w.peak().LoginDataSocket();
        EXPECT_TRUE(w.peak().IsLoginSocket);
        const auto before = w.toasts().size();
        w.deliver<msg::DseTeamOperation>("opetype: 7 result: 4");
        EXPECT_EQ(w.toasts().size(), before);
        EXPECT_FALSE(w.peak().IsLoginSocket);
    }
}

TEST(PeakChallenge, ARefusedRecordListKeepsTheRecordsShown) {
    PeakWorld w;
    w.deliver<msg::DseTeamBattleRecord>("type: 0 res: 0 records { teamid: 5 rds_battle_id: \"a\" } records { teamid: 5 rds_battle_id: \"b\" }");
    EXPECT_TRUE(DianFengTiaozhanBattleInfoPanel::isOpen());
    // Closed by hand, so that a refusal which wrongly brought the list up again would be noticed
    // further down.
    DianFengTiaozhanBattleInfoPanel::close();
    const auto before = w.toasts().size();
    // A refusal carries no records. Taking it over would empty the list, so both stores must still
    // hold two and only a toast is added.
    w.deliver<msg::DseTeamBattleRecord>("type: 0 res: 3");
    EXPECT_EQ(w.peak().BattleDataForRecord.size(), 2u);
    EXPECT_TRUE(w.peak().BattleInfoData.has());
    EXPECT_EQ(w.peak().BattleInfoData->records_size(), 2);
    EXPECT_FALSE(DianFengTiaozhanBattleInfoPanel::isOpen());
    EXPECT_EQ(w.toasts().size(), before + 1);
    // A refused replay of one record.
    w.deliver<msg::DseTeamBattleRecord>("type: 1 res: 2");
    EXPECT_EQ(w.toasts().back(), w.text("panel_dftz_wind_wd_23"));
}

// A battle arrives in parts: state 1 brings the winner and the players, state 2 a batch of duels,
// state 3 the last batch. Only then is it shown, straight on its result without playing the duels,
// and the record list is fetched again in the background.
TEST(PeakChallenge, ABattleJustFoughtShowsItsResultAndRefreshesTheRecordsSilently) {
    PeakWorld w;
    w.peak().SocketOpen();
    w.deliver<msg::DseTeamOperation>("opetype: 7 result: 0 leader: \"30001\" memlist { uid: \"30001\" }");
    ASSERT_TRUE(DianFengTiaozhanPanel::isOpen());
    w.clearSent();
    w.deliver<msg::DseTeamBattleData>(
        "state: 1 winteam: 501 tacticlist { uid: \"30001\" teamid: 501 } tacticlist { uid: \"9\" teamid: 7 }");
    w.deliver<msg::DseTeamBattleData>("state: 2 battles { iswin: true } battles { iswin: false }");
    EXPECT_EQ(w.peak().DianFengTiaoZhanBattleData.size(), 2u);
    w.deliver<msg::DseTeamBattleData>("state: 3 battles { iswin: true }");
    // The player, 30001, stands in team 501 in the first part, which is also the winning team
    // named there.
    EXPECT_TRUE(w.peak().GetWin());
    EXPECT_FALSE(w.peak().havOtherBattle());
    EXPECT_TRUE((BattleFake::instance().fights(ports::FightKind::PeakDuelResult) > 0));
    EXPECT_TRUE(!BattleFake::instance().places.of<ports::FightEnd>().empty());
    EXPECT_FALSE((BattleFake::instance().fights(ports::FightKind::PeakDuel) > 0));
    EXPECT_EQ(w.sentCount("DceTeamBattleRecord"), 1);
    // Marks the running request as one for data only. Its reply fills the records without opening
    // their screen and then clears the mark, so a list the player asks for afterwards opens as
    // usual.
    EXPECT_TRUE(w.peak().JustForData);
    w.deliver<msg::DseTeamBattleRecord>("type: 0 res: 0 records { teamid: 501 }");
    EXPECT_FALSE(DianFengTiaozhanBattleInfoPanel::isOpen());
    EXPECT_FALSE(w.peak().JustForData);
    // Replayed from the list, the duels play one by one.
    w.peak().clearAll();
    BattleFake::instance().places.clear();
    // No new battle data has come in, so this plays from the three duels already kept. The first
    // one is set up and the others wait, which is why havOtherBattle is now true, unlike after the
    // live battle.
    w.peak().startBattle();
    EXPECT_TRUE((BattleFake::instance().fights(ports::FightKind::PeakDuel) > 0));
    EXPECT_TRUE((BattleFake::instance().rounds() > 0));
    EXPECT_EQ(w.peak().DianFengTiaoZhanBattleType, 2);
    EXPECT_TRUE(w.peak().havOtherBattle());
}

// The lock reply carries a result but no lock state, so each success flips the local flag. A reply
// counted twice would leave it wrong.
TEST(PeakChallenge, TheLockFlipsAndTheReadyReminderComesEveryThirtySeconds) {
    PeakWorld w;
    // The leader is ready and the player, 30001, is not, which is the situation the reminder is
    // for.
    w.deliver<msg::DseTeamOperation>(
        "opetype: 7 result: 0 leader: \"40001\" memlist { uid: \"40001\" isready: true } memlist { uid: \"30001\" isready: false }");
    w.deliver<msg::DseTeamLock>("result: 0");
    EXPECT_TRUE(w.peak().islock);
    EXPECT_EQ(w.toasts().back(), w.text("panel_dftz_lock_wind_2"));
    w.deliver<msg::DseTeamLock>("result: 0");
    EXPECT_FALSE(w.peak().islock);
    const auto before = w.toasts().size();
    // Thirty ticks stay silent and the one after them toasts, so the reminder comes on the 31st.
    for (int i = 0; i < 30; ++i) w.peak().tick();
    EXPECT_EQ(w.toasts().size(), before);
    w.peak().tick();
    ASSERT_EQ(w.toasts().size(), before + 1);
    EXPECT_EQ(w.toasts().back(), w.text("panel_DianFengTiaozhan_wind_1"));
}

// The main tick's row counts the peak challenge's countdown down to zero.
TEST(PeakChallenge, TheMainTickCountsTheCountdownDownToZero) {
    PeakWorld w;
    // Four runs from 3, one more than it takes to reach the end, so the last one shows the
    // countdown resting at 0 instead of going to -1.
    w.peak().countdown = 3;
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(runTickRow("DianFengTiaoZhanSystem.countdown"));
        seen.push_back(w.peak().countdown);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 0, 0}));
}

TEST(PeakChallenge, WorshipPurchasesAndTips) {
    PeakWorld w;
    // All three marks are raised together, so the worship below can be seen to lower its own and
    // leave the reward mark up.
    w.deliver<msg::DseTeamBattleTips>("teamtips: true worshiptips: true rewardtips: true");
    w.deliver<msg::DseTeamRankWorship>("result: 0");
    EXPECT_TRUE(w.peak().isworship);
    EXPECT_FALSE(w.peak().worshiptips);
    EXPECT_TRUE(w.peak().rewardtips);
    w.deliver<msg::DseTeamBuyRewardCount>("result: 0 rewardcount: 7 buycount: 2");
    EXPECT_EQ(w.peak().reward_times, 7);
    EXPECT_EQ(w.peak().BuyCount, 2);
    // The refusal carries counts too, and they must be ignored: 7 stays although the reply says 9.
    w.deliver<msg::DseTeamBuyRewardCount>("result: 2 rewardcount: 9 buycount: 9");
    EXPECT_EQ(w.peak().reward_times, 7);
    EXPECT_EQ(w.toasts().back(), w.text("panel_dftz_wind_wd_14"));
}


// ---- the record detail and the matching notice ----

// The main screen open on a team the player leads.
void peakOpenInTeam(PeakWorld& w) {
    // ASSERT_TRUE needs a function returning void and leaves only this helper, so after a failure
    // here the calling test still runs on.
    w.peak().SocketOpen();
    w.deliver<msg::DseTeamOperation>("opetype: 7 result: 0 leader: \"30001\" memlist { uid: \"30001\" isready: true }");
    ASSERT_TRUE(DianFengTiaozhanPanel::isOpen());
}

// The dialog redraws from the stored counts, never from the reply itself, which is why a refusal
// that carries other counts must leave its texts alone.
TEST(PeakChallenge, TheMainScreensBuyButtonOpensThePurchaseWhichShowsTheNextPriceAndRedrawsOnItsReply) {
    PeakWorld w;
    peakOpenInTeam(w);
    w.clearSent();
    ASSERT_TRUE(w.tap(DianFengTiaozhanPanel::panel()->layout->findPath("btn_buy").get()));
    auto buy = DianFengTiaozhanBuyCountPanel::panel();
    ASSERT_TRUE(buy) << "the button opens the purchase";
    EXPECT_TRUE(w.sent().empty()) << "nothing is bought before its button";
    // A line the dialog writes into one of its text places.
    auto text = [&buy](const char* place, const char* line) {
        auto node = buy->layout->findPath(place);
        auto* l = node ? dynamic_cast<engine::Label*>(node->getChildByName(line)) : nullptr;
        // A missing label gives a text of its own, so it cannot pass for a line that exists but is
        // blank.
        return l ? l->getString() : std::string("<none>");
    };
    EXPECT_EQ(ChampionshipTestWorld::labelOf(*buy, "txt_title"), "Reward times");
    EXPECT_EQ(text("txt_times", "bought"), "Bought so far: 0");
    EXPECT_EQ(text("txt_introduce", "price"), "The next one costs 50 gems.");
    EXPECT_EQ(text("txt_introduce", "vip"), "");

    w.frame();
    ASSERT_TRUE(w.tap(buy->layout->findPath("btn_buy/btn_red").get()));
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceTeamBuyRewardCount"});
    EXPECT_TRUE(w.framed());
    struct Case {
        const char* reply;
        const char* toast;
        const char* bought;
        const char* price;
        const char* vip;
        bool canBuy;
    } cases[] = {
        {"result: 0 rewardcount: 5 buycount: 2", "Reward times bought.", "Bought so far: 2", "The next one costs 200 gems.", "VIP 3 is needed.", true},
        // A refusal keeps the counts and what the dialog shows.
        {"result: 2 rewardcount: 9 buycount: 4", "You do not have enough gems.", "Bought so far: 2", "The next one costs 200 gems.", "VIP 3 is needed.", true},
        {"result: 7", "Failed (7)", "Bought so far: 2", "The next one costs 200 gems.", "VIP 3 is needed.", true},
        {"result: 0 rewardcount: 8 buycount: 5", "Reward times bought.", "Bought so far: 5", "No more reward times can be bought.", "", false},
    };
    // The cases run in order on one open dialog and build on each other. Both refusals still read
    // 2 because the first reply set it, and the last raises it to 5, where the price gives way to
    // the closing text and the button goes.
    for (const auto& c : cases) {
        w.deliver<msg::DseTeamBuyRewardCount>(c.reply);
        ASSERT_TRUE(DianFengTiaozhanBuyCountPanel::isOpen()) << c.reply;
        EXPECT_EQ(w.toasts().back(), c.toast) << c.reply;
        EXPECT_EQ(text("txt_times", "bought"), c.bought) << c.reply;
        EXPECT_EQ(text("txt_introduce", "price"), c.price) << c.reply;
        EXPECT_EQ(text("txt_introduce", "vip"), c.vip) << c.reply;
        EXPECT_EQ(buy->layout->findPath("btn_buy")->isVisible(), c.canBuy) << c.reply;
        EXPECT_FALSE(w.framed()) << c.reply;
    }
    // The count of the last success; the 9 in the refused reply never reached it.
    EXPECT_EQ(w.peak().reward_times, 8);

    // The friends to invite come in its place.
    w.peak().GetFriendList();
    EXPECT_TRUE(ports::Contests::get().peakFriendPickerWaits());
    // An empty list is enough: the picker opens for the reply it waited for, not because there are
    // friends in it.
    w.deliver(w.parse<msg::DseFriendList>(""));
    EXPECT_FALSE(DianFengTiaozhanBuyCountPanel::isOpen());
    EXPECT_TRUE(DianFengTiaozhanZuDuiFriendPanel::isOpen());
}

// The buttons of the worship screen stand for its two costs, gold and gems, and the request's type
// is the button's number. The name and score shown are those of the first entry of the ranking.
TEST(PeakChallenge, TheRankingOpensTheWorshipOfItsFirstWhoseReplyRedrawsIt) {
    PeakWorld w;
    peakOpenInTeam(w);
    w.deliver<msg::DseTeamBattleRank>("myrank: 4 rankdata { uid: \"41\" name: \"Cap One\" score: 900 } rankdata { uid: \"42\" name: \"Cap Two\" score: 800 }");
    auto rank = DianFengTiaozhanRankPanel::panel();
    ASSERT_TRUE(rank);
    ASSERT_TRUE(w.tap(rank->layout->findPath("btn_mobai_1").get()));
    auto mobai = DianFengTiaozhanMoBaiPanel::panel();
    ASSERT_TRUE(mobai);
    auto text = [&mobai](const char* path) { return ChampionshipTestWorld::labelOf(*mobai, path); };
    EXPECT_EQ(text("txt_champion"), "Cap One, first with 900 points");
    EXPECT_EQ(text("txt_cost_1"), "100000 gold");
    EXPECT_EQ(text("txt_cost_2"), "200 gems");
    EXPECT_EQ(text("txt_done"), "");
    w.frame();
    w.clearSent();
    ASSERT_TRUE(w.tap(mobai->layout->findPath("btn_mobai_2").get()));
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceTeamRankWorship"});
    EXPECT_EQ(w.last<msg::DceTeamRankWorship>().type(), 2);
    EXPECT_TRUE(w.framed());

    struct Case {
        const char* reply;
        const char* toast;
        bool worshipped;
    } cases[] = {{"result: 3", "You do not have enough gems.", false},
                 {"result: 9", "Failed (9)", false},
                 {"result: 0", "You worshipped the champions.", true}};
    // The refusals come before the success on purpose, as worshipping hides both buttons and sets
    // a mark that the refused cases expect to be unset.
    for (const auto& c : cases) {
        w.deliver<msg::DseTeamRankWorship>(c.reply);
        EXPECT_EQ(w.toasts().back(), c.toast) << c.reply;
        EXPECT_EQ(w.peak().isworship, c.worshipped) << c.reply;
        EXPECT_EQ(text("txt_done"), c.worshipped ? "You have worshipped today." : "") << c.reply;
        EXPECT_EQ(mobai->layout->findPath("btn_mobai_1")->isVisible(), !c.worshipped) << c.reply;
        EXPECT_EQ(mobai->layout->findPath("btn_mobai_2")->isVisible(), !c.worshipped) << c.reply;
        EXPECT_FALSE(w.framed()) << c.reply;
    }
}

// Signing up takes two steps: the main screen's button only opens this screen, and its own button
// sends the request. Success closes it, while a refusal leaves it up to try again.
TEST(PeakChallenge, SigningUpAloneAsksOnItsOwnScreenWhichATakenSignUpCloses) {
    PeakWorld w;
    w.peak().SocketOpen();
    // The reply names no members, so the player counts as without a team and the main screen
    // offers the lone sign-up.
    w.deliver<msg::DseTeamOperation>("opetype: 7 result: 0 reward_times: 2");
    ASSERT_TRUE(DianFengTiaozhanPanel::isOpen());
    ASSERT_EQ(w.peak().GetPanelType(), 1);
    w.clearSent();
    ASSERT_TRUE(w.tap(DianFengTiaozhanPanel::panel()->layout->findPath("btn_auto").get()));
    auto sign = DianFengTiaozhanWeiBaoMingPanel::panel();
    ASSERT_TRUE(sign);
    EXPECT_TRUE(w.sent().empty()) << "nothing is signed up before its button";
    EXPECT_EQ(ChampionshipTestWorld::labelOf(*sign, "txt_state"), "Sign up alone and the server puts you in a team for the next match.");
    EXPECT_EQ(ChampionshipTestWorld::labelOf(*sign, "txt_hours"), "Matches are fought from 20:00 to 22:00.");
    EXPECT_EQ(ChampionshipTestWorld::labelOf(*sign, "txt_times"), "Reward times 2");
    w.frame();
    ASSERT_TRUE(w.tap(sign->layout->findPath("btn_sign/btn_red").get()));
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceTeamAutoMatch"});
    EXPECT_TRUE(w.framed());

    // A refusal leaves the screen up and asks for nothing more.
    w.clearSent();
    w.deliver<msg::DseTeamAutoMatch>("result: 2");
    EXPECT_EQ(w.toasts().back(), "You are in a team.");
    EXPECT_TRUE(DianFengTiaozhanWeiBaoMingPanel::isOpen());
    EXPECT_TRUE(w.sent().empty());
    EXPECT_FALSE(w.framed());
    // A bought reward time shows on it.
    w.deliver<msg::DseTeamBuyRewardCount>("result: 0 rewardcount: 3 buycount: 1");
    EXPECT_EQ(ChampionshipTestWorld::labelOf(*sign, "txt_times"), "Reward times 3");

    w.deliver<msg::DseTeamAutoMatch>("result: 0");
    EXPECT_FALSE(DianFengTiaozhanWeiBaoMingPanel::isOpen());
    // The sign-up reply holds only a result, so the state is asked for again with operation 7, and
    // the type turns to 0 when that answer arrives.
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceTeamOperation"});
    EXPECT_EQ(w.last<msg::DceTeamOperation>().opetype(), 7);
    w.deliver<msg::DseTeamOperation>("opetype: 7 result: 0 isautomatch: true");
    EXPECT_EQ(w.peak().GetPanelType(), 0);
}

// A replay reply brings the duels but not who fought them, so the players come from a stored
// record. That is the record the detail screen shows or, with no detail open, the last of the
// list.
TEST(PeakChallengeRecords, AReplayTakesItsPlayersFromTheRecordTheDetailShowsElseFromTheLastRecord) {
    PeakWorld w;
    peakOpenInTeam(w);
    // The two records differ in their only member, "first" and "second", so the uid found later
    // tells which of them was used. The duels of the first are won against defender 9, which makes
    // it a won battle.
    w.deliver<msg::DseTeamBattleRecord>(
        "type: 0 res: 0 records { teamid: 5 rds_battle_id: \"a\" battlescore: 30 memlist { uid: \"first\" name: \"Ada\" teamid: 5 } "
        "units { iswin: true defender: 9 } units { iswin: true defender: 9 } } "
        "records { teamid: 6 rds_battle_id: \"b\" memlist { uid: \"second\" teamid: 6 } units { iswin: false attcker: 7 } }");
    auto list = DianFengTiaozhanBattleInfoPanel::panel();
    ASSERT_TRUE(list);
    w.frame();
    w.clearSent();
    // The row of the first record opens its detail.
    ASSERT_TRUE(w.tap(screen::rowNode(list->rowList(), 1, "btn_blue/btn_blue")));
    auto detail = DianFengTiaozhanBattleInfoDescPanel::panel();
    ASSERT_TRUE(detail);
    // Records are counted from 1 here, like the rows of the list.
    EXPECT_EQ(detail->shown(), 1);
    ASSERT_NE(DianFengTiaozhanBattleInfoDescPanel::getShowData(), nullptr);
    EXPECT_EQ(DianFengTiaozhanBattleInfoDescPanel::getShowData()->rds_battle_id(), "a");
    EXPECT_EQ(ChampionshipTestWorld::labelOf(*detail, "txt_result"), w.text("panel_dftz_record_won"));
    EXPECT_EQ(ChampionshipTestWorld::labelOf(*detail, "txt_duels"), DianFengTiaozhanBattleInfoDescPanel::duelLines(*DianFengTiaozhanBattleInfoDescPanel::getShowData()));
    ASSERT_TRUE(w.tap(detail->layout->findPath("btn_replay/btn_blue").get()));
    EXPECT_EQ(w.last<msg::DceTeamBattleRecord>().type(), 1);
    EXPECT_EQ(w.last<msg::DceTeamBattleRecord>().id(), "a");

    struct Case {
        bool detailOpen;
        const char* players;
    } cases[] = {{true, "first"}, {false, "second"}};
    for (const auto& c : cases) {
        if (!c.detailOpen) DianFengTiaozhanBattleInfoDescPanel::close();
        // Each pass starts from clearAll and gets the same reply; whether the detail is open is
        // the one thing that differs.
        w.peak().clearAll();
        w.deliver<msg::DseTeamBattleRecord>("type: 1 res: 0 battles { iswin: true }");
        ASSERT_FALSE(w.peak().tacticlist.empty()) << c.players;
        EXPECT_EQ(w.peak().tacticlist.front().uid, c.players);
    }
    // A detail whose record is gone shows nothing and replays nothing.
    DianFengTiaozhanBattleInfoDescPanel::open(9);
    EXPECT_EQ(DianFengTiaozhanBattleInfoDescPanel::getShowData(), nullptr);
    EXPECT_EQ(ChampionshipTestWorld::labelOf(*DianFengTiaozhanBattleInfoDescPanel::panel(), "txt_left"), "");
}

// The notice is tied to the team's match state, not to a button. It opens when a reply says the
// team is matching, counts on with the system's tick and goes when the match ends.
TEST(PeakChallengeMatching, TheNoticeFollowsTheTeamsMatchCountsUpAndItsButtonStopsTheMatch) {
    PeakWorld w;
    peakOpenInTeam(w);
    EXPECT_FALSE(DianFengTiaozhanZuDuiPiPeiPanel::isOpen());
    // Starting at 58 lets three ticks cross a full minute: 61 seconds have to read 01:01, not
    // 00:61.
    w.deliver<msg::DseTeamOperation>(
        "opetype: 8 result: 0 leader: \"30001\" ismatch: true match_time: 58 memlist { uid: \"30001\" isready: true }");
    auto notice = DianFengTiaozhanZuDuiPiPeiPanel::panel();
    ASSERT_TRUE(notice);
    EXPECT_EQ(ChampionshipTestWorld::labelOf(*notice, "item_panel/txt_count"), "00:58");
    for (int i = 0; i < 3; ++i) w.peak().tick();
    EXPECT_EQ(ChampionshipTestWorld::labelOf(*notice, "item_panel/txt_count"), "01:01");
    EXPECT_EQ(ChampionshipTestWorld::labelOf(*notice, "txt_name"), w.text("panel_dftz_pipei_title")) << "the title, not the status line";
    w.clearSent();
    ASSERT_TRUE(w.tap(notice->layout->findPath("btn_red/btn_red").get()));
    EXPECT_EQ(w.last<msg::DceTeamOperation>().opetype(), 9);
    w.deliver<msg::DseTeamOperation>("opetype: 9 result: 0 leader: \"30001\" ismatch: false memlist { uid: \"30001\" }");
    EXPECT_FALSE(DianFengTiaozhanZuDuiPiPeiPanel::isOpen());
    // A match ended while the main screen was closed: the next second takes the notice down.
    w.deliver<msg::DseTeamOperation>("opetype: 8 result: 0 leader: \"30001\" ismatch: true memlist { uid: \"30001\" }");
    ASSERT_TRUE(DianFengTiaozhanZuDuiPiPeiPanel::isOpen());
    DianFengTiaozhanPanel::close();
    // With the main screen closed, this changes the record but leaves the notice standing. The
    // tick compares the two and closes it, so it can outlive its match by at most one tick.
    w.deliver<msg::DseTeamData>("leader: \"30001\" ismatch: false memlist { uid: \"30001\" }");
    EXPECT_TRUE(DianFengTiaozhanZuDuiPiPeiPanel::isOpen());
    w.peak().tick();
    EXPECT_FALSE(DianFengTiaozhanZuDuiPiPeiPanel::isOpen());

    // Below zero is shown as 00:00, and 600 seconds give 600 / 60 = 10 minutes.
    const std::pair<int, const char*> clocks[] = {{0, "00:00"}, {59, "00:59"}, {600, "10:00"}, {-4, "00:00"}};
    for (const auto& [s, want] : clocks) EXPECT_EQ(DianFengTiaozhanZuDuiPiPeiPanel::clock(s), want) << s;
}

TEST(PeakChallengeExchange, TheMainScreensButtonOpensTheExchangeAndAWeekBoundaryClosesIt) {
    PeakWorld w;
    peakOpenInTeam(w);
    ASSERT_TRUE(w.tap(DianFengTiaozhanPanel::panel()->layout->findPath("btn_dh").get()));
    EXPECT_TRUE(DianFengTiaozhanDHPanel::isOpen());
    // Called directly, without moving the clock over a boundary, so this checks only that CloseAll
    // takes the exchange down too.
    w.peak().CloseAll();
    EXPECT_FALSE(DianFengTiaozhanDHPanel::isOpen());
}

// ---- the team screens ----

// The main screen on a team of two; `leader` leads it, the player is 30001.
void peakOpenTeamOfTwo(PeakWorld& w, const std::string& leader) {
    w.peak().SocketOpen();
    // The version number is sent back when the members screen asks for the team, where a test
    // below expects the 4 again.
    w.deliver<msg::DseTeamOperation>("opetype: 7 result: 0 version: 4 leader: \"" + leader +
                                     "\" memlist { uid: \"30001\" name: \"Me\" } memlist { uid: \"40001\" name: \"Kay\" level: 61 }");
    ASSERT_TRUE(DianFengTiaozhanPanel::isOpen());
}

// The OK button of a dialog kept open while its request waits: the view runs its action and leaves it up.
void pressKeptOpenOk() {
    const auto& open = Alerts::instance().openRequest();
    // The request is tested before its field is read, as there may be no dialog open at all.
    ASSERT_TRUE(open && open->keepOpen);
    // Copied before the call, because `open` refers to the request the alerts hold and the action
    // may change or drop that request while it runs.
    auto ok = open->onOk;
    ok();
}

// Gives an empty list while the options are closed, so a test comparing captions fails with a
// readable difference instead of crashing.
std::vector<std::string> peakActionCaptions() {
    std::vector<std::string> out;
    if (auto p = DianFengTiaozhanZuDuiCaoZuoPanel::panel())
        for (const auto& a : p->actions()) out.push_back(a.caption);
    return out;
}

// The options are built for one member, so they close on any answer about it. Only a success
// changes the team itself, from two members to one.
TEST(PeakChallengeTeam, TheLeaderRemovesAMemberFromItsOptionsAndAnyAnswerClosesThem) {
    PeakWorld w;
    peakOpenTeamOfTwo(w, "30001");
    w.clearSent();
    ASSERT_TRUE(w.tap(DianFengTiaozhanPanel::panel()->layout->findPath("btn_members").get()));
    auto team = DianFengTiaozhanZuDuiPanel::panel();
    ASSERT_TRUE(team);
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceTeamData"}) << "the team is asked for afresh";
    EXPECT_EQ(w.last<msg::DceTeamData>().version(), 4);
    w.frame();
    ASSERT_TRUE(w.tap(screen::rowNode(team->rowList(), 2, "btn_blue/btn_blue")));
    ASSERT_TRUE(DianFengTiaozhanZuDuiCaoZuoPanel::isOpen());
    // The member stands in slot 2, so that slot is missing from the moves. Removing comes first,
    // which is why row 1 is tapped below.
    EXPECT_EQ(peakActionCaptions(), (std::vector<std::string>{"Remove from the team", "Move to slot 1", "Move to slot 3",
                                                              "Move to slot 4", "Move to slot 5", "View fleet"}));
    w.frame();
    w.clearSent();
    auto ops = DianFengTiaozhanZuDuiCaoZuoPanel::panel();
    ASSERT_TRUE(w.tap(screen::rowNode(ops->rowList(), 1, "btn_blue/btn_blue")));
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceTeamOperation"});
    EXPECT_EQ(w.last<msg::DceTeamOperation>().opetype(), 3);
    EXPECT_EQ(w.last<msg::DceTeamOperation>().memid(), "40001");

    // A refusal closes the options too and keeps the team.
    w.deliver<msg::DseTeamOperation>("opetype: 3 result: 4");
    EXPECT_FALSE(DianFengTiaozhanZuDuiCaoZuoPanel::isOpen());
    EXPECT_EQ(w.peak().DianFengTiaoZhanSystem_pkgData->memlist_size(), 2);
    w.deliver<msg::DseTeamOperation>("opetype: 3 result: 0 leader: \"30001\" memlist { uid: \"30001\" name: \"Me\" }");
    EXPECT_EQ(w.peak().DianFengTiaoZhanSystem_pkgData->memlist_size(), 1);
    EXPECT_TRUE(DianFengTiaozhanZuDuiPanel::isOpen());

    // Moving a member to another slot.
    w.clearSent();
    // Operation 10 carries both the member and the slot it should move to.
    w.peak().ReSetPosition("40001", 3);
    EXPECT_EQ(w.last<msg::DceTeamOperation>().opetype(), 10);
    EXPECT_EQ(w.last<msg::DceTeamOperation>().newpos(), 3);
    EXPECT_EQ(w.last<msg::DceTeamOperation>().memid(), "40001");
}

// The other member leads here, so the options hold neither removal nor moves. The bubble names a
// member by uid, and the flag must show on that row only; rows follow the member list, so 40001 is
// row 2.
TEST(PeakChallengeTeam, AMemberOnlyLooksAtFleetsAndABubbleMarksItsMember) {
    PeakWorld w;
    peakOpenTeamOfTwo(w, "40001");
    DianFengTiaozhanZuDuiPanel::open();
    w.frame();
    DianFengTiaozhanZuDuiCaoZuoPanel::open("40001");
    EXPECT_EQ(peakActionCaptions(), std::vector<std::string>{"View fleet"});

    auto team = DianFengTiaozhanZuDuiPanel::panel();
    w.deliver<msg::DseTeamBubble>("uid: \"40001\"");
    EXPECT_EQ(team->bubble(), "40001");
    w.frame();
    auto* flag = screen::rowNode(team->rowList(), 2, "red_flag");
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(flag->isVisible());
    EXPECT_FALSE(screen::rowNode(team->rowList(), 1, "red_flag")->isVisible());
}

// Both dialogs stay up while their request waits, and it is the reply that closes them. A refusal
// therefore leaves the dialog in place, and the player need not open it again.
TEST(PeakChallengeTeam, TheCreateDialogStaysUpUntilItsReplyAndAPasswordJoinClosesItsDialog) {
    PeakWorld w;
    w.peak().SocketOpen();
    w.deliver<msg::DseTeamOperation>("opetype: 7 result: 0");
    ASSERT_TRUE(DianFengTiaozhanPanel::isOpen());
    ASSERT_TRUE(w.tap(DianFengTiaozhanPanel::panel()->layout->findPath("btn_create").get()));
    ASSERT_TRUE(DianfengtiaozhanCreatTeamAlert::isOpen());
    EXPECT_EQ(Alerts::instance().openRequest()->text, "Create a team and lead it?");
    w.clearSent();
    pressKeptOpenOk();
    EXPECT_EQ(w.last<msg::DceTeamOperation>().opetype(), 1);
    EXPECT_TRUE(DianfengtiaozhanCreatTeamAlert::isOpen()) << "up while the request waits";
    w.deliver<msg::DseTeamOperation>("opetype: 1 result: 0 leader: \"30001\" memlist { uid: \"30001\" }");
    EXPECT_FALSE(DianfengtiaozhanCreatTeamAlert::isOpen());

    // A team found by its number asks for its password; a full team leaves the dialog up.
    w.deliver<msg::DseTeamOperation>("opetype: 4 result: 0");
    // The result 2 marks a team found by its number, and for that a tap on the row asks for the
    // password instead of joining at once.
    w.deliver<msg::DseTeamDataList>("res: 2 teamlist { leader: \"50001\" name: \"Fleet\" teamid: 12 }");
    auto list = DianFengTiaozhanJoinListPanel::panel();
    ASSERT_TRUE(list);
    w.frame();
    ASSERT_TRUE(w.tap(screen::rowNode(list->rowList(), 1, "btn_blue/btn_blue")));
    ASSERT_TRUE(DianfengtiaozhanPassWordJoinAlert::isOpen());
    w.clearSent();
    pressKeptOpenOk();
    EXPECT_EQ(w.last<msg::DceTeamOperation>().opetype(), 2);
    EXPECT_EQ(w.last<msg::DceTeamOperation>().memid(), "50001");
    w.deliver<msg::DseTeamOperation>("opetype: 2 result: 5");
    EXPECT_TRUE(DianfengtiaozhanPassWordJoinAlert::isOpen());
    w.deliver<msg::DseTeamOperation>("opetype: 2 result: 0 leader: \"50001\" memlist { uid: \"50001\" } memlist { uid: \"30001\" }");
    EXPECT_FALSE(DianfengtiaozhanPassWordJoinAlert::isOpen());
    EXPECT_FALSE(DianFengTiaozhanJoinListPanel::isOpen()) << "a join closes the team list";
}

TEST(PeakChallengeTeam, TheSearchAsksForOneTeamByItsNumber) {
    PeakWorld w;
    w.clearSent();
    w.peak().GetTeamListByTeamID(12);
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceTeamDataList"});
    EXPECT_EQ(w.last<msg::DceTeamDataList>().teamid(), 12);
    EXPECT_TRUE(w.framed());

    // An empty list still opens the screen, so the search can be reached when there are no teams
    // to show.
    w.deliver<msg::DseTeamDataList>("res: 0");
    auto list = DianFengTiaozhanJoinListPanel::panel();
    ASSERT_TRUE(list);
    ASSERT_TRUE(w.tap(list->layout->findPath("btn_search").get()));
    ASSERT_TRUE(Alerts::instance().dialogOpen());
    EXPECT_EQ(Alerts::instance().openRequest()->text, "Enter the number of the team to look for.");
    const auto before = w.toasts().size();
    w.clearSent();
    // Nothing was typed, so OK must stop at a toast; the search sends no request without a number.
    Alerts::instance().pressOk();
    EXPECT_TRUE(w.sent().empty()) << "nothing typed";
    ASSERT_EQ(w.toasts().size(), before + 1);
    EXPECT_EQ(w.toasts().back(), "Enter a team number.");
}

TEST(PeakChallengeTeam, TheTeamScreenInvitesAFriendOfTheListItAskedFor) {
    PeakWorld w;
    peakOpenTeamOfTwo(w, "30001");
    // The same list is delivered twice. The first time nobody in the contest asked for it and it
    // must open nothing; the second time it answers the team screen's request.
    const auto list = w.parse<msg::DseFriendList>(
        "friendlist { info { uid: \"50001\" name: \"Ann\" level: 40 } } friendlist { info { uid: \"50002\" name: \"Bo\" level: 41 } }");
    // A friend list nobody of the peak challenge asked for is the friends screen's.
    EXPECT_FALSE(ports::Contests::get().peakFriendPickerWaits());
    w.deliver(list);
    EXPECT_FALSE(DianFengTiaozhanZuDuiFriendPanel::isOpen());

    ASSERT_TRUE(w.tap(DianFengTiaozhanPanel::panel()->layout->findPath("btn_members").get()));
    auto team = DianFengTiaozhanZuDuiPanel::panel();
    ASSERT_TRUE(team);
    w.frame();
    // The team screen uses the list's search button for inviting, so the label is checked before
    // the button is tapped.
    EXPECT_EQ(ChampionshipTestWorld::labelOf(*team, "btn_search_name"), "Invite friends");
    w.clearSent();
    ASSERT_TRUE(w.tap(team->layout->findPath("btn_search").get()));
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceFriendList"});
    EXPECT_EQ(w.last<msg::DceFriendList>().optype(), 1);
    EXPECT_TRUE(w.framed());

    // The list it asked for opens the picker, once.
    EXPECT_TRUE(ports::Contests::get().peakFriendPickerWaits());
    w.deliver(list);
    auto picker = DianFengTiaozhanZuDuiFriendPanel::panel();
    ASSERT_TRUE(picker);
    EXPECT_FALSE(ports::Contests::get().peakFriendPickerWaits()) << "the next list is the friends screen's";
    // The list is kept in the system, and its second entry is the friend that the row tapped below
    // invites.
    ASSERT_TRUE(w.peak().friendData.has());
    EXPECT_EQ(w.peak().friendData->friendlist_size(), 2);
    w.frame();
    EXPECT_EQ(ChampionshipTestWorld::labelOf(*picker, "txt_title"), "Invite a friend");
    auto* name = dynamic_cast<engine::Label*>(screen::rowNode(picker->rowList(), 2, "name_1"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Bo");

    w.clearSent();
    ASSERT_TRUE(w.tap(screen::rowNode(picker->rowList(), 2, "btn_blue/btn_blue")));
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceTeamOperation"});
    EXPECT_EQ(w.last<msg::DceTeamOperation>().opetype(), 6);
    EXPECT_EQ(w.last<msg::DceTeamOperation>().memid(), "50002");
    EXPECT_EQ(w.last<msg::DceTeamOperation>().password(), "");

    // Sent or refused, the invitation leaves the team as it was.
    struct Case {
        const char* reply;
        const char* toast;
    } cases[] = {{"opetype: 6 result: 0 leader: \"x\"", "Invitation sent."},
                 {"opetype: 6 result: 1 leader: \"x\"", "The Peak Challenge is not in its fight hours."},
                 {"opetype: 6 result: 3 leader: \"x\"", "Failed (3)"}};
    // An invitation's reply is only toasted, even on success. Each reply names the leader "x",
    // which would show up at once if it replaced the record, and the picker stays open so that
    // further friends can be invited.
    for (const auto& c : cases) {
        w.deliver<msg::DseTeamOperation>(c.reply);
        ASSERT_FALSE(w.toasts().empty()) << c.reply;
        EXPECT_EQ(w.toasts().back(), c.toast) << c.reply;
        EXPECT_EQ(w.peak().DianFengTiaoZhanSystem_pkgData->leader(), "30001") << c.reply;
        EXPECT_EQ(w.peak().DianFengTiaoZhanSystem_pkgData->memlist_size(), 2) << c.reply;
        EXPECT_TRUE(DianFengTiaozhanZuDuiFriendPanel::isOpen()) << c.reply;
        EXPECT_FALSE(w.framed()) << c.reply;
    }
}

TEST(PeakChallengeTeam, APasswordJoinCarriesTheTypedPasswordAndTheNextJoinNone) {
    PeakWorld w;
    // The main screen was never opened here, so the team list opens on the reply alone.
    w.deliver<msg::DseTeamDataList>("res: 2 teamlist { leader: \"41003\" name: \"Fleet\" teamid: 603 }");
    auto list = DianFengTiaozhanJoinListPanel::panel();
    ASSERT_TRUE(list);
    w.frame();
    ASSERT_TRUE(w.tap(screen::rowNode(list->rowList(), 1, "btn_blue/btn_blue")));
    ASSERT_TRUE(DianfengtiaozhanPassWordJoinAlert::isOpen());
    // Puts the text where the alert's input would leave it; it has to be there before OK is
    // pressed, as the action reads it then.
    AlertFrameData::instance().entered = "reef";
    w.clearSent();
    pressKeptOpenOk();
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceTeamOperation"});
    // Copied, so that the checks below look at one and the same request.
    const auto join = w.last<msg::DceTeamOperation>();
    EXPECT_EQ(join.opetype(), 2);
    EXPECT_EQ(join.memid(), "41003");
    EXPECT_EQ(join.password(), "reef");

    // Another operation on the same shared request carries no password.
    w.peak().JoinTeam("41001");
    EXPECT_EQ(w.last<msg::DceTeamOperation>().password(), "");
}

}  // namespace
}  // namespace kh::test
