// The cross-server guild battle's roster, cheer, worship, guild card and
// champion-member screens, driven by real taps from the main screen and by
// the devserver's answers through the production reply table: the cheer's
// and the worship's outcomes (success marks the screen, a refusal keeps it
// as it was and ends the wait), the champion members' reply opens their
// list, a scout opens the screen that waited for it, and the roster sends
// the marked members as a sign-up and then as an adjustment.

#include "../../client/ProductionReplies.h"  // the guild's member list comes with the services' replies
#include "EnglishText.h"
#include "../CrossServerTestWorld.h"
#include "ScreenshotCompare.h"
#include "ScopedTimeZone.h"
#include "TestPaths.h"
#include "app/base/ScreenRows.h"
#include "app/contests/GlobalGuildBattleSystem.h"
#include "app/contests/screens/GlobalGuildBattleRosterScreens.h"
#include "app/contests/screens/GlobalGuildBattleScreens.h"

namespace kh::test {
namespace {

using G = GlobalGuildBattleSystem;

// The world shared by these tests: the player 30001 belongs to guild g-7, whose four members have
// powers 1000, 1100, 1200 and 1300. Those figures decide the roster's order, strongest first: m3,
// m2, m1 and then the player in row 4, which the roster test relies on when it taps rows by
// number. The tests reach the other screens from the one openMain returns, with taps sending
// requests and either answer, which lets the devserver reply, or deliver, which hands in a reply
// written by the test. The clock is set to a fixed moment, so nothing depends on the day of the
// run.
struct GgbRosterWorld : CrossServerTestWorld {
    explicit GgbRosterWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : CrossServerTestWorld(std::move(backend)) {
        state["guild"]["joined"] = "g-7";
        // Four members who joined long ago, the player the weakest, as the guild's member list brings them.
        msg::DseGuildMemberList members;
        for (int i = 0; i < 4; ++i) {
            auto* m = members.add_memberlist();
            m->set_uid(i == 0 ? "30001" : "m" + std::to_string(i));
            m->set_name("Member " + std::to_string(i));
            m->set_power(1000 + i * 100);
            m->set_level(30 + i);
        }
        deliver(members);
        clockAt(1767000000);
    }
    G& g() { return G::instance(); }
    // The player's own data request: the main screen.
    std::shared_ptr<GlobalGuildBattlePanel> openMain() {
        // The just-for-data mark is cleared before the request, so that the reply opens the screen
        // and is not merely stored. The result can be null if it did not open, which is why the
        // callers assert it.
        g().setJustForData(false);
        SocketSender::instance().getGlobalGuildBattleData();
        answer<msg::DceGlobalGuildBattleData>();
        frame();
        return GlobalGuildBattlePanel::panel();
    }
    bool tapAt(const BasePanel& p, const std::string& path) { return tap(nodeAt(p, path)); }
    // The latest toast the contest showed.
    std::string lastToast() {
        // With no toast since the last clear this gives an empty string, so a comparison fails
        // plainly where back() on an empty list would be undefined.
        const auto shown = toastsSinceClear();
        return shown.empty() ? std::string{} : shown.back();
    }
};

// The cheer's and the worship's replies, as the reply table hands them on:
// each ends the wait; only success marks its screen.
TEST(GlobalGuildBattleRosterScreens, CheerAndWorshipRepliesReportTheirOutcomeAndKeepTheScreenOnARefusal) {
    // One reply and what it must leave behind. The delivery is a function because cheer and
    // worship replies are different message types. The label does more than name the case: its
    // first word picks the screen the test opens.
    struct Case {
        const char* what;
        std::function<void(GgbRosterWorld&)> deliver;
        const char* toast;
        long long arg;  // the toast's argument, -1 for none
        bool marked;
    } cases[] = {
        {"cheer ok", [](GgbRosterWorld& w) { w.deliver<msg::DseGlobalGuildBattleEncourage>("res: 0 randnum: 4"); },
         "panel_globalGuildBattle_zhuwei_ok", 4, true},
        {"cheer refused", [](GgbRosterWorld& w) { w.deliver<msg::DseGlobalGuildBattleEncourage>("res: 1"); },
         "panel_globalGuildBattle_zhuwei_err_1", -1, false},
        {"worship ok", [](GgbRosterWorld& w) { w.deliver<msg::DseGlobalGuildBattleProstrate>("res: 0"); },
         "panel_globalGuildBattle_mobai_ok", -1, true},
        {"worship refused", [](GgbRosterWorld& w) { w.deliver<msg::DseGlobalGuildBattleProstrate>("res: 1"); },
         "panel_globalGuildBattle_mobai_err_1", -1, false},
        // A refusal without a text of its own reads as its screen's general one.
        {"cheer refused 7", [](GgbRosterWorld& w) { w.deliver<msg::DseGlobalGuildBattleEncourage>("res: 7"); },
         "panel_globalGuildBattle_zhuwei_err_default", -1, false},
        {"worship refused 9", [](GgbRosterWorld& w) { w.deliver<msg::DseGlobalGuildBattleProstrate>("res: 9"); },
         "panel_globalGuildBattle_mobai_err_default", -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GgbRosterWorld w;
        auto main = w.openMain();
        ASSERT_TRUE(main);
        // True when the label starts with "cheer"; a case labelled otherwise takes the worship
        // path.
        const bool cheer = std::string(c.what).rfind("cheer", 0) == 0;
        std::shared_ptr<BasePanel> screen;
        if (cheer) {
            ASSERT_TRUE(w.tapAt(*main, "btn_zhuwei/btn_blue"));
            auto z = GlobalGuildBattleZhuweiPanel::panel();
            ASSERT_TRUE(z);
            w.frame();
            // Row 2 of the cheer list is g-guard, as the request sent by the tap confirms.
            ASSERT_TRUE(w.tap(screen::rowNode(z->rowList(), 2, "btn/btn_blue")));
            EXPECT_EQ(w.last<msg::DceGlobalGuildBattleEncourage>().guildid(), "g-guard");
            screen = z;
        } else {
            // The worship screen needs a past champion, so one is handed in first. Tapping the
            // button then scouts guild 8101, and the scout's answer is what opens the screen.
            w.deliver<msg::DseGlobalGuildBattleChamptionList>("list { guildid: \"8101\" name: \"Salt Lions\" region: 2 }");
            ASSERT_TRUE(w.tapAt(*main, "btn_mobai/btn_blue"));
            EXPECT_EQ(w.last<msg::DceScoutGuild>().guildid(), "8101") << "the latest past champion";
            w.answer<msg::DceScoutGuild>();
            auto mb = GlobalGuildBattleMBPanel::panel();
            ASSERT_TRUE(mb);
            EXPECT_EQ(CrossServerTestWorld::labelOf(*mb, "txt_name"), "Salt Lions");
            // The second worship button sends type 2; the number in the button's name is the type
            // requested.
            ASSERT_TRUE(w.tapAt(*mb, "btn_mobai_2/btn_blue"));
            EXPECT_EQ(w.last<msg::DceGlobalGuildBattleProstrate>().type(), 2);
            screen = mb;
        }
        // Without a wait pending here, the check after the reply that it has ended would prove
        // nothing.
        EXPECT_TRUE(w.waiting());
        // The reply is written by the test and not asked of the devserver, so that codes such as 7
        // and 9 can be tried as well.
        c.deliver(w);
        w.frame();
        EXPECT_FALSE(w.waiting()) << "the reply ends the wait on every path";
        // For "cheer ok" the reply's randnum of 4 becomes the number in the toast; a case with -1
        // compares the text without an argument.
        EXPECT_EQ(w.lastToast(), c.arg < 0 ? english(c.toast) : english(c.toast, {c.arg}));
        if (cheer) {
            EXPECT_EQ(GlobalGuildBattleZhuweiPanel::cheered(), c.marked ? "g-guard" : "");
            auto z = GlobalGuildBattleZhuweiPanel::panel();
            // Row 1 is looked at although row 2 was tapped: a successful cheer takes the button
            // from the other guilds' rows too, while a refusal leaves it.
            EXPECT_EQ(screen::rowNode(z->rowList(), 1, "btn")->isVisible(), !c.marked) << "a cheer is made once";
        } else {
            // Likewise the first worship button is checked after the second was tapped, since one
            // worship uses up both.
            EXPECT_EQ(CrossServerTestWorld::nodeAt(*screen, "btn_mobai_1")->isVisible(), !c.marked);
        }
        EXPECT_TRUE(GlobalGuildBattlePanel::isOpen()) << "the main screen stays beneath";
    }
}

// The requests are sent directly and not by taps, because the screens hide their buttons after a
// success and a second try could not be tapped. The devserver must therefore refuse it from its
// own state, which carries over from one request to the next.
TEST(GlobalGuildBattleRosterScreens, TheDevserverTakesACheerAndAWorshipOnceEach) {
    GgbRosterWorld w;
    auto main = w.openMain();
    ASSERT_TRUE(main);
    SocketSender::instance().getGlobalGuildBattleEncourage("g-guard");
    w.answer<msg::DceGlobalGuildBattleEncourage>();
    EXPECT_EQ(w.lastToast(), english("panel_globalGuildBattle_zhuwei_ok", {3LL}));
    // A second cheer for a different guild is refused as well: the limit is one cheer for the
    // player, not one for each guild.
    SocketSender::instance().getGlobalGuildBattleEncourage("g-7");
    w.answer<msg::DceGlobalGuildBattleEncourage>();
    EXPECT_EQ(w.lastToast(), english("panel_globalGuildBattle_zhuwei_err_1"));
    // The same request twice: the first is accepted, the second gets code 1.
    for (const char* expected : {"panel_globalGuildBattle_mobai_ok", "panel_globalGuildBattle_mobai_err_1"}) {
        SocketSender::instance().getGlobalGuildBattleProstrate(1);
        w.answer<msg::DceGlobalGuildBattleProstrate>();
        EXPECT_EQ(w.lastToast(), english(expected));
    }
    // The next data reply carries both.
    SocketSender::instance().getGlobalGuildBattleData();
    w.answer<msg::DceGlobalGuildBattleData>();
    ASSERT_TRUE(w.g().AllData);
    EXPECT_EQ(w.g().AllData->encourageuid(), "g-guard") << "a refused second cheer keeps the first";
    EXPECT_TRUE(w.g().AllData->isprostrate());
    // The list index counts from zero, so this is the second of the sixteen, the guild in row 2 of
    // the cheer screen. Its count is 1 after the one accepted cheer.
    EXPECT_EQ(w.g().AllData->promote().top16list(1).encouragenums(), 1);
}

// Follows the buttons that depend on the honour list, then the two kinds of scout. Both scouts
// send the same DceScoutGuild, so a flag set at the tap tells the reply which screen is waiting
// for it.
TEST(GlobalGuildBattleRosterScreens, AChampionsMembersAndCardOpenFromTheHonourPage) {
    GgbRosterWorld w;
    auto main = w.openMain();
    ASSERT_TRUE(main);
    EXPECT_FALSE(CrossServerTestWorld::nodeAt(*main, "btn_look")->isVisible()) << "no champion before the honour list";
    ASSERT_TRUE(w.tapAt(*main, "btn_rongyao/btn_blue"));
    w.answer<msg::DceGlobalGuildBattleChamptionList>();
    w.frame();
    ASSERT_TRUE(w.tapAt(*main, "btn_look/btn_blue"));
    // The request names the champion by its version number, taken from the honour list, and not by
    // a guild id.
    EXPECT_EQ(w.last<msg::DceGlobalGuildBattleChamptionMember>().version(), 1);
    w.answer<msg::DceGlobalGuildBattleChamptionMember>();
    EXPECT_FALSE(w.waiting());
    auto look = GlobalGuildBattleLookPanel::panel();
    ASSERT_TRUE(look);
    w.frame();
    ASSERT_EQ(GlobalGuildBattleLookPanel::players().size(), 3u);
    EXPECT_EQ(CrossServerTestWorld::labelOf(*look, "txt_empty"), "");
    auto* row = dynamic_cast<engine::Label*>(screen::rowNode(look->rowList(), 1, "name"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getString(), "Lionheart");
    // An empty member list opens the list with its empty line.
    w.deliver<msg::DseGlobalGuildBattleChamptionMember>("");
    EXPECT_EQ(CrossServerTestWorld::labelOf(*look, "txt_empty"), w.text("panel_globalGuildBattle_look_empty"));
    // The member list is closed first, so that the next taps are made on the main screen again.
    GlobalGuildBattleLookPanel::closeCurWindow();

    ASSERT_TRUE(w.tapAt(*main, "btn_card/btn_blue"));
    // The flag is set by the tap, before any reply, and the answer below then opens the card in
    // mode 2 with that mode's title.
    EXPECT_TRUE(w.g().IS_OLD_LOOK_PANEL_OPEN);
    w.answer<msg::DceScoutGuild>();
    auto card = GlobalGuildBattleInfoPanel::panel();
    ASSERT_TRUE(card);
    EXPECT_EQ(GlobalGuildBattleInfoPanel::mode(), 2);
    EXPECT_EQ(CrossServerTestWorld::labelOf(*card, "title"), w.text("panel_globalGuildBattle_info_title_2"));
    // The same name as in the first row of the member list above.
    EXPECT_EQ(CrossServerTestWorld::labelOf(*card, "expNeedV"), "Lionheart");
    ASSERT_TRUE(w.tapAt(*card, "closeBt"));
    EXPECT_FALSE(GlobalGuildBattleInfoPanel::isOpen());

    // The player's own guild is unknown to this server: the refusal opens nothing and the flag waits.
    ASSERT_TRUE(w.tapAt(*main, "btn_info/btn_blue"));
    // g-7 is the guild the world's constructor joined the player to.
    EXPECT_EQ(w.last<msg::DceScoutGuild>().guildid(), "g-7");
    w.answer<msg::DceScoutGuild>();
    // A refused scout must still end the wait, or the player would be left waiting with no screen
    // to show for it.
    EXPECT_FALSE(w.waiting());
    EXPECT_FALSE(GlobalGuildBattleInfoPanel::isOpen());
    EXPECT_TRUE(w.g().IS_LOOK_PANEL_OPEN);
    EXPECT_EQ(w.lastToast(), english("panel_globalGuildBattle_txt_76"));
    // The wording is spelled out here because the check above would pass with whatever text the
    // key held.
    EXPECT_EQ(w.lastToast(), "The guild could not be scouted.") << "the refusal names the scouting, not a sign-up";
}

// Takes one roster through its whole course: sign up without the player, reopen, adjust with him
// added, then try to send an empty one. The order matters, since the accepted sign-up is what
// turns the main button from signing to adjusting and gives the server the roster that the second
// half starts from.
TEST(GlobalGuildBattleRosterScreens, TheRosterSignsUpTheMarkedMembersThenAdjustsThem) {
    GgbRosterWorld w;
    auto main = w.openMain();
    ASSERT_TRUE(main);
    EXPECT_EQ(CrossServerTestWorld::labelOf(*main, "btn_baoming/txt_name"), w.text("panel_globalGuildBattle_btn_sign"));
    w.clearSent();
    ASSERT_TRUE(w.tapAt(*main, "btn_baoming/btn_blue"));
    // Sign_Type tells the roster what its confirm button sends: 1 leads to
    // DceGlobalGuildBattleSign, 2 to DceGlobalGuildBattleAdjust.
    EXPECT_EQ(w.g().Sign_Type, 1);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceGuildData", "DceGuildMemberList", "DceGlobalGuildBattleSeeMember"}));
    // Of the three requests just this one is answered, as the guild's members were already
    // delivered by the world's constructor.
    w.answer<msg::DceGlobalGuildBattleSeeMember>();
    auto roster = GlobalGuildBattleMemberPanel::panel();
    ASSERT_TRUE(roster);
    w.frame();
    EXPECT_EQ(GlobalGuildBattleMemberPanel::chooseCount(), 4) << "a new sign-up starts from the strongest";
    // The player is the weakest, the last row: take him off.
    ASSERT_TRUE(w.tap(screen::rowNode(roster->rowList(), 4, "refuseBt/btn_blue")));
    w.frame();
    EXPECT_EQ(GlobalGuildBattleMemberPanel::chooseCount(), 3);
    EXPECT_EQ(CrossServerTestWorld::labelOf(*roster, "txt_count"), english("panel_globalGuildBattle_member_count", {3LL}));
    // Taking a member off swaps his refuse button for the agree button and leaves him in row 4, so
    // row numbers stay good after a tap.
    EXPECT_TRUE(screen::rowNode(roster->rowList(), 4, "agreeBt")->isVisible());
    ASSERT_TRUE(w.tapAt(*roster, "btn_ok/btn_blue"));
    const auto& sign = w.last<msg::DceGlobalGuildBattleSign>();
    // The ids go out in the order of the rows, by falling power: 1300, 1200, 1100.
    EXPECT_EQ(std::vector<std::string>(sign.members().begin(), sign.members().end()), (std::vector<std::string>{"m3", "m2", "m1"}));
    // False because the player's own id, 30001, is not among the members sent.
    EXPECT_FALSE(w.g().isChooseSelf);
    w.answer<msg::DceGlobalGuildBattleSign>();
    EXPECT_FALSE(w.waiting());
    EXPECT_TRUE(w.g().isSign);
    EXPECT_EQ(w.lastToast(), english("panel_globalGuildBattle_show_Sign_err_0"));
    // A later refusal changes the toast but does not undo the sign-up: the main button still reads
    // as an adjustment below.
    w.deliver<msg::DseGlobalGuildBattleSign>("res: 7");
    EXPECT_EQ(w.lastToast(), english("panel_globalGuildBattle_show_Sign_err_default")) << "a refusal without a text of its own";
    GlobalGuildBattleMemberPanel::closeCurWindow();
    w.frame();
    EXPECT_EQ(CrossServerTestWorld::labelOf(*main, "btn_baoming/txt_name"), w.text("panel_globalGuildBattle_btn_adjust"));

    // The adjustment starts from the server's roster and adds the player.
    ASSERT_TRUE(w.tapAt(*main, "btn_baoming/btn_blue"));
    EXPECT_EQ(w.g().Sign_Type, 2);
    w.answer<msg::DceGlobalGuildBattleSeeMember>();
    // The roster was closed and opened again, so the screen is fetched anew and the old pointer is
    // not used further.
    roster = GlobalGuildBattleMemberPanel::panel();
    ASSERT_TRUE(roster);
    w.frame();
    // Three and not four: an adjustment keeps the marks the server holds and does not mark the
    // strongest afresh.
    EXPECT_EQ(GlobalGuildBattleMemberPanel::chooseCount(), 3);
    ASSERT_TRUE(w.tap(screen::rowNode(roster->rowList(), 4, "agreeBt/btn_red")));
    ASSERT_TRUE(w.tapAt(*roster, "btn_ok/btn_blue"));
    // The three kept members and the player make four; this time their order is not checked.
    EXPECT_EQ(w.last<msg::DceGlobalGuildBattleAdjust>().members_size(), 4);
    EXPECT_TRUE(w.g().isChooseSelf);
    w.answer<msg::DceGlobalGuildBattleAdjust>();
    EXPECT_FALSE(w.waiting());
    EXPECT_EQ(w.lastToast(), english("panel_globalGuildBattle_show_Adjust_err_0"));

    // Nobody marked: nothing is sent.
    for (int i = 1; i <= 4; ++i) ASSERT_TRUE(w.tap(screen::rowNode(roster->rowList(), i, "refuseBt/btn_blue"))) << i;
    // The adjustment above was sent from this same screen, so it is cleared away before checking
    // that the tap sends nothing.
    w.clearSent();
    ASSERT_TRUE(w.tapAt(*roster, "btn_ok/btn_blue"));
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.lastToast(), english("panel_globalGuildBattle_member_none"));
}

// Compares the drawn cheer screen with a stored picture. The fixed time zone and the world's fixed
// clock keep any time shown the same on every machine, and where no window can be made the test is
// skipped, not failed.
TEST(GlobalGuildBattleRosterScreenshot, TheCheerScreen) {
    ScopedTimeZone tz("UTC");
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    // The window's backend is moved into the world, which draws with it in place of the headless
    // default.
    GgbRosterWorld w(std::move(backend));
    GuiManager::initStart();
    auto main = w.openMain();
    ASSERT_TRUE(main);
    ASSERT_TRUE(w.tapAt(*main, "btn_zhuwei/btn_blue"));
    ASSERT_TRUE(GlobalGuildBattleZhuweiPanel::isOpen());
    // The picture is taken with no request pending, so that it shows the screen at rest.
    ASSERT_FALSE(w.waiting());
    // The lambda draws the frame; the new picture goes to the world's temporary directory and the
    // stored one is read from the source tree.
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "globalGuildBattle_zhuwei_panel.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/contests/data/globalGuildBattle_zhuwei_panel.png");
}

// The main screen with the honour list come: its round, the champions and every button.
TEST(GlobalGuildBattleRosterScreenshot, TheMainScreenWithItsButtons) {
    ScopedTimeZone tz("UTC");
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    GgbRosterWorld w(std::move(backend));
    GuiManager::initStart();
    auto main = w.openMain();
    ASSERT_TRUE(main);
    ASSERT_TRUE(w.tapAt(*main, "btn_rongyao/btn_blue"));
    // The honour list has to be answered before the picture, because the button for a champion's
    // members stays hidden until it has come.
    w.answer<msg::DceGlobalGuildBattleChamptionList>();
    ASSERT_FALSE(w.waiting());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "globalGuildBattle_panel.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/contests/data/globalGuildBattle_panel.png");
}

}  // namespace
}  // namespace kh::test
