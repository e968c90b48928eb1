// The weekly tournament's replies and controller: what a data reply stores,
// opens or tells for each phase and flag, the fight refusals, a revenge's
// count, the refresh and purchase toasts, the worship flag kept on a refused
// worship, the champions' defaults, and the timed silent refreshes.

#include "ArenaTestWorld.h"
#include "EnglishText.h"
#include "app/ports/HubCards.h"
#include "app/contests/PlunderSystem.h"
#include "app/contests/screens/GuardBiwuScreens.h"
#include "app/contests/screens/PlunderScreens.h"
#include "app/tables/VipTables.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"

namespace kh::test {
namespace {

// The baseline of many tests below. Their expectations of 4 fights, score 30, 1 purchase and
// refresh time 77 are these values left unchanged, so a change here has to be carried into them.
const char* kSignedUp = "state: 2 sign: true challengetime: 4 score: 30 rank: 9 buytime: 1 worship: false refreshtime: 77 "
                        "list { uid: \"50000101\" name: \"Sternwheel\" }";

// Two flags decide what a reply does. The open flag makes it open the screen or tell why not, and
// the silent flag keeps it quiet. By the case names, state 4 is closed, 0 is the sign-up phase and
// 2 comes after sign-up.
TEST(WeeklyReplies, ADataReplyStoresOpensOrTellsByPhaseAndFlags) {
    struct Case {
        const char* name;
        std::string data;
        bool open, silent;
        bool stored, screen;
        const char* toast;
    };
    const std::vector<Case> cases = {
        {"closed while opening: told, nothing stored", "state: 4", true, false, false, false, "panel_guard_biwu_comment_41"},
        {"closed on a silent refresh: nothing", "state: 4", false, true, false, false, nullptr},
        {"not signed up after sign-up while opening: told", "state: 2 sign: false", true, false, false, false,
         "panel_guard_biwu_comment_53"},
        {"not signed up on a silent refresh: stored quietly", "state: 2 sign: false", false, true, true, false, nullptr},
        {"signed up while opening: stored and opened", kSignedUp, true, false, true, true, nullptr},
        {"sign-up phase on a silent refresh: stored, nothing opens", "state: 0 sign: false", false, true, true, false, nullptr},
    };
    for (const auto& c : cases) {
        // A new world for each case, so the stored data starts as null and a non-null pointer
        // proves that this reply was stored.
        ArenaTestWorld w;
        w.biwu().openFlag.set(c.open);
        w.biwu().IsForFreshData = c.silent;
        // A count taken beforehand, so that the quiet cases can show that this reply added no
        // toast.
        const auto before = w.toasts().size();
        w.deliver<msg::DseChallengeDataRequest>(c.data);
        EXPECT_EQ(w.biwu().getBiwuMainData() != nullptr, c.stored) << c.name;
        EXPECT_EQ(GuardBiwuPanel::isOpen(), c.screen) << c.name;
        // The flag must fall on a refused reply too. Left up, it would make a later silent refresh
        // open the screen or show a toast.
        EXPECT_FALSE(w.biwu().getBiwuPanelFlag()) << c.name << ": every data reply takes the open flag";
        if (c.toast) {
            EXPECT_TRUE(w.toasted(c.toast)) << c.name;
        } else {
            EXPECT_EQ(w.toasts().size(), before) << c.name;
        }
        if (c.silent && c.stored) {
            EXPECT_TRUE(w.biwu().getBWPlayerData().empty()) << c.name << ": the opponents stay";
        }
    }
}

TEST(WeeklyReplies, AClosedReplyKeepsTheStoredDataAndChampionsGetTheirDefaults) {
    ArenaTestWorld w;
    w.deliver<msg::DseChallengeDataRequest>(std::string(kSignedUp) +
                                            " champion { list { name: \"A\" head: 0 camp: 0 } list { name: \"B\" head: 7 camp: 2 } }");
    // Closed carries no tournament data of its own, so storing it would wipe the score and
    // champions received before.
    w.deliver<msg::DseChallengeDataRequest>("state: 4");
    const auto* m = w.biwu().getBiwuMainData();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->state(), 2);
    ASSERT_EQ(m->champion().list_size(), 2);
    // A head or camp of 0 means none was sent and is replaced, by 301 and 1. The second champion's
    // 7 and 2 show that real values are left alone.
    EXPECT_EQ(m->champion().list(0).head(), 301);
    EXPECT_EQ(m->champion().list(0).camp(), 1);
    EXPECT_EQ(m->champion().list(1).head(), 7);
    EXPECT_EQ(m->champion().list(1).camp(), 2);
    EXPECT_FALSE(w.biwu().MoBaiCanUse()) << "no worship dot outside the sign-up phase";
}

// A sign-up's answer reads the text of its result, and a result without a
// text of its own the sign-up's general one, never a bare key.
TEST(WeeklyReplies, ASignUpAnswerReadsItsResultsTextOrTheGeneralOne) {
    // Results 0 and 3 have their own text. 5 and 40 have none and share the general one.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "panel_guard_biwu_sign_result_0"},
        {3, "panel_guard_biwu_sign_result_3"},
        {5, "panel_guard_biwu_sign_result_default"},
        {40, "panel_guard_biwu_sign_result_default"},
    };
    for (const auto& [result, key] : cases) {
        ArenaTestWorld w;
        loadShippedTexts({"panel_guard_biwu_sign_result_"});
        w.deliver<msg::DseChallengeSignUp>("result: " + std::to_string(result) + " challengetime: 4");
        // Comparing the whole list also proves that one toast is shown and no second one follows
        // it.
        EXPECT_EQ(w.toasts(), std::vector<std::string>{english(key)}) << result;
    }
}

