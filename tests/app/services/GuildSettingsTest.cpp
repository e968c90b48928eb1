// The leader's guild settings with the production reply table and guild
// modules: what the notice and name entries accept (characters, not bytes;
// the blanks at either end dropped), the emblem and rename replies on every
// code (the wait ends, a refusal keeps the screen and the guild's record),
// and the management screen's buttons that lead there for the leader only.

#include <algorithm>

#include "GuildTestWorld.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/services/GuildTextRules.h"
#include "app/services/screens/GuildScreens.h"
#include "app/services/screens/GuildSettingsScreens.h"
#include "app/services/screens/ShopPanel.h"
#include "social.pb.h"
#include "Typing.h"

namespace kh::test {
namespace {

// The limit applies to what is left after trimming, so the third and fourth rows both come to ten
// characters: one passes with two to spare, the other exactly fills its limit of 10.
TEST(GuildTextRules, EntriesAreCountedInCharactersAfterTheBlanksAtEitherEnd) {
    using guildtext::Fault;
    // The literal in the last row is split because a and b are hex digits and would otherwise be
    // read as part of the escape. Its lead byte names a three-byte sequence and so takes both
    // letters with it, which makes one character and fits a max of 1.
    const struct {
        const char* text;
        std::size_t max;
        Fault fault;
    } cases[] = {
        {"", 12, Fault::Empty},
        {" \t\n ", 12, Fault::Empty},
        {"Sea Wolves", 12, Fault::None},
        {"  Sea Wolves  ", 10, Fault::None},        // the blanks around do not count
        {"TwelveLetter", 12, Fault::None},
        {"ThirteenChars", 12, Fault::TooLong},
        {"\xe6\xb5\xb7\xe7\x8b\xbc\xe5\x9b\xa2", 3, Fault::None},  // three characters of nine bytes
        {"\xe6\xb5\xb7\xe7\x8b\xbc\xe5\x9b\xa2", 2, Fault::TooLong},
        // Broken bytes count as the name checks count them: a stray byte is
        // one character, a leading byte takes the bytes its length names.
        {"TwelveLetter\x80", 12, Fault::TooLong},
        {"\xe6" "ab", 1, Fault::None},
    };
    // The text and the limit are streamed because the rows share one assertion, and a failure
    // would not otherwise say which row broke.
    for (const auto& c : cases) EXPECT_EQ(guildtext::check(c.text, c.max), c.fault) << '"' << c.text << "\" max " << c.max;
    EXPECT_EQ(guildtext::trimmed("  Sea Wolves \n"), "Sea Wolves");
}

// Each test gets a fresh fixture, but the loops inside a test share one world, so every pass has
// to close its screens and reset the marks itself.
class GuildSettings : public ::testing::Test {
protected:
    // The player starts as the guild's leader (pos 0) with emblem 3, which later expectations rely
    // on. The final clearSent moves the marks for requests and toasts past whatever the setup
    // caused, so a test counts only its own.
    GuildSettings() {
        PlayerOptData::instance().setHaveGuild(true);
        w.deliver<msg::DseGuildData>("id: \"7001\" name: \"Iron Tide\" medal: 3 level: 3 pos: 0 membercount: 4");
        w.clearSent();
    }
    GuildTestWorld w;
};

// A member's guild screen leads to the guild shop, which asks for the purchase counts.
TEST_F(GuildSettings, TheGuildScreensShopButtonOpensTheGuildShop) {
    auto g = GuildNewPanel::open();
    ASSERT_TRUE(g);
    w.frame();
    w.clearSent();
    // The marks were reset after the screen opened, so requests made by opening it cannot satisfy
    // the search below. The search looks for one id among those sent and lets the tap cause others
    // too.
    ASSERT_TRUE(w.tap(GuildTestWorld::nodeAt(*g, "btn_shop")));
    EXPECT_TRUE(GuildShopPanel::isOpen());
    const auto sent = w.sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "DceShopData"), sent.end()) << ::testing::PrintToString(sent);
}

