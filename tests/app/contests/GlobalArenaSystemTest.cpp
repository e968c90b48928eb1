// The global arena's controller: its day gate and week clock under several
// device time zones, the operation replies (what each keeps, opens and
// toasts), the report and share replies, and the openers' requests.

#include "BattleFake.h"
#include "CrossServerTestWorld.h"
#include "EnglishText.h"
#include "ScopedTimeZone.h"
#include "app/contests/screens/GlobalArenaScreens.h"
#include "app/ports/battle/FightKind.h"
#include "app/shell/core/Alerts.h"

namespace kh::test {
namespace {

// 2026-12-27 00:00 in the server's zone (UTC+8), a Sunday.
constexpr long long kGaSundayMidnight = 1798300800;

// The device's own calendar, as on a phone; the server lives at UTC+8.
void gaServerAt(long long raw) {
    // The clock is a shared instance, so these settings outlast the call. The tests that use a
    // zone put their ScopedTimeZone in place first, and the device offset is then taken through
    // localOffset rather than as a fixed number.
    auto& clock = ServerClock::instance();
    clock.setDeviceOffset(ServerClock::localOffset);
    clock.setTimeZone(8);
    clock.setServerTime(raw);
}

// The server opened at `openRaw`, as the server tells it.
void gaServerOpenedAt(long long openRaw) { ServerClock::instance().setServerOpenTime(openRaw); }

// In late December these lie 8 hours behind, 13 hours behind and 1 hour ahead of the server's
// UTC+8. A calculation that took the device's midnight for the server's would therefore land on
// another instant in each of them.
const char* const kGaZones[] = {"UTC", "America/New_York", "Asia/Tokyo"};

// Walks the gate through its three conditions in each zone: the switch, the level and the unlock
// instant. Both the flag and the text are compared, since the text tells which condition shut the
// gate.
TEST(GlobalArenaGate, OpensAtTheServerMidnightOfItsBeginDayInEveryDeviceZone) {
    struct Case {
        const char* name;
        int enable, reqLevel, level;
        long long beforeUnlock;  // seconds before the unlock instant (negative: after it)
        bool open;
        std::string text;
    };
    // The first two cases lie a day past the unlock, so the date cannot be what shuts the gate.
    // The first also fails the level and still expects the closed text, so the switch outranks the
    // level. The days left round up: 25 hours read as 2 days and a single second as 1, while 0
    // seconds is already open.
    const Case cases[] = {
        {"switched off, also below the level", 0, 30, 10, -kContestDay, false, "This contest is closed."},
        {"below the level", 1, 30, 29, -kContestDay, false, "Opens at level 30"},
        {"25 hours before", 1, 30, 40, 25 * 3600, false, "Opens in 2 days"},
        {"one second before", 1, 30, 40, 1, false, "Opens in 1 days"},
        {"at the unlock", 1, 30, 40, 0, true, "The Global Arena is open."},
    };
    for (const char* zone : kGaZones) {
        ScopedTimeZone tz(zone);
        for (const auto& c : cases) {
            CrossServerTestWorld w;
            // The 3 in the row is the wait in days and belongs with the three days in the unlock
            // instant below; change both together.
            w.table("robGoldBaseData.txt", globalArenaRow(c.enable, c.reqLevel, 3, 1, 0, "|22|0"));
            w.level(c.level);
            // Opened at 15:00 on the Sunday (server zone): unlocks at 00:00 three days later.
            const long long unlock = kGaSundayMidnight + 3 * kContestDay;
            // A positive value puts the clock before the unlock; -kContestDay puts it a day after.
            gaServerAt(unlock - c.beforeUnlock);
            // The hour of opening must not count. From Sunday 15:00 to the unlock on Wednesday
            // 00:00 is 57 hours, not 72, because the days run from the midnight of the opening
            // day.
            gaServerOpenedAt(kGaSundayMidnight + 15 * 3600);
            const auto [open, text] = w.arena().getGlobalAreanCanUse();
            EXPECT_EQ(open, c.open) << zone << ": " << c.name;
            EXPECT_EQ(text, c.text) << zone << ": " << c.name;
        }
    }
}

// The week is over only on its end weekday and only from the end time on. Sunday 21:45 guards
// against comparing hour and minute apart, as 45 is past 30 though 21 is before 22. Saturday 23:00
// has a late enough time on the wrong day, and Monday 00:00 already belongs to the next week.
TEST(GlobalArenaClock, TheWeekEndsOnItsEndDayAtTheEndTimeInEveryDeviceZone) {
    struct Case {
        const char* name;
        // May be negative: -kContestDay plus 23 hours is one hour before Sunday began, so Saturday
        // 23:00.
        long long sinceSunday;  // seconds after Sunday 00:00, server zone
        bool over;
    };
    // The contest runs Monday (1) to Sunday (0), ending at 22:30.
    const Case cases[] = {
        {"Sunday 22:29", 22 * 3600 + 29 * 60, false},
        {"Sunday 22:30", 22 * 3600 + 30 * 60, true},
        {"Sunday 23:59", 23 * 3600 + 59 * 60, true},
        {"Sunday 21:45", 21 * 3600 + 45 * 60, false},
        {"Saturday 23:00", -kContestDay + 23 * 3600, false},
        {"Monday 00:00", kContestDay, false},
    };
    for (const char* zone : kGaZones) {
        ScopedTimeZone tz(zone);
        for (const auto& c : cases) {
            CrossServerTestWorld w;
            w.table("robGoldBaseData.txt", globalArenaRow(1, 30, 3, 1, 0, "|22|30"));
            gaServerAt(kGaSundayMidnight + c.sinceSunday);
            EXPECT_EQ(w.arena().isOver(), c.over) << zone << ": " << c.name;
        }
    }
}

// The resource contest's page after the week's end opens the end dialog,
// once in the end window; a page before the end opens nothing.
TEST(GlobalArenaClock, ThePageAfterTheWeeksEndTellsTheEndOnce) {
    struct Case {
        const char* name;
        long long sinceSunday;
        // One entry for each delivery, with "<no dialog>" where none was open, so the list shows
        // which of the two pages raised the dialog.
        std::vector<std::string> dialogs;  // the dialogs of two pages in a row
    };
    const Case cases[] = {
        {"Sunday 22:29", 22 * 3600 + 29 * 60, {"<no dialog>", "<no dialog>"}},
        {"Sunday 22:31", 22 * 3600 + 31 * 60, {"This week's resource contest is over.", "<no dialog>"}},
    };
    for (const auto& c : cases) {
        CrossServerTestWorld w;
        w.table("robGoldBaseData.txt", globalArenaRow(1, 30, 3, 1, 0, "|22|30"));
        gaServerAt(kGaSundayMidnight + c.sinceSunday);
        std::vector<std::string> shown;
        // The same page arrives twice with the clock standing still, so a dialog on the second
        // could only come from the end being told again.
        for (int i = 0; i < 2; ++i) {
            w.deliver<msg::DseResourceData>("res: 0 resourcenum: 5");
            const auto& open = Alerts::instance().openRequest();
            shown.push_back(open ? open->text : "<no dialog>");
            // The dialog has to be dismissed before the next page. Left open, it would be found
            // again on the second pass and read as a second telling.
            if (open) Alerts::instance().pressOk();
        }
        EXPECT_EQ(shown, c.dialogs) << c.name;
    }
}

// Checks how the weekdays of the row become dates around today, above all when the end weekday has
// a lower number than the start because Sunday is 0.
TEST(GlobalArenaClock, TheWeekSpansItsStartAndEndWeekdaysAtTheSameTimeOfDay) {
    struct Case {
        const char* name;
        int startDay, endDay, today;  // weekdays, 0 Sunday
        long long start, end;         // days from now
    };
    // The offset is the weekday minus today, moved by a week where the span wraps. On Wednesday
    // (3) an end on Sunday gives 0 - 3 = -3, which becomes 4. On Sunday (0) a start on Monday
    // gives 1, which becomes -6. Tuesday to Friday seen from Monday needs no shift: 1 and 4.
    const Case cases[] = {
        {"Tuesday to Friday, on Wednesday", 2, 5, 3, -1, 2},
        {"Tuesday to Friday, on Monday: the start lies ahead", 2, 5, 1, 1, 4},
        // Ending on Sunday, the week ends after its start, not on the Sunday before it.
        {"Monday to Sunday, on Wednesday", 1, 0, 3, -2, 4},
        // On its last day, Sunday, the week running began on the Monday before.
        {"Monday to Sunday, on Sunday", 1, 0, 0, -6, 0},
    };
    // At 10:00 on the server it is still 21:00 of the day before in New York, so a weekday read
    // off the device would be one day behind.
    ScopedTimeZone tz("America/New_York");
    for (const auto& c : cases) {
        CrossServerTestWorld w;
        w.table("robGoldBaseData.txt", globalArenaRow(1, 30, 3, c.startDay, c.endDay, "|22|0"));
        gaServerAt(kGaSundayMidnight + c.today * kContestDay + 10 * 3600);
        const long long now = ServerClock::instance().getServerTime();
        const auto [start, end] = w.arena().getCurOpenDate();
        // The dates keep the time of day of now, here 10:00; they are not cut back to midnight.
        EXPECT_EQ(start, now + c.start * kContestDay) << c.name;
        EXPECT_EQ(end, now + c.end * kContestDay) << c.name;
    }
}

// ---- the operation replies

struct GaOpCase {
    const char* name;
    bool opener;  // openGlobalAreanPanel was called first
    std::string reply;
    bool main, fight;  // the screens open afterwards
    std::vector<std::string> toasts;
    // What the system holds after the reply; nullopt where no page or event was kept.
    std::optional<int> page, event;
};

TEST(GlobalArenaReplies, EachOperationKeepsItsFieldsOpensOnceAndToasts) {
    // Starts with a space because it is appended straight after the last field of a reply.
    const std::string page = " islands { id: 101 uid: \"40001\" name: \"Tidewatch\" cur_gold: 800 } page: 2 rob_count: 4 score: 130";
    // Keeping and opening are separate: a page reply is stored whether or not an opener ran, but a
    // screen appears only after one. The collection adds both gold fields into one toast, 100 + 20
    // = 120. The failure carries a full page and follows an opener, so it shows that a refusal
    // blocks the storing as well as the screen.
    const GaOpCase cases[] = {
        {"the main page, asked for", true, "op_type: 0 res: 0 score: 120 lv_seg_id: 2 rank_list { name: \"Tidewatch\" }",
         true, false, {}, std::nullopt, std::nullopt},
        {"the main page, not asked for", false, "op_type: 0 res: 0 score: 120", false, false, {}, std::nullopt,
         std::nullopt},
        {"an island page, asked for", true, "op_type: 1 res: 0" + page, false, true, {}, 2, std::nullopt},
        {"a page turn, not asked for", false, "op_type: 2 res: 0" + page, false, false, {}, 2, std::nullopt},
        {"an island taken with an event", false, "op_type: 4 res: 0 event_id: 7 add_gold: 50" + page, false, false,
         {"The island is yours."}, 2, 7},
        {"a collection: the gold first, then the score", false,
         "op_type: 7 res: 0 add_gold: 100 talent_add_gold: 20 add_score: 5 rank: 3" + page, false, false,
         {"Gold collected: 120", "Score +5, rank 3"}, 2, std::nullopt},
        {"a failure keeps nothing and opens nothing", true, "op_type: 1 res: 2" + page, false, false,
         {"No attacks left this week."}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        CrossServerTestWorld w;
        if (c.opener) w.arena().openGlobalAreanPanel();
        // The opener runs first, so clearing here leaves only the toasts of the reply to be
        // compared.
        w.clearToasts();
        w.deliver<msg::DseRobGoldOp>(c.reply);
        EXPECT_EQ(GuardGlobalAreanPanel::isOpen(), c.main) << c.name;
        EXPECT_EQ(GuardGlobalAreanFightPanel::isOpen(), c.fight) << c.name;
        EXPECT_EQ(w.newToasts(), c.toasts) << c.name;
        const auto& cur = w.arena().getCurData();
        // A missing record and a record without a page both count as nullopt here.
        EXPECT_EQ(cur ? cur->page : std::nullopt, c.page) << c.name;
        EXPECT_EQ(w.arena().getTSGoodsid(), c.event) << c.name;
        EXPECT_FALSE(w.waiting()) << c.name;
    }
}

// The flag goes with the first reply even when that is a refusal. Otherwise a later reply nobody
// asked for could bring up a screen long after the player's tap.
TEST(GlobalArenaReplies, TheOpeningFlagIsTakenByTheFirstReplyOnly) {
    CrossServerTestWorld w;
    w.arena().openGlobalAreanPanel();
    w.deliver<msg::DseRobGoldOp>("op_type: 0 res: 3");
    EXPECT_FALSE(GuardGlobalAreanPanel::isOpen()) << "a refusal opens nothing";
    w.deliver<msg::DseRobGoldOp>("op_type: 0 res: 0 score: 1");
    EXPECT_FALSE(GuardGlobalAreanPanel::isOpen()) << "the refusal took the flag";
}

// Follows one attack reply into each place that uses it: the battle replay, the battle record, the
// event, the chosen opponent, the score and rank, and the battle id.
TEST(GlobalArenaReplies, AnAttackPlaysItsBattleAndKeepsItsEventUnshown) {
    CrossServerTestWorld w;
    w.arena().openGlobalAreanPanel();
    w.deliver<msg::DseRobGoldOp>(
        "op_type: 5 res: 0 page: 1 event_id: 3 add_gold: 40 talent_add_gold: 10 add_score: 10 rank: 2 attack_win: true "
        "battle_id: \"b-9\" att_tactic { name: \"Commander\" } def_tactic { name: \"Tidewatch\" power: 16000 camp: 2 } "
        "battle_info { roundlist { roundid: 1 } }");
    EXPECT_TRUE((BattleFake::instance().fights(ports::FightKind::GlobalArenaRaid) > 0));
    EXPECT_TRUE((BattleFake::instance().rounds() > 0));
    ASSERT_TRUE(w.arena().getBattleRecord());
    EXPECT_EQ(w.arena().getBattleRecord()->result, 3);
    // The two gold amounts are stored apart, 40 and 10, and become one figure only when added.
    EXPECT_EQ(w.arena().getBattleRecord()->add_gold + w.arena().getBattleRecord()->talent_add_gold, 50);
    EXPECT_EQ(w.arena().getTSGoodsid(), 3);
    // Nobody was chosen by hand in this test; the opponent comes from the reply's def_tactic.
    ASSERT_TRUE(w.arena().getChoosePerson_value());
    EXPECT_EQ(w.arena().getChoosePerson_value()->name, "Tidewatch");
    EXPECT_EQ(w.arena().getScoreRank(), (std::pair<std::optional<int>, std::optional<int>>{10, 2}));
    EXPECT_EQ(w.arena().battleId, "b-9");
    // A replay on the result screen sets the same battle up again.
    w.clearSent();
    // The recorded fights are dropped so that the count of exactly 1 below belongs to the replay
    // alone.
    BattleFake::instance().places.clear();
    // Takes no arguments and follows no new reply, so the battle is rebuilt from what the attack
    // reply left in the system.
    GlobalAreanSystem::instance().initGlobalBattle();
    EXPECT_EQ(BattleFake::instance().fights(ports::FightKind::GlobalArenaRaid), 1);
}

// The first reply makes the record, and the later ones must merge into it. Worship adds its mark,
// the ranking moves the score from 130 to 140 and sets the rank, and page 2 survives both.
TEST(GlobalArenaReplies, WorshipAndRankChangeOnlyTheirFieldsOfTheRecord) {
    CrossServerTestWorld w;
    w.deliver<msg::DseRobGoldOp>("op_type: 1 res: 0 page: 2 score: 130");
    w.deliver<msg::DseRobGoldOp>("op_type: 8 res: 0 worshiped: true");
    w.arena().openGlobalAreanRankPanel();
    w.deliver<msg::DseRobGoldOp>("op_type: 9 res: 0 score: 140 rank: 5 rank_list { name: \"A\" } rank_list { name: \"B\" }");
    const auto& cur = *w.arena().getCurData();
    EXPECT_EQ(cur.page, 2);
    EXPECT_EQ(cur.worshiped, true);
    EXPECT_EQ(cur.score, 140);
    EXPECT_EQ(cur.rank, 5);
    EXPECT_EQ(w.arena().getCurRankData()->size(), 2u);
    EXPECT_TRUE(GuardGlobalAreanPRank::isOpen());
}

TEST(GlobalArenaReplies, ReportsAreKeptOnSuccessAndAFailedShareClearsTheReplayMarks) {
    CrossServerTestWorld w;
    w.deliver<msg::DseRobGoldChatOp>("op_type: 0 res: 0 chat_list { content: \"hi\" } battle_list { att_name: \"X\" }");
    // Set by hand as if a replay were running, so that the refused share has marks to clear.
    w.arena().chatbattle = w.arena().ifBattleReview = true;
    w.clearToasts();
    w.deliver<msg::DseRobGoldChatOp>("op_type: 3 res: 2");
    EXPECT_EQ(w.arena().getCurzbData().chatList.size(), 1u) << "a failure keeps the lists";
    EXPECT_EQ(w.arena().getCurzbData().zbList.size(), 1u);
    EXPECT_FALSE(w.arena().chatbattle);
    EXPECT_FALSE(w.arena().ifBattleReview);
    // A refused share has no text of its own: it reads the family's general one, never its key.
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{kh::test::english("panel_guard_global_arean_txt_share_default")});
    w.deliver<msg::DseRobGoldChatOp>("op_type: 0 res: 0");
    EXPECT_TRUE(w.arena().getCurzbData().chatList.empty()) << "a success without lists empties them";
}

TEST(GlobalArenaOpeners, SendTheirOperations) {
    CrossServerTestWorld w;
    w.arena().shareBattle();
    EXPECT_TRUE(w.sent().empty()) << "no battle fought in this process: nothing to share";

    // The opening uses the page up: 3 goes out in the request and the field returns to 0, so it
    // cannot carry over into a later one.
    w.arena().curPageCount = 3;
    w.arena().openGlobalAreanPanel(true);
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceRobGoldOp"});
    EXPECT_EQ(w.last<msg::DceRobGoldOp>().op_type(), 1);
    EXPECT_EQ(w.last<msg::DceRobGoldOp>().page(), 3);
    EXPECT_EQ(w.arena().curPageCount, 0);
    EXPECT_TRUE(w.arena().isZB);
    EXPECT_TRUE(w.waiting()) << "the operation waits behind the loading frame";

    // The share sends the id of the last battle fought, so a battle reply has to come first;
    // before it, shareBattle sent nothing.
    w.deliver<msg::DseRobGoldOp>("op_type: 5 res: 0 battle_id: \"b-1\"");
    w.clearSent();
    w.arena().shareBattle();
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceRobGoldChatOp"});
    EXPECT_EQ(w.last<msg::DceRobGoldChatOp>().op_type(), 3);
    EXPECT_EQ(w.last<msg::DceRobGoldChatOp>().content(), "b-1");
}

// The lookup answers 0 both without data and for an id that is not listed, so callers need no
// check of their own. With two entries of id 1, counts 2 and 9, the first one is taken.
TEST(GlobalArenaExchange, CountsByIdAndOpensOnItsOwnReply) {
    CrossServerTestWorld w;
    EXPECT_EQ(w.arena().getCurdhServerCountByid(1), 0) << "no exchange data yet";
    w.arena().openGlobalAreandhPanel();
    w.deliver<msg::DseResourceExchangeenter>("info { id: 1 num: 2 } info { id: 1 num: 9 } info { id: 4 num: 1 }");
    EXPECT_TRUE(GuardGlobalAreanDHPanel::isOpen());
    EXPECT_EQ(w.arena().getCurdhServerCountByid(1), 2) << "the first entry of the id";
    EXPECT_EQ(w.arena().getCurdhServerCountByid(5), 0);
    // No operation reply came in this test, so there is no record yet when the count arrives.
    w.deliver<msg::DseResourceExchange>("res: 0 resourcenum: 70");
    EXPECT_EQ(w.arena().getCurData()->resourcenum, 70) << "the record is made for the count";
}

}  // namespace
}  // namespace kh::test