TEST(WeeklyReplies, AFightRefusalTellsItsReasonAndChangesNothing) {
    struct Case {
        // The VIP level matters to result 3 alone: at level 7, below the purchase level 8, it
        // brings a toast in place of the purchase dialog, which the next test covers.
        int result, vip;
        const char* toast;  // nullptr: no toast
        bool tokens;        // the plunder's electricity dialog opens
    };
    const std::vector<Case> cases = {
        {2, 0, nullptr, true},
        {3, 7, "panel_guard_biwu_buytimes_show_text_panel_1", false},
        {4, 0, "panel_guard_biwu_buytimes_show_text_4", false},
        {5, 0, "panel_guard_biwu_buytimes_show_text_panel_2", false},
        {6, 0, "panel_guard_biwu_refresh_show_text_6", false},
    };
    // Fight and revenge answer with different messages but must refuse alike, so each case runs
    // through both.
    for (bool revenge : {false, true})
        for (const auto& c : cases) {
            ArenaTestWorld w;
            // The electricity refill is plunder's, whose controller the arena's world leaves out.
            ModuleSet::current()->add<PlunderSystem>();
            PlayerOptData::instance().setViplevel(c.vip);
            w.deliver<msg::DseChallengeDataRequest>(kSignedUp);
            w.clearSent();
            // The score of 99 and rank of 1 are there to be ignored. If a refusal were stored, the
            // score below would read 99 in place of the baseline's 30.
            const std::string reply = "result: " + std::to_string(c.result) + " score: 99 rank: 1";
            if (revenge) w.deliver<msg::DseChallengeRevenge>(reply);
            else w.deliver<msg::DseChallengeAction>(reply);
            if (c.toast) {
                EXPECT_TRUE(w.toasted(c.toast)) << c.result;
            }
            EXPECT_EQ(PlunderTokenAlert::isOpen(), c.tokens) << c.result;
            EXPECT_EQ(w.biwu().getBiwuMainData()->score(), 30) << c.result;
            EXPECT_EQ(w.biwu().getBiwuMainData()->challengetime(), 4) << c.result;
            // A refused fight has no result to show.
            EXPECT_FALSE(GuradBiwuOverPanel::isOpen()) << c.result;
        }
}

