// The mail controller and the mail replies: the display record of each kind
// of mail, the opening of the mail screen by the first of the two lists, the
// rename tip of the first list, the result toasts, and the replay set-up of
// a battle report.

#include <gtest/gtest.h>

#include "EnglishText.h"
#include "../MailWorld.h"
#include "../../client/ProductionReplies.h"
#include "app/models/ChatOptData.h"
#include "app/models/EVENT_MAIN_UI_FALG.h"
#include "app/models/EmailOptData.h"
#include "app/requests/SocketSender.h"
#include "../MailWorld.h"
#include "app/base/CanUseSystem.h"
#include "app/models/ChatOptData.h"
#include "app/models/EmailOptData.h"
#include "app/ports/battle/FightKind.h"
#include "app/ports/battle/FightReported.h"
#include "../MailWorld.h"
#include "app/models/ChatOptData.h"
#include "app/models/EmailOptData.h"
#include "app/ports/BattleModes.h"
#include "app/protocol/BattleTypes.h"
#include "app/services/EmailSystem.h"
#include "app/services/screens/EmailPanel.h"
#include "bag.pb.h"
#include "battle.pb.h"

namespace kh::test {
namespace {

// The mail table with templates 1 ... 64: 4 is a battle report, 38 the
// rename card, the rest system mails; texts "T<id>|a#1#b#2#c#3#".
void mailTables(MailWorld& w) {
    // One row per template. The colour cell starts with a bar, yet a mail's color list comes out
    // as just FF0000 and 00FF00, with no empty first entry.
    std::string rows;
    for (int id = 1; id <= 64; ++id) {
        const int kind = id == 4 ? 3 : 1;
        rows += std::to_string(id) + "\t1\t\t\t\t\t\t\t\t|FF0000|00FF00\t" + std::to_string(kind) + "\n";
        // The part before the bar becomes the title and the rest the body. These slots count from
        // 1, while the screen texts set with w.text in the tests count theirs from 0.
        w.text("Config_mailData_2_" + std::to_string(id), "T" + std::to_string(id) + "|a#1#b#2#c#3#");
    }
    w.table("mailData.txt", rows);
}

msg::MailData mail(const std::string& text) {
    msg::MailData m;
    // EXPECT records a bad record text but lets the function go on and return what it has; ASSERT
    // could not be used here because the function returns a value.
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &m)) << text;
    return m;
}