TEST_F(GuildSettings, TheEmblemReplyClosesTheScreenOnlyOnSuccess) {
    const struct {
        int res;
        const char* key;
        bool closes;
    } cases[] = {{0, "panel_guild_changeIconSuccess", true}, {1, "panel_guild_changeIconFail", false},
                 {2, "panel_guild_changeIconFail", false}};
    // Every pass expects emblem 3 to be marked at the start, even after the success pass. That
    // holds because no DseGuildData is delivered inside the loop, so the record never takes on the
    // chosen 5.
    for (const auto& c : cases) {
        auto p = GuildIconPanel::open();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->chosen(), 3) << "the guild's own emblem is marked first";
        p->choose(5);
        p->confirm();
        EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGuildSetMedal"});
        EXPECT_EQ(w.last<msg::DceGuildSetMedal>().id(), 5);
        // Resetting here separates the two halves of the exchange: the request was checked above,
        // and the toast and any DceGuildData counted below can only come from the reply.
        w.clearSent();
        w.deliver<msg::DseGuildSetMedal>("res: " + std::to_string(c.res));
        EXPECT_EQ(w.toasts(), std::vector<std::string>{w.text(c.key)}) << c.res;
        EXPECT_EQ(GuildIconPanel::isOpen(), !c.closes) << c.res;
        EXPECT_EQ(w.sentCount("DceGuildData"), c.closes ? 1 : 0) << "the record is asked for after a success only";
        if (!c.closes) {
            EXPECT_EQ(GuildIconPanel::panel()->chosen(), 5) << "a refusal keeps the choice";
        }
        EXPECT_EQ(GuildOptData::instance().getGuildMedal(), 3) << "the record, not the reply, brings the emblem";
        EXPECT_FALSE(w.framed());
        // A refusal leaves the screen open with 5 chosen, so it is closed here to let the next
        // pass open it anew with the guild's own emblem marked.
        GuildIconPanel::close();
        w.clearSent();
    }
}

// The emblems run from 1 to 8, so 0 and 9 are the nearest values outside on either side. Both are
// ignored and the mark stays on 3; confirming it then closes the screen without a request, as
// nothing would change.
TEST_F(GuildSettings, TheEmblemScreenSendsNothingForTheGuildsOwnEmblemOrOneOutOfRange) {
    auto p = GuildIconPanel::open();
    ASSERT_TRUE(p);
    p->choose(0);
    p->choose(9);
    EXPECT_EQ(p->chosen(), 3);
    p->confirm();
    EXPECT_TRUE(w.sent().empty());
    EXPECT_FALSE(GuildIconPanel::isOpen());
}

TEST_F(GuildSettings, TheRenameReplyEndsTheWaitOnEveryCode) {
    // Code 17 stands apart from the run 0 to 3 and must behave like the other refusals: the wait
    // ends, the screen stays and no new record is asked for.
    for (int res : {0, 1, 2, 3, 17}) {
        auto p = GuildRenamePanel::open();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->typed(), "Iron Tide");
        // The entry opens filled with the current name, and the blanks typed around the new one
        // must be gone from the request.
        ASSERT_TRUE(kh::test::typeInto(*p, "edit_anchor", " Sea Wolves "));
        p->confirm();
        EXPECT_EQ(w.sent(), std::vector<std::string>{"DceRenameGuild"});
        EXPECT_EQ(w.last<msg::DceRenameGuild>().name(), "Sea Wolves");
        // The wait starts with the request and is checked before the reply arrives; without this,
        // the later check that it has ended could pass on a wait that never began.
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::NoImage);
        w.clearSent();
        w.deliver<msg::DseRenameGuild>("res: " + std::to_string(res));
        EXPECT_FALSE(w.framed()) << res;
        EXPECT_EQ(GuildRenamePanel::isOpen(), res != 0) << res;
        EXPECT_EQ(w.sentCount("DceGuildData"), res == 0 ? 1 : 0) << res;
        // Even code 0 leaves the old name in place, since only a delivered DseGuildData changes
        // the record. The next pass depends on this when it expects the entry to open with Iron
        // Tide.
        EXPECT_EQ(GuildOptData::instance().getGuildName(), "Iron Tide");
        GuildRenamePanel::close();
        w.clearSent();
    }
}