TEST(WeeklyReplies, NoFightsLeftAtAHighVipOpensThePurchaseOrTellsWhyNot) {
    struct Case {
        int vip, buytime;
        bool dialog;
        const char* toast;
    };
    // The highest level comes from the VIP table, which needs a world to be loaded. That world is
    // gone again before the cases build their own.
    const int top = [] {
        ArenaTestWorld w;
        return ViplDataLib::getMaxLevel();
    }();
    ASSERT_GE(top, 8) << "the shipped VIP table reaches the purchase level";
    // With a purchase left the dialog opens. With none left the text depends on the level: below
    // the top a higher VIP is still to be had, at the top it is not. Should the table end at 8,
    // the level below the top would fall under the purchase level, so the last case then repeats
    // the top one.
    for (const auto& c : {Case{8, 1, true, nullptr}, Case{top, 0, false, "panel_guard_biwu_buytimes_show_text_2"},
                          Case{top > 8 ? top - 1 : 8, 0, false, top > 8 ? "panel_guard_biwu_comment_54" : "panel_guard_biwu_buytimes_show_text_2"}}) {
        ArenaTestWorld w;
        PlayerOptData::instance().setViplevel(c.vip);
        w.deliver<msg::DseChallengeDataRequest>("state: 2 sign: true challengetime: 0 buytime: " + std::to_string(c.buytime));
        // Result 3 says no fights are left. What follows is chosen from the VIP level and the
        // stored buytime.
        w.deliver<msg::DseChallengeAction>("result: 3");
        EXPECT_EQ(Alerts::instance().dialogOpen(), c.dialog) << c.vip;
        if (c.toast) {
            EXPECT_TRUE(w.toasted(c.toast)) << c.vip;
        }
    }
}

// Result 0 is a win and 1 a loss, and both count as fought. The list of foes in the reply is taken
// over after a win alone: two foes become one, while after a loss both stay although the reply
// carries a list.
TEST(WeeklyReplies, AFoughtRevengeLowersTheFightsByOneAndKeepsTheFoesUnlessWon) {
    for (int result : {0, 1}) {
        ArenaTestWorld w;
        w.deliver<msg::DseChallengeDataRequest>(kSignedUp);
        w.deliver<msg::DseChallengeEnemyData>("list { uid: \"1\" name: \"Corsair\" } list { uid: \"2\" name: \"Reaver\" }");
        w.deliver<msg::DseChallengeRevenge>("result: " + std::to_string(result) +
                                            " score: 40 rank: 8 cooldowntime: 60 list { list { uid: \"2\" name: \"Reaver\" } }");
        const auto* m = w.biwu().getBiwuMainData();
        // The reply has no fight count, so the client lowers the stored one itself, from 4 to 3.
        // Score, rank and cooldown are taken from the reply.
        EXPECT_EQ(m->challengetime(), 3) << result;
        EXPECT_EQ(m->score(), 40) << result;
        EXPECT_EQ(m->rank(), 8) << result;
        EXPECT_EQ(m->coolingtime(), 60) << result;
        EXPECT_TRUE(w.biwu().ifCoolRefresh()) << result;
        EXPECT_EQ(w.biwu().getEnemyData().size(), result == 0 ? 1u : 2u) << result;
        EXPECT_TRUE(GuradBiwuOverPanel::isOpen()) << result;
    }
}

TEST(WeeklyReplies, RefreshAndPurchaseResultsAlwaysTellTheirCode) {
    struct Case {
        const char* name;
        // Each case delivers its own message type, so the delivery is a function instead of a
        // text.
        std::function<void(ArenaTestWorld&)> deliver;
        const char* toast;
        int refreshtime, challengetime, buytime;
    };
    // The code and the number of its text do not match throughout: a free refresh with result 2
    // reads text 5, and a paid one with result 1 reads text 3. A time of 0 means no new time and
    // keeps 77. A purchase's fights replace the stored count, 4 becoming 9 and not 13, and a
    // refused purchase ignores the 9 it carries.
    const std::vector<Case> cases = {
        {"free refresh with time 0 keeps the refresh time",
         [](ArenaTestWorld& w) { w.deliver<msg::DseChallengeRefresh>("result: 0 time: 0 list { list { uid: \"9\" } }"); },
         "panel_guard_biwu_refresh_show_text_0", 77, 4, 1},
        {"free refresh with a time takes it",
         [](ArenaTestWorld& w) { w.deliver<msg::DseChallengeRefresh>("result: 0 time: 500"); },
         "panel_guard_biwu_refresh_show_text_0", 500, 4, 1},
        {"free refresh outside the fights", [](ArenaTestWorld& w) { w.deliver<msg::DseChallengeRefresh>("result: 2 time: 9"); },
         "panel_guard_biwu_refresh_show_text_5", 77, 4, 1},
        {"paid refresh without gems", [](ArenaTestWorld& w) { w.deliver<msg::DseChallengeRefreshCharge>("result: 1"); },
         "panel_guard_biwu_refresh_show_text_3", 77, 4, 1},
        {"a purchase stores the fights and one purchase fewer",
         [](ArenaTestWorld& w) { w.deliver<msg::DseChallengeBuy>("result: 0 challengetime: 9"); },
         "panel_guard_biwu_buytimes_show_text_0", 77, 9, 0},
        {"a refused purchase", [](ArenaTestWorld& w) { w.deliver<msg::DseChallengeBuy>("result: 1 challengetime: 9"); },
         "panel_guard_biwu_buytimes_show_text_1", 77, 4, 1},
    };
    for (const auto& c : cases) {
        ArenaTestWorld w;
        w.deliver<msg::DseChallengeDataRequest>(kSignedUp);
        c.deliver(w);
        EXPECT_TRUE(w.toasted(c.toast)) << c.name;
        // All three figures are checked in each case, so a result that changed a neighbouring one
        // would show.
        const auto* m = w.biwu().getBiwuMainData();
        EXPECT_EQ(m->refreshtime(), c.refreshtime) << c.name;
        EXPECT_EQ(m->challengetime(), c.challengetime) << c.name;
        EXPECT_EQ(m->buytime(), c.buytime) << c.name;
    }
}