TEST(MailDisplay, EachKindOfMailGetsItsTitleTextAndSlots) {
    MailWorld w;
    mailTables(w);
    w.text("ui_main_mail_title", "From #0#");
    w.text("ui_main_mail_guild_title_1", "Leader #0#");
    w.text("ui_main_mail_guild_title_2", "Officer #0#");
    w.text("panel_mail_text_look_5", "#0#/#1#/#2#");
    // 2024-03-01 00:30 in the server's zone (8): the date slot shows the day before.
    const int halfPastMidnight = 1709224200;
    struct Case {
        const char* what;
        std::string record;
        std::string title, body;
        std::vector<std::string> slots;
        int type;
    };
    // Free text is split at its first bar only, so 'Head|one|two' keeps 'one|two' as its body, and
    // text without a bar serves as both title and body. A slot without a parameter vanishes:
    // template 12 keeps just 'x', so a#1#b#2#c#3# reads axbc. Mailid 108 has no row in the table,
    // which ends at 64, and still gets a title from the guild texts; 900 has no row either and
    // ends up with empty title and body.
    const std::vector<Case> cases = {
        {"free text without a bar", "id: 'a' text: 'Hello'", "Hello", "Hello", {}, 2},
        {"free text with two bars", "id: 'b' text: 'Head|one|two'", "Head", "one|two", {}, 2},
        {"a player's message", "id: 'c' mailid: 49 paramlist: ['9', 'Ann', 'hi there']", "From Ann", "hi there",
         {"9", "Ann", "hi there"}, 1},
        {"a guild leader's message", "id: 'd' mailid: 108 paramlist: ['9', 'Bo', 'go', '0']", "Leader Bo", "go",
         {"9", "Bo", "go", "0"}, 1},
        {"a guild officer's message", "id: 'e' mailid: 108 paramlist: ['9', 'Bo', 'go', '1']", "Officer Bo", "go",
         {"9", "Bo", "go", "1"}, 1},
        {"a guild member of another position", "id: 'f' mailid: 108 paramlist: ['9', 'Bo', 'go', '2']", "From Bo",
         "go", {"9", "Bo", "go", "2"}, 1},
        {"template 12 keeps its first slot only", "id: 'g' mailid: 12 paramlist: ['x', 'y', 'z']", "T12", "axbc", {"x"}, 1},
        {"template 13 shows every parameter", "id: 'h' mailid: 13 paramlist: ['x', 'y', 'z']", "T13", "axbycz",
         {"x", "y", "z"}, 1},
        {"template 62 dates its first slot by the server's day",
         "id: 'i' mailid: 62 time: " + std::to_string(halfPastMidnight) + " paramlist: ['p1', 'p2']", "T62",
         "a2024/2/29bp2c", {"2024/2/29", "p2"}, 1},
        {"a template without a row", "id: 'j' mailid: 900 paramlist: ['x']", "", "", {"x"}, 1},
    };
    // The clock is set before any record is built, because addMail itself makes the date: d is
    // const, and its first slot already holds the date in place of 'p1'.
    w.clockAt(halfPastMidnight, 8);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MailDisplay d = EmailSystem::addMail(mail(c.record));
        EXPECT_EQ(d.title, c.title);
        EXPECT_EQ(EmailSystem::bodyText(d), c.body);
        EXPECT_EQ(d.pkgParam, c.slots);
        EXPECT_EQ(d.type, c.type);
    }
    // The parameters of a guild message are read by position: sender's id, sender's name, message,
    // then guild position, where 0 picks the leader's title and 1 the officer's.
    const MailDisplay guild = EmailSystem::addMail(mail("mailid: 108 paramlist: ['9', 'Bo', 'go', '0']"));
    EXPECT_EQ(guild.uid, "9");
    EXPECT_EQ(guild.uname, "Bo");
    EXPECT_EQ(guild.guildPos, "0");
    EXPECT_EQ(EmailSystem::addMail(mail("mailid: 13")).color, (std::vector<std::string>{"FF0000", "00FF00"}));
}

TEST(MailReplies, TheFirstListOpensTheArmedScreenAndTheSecondRefreshesIt) {
    MailWorld w;
    mailTables(w);
    auto& mailer = EmailSystem::instance();
    // Arming comes before the list arrives; the list that opens the screen takes the flag, as the
    // check below shows.
    mailer.SetEmailSystem_Open(true);
    // Both mails come in the same type 1 list, but r1 uses template 4, whose kind is 3 in the
    // table, so it goes to tab 2 and tab 1 shows only s1.
    w.deliverText<msg::DseMailList>("type: 1 maillist { id: 's1' text: 'Hi|there' } maillist { id: 'r1' mailid: 4 }");
    auto p = EmailPanel::panel();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->tab, 1);
    EXPECT_FALSE(mailer.EmailSystem_Open);
    EXPECT_EQ(p->mails().size(), 1u);  // the battle report is on its own tab
    w.deliverText<msg::DseMailList>("type: 2 maillist { id: 'p1' text: 'Gift|x' proplist { id: 1003 count: 2 } }");
    // The same panel object is still there, so the second list was shown in place and did not open
    // a new screen.
    EXPECT_EQ(EmailPanel::panel(), p);
    p->selectTab(4);
    ASSERT_EQ(p->mails().size(), 1u);
    EXPECT_EQ(p->mails()[0].proplist.size(), 1u);
    p->selectTab(2);
    // The report from the type 1 list is still here after the type 2 list came: each list replaces
    // only its own kind.
    EXPECT_EQ(p->mails().size(), 1u);

    // After a replay the screen opens on the battle-report tab, and the tab goes back to 1.
    EmailPanel::close();
    // The tab to open on is set before the list is delivered, since the panel reads it as it
    // opens. The list itself may be empty: 'type: 1' with no mail still opens the armed screen.
    mailer.setEmailPanelType(2);
    mailer.SetEmailSystem_Open(true);
    w.deliverText<msg::DseMailList>("type: 1");
    ASSERT_TRUE(EmailPanel::panel());
    EXPECT_EQ(EmailPanel::panel()->tab, 2);
    EXPECT_EQ(mailer.EmailOpenType, 1);
    // A list nobody asked for opens nothing.
    EmailPanel::close();
    w.deliverText<msg::DseMailList>("type: 2");
    EXPECT_FALSE(EmailPanel::panel());
}