TEST_F(GuildSettings, TheEntriesRefuseAnEmptyOrTooLongTextWithoutSending) {
    // The name of 19 characters exceeds the rename limit of 12. For the notice, 79 characters are
    // refused and 12 are accepted, so these rows only place its limit somewhere between the two.
    const struct {
        bool notice;
        const char* typed;
        const char* key;  // nullptr: sent
    } cases[] = {
        {false, "   ", "panel_guild_rename_empty"},
        {false, "A name far too long", "panel_guild_rename_long"},
        {true, "", "panel_guild_notice_empty"},
        {true, "Sail at dawn, every one of you, and bring your whole fleet to the meeting point", "panel_guild_notice_long"},
        {true, "Sail at dawn", nullptr},
    };
    for (const auto& c : cases) {
        w.clearSent();
        if (c.notice) {
            auto p = GuildNoticePanel::open();
            ASSERT_TRUE(p);
            ASSERT_TRUE(kh::test::typeInto(*p, "edit_anchor", c.typed));
            p->confirm();
        } else {
            auto p = GuildRenamePanel::open();
            ASSERT_TRUE(p);
            ASSERT_TRUE(kh::test::typeInto(*p, "edit_anchor", c.typed));
            p->confirm();
        }
        if (c.key) {
            EXPECT_TRUE(w.sent().empty()) << c.typed;
            ASSERT_EQ(w.toasts().size(), 1u) << c.typed;
            // Only the first 12 characters are compared, which leaves room for a limit written
            // further along in the toast; the check after the loop looks for that number.
            EXPECT_EQ(w.toasts()[0].substr(0, 12), w.text(c.key).substr(0, 12)) << c.typed;
            EXPECT_FALSE(w.framed()) << c.typed;
        } else {
            // Unlike a rename, an accepted notice does not wait: the record is asked for right
            // behind the change and the screen closes, with no reply delivered here.
            EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceModifyNotify", "DceGuildData"}));
            EXPECT_EQ(w.last<msg::DceModifyNotify>().notify(), "Sail at dawn");
            EXPECT_FALSE(GuildNoticePanel::isOpen());
        }
        // Both are closed whichever one the case used, so the next case starts from a newly opened
        // entry.
        GuildNoticePanel::close();
        GuildRenamePanel::close();
    }
    // The long-text toasts name the limit.
    w.clearSent();
    auto p = GuildRenamePanel::open();
    ASSERT_TRUE(kh::test::typeInto(*p, "edit_anchor", "A name far too long"));
    p->confirm();
    ASSERT_EQ(w.toasts().size(), 1u);
    EXPECT_NE(w.toasts()[0].find("12"), std::string::npos) << w.toasts()[0];
}

TEST_F(GuildSettings, TheManagementScreenOffersTheSettingsToTheLeaderOnly) {
    for (int pos : {0, 1, 2}) {
        // The position is delivered before the screen opens, so this loop checks the buttons as
        // first built for leader (0) and the two lower positions (1 and 2).
        w.deliver<msg::DseGuildData>("id: \"7001\" name: \"Iron Tide\" medal: 3 pos: " + std::to_string(pos));
        auto m = GuildManagePanel::open();
        ASSERT_TRUE(m);
        for (const char* b : {"btn_notice", "btn_icon", "btn_rename"})
            EXPECT_EQ(GuildTestWorld::nodeAt(*m, b)->isVisible(), pos == 0) << b << " pos " << pos;
        EXPECT_NE(GuildTestWorld::nodeAt(*m, "icon_anchor/emblem"), nullptr) << "the guild's emblem is shown";
        GuildManagePanel::close();
    }
    // The loop ended with pos 2, so this screen opens with the leader's buttons hidden. The record
    // with pos 0 arrives while it is open, and the tap succeeds only if the open screen follows
    // the new position.
    auto m = GuildManagePanel::open();
    w.deliver<msg::DseGuildData>("id: \"7001\" name: \"Iron Tide\" medal: 3 pos: 0");
    w.frame();
    ASSERT_TRUE(w.tap(GuildTestWorld::nodeAt(*m, "btn_icon")));
    EXPECT_TRUE(GuildIconPanel::isOpen());
}