TEST(WeeklyReplies, TheWorshipReplySaysWhetherWorshipIsStillOpenWhateverItsResult) {
    struct Case {
        int result;
        bool worshipSent;
        const char* toast;
    };
    // A refusal can close worship too (the champions' day is over) or leave it open.
    const Case cases[] = {
        {0, false, "You have worshipped the champion."},
        {2, false, "Not enough gems to worship."},
        {2, true, "Not enough gems to worship."},
    };
    for (const auto& c : cases) {
        ArenaTestWorld w;
        // Worship starts open, in the sign-up phase and with a champion to worship, so a false
        // afterwards comes from the reply.
        w.deliver<msg::DseChallengeDataRequest>("state: 0 sign: true worship: true champion { list { name: \"A\" } }");
        w.deliver<msg::DseChallengeWorship>("result: " + std::to_string(c.result) + " worship: " + (c.worshipSent ? "true" : "false"));
        // The stored flag follows the reply's worship field and not its result. The two cases with
        // result 2 differ in that field alone and end differently.
        EXPECT_EQ(w.biwu().getBiwuMainData()->worship(), c.worshipSent) << c.result;
        EXPECT_EQ(w.biwu().MoBaiCanUse(), c.worshipSent) << c.result;
        EXPECT_EQ(w.toastsSinceClear(), std::vector<std::string>{c.toast}) << c.result;
    }
}