TEST(MailReplies, TheRenameTipLooksOnlyAtTheFirstListAfterTheStart) {
    struct Case {
        const char* what;
        std::vector<std::string> lists;
        int alerts;
    };
    // The first list uses up the look even when it is empty, so in the third case a card that
    // comes one list later raises no tip. In the last case a look at every list would count two
    // tips instead of one.
    const std::vector<Case> cases = {
        {"a rename card with its item in the first list", {"type: 2 maillist { id: 'x' mailid: 38 proplist { id: 1 count: 1 } }"}, 1},
        {"a taken rename card", {"type: 2 maillist { id: 'x' mailid: 38 }"}, 0},
        {"the card only arrives with the second list",
         {"type: 2", "type: 2 maillist { id: 'x' mailid: 38 proplist { id: 1 count: 1 } }"}, 0},
        {"the card stays in later lists",
         {"type: 2 maillist { id: 'x' mailid: 38 proplist { id: 1 count: 1 } }",
          "type: 2 maillist { id: 'x' mailid: 38 proplist { id: 1 count: 1 } }"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a world of its own, because the tip depends on which list is the first
        // since the start.
        MailWorld w;
        mailTables(w);
        w.text("panel_gengmingtip_txt", "RENAME");
        for (const auto& l : c.lists) w.deliverText<msg::DseMailList>(l);
        w.frame();
        int shown = 0;
        // The comparison adds 1 for a match and 0 otherwise, so dialogs with another text do not
        // disturb the count.
        for (const auto& d : Alerts::instance().dialogs()) shown += d.text == "RENAME";
        EXPECT_EQ(shown, c.alerts);
    }
}

TEST(MailReplies, SingleMailsAndResultsAsTheyArrive) {
    MailWorld w;
    mailTables(w);
    int uiFlags = 0;
    Subscription l;
    listen<EventDefines::EVENT_MAIN_UI_FALG>(l, [&uiFlags](const EventDefines::EVENT_MAIN_UI_FALG&) { ++uiFlags; });
    auto& model = EmailOptData::instance();

    w.deliverText<msg::DseAddMail>("type: 2 mail { id: 'p1' text: 'a|b' proplist { id: 1003 count: 1 } }");
    // The id alone decides whether a mail is already listed; the different text does not make this
    // one new. The badge event is still raised, which is why two are counted for one stored mail.
    w.deliverText<msg::DseAddMail>("type: 2 mail { id: 'p1' text: 'again|b' }");
    EXPECT_EQ(model.GetporpData().size(), 1u) << "a mail already listed is not added again";
    EXPECT_EQ(uiFlags, 2) << "every new mail raises the home screen's badges";
    EXPECT_TRUE(CanUseSystem::instance().getMailUseFlag());
    w.deliverText<msg::DseAddMail>("type: 3 mail { id: 'q' }");
    EXPECT_EQ(model.GetsysData().size(), 0u) << "a list type other than 1 and 2 changes no list";
    EXPECT_EQ(uiFlags, 3);

    // The update replaces the stored record as a whole: it carries no proplist, so the one
    // attached item of p1 is gone afterwards.
    w.deliverText<msg::DseUpdateMail>("type: 2 mail { id: 'p1' text: 'a|b' readed: true }");
    ASSERT_EQ(model.GetporpData().size(), 1u);
    EXPECT_TRUE(model.GetporpData()[0].isread);
    EXPECT_EQ(model.GetporpData()[0].record.proplist_size(), 0);
    w.deliverText<msg::DseUpdateMail>("type: 2 mail { id: 'zz' }");
    EXPECT_EQ(model.GetporpData().size(), 1u) << "an update of a mail not listed adds nothing";

    struct Toast {
        int result;
        const char* key;
    };
    // Code 6 has no text of its own and falls back to the one for 0.
    const std::vector<Toast> sends = {{0, "ui_main_mail_send"},         {1, "ui_main_mail_no_friend"},
                                      {2, "ui_main_mail_content_long"}, {3, "ui_main_mail_no_player"},
                                      {4, "ui_main_mail_fail"},         {5, "ui_main_mail_send_to_self"},
                                      {6, "ui_main_mail_send"}};
    for (const auto& s : sends) {
        w.text(s.key, std::string("T:") + s.key);
        w.clearSent();
        const auto before = Alerts::instance().toastsShown();
        w.deliverText<msg::DseSendMail>("result: " + std::to_string(s.result));
        // Counting the toasts shows that this reply raised exactly one; the text of the last toast
        // alone could be left over from an earlier reply.
        ASSERT_EQ(Alerts::instance().toastsShown(), before + 1) << s.result;
        EXPECT_EQ(w.toasts().back(), std::string("T:") + s.key) << s.result;
    }
    w.text("panel_mail_prop_wind_0", "TAKEN");
    w.text("panel_mail_prop_wind_1", "REFUSED");
    w.deliverText<msg::DseGetMailProp>("id: 'p1' res: 0");
    ASSERT_FALSE(w.toasts().empty());
    EXPECT_EQ(w.toasts().back(), "TAKEN");
    // The ending of the key is not the code: 3 takes the text ending in 1.
    w.deliverText<msg::DseGetMailProp>("id: 'p1' res: 3");
    EXPECT_EQ(w.toasts().back(), "REFUSED");
}

TEST(MailScreen, AMessageIsAnsweredToItsSender) {
    MailWorld w;
    mailTables(w);
    EmailSystem::instance().SetEmailSystem_Open(true);
    w.deliverText<msg::DseMailList>("type: 1 maillist { id: 'm' mailid: 49 paramlist: ['77', 'Ann', 'hi'] }");
    auto p = EmailPanel::panel();
    ASSERT_TRUE(p);
    p->selectTab(3);
    // The tab must be chosen first, as the mail is looked up among those it shows. Its single mail
    // is opened with 1, whereas mails() is indexed from 0.
    p->openMail(1);
    ASSERT_TRUE(p->reading);
    p->reply();
    ASSERT_TRUE(Alerts::instance().dialogOpen());
    // The typed text has to be in place before OK is pressed, because the dialog's OK handler
    // sends what it finds there.
    AlertFrameData::instance().entered = "fair winds";
    w.clearSent();
    Alerts::instance().pressOk();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceSendMail"}));
    // The receiver is the first parameter of the mail being read, '77', and not the mail's own id
    // 'm'.
    EXPECT_EQ(w.last<msg::DceSendMail>().uid(), "77");
    EXPECT_EQ(w.last<msg::DceSendMail>().text(), "fair winds");
}

TEST(MailReplay, TheTrackedSideAndTheWinnerFollowTheReviewKind) {
    struct Case {
        const char* what;
        int kind;
        bool chat;
        bool attackerWin;
        const char* tracked;
        bool leftWin;
    };
    // A mail report follows the defender, so an attacker's win counts as a loss for the left side.
    // In both broadcast rows the tracked side changes with the result, while leftWin equals
    // attackerWin. The chat report follows the attacker and gives leftWin true although
    // attackerWin is false.
    const std::vector<Case> cases = {
        {"a mail report", 0, false, true, "def", false},
        {"a broadcast battle the attacker won", 2, false, true, "atk", true},
        {"a broadcast battle the attacker lost", 2, false, false, "def", false},
        {"a world-battle report", 7, false, false, "atk", false},
        {"a chat report", 1, true, false, "atk", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MailWorld w;
        auto& battle = BattleFake::instance();
        ChatOptData::instance().chatbattle = c.chat;
        auto& mailer = EmailSystem::instance();
        // The request must go out before the reply is delivered: the reply text below names no
        // kind, so the mail controller has to remember it from here.
        SocketSender::instance().DceChatBattleReview("b1", c.kind);  // the request tells the mail its kind
        ASSERT_EQ(mailer.GetReviewType(), c.kind);
        // One empty roundlist entry is enough to count as a round; with none the replay would not
        // start.
        w.deliverText<msg::DseBattleReview>(std::string("res: 0 info { roundlist { } } atkTac { uid: 'atk' } defTac { uid: 'def' } attackerWin: ") +
                                            (c.attackerWin ? "true" : "false"));
        const auto reported = battle.places.of<ports::FightReported>();
        ASSERT_EQ(reported.size(), 1u);
        ASSERT_NE(reported[0].attacker, nullptr);
        // The attacker field carries the tracked side, which need not be the one that attacked:
        // for a mail report it holds 'def'.
        EXPECT_EQ(reported[0].attacker->uid(), c.tracked);
        EXPECT_EQ(reported[0].leftWin, c.leftWin);
        EXPECT_EQ(battle.fights(ports::FightKind::MailReplay), 1);
        EXPECT_EQ(battle.rounds(), 1);
        // The controller keeps the result as the reply gave it, whatever leftWin was worked out to
        // be.
        EXPECT_EQ(mailer.attackerWin(), c.attackerWin);
    }
}

// A review without rounds replays nothing: the player is told, and a chat
// report's replay mark is taken.
TEST(MailReplay, AReviewWithoutRoundsTellsThePlayer) {
    MailWorld w;
    loadShippedTexts({"panel_mail_txt_wind_"});
    ChatOptData::instance().chatbattle = true;
    // The result code is 0, so it is the missing rounds alone that bring up the message.
    w.deliverText<msg::DseBattleReview>("res: 0 info { }");
    EXPECT_FALSE(ChatOptData::instance().chatbattle);
    EXPECT_FALSE((BattleFake::instance().rounds() > 0));
    ASSERT_FALSE(w.toasts().empty());
    EXPECT_EQ(w.toasts().back(), english("panel_mail_txt_wind_4"));
}

// The battle screen's caption of a defence broadcast's replay, as the mail's
// battle mode gives it: the stage its defender held, once a report is kept.
TEST(MailReplay, TheBattleReadsTheReplayedReportsDefenderOnlyOnceAReportIsKept) {
    MailWorld w;
    loadShippedTexts({"panel_oilfiled_battle_ui_txt_"});  // the caption as the player reads it
    // A battle mode may have no caption function, so both the mode and its stageCaption are
    // checked before the call.
    const auto* mode = ports::battleMode(BattleTypes::BATTLE_TYPE_EMAIL_REPLAY);
    ASSERT_TRUE(mode && mode->stageCaption);
    EmailSystem::instance().SetReviewType(2);
    // The broadcast id differs from the defender's uid, 12, so the caption shows which of the two
    // it is built from; with the id alone set there is no caption yet.
    EmailSystem::instance().SetBroadCastId(99);
    EXPECT_EQ(mode->stageCaption(), std::nullopt);
    w.deliverText<msg::DseBattleReview>("res: 0 info { roundlist { } } atkTac { uid: 'atk' } defTac { uid: '12' } attackerWin: true");
    EXPECT_EQ(mode->stageCaption(), english("panel_oilfiled_battle_ui_txt_1", {std::string("12")}));
}

}  // namespace
}  // namespace kh::test