// The officers' controls: the leader hands the guild over once confirmed, the declaration and the
// mail go out as typed, an invitation names the player, and anyone buys the guild gift.
TEST_F(GuildSettings, TheGuildsOperationsHaveTheirControls) {
    w.deliver<msg::DseGuildMemberList>(
        "memberlist { uid: \"30002\" name: \"Bo\" pos: 2 level: 20 } memberlist { uid: \"30001\" name: \"Me\" pos: 0 }");
    PlayerOptData::instance().setName("Me");
    auto m = GuildManagePanel::open();
    ASSERT_TRUE(m);
    w.frame();
    auto& alerts = Alerts::instance();
    w.clearSent();
    // The row member_1 is Bo's, as the name in the dialog and the uid 30002 in the request
    // confirm.
    ASSERT_TRUE(w.tap(GuildTestWorld::nodeAt(*m, "list/member_1/btn_act")));
    auto member = GuildMemberPanel::panel();
    ASSERT_NE(member, nullptr);
    ASSERT_TRUE(w.tap(GuildTestWorld::nodeAt(*member, "btn_demise")));
    EXPECT_TRUE(w.sent().empty()) << "handing over asks first";
    ASSERT_TRUE(alerts.dialogOpen());
    EXPECT_EQ(alerts.openRequest()->text, "Hand the leadership of the guild to Bo? You become an ordinary member.");
    // The request leaves only on this press; until then the dialog holds the handover back.
    alerts.pressOk();
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGuildDemise"});
    EXPECT_EQ(w.last<msg::DceGuildDemise>().uid(), "30002");
    w.clearSent();
    // Success makes the client ask for both the guild and its members, because a handover changes
    // two positions. Neither answer is delivered here, so the record still says pos 0 and the
    // leader's controls stay available for the steps below.
    w.deliver<msg::DseGuildDemise>("res: 0");
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"The leadership is handed over."});
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceGuildData", "DceGuildMemberList"})) << "the new positions are asked for";
    ASSERT_TRUE(w.tap(GuildTestWorld::nodeAt(*member, "btn_close")));
    EXPECT_FALSE(GuildMemberPanel::isOpen());

    w.clearSent();
    ASSERT_TRUE(w.tap(GuildTestWorld::nodeAt(*m, "btn_declaration")));
    auto d = GuildDeclarationPanel::panel();
    ASSERT_TRUE(d);
    ASSERT_TRUE(kh::test::typeInto(*d, "edit_anchor", "  Allies welcome "));
    // The declaration follows the notice's pattern: trimmed, sent, and the record requested at
    // once without waiting for a reply.
    d->confirm();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceModifyDeclaration", "DceGuildData"}));
    EXPECT_EQ(w.last<msg::DceModifyDeclaration>().delcartion(), "Allies welcome");
    GuildManagePanel::close();

    // This one screen stays open for the mail, the invitation and the gift, and at the end has to
    // react to a changed position.
    auto g = GuildNewPanel::open();
    ASSERT_TRUE(g);
    w.frame();
    w.clearSent();
    ASSERT_TRUE(w.tap(GuildTestWorld::nodeAt(*g, "btn_mail")));
    auto mail = GuildMailPanel::panel();
    ASSERT_TRUE(mail);
    ASSERT_TRUE(kh::test::typeInto(*mail, "edit_anchor", "Meet at the port"));
    mail->confirm();
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGuildMail"});
    EXPECT_EQ(w.last<msg::DceGuildMail>().text(), "Meet at the port");
    // The mail is the one operation in this test checked for a wait, so its reply must be
    // delivered before going on.
    EXPECT_TRUE(w.framed()) << "the mail waits for its reply";
    w.deliver<msg::DseGuildMail>("result: 0");
    EXPECT_FALSE(w.framed());

    w.clearSent();
    ASSERT_TRUE(w.tap(GuildTestWorld::nodeAt(*g, "btn_invite")));
    auto invite = GuildInvitePanel::panel();
    ASSERT_TRUE(invite);
    // Confirming an empty entry sends nothing but leaves the panel usable, so the same one is
    // filled in and confirmed next.
    invite->confirm();
    EXPECT_TRUE(w.sent().empty()) << "nobody named";
    ASSERT_TRUE(kh::test::typeInto(*invite, "edit_anchor", "30077"));
    invite->confirm();
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGuildInvite"});
    EXPECT_EQ(w.last<msg::DceGuildInvite>().uid(), "30077");

    w.clearSent();
    ASSERT_TRUE(w.tap(GuildTestWorld::nodeAt(*g, "btn_gift")));
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceGuildBuyGift", "DceGuildData"}));

    // An ordinary member has neither the mail nor the invitation.
    w.deliver<msg::DseGuildData>("id: \"7001\" name: \"Iron Tide\" pos: 2");
    // The screen was opened as leader, so these checks show that a new record hides the two
    // buttons on a screen already open, while the gift remains for every position tried.
    EXPECT_FALSE(GuildTestWorld::nodeAt(*g, "btn_mail")->isVisible());
    EXPECT_FALSE(GuildTestWorld::nodeAt(*g, "btn_invite")->isVisible());
    EXPECT_TRUE(GuildTestWorld::nodeAt(*g, "btn_gift")->isVisible());
}

}  // namespace
}  // namespace kh::test