TEST(WeeklyTournament, TheClockAsksSilentlyAtItsThreeMomentsAndTheOpeningAsksTwice) {
    ArenaTestWorld w;
    // 2026-12-26 is a Saturday; server time on the zone-0 scale.
    const long long saturday = 1798243200;  // 00:00:00
    struct Moment {
        long long at;
        bool asks;
    };
    // The asking moments are Saturday 00:00, Saturday 09:00 and Sunday 23:00. One second before
    // nine and a full hour before the Sunday moment nothing is sent.
    for (const auto& m : {Moment{saturday, true}, Moment{saturday + 9 * 3600 - 1, false}, Moment{saturday + 9 * 3600, true},
                          Moment{saturday + 86400 + 23 * 3600, true}, Moment{saturday + 86400 + 22 * 3600, false}}) {
        w.clockAt(m.at);
        w.clearSent();
        // Lowered before each tick, since a moment that asks leaves it raised and the next case
        // would read the old value.
        w.biwu().IsForFreshData = false;
        w.biwu().tick();
        EXPECT_EQ(w.sentCount("DceChallengeDataRequest"), m.asks ? 1 : 0) << m.at;
        EXPECT_EQ(w.biwu().IsForFreshData, m.asks) << m.at;
    }
    // Opening sends two requests, and the second depends on the time: after Sunday 23:00 it is the
    // ranking, and at 22:59 it is the data once more. The order in the list is checked too.
    w.clockAt(saturday + 86400 + 23 * 3600 + 600);  // Sunday 23:10
    w.clearSent();
    w.biwu().StarBiwuSystem();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceChallengeDataRequest", "DceChallengeRank"}));
    w.clockAt(saturday + 86400 + 22 * 3600 + 3540);  // Sunday 22:59
    w.clearSent();
    w.biwu().StarBiwuSystem();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceChallengeDataRequest", "DceChallengeDataRequest"}));
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

TEST(WeeklyTournament, ItOpensAtLevel40OnTheEighthDayAfterTheServerOpened) {
    ArenaTestWorld w;
    // The server opens at 15:00 on this day, but the days are counted from midnight. The next
    // Monday at 00:00 is 6 days and 9 hours after the opening and already counts as the eighth
    // day.
    const long long monday = 1798848000;  // 2027-01-04 00:00:00, a Monday
    struct Case {
        const char* name;
        int level;
        long long now;
        bool open;
        std::string text;
        bool listOpen;
    };
    // In the expected texts the mark #0# is replaced by a number. A text without the mark would
    // make replace throw and fail the test. One second before the opening day the countdown still
    // says 1, so a part of a day counts as a whole one.
    const std::vector<Case> cases = {
        {"the Sunday before, one second to midnight", 40, monday + 7 * 86400 - 1, false,
         w.text("panel_guard_biwu_comment_81").replace(w.text("panel_guard_biwu_comment_81").find("#0#"), 3, "1"), false},
        {"the next Monday at midnight", 40, monday + 7 * 86400, true, "", false},
        {"level 39, whatever the date", 39, monday + 40 * 86400, false,
         w.text("ui_main_function_scientific").replace(w.text("ui_main_function_scientific").find("#0#"), 3, "40"), false},
        {"25 days on, the activity list opens too", 40, monday + 25 * 86400, true, "", true},
    };
    for (const auto& c : cases) {
        w.level(c.level);
        w.clockAt(c.now);
        ServerClock::instance().setServerOpenTime(monday + 15 * 3600);  // opened Monday 15:00
        // The gate is a pair, whether it is open and the text that tells why not, and an open gate
        // has an empty text.
        const auto gate = w.biwu().getBiwuCanUse();
        EXPECT_EQ(gate.first, c.open) << c.name;
        EXPECT_EQ(gate.second, c.text) << c.name;
        // The activity list has a later opening of its own: on the eighth day the gate is open
        // while the list is still closed, and after 25 days both are open. Level 39 keeps both
        // closed.
        EXPECT_EQ(w.biwu().getCanUse(), c.listOpen) << c.name;
    }
}

TEST(WeeklyTournament, TheHubsCardTellsTheGateOrOpensTheTournament) {
    ArenaTestWorld w;
    // The card the tournament registers for the combat-mode hub.
    const auto* card = ports::hubCard("biwu");
    ASSERT_NE(card, nullptr);
    loadShippedTexts({"ui_main_function_scientific"});
    w.level(30);
    w.clearSent();
    card->open();
    // A refused card must stop before the server is asked.
    EXPECT_TRUE(w.sent().empty());
    EXPECT_TRUE(shownAmong(w.toastsSinceClear(), "Opens at level 40")) << ::testing::PrintToString(w.toastsSinceClear());
    w.level(40);
    w.clockAt(1798848000, 30);
    card->open();
    // The two requests of an opening on a Monday at midnight, outside the late Sunday hours in
    // which the ranking takes the second place.
    EXPECT_EQ(w.sentCount("DceChallengeDataRequest"), 2);
    // Opening the card raised the open flag, so this reply brings up the screen.
    w.deliver<msg::DseChallengeDataRequest>("state: 0 sign: false worship: true");
    EXPECT_TRUE(GuardBiwuPanel::isOpen());
}

// Past the open-day countdown the card always asks the server: what the stored
// phase allows is the reply's to say (signed up, not yet worshipped, it had
// refused without a word).
TEST(WeeklyTournament, TheHubsCardAsksTheServerWhateverThePhaseStored) {
    ArenaTestWorld w;
    const auto* card = ports::hubCard("biwu");
    ASSERT_NE(card, nullptr);
    w.level(40);
    w.clockAt(1798848000, 30);
    card->open();
    // Stores the state that matters here: signed up, with worship no longer open. The second tap
    // below must not be decided by it.
    w.deliver<msg::DseChallengeDataRequest>("state: 0 sign: true worship: false");
    ASSERT_TRUE(GuardBiwuPanel::isOpen());
    GuardBiwuPanel::close();
    // Drops the requests of the first opening, so that what is counted belongs to the second tap.
    w.clearSent();
    card->open();
    EXPECT_GE(w.sentCount("DceChallengeDataRequest"), 1) << ::testing::PrintToString(w.sent());
}

}  // namespace
}  // namespace kh::test
