// The guild replies on recorded messages, with the production reply table and
// guild modules: the toast of every result code, the directory and the
// admission that turn a player without a guild into a member, the donation
// that moves the guild's figures, and the replies that must keep what they
// had when they fail (the boss entry, the dice, the dinner, a dismissal).

#include <functional>
#include <optional>

#include "ChannelLog.h"
#include "EnglishText.h"
#include "GuildTestWorld.h"
#include "app/base/CanUseSystem.h"
#include "app/ports/HomeEntries.h"
#include "app/models/EVENT_REFERSH_USERDATA.h"
#include "app/ports/services/GuildRobberyRefused.h"
#include "app/ports/services/GuildTransportKept.h"
#include "app/services/GuardGuildBossSystem.h"
#include "app/services/GuildActivitySystem.h"
#include "app/services/GuildTransportSystem.h"
#include "app/services/screens/GuildActivityScreens.h"
#include "app/services/screens/GuildBossScreens.h"
#include "app/services/screens/GuildScreens.h"
#include "app/services/screens/GuildSettingsScreens.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "engine/Button.h"
#include "social.pb.h"

namespace kh::test {
namespace {

// One row of the result code table. The reply is held as a function and not as a built message,
// because each row is of another message type and the world it goes to does not exist yet when the
// table is filled.
struct ToastCase {
    // Names the row in the failure output; the table runs inside one test, so this label is what
    // tells the rows apart.
    const char* what;
    std::function<void(GuildTestWorld&)> deliver;
    const char* key;  // nullptr: no toast
};

// Wraps a reply of type M, written in protobuf text form, as a delivery that can be made later.
// The type is fixed here, at the table, so the loop can run every row without knowing its message.
template <class M>
std::function<void(GuildTestWorld&)> reply(const char* text) {
    // Only the pointer is captured, not the characters: the text must outlive the returned
    // function. The string literals passed below do.
    return [text](GuildTestWorld& w) { w.deliver<M>(text); };
}

// Checks the code-to-text tables reply by reply. The "other" rows use a code with no text of its
// own, to pin what the reply falls back to: a general failure text for most, silence for some.
TEST(GuildReplies, EachResultCodeShowsItsText) {
    // A code's meaning depends on its message, and for an approval on its type as well: code 5
    // with type 0 shows panel_guild_approvalFail, while the same code with type 1 shows nothing. A
    // new code therefore needs a row under its own message, and under its type where there is one.
    const ToastCase cases[] = {
        {"founded", reply<msg::DseCreateGuild>("res: 0"), "panel_guild_createSuccess"},
        {"founding 1", reply<msg::DseCreateGuild>("res: 1"), "panel_guild_createFail1"},
        {"founding 3", reply<msg::DseCreateGuild>("res: 3"), "panel_guild_createFail5"},
        {"founding 4", reply<msg::DseCreateGuild>("res: 4"), "panel_guild_createFail2"},
        {"founding other", reply<msg::DseCreateGuild>("res: 9"), "panel_guild_createFail"},
        {"apply 3", reply<msg::DseGuildApply>("res: 3"), "panel_guild_joinFail3"},
        {"apply 4", reply<msg::DseGuildApply>("res: 4"), "panel_guild_joinFail1"},
        {"apply 5", reply<msg::DseGuildApply>("res: 5"), "panel_guild_joinFail2"},
        {"apply 6", reply<msg::DseGuildApply>("res: 6"), "panel_guild_joinFail5"},
        {"apply 7", reply<msg::DseGuildApply>("res: 7"), "panel_guild_joinFail4"},
        {"apply other", reply<msg::DseGuildApply>("res: 2"), "panel_guild_joinFail"},
        {"withdrawn", reply<msg::DseGuildCancelApply>("res: 0 uid: \"7002\""), "panel_guild_joinCancelSuccess"},
        {"withdrawal failed", reply<msg::DseGuildCancelApply>("res: 2"), "panel_guild_joinCancelFail"},
        {"admitted", reply<msg::DseGuildApproval>("res: 0 type: 0"), "panel_guild_approvalSuccess"},
        {"admission 3", reply<msg::DseGuildApproval>("res: 3 type: 0"), "panel_guild_approvalFail2"},
        {"admission 6", reply<msg::DseGuildApproval>("res: 6 type: 0"), "panel_guild_approvalFail1"},
        {"admission 8", reply<msg::DseGuildApproval>("res: 8 type: 0"), "panel_guild_approvalFail3"},
        {"admission other", reply<msg::DseGuildApproval>("res: 5 type: 0"), "panel_guild_approvalFail"},
        {"refused", reply<msg::DseGuildApproval>("res: 0 type: 1"), "panel_guild_refuseSuccess"},
        {"refusal failed", reply<msg::DseGuildApproval>("res: 5 type: 1"), nullptr},
        {"all refused", reply<msg::DseGuildApproval>("res: 0 type: 2"), "panel_guild_refuseAllSuccess"},
        {"refusing all failed", reply<msg::DseGuildApproval>("res: 1 type: 2"), nullptr},
        {"donation 1", reply<msg::DseGuildDonate>("res: 1"), "panel_guild_noInGuild"},
        {"donation 2", reply<msg::DseGuildDonate>("res: 2"), "panel_guild_noInGuild"},
        {"donation 5", reply<msg::DseGuildDonate>("res: 5"), "panel_guild_contributeFail1"},
        {"donation 6", reply<msg::DseGuildDonate>("res: 6"), "panel_guild_contributeFail2"},
        {"donation other", reply<msg::DseGuildDonate>("res: 9"), "panel_guild_contributeFail"},
        {"deputy", reply<msg::DseGuildSetDeputy>("res: 4"), "panel_guild_setDeputyFail1"},
        {"deputy other", reply<msg::DseGuildSetDeputy>("res: 2"), "panel_guild_setDeputyFail"},
        {"expel 3", reply<msg::DseGuildExpel>("res: 3"), "panel_guild_approvalFail2"},
        {"expel 6", reply<msg::DseGuildExpel>("res: 6"), "panel_guild_approvalFail6"},
        {"expel 7", reply<msg::DseGuildExpel>("res: 7"), "panel_guild_approvalFail7"},
        {"levelled", reply<msg::DseGuildUpgrade>("res: 0"), "panel_guild_upgradeSuccess"},
        {"level 4", reply<msg::DseGuildUpgrade>("res: 4"), "panel_guild_upgradeFail4"},
        {"level 6", reply<msg::DseGuildUpgrade>("res: 6"), "panel_guild_upgradeFail6"},
        {"level other", reply<msg::DseGuildUpgrade>("res: 1"), "panel_guild_upgradeFail"},
        {"quit failed", reply<msg::DseGuildQuit>("res: 1"), "panel_guild_exitFail"},
        {"dismissal failed", reply<msg::DseGuildDismiss>("res: 1"), "panel_guild_dismissFail"},
        {"guild mail 2", reply<msg::DseGuildMail>("result: 2"), "panel_guild_mail_result_2"},
        {"guild mail 7", reply<msg::DseGuildMail>("result: 7"), nullptr},
        {"coffers donated", reply<msg::DseGuildCoffersDonate>("result: 0"), "GuildNewPanel_jinku_wind_4"},
        {"coffers 3", reply<msg::DseGuildCoffersDonate>("result: 3"), "GuildNewPanel_jinku_wind_2"},
        {"coffers other", reply<msg::DseGuildCoffersDonate>("result: 4"), nullptr},
        {"salary closed", reply<msg::DseGuildSalary>("result: 0"), nullptr},
        {"salary 1", reply<msg::DseGuildSalary>("result: 1"), "GuildNewPanel_jinku_wind_1"},
        {"dinner 2", reply<msg::DseGuildDinner>("res: 2"), "GuildNewPanel_yanhui_wind_4"},
        {"dinner 7", reply<msg::DseGuildDinner>("res: 7"), "GuildNewPanel_yanhui_wind_8"},
        {"dinner other", reply<msg::DseGuildDinner>("res: 9"), "GuildNewPanel_yanhui_wind_5"},
        {"dice 1", reply<msg::DseGuildRoller>("res: 1"), "GuildNewPanel_shaizi_wind_4"},
        {"dice other", reply<msg::DseGuildRoller>("res: 5"), "GuildNewPanel_shaizi_wind_3"},
        {"boss refused", reply<msg::DseGuildBossEnter>("res: 2 bosstype: -1"), "panel_guard_guild_boss_show_txt_2"},
        {"boss open refused", reply<msg::DseGuildBossOpen>("res: 3"), "panel_guard_guild_boss_show_txt_3"},
    };
    for (const auto& c : cases) {
        // A new world for each row, so the toast log holds only what this one reply raised and the
        // order of the rows does not matter.
        GuildTestWorld w;
        c.deliver(w);
        // The whole log is compared with a list of one, so a reply that shows its text twice, or
        // adds a second toast, fails as well as one that shows the wrong text.
        if (c.key) EXPECT_EQ(w.toasts(), std::vector<std::string>{w.text(c.key)}) << c.what;
        else EXPECT_TRUE(w.toasts().empty()) << c.what;
        // The wait must be over after a refusal just as after a success; a code that shows no
        // toast is no exception.
        EXPECT_FALSE(w.framed()) << c.what;
    }
}

// An approval's answer only tells how it went: it asks for nothing, so that
// the applicant list is asked once, by the screen that answered.
TEST(GuildReplies, AnApprovalsAnswerAsksForNothing) {
    // The three types that succeed and one refusal, since a follow-up request could be tied to
    // either outcome.
    for (const char* answer : {"res: 0 type: 0", "res: 0 type: 1", "res: 0 type: 2", "res: 3 type: 0"}) {
        GuildTestWorld w;
        w.deliver<msg::DseGuildApproval>(answer);
        EXPECT_TRUE(w.sent().empty()) << answer;
    }
}

// Follows one leader through an expulsion and a promotion. Both replies carry a result code and
// nothing else, so the test also pins that the member screen keeps hold of whom it acts on until
// the answer comes.
TEST(GuildReplies, ThePlayersNameIsInTheOfficerToasts) {
    GuildTestWorld w;
    PlayerOptData::instance().setHaveGuild(true);
    // Position 0 makes the player the leader, which the management buttons below depend on; the
    // member acted on has position 2.
    w.deliver<msg::DseGuildData>("id: \"7001\" name: \"Iron Tide\" pos: 0");
    ASSERT_TRUE(GuildManagePanel::open());
    // Opening the screen asks for the members, and its rows exist only once the list below has
    // arrived. Only the last request is compared because the log has not been cleared since the
    // guild record came.
    EXPECT_EQ(w.sent().back(), "DceGuildMemberList");
    w.deliver<msg::DseGuildMemberList>("memberlist { uid: \"40003\" name: \"Deckhand\" pos: 2 }");
    w.frame();
    auto manage = w.nodeAt(*GuildManagePanel::panel(), "list/member_1/btn_act");
    ASSERT_TRUE(manage && manage->isVisible()) << "an officer may act on an ordinary member";
    EXPECT_EQ(w.labelOf(*GuildManagePanel::panel(), "list/member_1/btn_act_txt"), "Manage");
    ASSERT_TRUE(w.tap(manage));
    auto member = GuildMemberPanel::panel();
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(w.labelOf(*member, "txt_name"), "Deckhand");
    EXPECT_EQ(w.labelOf(*member, "btn_act_txt"), "Expel");
    ASSERT_TRUE(w.tap(w.nodeAt(*member, "btn_act")));
    EXPECT_EQ(w.sent().back(), "DceGuildExpel");
    // The row index must be turned into the member's own uid; the list position would name someone
    // else as soon as the list changed.
    EXPECT_EQ(w.last<msg::DceGuildExpel>().uid(), "40003");
    w.clearSent();
    // The answer names nobody, so the "Deckhand" in the toast can come only from what the client
    // kept about its request.
    w.deliver<msg::DseGuildExpel>("res: 0");
    ASSERT_EQ(w.toasts().size(), 1u);
    // Looks for the name inside the toast and leaves the wording free, unlike the deputy toast
    // further down, which is compared in full.
    EXPECT_NE(w.toasts()[0].find("Deckhand"), std::string::npos) << w.toasts()[0];
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGuildMemberList"}) << "the list shows who is left";

    // The leader's deputy button names the member in its toast too; the member's screen follows the
    // list, and closes once its member has left it.
    w.deliver<msg::DseGuildMemberList>("memberlist { uid: \"40002\" name: \"Harbourmaster\" pos: 2 }");
    w.frame();
    EXPECT_FALSE(GuildMemberPanel::isOpen()) << "the expelled member's screen is gone";
    // The new list holds one member, so Harbourmaster now stands in the row that Deckhand had; the
    // rows are numbered by place and not by member.
    ASSERT_TRUE(w.tap(w.nodeAt(*GuildManagePanel::panel(), "list/member_1/btn_act")));
    // Fetched again because the screen held before has closed; this one belongs to the other
    // member.
    member = GuildMemberPanel::panel();
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(w.labelOf(*member, "btn_deputy_txt"), "Make deputy");
    w.clearSent();
    ASSERT_TRUE(w.tap(w.nodeAt(*member, "btn_deputy")));
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGuildSetDeputy"});
    // clearSent() empties the toast log together with the sent log. Without it the expulsion's
    // toast would still stand before the deputy's and the exact comparison below would fail.
    w.clearSent();
    w.deliver<msg::DseGuildSetDeputy>("res: 0");
    EXPECT_EQ(w.toasts(), std::vector<std::string>{kh::test::english("panel_guild_setDeputySuccess", {std::string("Harbourmaster")})});
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGuildMemberList"});
    w.deliver<msg::DseGuildMemberList>("memberlist { uid: \"40002\" name: \"Harbourmaster\" pos: 1 }");
    // The screen held since the tap is read again without being reopened, so the arriving list
    // must redraw it in place. The text keys do not simply follow the position: 0 shows post_1, 1
    // shows post_2, and 2 shows post_4.
    EXPECT_EQ(w.labelOf(*member, "txt_pos"), w.text("panel_guild_post_2"));
    // The same button now offers the opposite action, chosen by the member's new position.
    EXPECT_EQ(w.labelOf(*member, "btn_deputy_txt"), "Dismiss deputy");
}

// Walks the whole way from no guild to the member's screen. Each step waits for a reply before the
// next can happen: the list opens the directory, the admission asks for the guild's record, the
// record asks for the members, and the members fill the screen.
TEST(GuildReplies, TheDirectoryOpensAndAnImmediateAdmissionShowsTheGuild) {
    GuildTestWorld w;
    // This flag decides what openManagePanel() shows; without a guild it leads to the directory.
    PlayerOptData::instance().setHaveGuild(false);
    GuildOptData::instance().openManagePanel();
    // The guild screen opens at once and the list is asked for behind it; the directory itself
    // opens only when the list arrives.
    EXPECT_TRUE(GuildNewPanel::isOpen());
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGuildList"});
    w.deliver<msg::DseGuildList>(
        "guildlist { guildlist { index: 1 id: \"7001\" name: \"Iron Tide\" level: 3 membercount: 3 }"
        "            guildlist { index: 3 id: \"7003\" name: \"Grey Wolves\" annoucement: \"\" } }"
        "applylist { guildlist { index: 2 id: \"7002\" name: \"Northern Star\" } }");
    ASSERT_TRUE(GuildJoinPanel::isOpen());
    EXPECT_FALSE(w.framed());
    auto join = GuildJoinPanel::panel();
    // The guilds applied to come in a block of their own and go before the rest, whatever their
    // index: indexes 1 and 3 in the open block and 2 in the applied one give the rows 2, 1, 3.
    EXPECT_EQ(w.labelOf(*join, "list/guild_1/txt_name"), "Northern Star") << "the applied guild stands first";
    EXPECT_EQ(w.labelOf(*join, "list/guild_1/btn_apply_txt"), w.text("panel_guild_cancelApply"));
    EXPECT_EQ(w.labelOf(*join, "list/guild_2/txt_name"), "Iron Tide");
    EXPECT_EQ(w.labelOf(*join, "list/guild_3/txt_declaration"), w.text("panel_guild_noDeclaration"));
    EXPECT_FALSE(join->layout->getChild("btn_more")->isVisible()) << "a short page ends the directory";
    // Each column of the rows stands under its heading: the member count reads under "Members".
    EXPECT_EQ(w.labelOf(*join, "list/guild_2/txt_count"), "3");
    // Pairs each heading node with the cell node below it. The two are separate nodes in the
    // layout, so moving one without the other would go unnoticed but for the geometry checked in
    // the loop.
    const struct {
        const char *head, *column, *english;
    } columns[] = {{"txt_head_name", "txt_name", "Guild"},
                   {"txt_head_level", "txt_level", "Level"},
                   {"txt_head_count", "txt_count", "Members"},
                   {"txt_head_declaration", "txt_declaration", "Declaration"}};
    for (const auto& c : columns) {
        EXPECT_EQ(w.labelOf(*join, c.head), c.english);
        auto head = w.nodeAt(*join, c.head);
        auto cell = w.nodeAt(*join, std::string("list/guild_2/") + c.column);
        ASSERT_TRUE(head && cell) << c.head;
        // A bounding box is given in the coordinates of the node's parent. Heading and cell have
        // different parents, so their edges can be compared only after each has been turned into
        // world coordinates through its own parent.
        const auto h = head->getBoundingBox(), b = cell->getBoundingBox();
        const float headLeft = head->getParent()->convertToWorldSpace(h.origin).x;
        const float headRight = head->getParent()->convertToWorldSpace({h.getMaxX(), h.getMaxY()}).x;
        const float cellLeft = cell->getParent()->convertToWorldSpace(b.origin).x;
        const float headBottom = head->getParent()->convertToWorldSpace(h.origin).y;
        const float cellTop = cell->getParent()->convertToWorldSpace({b.getMaxX(), b.getMaxY()}).y;
        // The cell may begin up to 12 units left of its heading but must begin before the heading
        // ends. A heading from 100 to 180 accepts a cell that starts anywhere from 88 up to, but
        // not at, 180.
        EXPECT_TRUE(cellLeft >= headLeft - 12 && cellLeft < headRight) << c.head << " stands over its column";
        // World y grows upwards, so the heading's lower edge must have the greater value.
        EXPECT_GT(headBottom, cellTop) << c.head << " stands above the rows";
    }

    w.clearSent();
    // Row 2 is Iron Tide, id 7001, because the applied guild took row 1; the reply below answers
    // for that same id.
    auto apply = w.nodeAt(*join, "list/guild_2/btn_apply");
    ASSERT_TRUE(w.tap(apply));
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGuildApply"});
    w.clearSent();
    // isverified is what separates the two outcomes of a successful application: true makes the
    // player a member at once, false leaves the application waiting, as the next test shows.
    w.deliver<msg::DseGuildApply>("res: 0 uid: \"7001\" isverified: true");
    EXPECT_TRUE(PlayerOptData::instance().getHaveGuild());
    EXPECT_FALSE(GuildJoinPanel::isOpen());
    // The order of the two requests is part of the check, and a founding sends the same pair in
    // the same order.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceGuildBattleData", "DceGuildData"}));
    EXPECT_EQ(w.toasts(), std::vector<std::string>{w.text("panel_guild_joinRes")});

    w.clearSent();
    w.deliver<msg::DseGuildData>("id: \"7001\" name: \"Iron Tide\" level: 3 pos: 2 membercount: 4 activepoint: 1200");
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGuildMemberList"}) << "the waiting screen asks for the members";
    w.deliver<msg::DseGuildMemberList>(
        "memberlist { uid: \"40001\" name: \"Tidewatch\" pos: 0 level: 30 } memberlist { uid: \"1\" name: \"Commander\" pos: 2 }");
    // The wait ends only now that both halves have come: the record gives the guild's own figures
    // and the list gives the rows.
    EXPECT_FALSE(w.framed());
    auto guild = GuildNewPanel::panel();
    ASSERT_TRUE(guild);
    EXPECT_EQ(w.labelOf(*guild, "txt_name"), "Iron Tide");
    EXPECT_EQ(w.labelOf(*guild, "list/member_1/txt_name"), "Tidewatch");
    // Position 0 on the wire shows as post_1 and position 2, in the next row, as post_4.
    EXPECT_EQ(w.labelOf(*guild, "list/member_1/txt_pos"), w.text("panel_guild_post_1"));
    EXPECT_EQ(w.labelOf(*guild, "list/member_2/txt_pos"), w.text("panel_guild_post_4"));

    // Every arrival of the player's record redraws the open screen's figures:
    // a record kept without the guild (the player was removed) leaves none.
    ASSERT_TRUE(guild->layout->getChild("btn_donate")->isVisible());
    // The flag is changed before the event goes out, because the redraw the event sets off has to
    // find the player already without a guild.
    PlayerOptData::instance().setHaveGuild(false);
    dispatchGameEvent(EventDefines::EVENT_REFERSH_USERDATA{});
    EXPECT_EQ(w.labelOf(*guild, "txt_name"), "");
    // The button was seen visible just before, so this shows that the redraw hid it and not that
    // it was missing from the start.
    EXPECT_FALSE(guild->layout->getChild("btn_donate")->isVisible());
}

// The other outcome of a successful application: the player stays without a guild, the directory
// stays open, and the guild only changes its block.
TEST(GuildReplies, AWaitingApplicationMovesTheGuildIntoTheAppliedBlock) {
    GuildTestWorld w;
    PlayerOptData::instance().setHaveGuild(false);
    GuildOptData::instance().openManagePanel();
    w.deliver<msg::DseGuildList>(
        "guildlist { guildlist { index: 1 id: \"7001\" name: \"Iron Tide\" } guildlist { index: 2 id: \"7002\" name: \"Northern Star\" } }");
    w.deliver<msg::DseGuildApply>("res: 0 uid: \"7002\" isverified: false");
    EXPECT_FALSE(PlayerOptData::instance().getHaveGuild());
    auto join = GuildJoinPanel::panel();
    ASSERT_TRUE(join);
    // No new list has come from the server. The client itself moves the guild, so index 2 now
    // stands above index 1.
    EXPECT_EQ(w.labelOf(*join, "list/guild_1/txt_name"), "Northern Star");
    EXPECT_EQ(w.labelOf(*join, "list/guild_1/btn_apply_txt"), w.text("panel_guild_cancelApply"));
    // The guild that was not applied to keeps its "apply" button; the change must touch one guild
    // and not relabel the directory.
    EXPECT_EQ(w.labelOf(*join, "list/guild_2/btn_apply_txt"), w.text("panel_guild_apply"));
}

// A founding leads to the same place as an immediate admission, with the difference that its reply
// brings nothing about the new guild, which must be asked for.
TEST(GuildReplies, ASuccessfulFoundingOpensTheMembersGuildScreen) {
    GuildTestWorld w;
    PlayerOptData::instance().setHaveGuild(false);
    GuildOptData::instance().openManagePanel();
    // A list with no guilds in it must still open the directory, since founding a guild starts
    // from there.
    w.deliver<msg::DseGuildList>("");
    ASSERT_TRUE(GuildJoinPanel::isOpen());
    w.clearSent();
    w.deliver<msg::DseCreateGuild>("res: 0");
    EXPECT_TRUE(PlayerOptData::instance().getHaveGuild());
    // The red dot flag is raised for the new member; a successful donation later puts it out.
    EXPECT_TRUE(CanUseSystem::instance().getGuildFlag());
    EXPECT_FALSE(GuildJoinPanel::isOpen());
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceGuildBattleData", "DceGuildData"}));
}

// The donation's reply carries a code and no amounts, so the client works out the new figures
// itself and then asks for the real ones. The starting figures below are chosen so that each sum
// can be told apart.
TEST(GuildReplies, ADonationMovesTheGuildsFiguresAndAFailedOneDoesNot) {
    GuildTestWorld w;
    PlayerOptData::instance().setHaveGuild(true);
    w.deliver<msg::DseGuildData>("id: \"7001\" name: \"Iron Tide\" level: 3 activepoint: 100 guildpoint: 50 donatetimes: 0");
    // Raised by hand so that the test can see it survive the refused donation and go out with the
    // accepted one.
    CanUseSystem::instance().setGuildFlag(true);
    ASSERT_TRUE(GuildContributePanel::open());
    auto panel = GuildContributePanel::panel();
    EXPECT_EQ(w.labelOf(*panel, "list/kind_1/txt_name"), "Gold donation");
    // The panel's experience is the record's activepoint, 100 here.
    EXPECT_EQ(w.labelOf(*panel, "txt_exp"), "100");

    w.clearSent();
    GuildContributePanel::donate(2);
    w.deliver<msg::DseGuildDonate>("res: 6");
    // Nothing is added when the donation is sent, or the refusal would have to take it back; the
    // 100 stands.
    EXPECT_EQ(GuildOptData::instance().getGuildExp(), 100);
    EXPECT_TRUE(CanUseSystem::instance().getGuildFlag());

    w.clearSent();
    GuildContributePanel::donate(1);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGuildDonate"});
    w.deliver<msg::DseGuildDonate>("res: 0");
    // A donation of kind 1 adds 10 to each figure and one to the count: 100 + 10 = 110 experience,
    // 50 + 10 = 60 points, 0 + 1 = 1 donation.
    EXPECT_EQ(GuildOptData::instance().getGuildExp(), 110);
    EXPECT_EQ(GuildOptData::instance().getGuildPoint(), 60);
    EXPECT_EQ(GuildOptData::instance().getGuildDonatetimes(), 1);
    // The open panel shows the new points before any new record has arrived, so the local sum is
    // what is drawn.
    EXPECT_EQ(w.labelOf(*panel, "txt_point"), "60");
    EXPECT_FALSE(CanUseSystem::instance().getGuildFlag()) << "the donation's red dot goes out";
    // The record and the member list are asked for only after the success, so the figures worked
    // out here last until the server's own replace them.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceGuildDonate", "DceGuildData", "DceGuildMemberList"}));
}

// The management screen's approval button opens the joining setting: a choice is sent as it is;
// a refusal says so and keeps the guild's setting and the screen; the server's yes keeps the
// choice, closes the setting and shows it on the management screen.
TEST(GuildReplies, TheJoiningSettingSendsTheChoiceAndKeepsItOnlyOnceTaken) {
    GuildTestWorld w;
    PlayerOptData::instance().setHaveGuild(true);
    w.deliver<msg::DseGuildData>("id: \"7001\" name: \"Iron Tide\" pos: 0");
    ASSERT_TRUE(GuildManagePanel::open());
    // This pointer is used to the end of the test: the setting opens over the management screen,
    // which stays open beneath it.
    auto manage = GuildManagePanel::panel();
    // The record above says nothing about approval, and that reads as open joining.
    EXPECT_EQ(w.labelOf(*manage, "txt_verify"), "Anyone may join");
    ASSERT_TRUE(w.tap(w.nodeAt(*manage, "btn_verify")));
    auto setting = GuildCheckSettingPanel::panel();
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(w.labelOf(*setting, "txt_title"), "Joining the guild");
    EXPECT_EQ(w.labelOf(*setting, "txt_current"), "Anyone may join");
    EXPECT_EQ(w.labelOf(*setting, "btn_on/txt_name"), "Joining needs approval");
    w.clearSent();
    ASSERT_TRUE(w.tap(w.nodeAt(*setting, "btn_on/btn_blue")));
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceSetVerifyOptions"});
    // Option 1 is the choice that needs approval, the button named "btn_on".
    EXPECT_EQ(w.last<msg::DceSetVerifyOptions>().option(), 1);

    // The answer holds only a code, so the client must remember the choice it sent. Here it is
    // refused first and accepted afterwards with no second tap: the refusal must not throw the
    // pending choice away.
    w.deliver<msg::DseSetVerifyOptions>("res: 2");
    EXPECT_EQ(w.toasts().back(), "The approval setting could not be saved.");
    EXPECT_TRUE(GuildCheckSettingPanel::isOpen());
    EXPECT_EQ(w.labelOf(*manage, "txt_verify"), "Anyone may join");

    w.deliver<msg::DseSetVerifyOptions>("res: 0");
    EXPECT_EQ(w.toasts().back(), "The approval setting is saved.");
    EXPECT_FALSE(GuildCheckSettingPanel::isOpen());
    // The label changes from the remembered choice alone; no new guild record is delivered in
    // between.
    EXPECT_EQ(w.labelOf(*manage, "txt_verify"), "Joining needs approval");
}

// Covers the three states of one button: dismiss behind a question, dismiss refused, and keep the
// guild while a dissolution is pending. A successful dismissal is not the end of membership, so
// the flag for having a guild must outlive it.
TEST(GuildReplies, TheLeaderConfirmsADismissalThatLeavesTheGuildPendingAndCanWithdrawIt) {
    GuildTestWorld w;
    PlayerOptData::instance().setHaveGuild(true);
    w.deliver<msg::DseGuildData>("id: \"7001\" name: \"Iron Tide\" pos: 0");
    ASSERT_TRUE(GuildManagePanel::open());
    auto panel = GuildManagePanel::panel();
    EXPECT_EQ(w.labelOf(*panel, "btn_quit_txt"), "Dismiss");
    w.clearSent();
    auto& alerts = Alerts::instance();

    // One tap only asks; nothing goes out until the leader confirms.
    ASSERT_TRUE(w.tap(w.nodeAt(*panel, "btn_quit")));
    EXPECT_TRUE(w.sent().empty());
    ASSERT_TRUE(alerts.dialogOpen());
    EXPECT_EQ(alerts.openRequest()->text, "Dismiss the guild? Every member will be without a guild once it takes effect.");
    // Cancelling must also leave the button usable: the second tap has to open the question afresh
    // for the confirmation to work.
    alerts.pressCancel();
    EXPECT_TRUE(w.sent().empty()) << "a cancelled dialog dismisses nothing";
    ASSERT_TRUE(w.tap(w.nodeAt(*panel, "btn_quit")));
    alerts.pressOk();
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGuildDismiss"});

    w.clearSent();
    w.deliver<msg::DseGuildDismiss>("res: 1");
    EXPECT_TRUE(GuildManagePanel::isOpen());
    // A failed dismissal changes nothing the client shows, so there is no reason to ask for the
    // record again.
    EXPECT_TRUE(w.sent().empty());

    w.deliver<msg::DseGuildDismiss>("res: 0");
    EXPECT_EQ(w.toasts().back(), "The guild is dismissed.");
    EXPECT_FALSE(GuildManagePanel::isOpen());
    EXPECT_TRUE(PlayerOptData::instance().getHaveGuild()) << "the dissolution is pending: the leader is still in the guild";
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGuildData"}) << "the record brings the dissolution's time";

    // With the dissolution pending, the same button withdraws it, without asking.
    w.deliver<msg::DseGuildData>("id: \"7001\" name: \"Iron Tide\" pos: 0 dismisstime: 1800000000 dismisstype: 1");
    // The accepted dismissal closed the screen, so it is opened again and fetched anew. The
    // button's other meaning comes from the dissolution time and type in the record just
    // delivered, not from anything remembered of the request.
    ASSERT_TRUE(GuildManagePanel::open());
    panel = GuildManagePanel::panel();
    EXPECT_EQ(w.labelOf(*panel, "btn_quit_txt"), "Keep the guild");
    w.clearSent();
    ASSERT_TRUE(w.tap(w.nodeAt(*panel, "btn_quit")));
    EXPECT_FALSE(alerts.dialogOpen());
    // The record is asked for directly behind the withdrawal, without waiting for its answer.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceGuildDismissCancel", "DceGuildData"}));
}

// A refusal often arrives with zeros or -1 in the state fields. These must not overwrite the boss
// the client already knows, while an accepted entry replaces it even when it says that no boss is
// running.
TEST(GuildReplies, ARefusedBossEntryKeepsTheBossItHad) {
    GuildTestWorld w;
    auto& boss = GuardGuildBossSystem::instance();
    // Sets values that differ from those in the refusals below: boss 2, commander 1, opened once,
    // 4 attacks.
    w.deliver<msg::DseGuildBossEnter>("res: 0 bosstype: 2 iscommander: 1 opendnum: 1 guildbossinfo { bosstype: 2 acktimes: 4 }");
    EXPECT_EQ(boss.bossId, 2);
    EXPECT_EQ(boss.openCount, 1);
    // The first refusal carries zeros for every field the entry had set and the second a boss of
    // -1. Taking either as state would turn boss 2 into 0 or -1.
    const struct {
        const char* text;
        const char* key;
    } refusals[] = {
        {"res: 4 bosstype: 0 iscommander: 0 opendnum: 0", "panel_guard_guild_boss_show_txt_4"},
        {"res: 1 bosstype: -1", "panel_guard_guild_boss_show_txt_1"},
    };
    for (const auto& r : refusals) {
        // Asked for again in each round, because a refusal also drops the wish to open the screen,
        // as checked on mainPanel below.
        boss.openGuildBossMainPanel(2);
        // Empties the toasts of the round before as well, which the comparison with a single toast
        // needs.
        w.clearSent();
        w.deliver<msg::DseGuildBossEnter>(r.text);
        EXPECT_EQ(boss.bossId, 2) << r.text;
        EXPECT_EQ(boss.commander, 1) << r.text;
        EXPECT_EQ(boss.serverData->acktimes(), 4) << r.text;
        EXPECT_EQ(w.toasts(), std::vector<std::string>{w.text(r.key)}) << r.text;
        EXPECT_FALSE(GuardGuildBossPanel::isOpen()) << r.text;
        EXPECT_FALSE(boss.mainPanel.isSet()) << r.text;
        EXPECT_FALSE(w.framed()) << r.text;
    }
    // A taken entry with no boss running opens the boss choice.
    boss.openGuildBossMainPanel(2);
    w.deliver<msg::DseGuildBossEnter>("res: 0 bosstype: 0 opendnum: 2");
    // The 0 is the server's word this time, because the code is 0; the known boss 2 is given up.
    EXPECT_EQ(boss.bossId, 0);
    EXPECT_TRUE(GuardGuildBossPanel::isOpen());
}

// Unlike the boss entry, the dice and dinner replies are taken as state even when refused. What
// the code decides is whether a roll counts; what a reply opens or redraws depends on who asked
// for it.
TEST(GuildReplies, TheDiceAndDinnerRepliesKeepTheServersStateWhateverTheirCode) {
    GuildTestWorld w;
    auto& a = GuildActivitySystem::instance();
    // Marks the dice screen as wanted and starts the wait; the screen is opened by the reply and
    // not by this call.
    a.openShaiZi();
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::NoImage) << "the open waits for the dice's state";
    w.deliver<msg::DseGuildRoller>("eventtype: 1 res: 0 weekpoint: 7 usetimes: 1 rollnum: [1, 2, 4]");
    ASSERT_TRUE(GuildNewShaiZiPanel::isOpen()) << "the asked-for dice state opens the dice screen";
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    EXPECT_EQ(w.labelOf(*GuildNewShaiZiPanel::panel(), "txt_ranking"), "No rolls this week yet.");
    // The week's ranking: a row a place, with the player, the points and the place's gems.
    w.table("guildDiceReward.txt", "1\t1\t1\t11\n2\t2\t2\t12\n");
    // index, package, drop type, item, count: the first place's package holds 50 gems, the second's only gold.
    w.table("giftData.txt", "1\t11\t4\t0\t50\n2\t11\t1\t1004\t2\n3\t12\t3\t0\t100\n");
        // The tables are set first because the gems are worked out from them. Rank 1 leads to
        // package 11, whose row with drop type 4 counts 50, so "50" is shown; rank 2 leads to
        // package 12, which has no such row, so the gem stays hidden.
        w.deliver<msg::DseGuildRollerRank>("ranklist { list { rank: 1 name: \"Ada\" score: 12 } list { rank: 2 name: \"Bo\" score: 7 } }");
    {
        auto p = GuildNewShaiZiPanel::panel();
        EXPECT_EQ(w.labelOf(*p, "txt_ranking"), "");
        struct Place {
            std::string name, points, place;
            // Empty means that the gem picture must be hidden, which is a different thing from a
            // count of zero.
            std::optional<std::string> gems;
        };
        const std::vector<Place> places = {{"Ada", "12", "1", "50"}, {"Bo", "7", "2", std::nullopt}};
        for (std::size_t i = 0; i < places.size(); ++i) {
            // The rows are numbered from 1 while the index starts at 0.
            const std::string row = "ranking/rank_" + std::to_string(i + 1) + "/";
            EXPECT_EQ(w.labelOf(*p, row + "txt_mingci"), places[i].place);
            EXPECT_EQ(w.labelOf(*p, row + "txt_name"), places[i].name);
            EXPECT_EQ(w.labelOf(*p, row + "txt_point"), places[i].points);
            const auto gem = w.nodeAt(*p, row + "img_gem");
            ASSERT_NE(gem, nullptr) << places[i].name;
            // The picture exists in both rows and only its visibility differs, so a missing node
            // is an error and not a place without gems.
            EXPECT_EQ(gem->isVisible(), places[i].gems.has_value()) << places[i].name;
            if (places[i].gems) {
                EXPECT_EQ(w.labelOf(*p, row + "txt_gem"), *places[i].gems);
            }
        }
        EXPECT_EQ(w.nodeAt(*p, "ranking/rank_3"), nullptr);
    }
    // A roll waits for its outcome; a refused one ends the wait too.
    ASSERT_TRUE(w.tap(w.nodeAt(*GuildNewShaiZiPanel::panel(), "btn_roll")));
    // Event 2 is a roll; event 1, used above, only brings the state.
    EXPECT_EQ(w.last<msg::DceGuildRoller>().eventtype(), 2);
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::NoImage);
    w.deliver<msg::DseGuildRoller>("eventtype: 2 res: 1 weekpoint: 7 usetimes: 3");
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    // The count goes from 1 to 3 although the roll was refused: the server's number wins over what
    // the client would expect.
    EXPECT_EQ(a.ShaiZiData->usetimes(), 3) << "a refused roll's state is the server's too";
    // The screen counts rolls apart from the state, so a refusal can update the uses without
    // playing a roll.
    EXPECT_EQ(GuildNewShaiZiPanel::panel()->rolls, 0) << "no roll was made";
    // Here the uses fall from 3 to 2: the state is replaced by each reply and not kept at its
    // highest value.
    w.deliver<msg::DseGuildRoller>("eventtype: 2 res: 0 weekpoint: 12 usetimes: 2 rollnum: [3, 1, 1]");
    EXPECT_EQ(a.ShaiZiData->weekpoint(), 12);
    EXPECT_EQ(GuildNewShaiZiPanel::panel()->rolls, 1);
    EXPECT_EQ(w.labelOf(*GuildNewShaiZiPanel::panel(), "txt_dice"), "3 1 1");

    w.deliver<msg::DseGuildDinnerOpen>("res: 0 usetimes: 1 ifsendaward: 1 dinfo { dinnerid: \"d1\" }");
    // ifsendaward says whom a state is for: 1 is the logistics hub, 2 the dinner screen. Only the
    // second may open or redraw the dinner screen.
    EXPECT_FALSE(GuildNewYanHuiPanel::isOpen()) << "a state reply that is not the screen's opens nothing";
    w.deliver<msg::DseGuildDinnerOpen>("res: 1 usetimes: 0 ifsendaward: 2");
    // The reply before held one dinner and this one holds none, so the old state is replaced as a
    // whole and not merged.
    EXPECT_EQ(a.YanHuiData->dinfo_size(), 0) << "a refused state is kept as the server sent it";
    // The code 1 does not keep the screen shut; the 2 in ifsendaward is what opens it.
    ASSERT_TRUE(GuildNewYanHuiPanel::isOpen());
    EXPECT_EQ(w.labelOf(*GuildNewYanHuiPanel::panel(), "txt_dinners"), "0");

    // A dinner laid: the state is asked for the dinner screen, whose answer redraws it.
    w.clearSent();
    w.deliver<msg::DseGuildDinner>("eventtype: 1 type: 1 res: 0");
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGuildDinnerOpen"});
    // The request carries the same marker that its answer will bring back, so a 1 here would leave
    // the open screen undrawn.
    EXPECT_EQ(w.last<msg::DceGuildDinnerOpen>().ifsendaward(), 2);
    w.deliver<msg::DseGuildDinnerOpen>("res: 0 usetimes: 1 ifsendaward: 2 dinfo { dinnerid: \"d1\" }");
    EXPECT_EQ(w.labelOf(*GuildNewYanHuiPanel::panel(), "txt_dinners"), "1");
    EXPECT_EQ(w.labelOf(*GuildNewYanHuiPanel::panel(), "txt_times"), "1");
    // A state for the logistics alone leaves the dinner screen as it was.
    w.deliver<msg::DseGuildDinnerOpen>("res: 0 usetimes: 2 ifsendaward: 1 dinfo { dinnerid: \"d1\" } dinfo { dinnerid: \"d2\" }");
    // The reply just delivered holds two dinners and two uses, yet the screen still reads 1: a
    // kept state and a drawn one may differ until the next reply for this screen.
    EXPECT_EQ(w.labelOf(*GuildNewYanHuiPanel::panel(), "txt_dinners"), "1");

    // The dinner's award comes as its own dialog, not a toast, in place of an open alert; a state
    // for the logistics alone shows none.
    const auto toasts = w.toasts().size();
    // Carries an award of 3 but is marked for the logistics, so the marker is seen to matter and
    // not the award alone.
    w.deliver<msg::DseGuildDinnerOpen>("res: 0 usetimes: 1 ifsendaward: 1 ifaward: 3");
    EXPECT_FALSE(AlertGuildNewYanHuiPanel::isOpen());
    // Opened only to be in the way, so that the award dialog has something to replace.
    Alerts::instance().alertOK("an earlier question", {});
    w.deliver<msg::DseGuildDinnerOpen>("res: 0 usetimes: 1 ifsendaward: 2 ifaward: 3");
    EXPECT_FALSE(Alerts::instance().dialogOpen()) << "the award takes the place of the open alert";
    ASSERT_TRUE(AlertGuildNewYanHuiPanel::isOpen());
    EXPECT_EQ(w.labelOf(*AlertGuildNewYanHuiPanel::panel(), "txt_desc"), "Dinner reward: 3");
    EXPECT_EQ(w.labelOf(*AlertGuildNewYanHuiPanel::panel(), "title"), "Dinner reward");
    // The log has not been cleared for a while, so its length is compared with the one taken
    // before the award and not with zero.
    EXPECT_EQ(w.toasts().size(), toasts);
    ASSERT_TRUE(w.tap(w.nodeAt(*AlertGuildNewYanHuiPanel::panel(), "btn_red/btn_red")));
    EXPECT_FALSE(AlertGuildNewYanHuiPanel::isOpen());
    EXPECT_TRUE(GuildNewYanHuiPanel::isOpen()) << "the dinner screen stays under its reward";
}

// The dinner screen lists the laid dinners: the host, the guests against the seats of the kind,
// and a button that joins that dinner by its id, the kind left unset.
TEST(GuildReplies, TheDinnerScreenListsTheLaidDinnersAndJoinsOne) {
    GuildTestWorld w;
    // The second column is the number of seats, by kind: 10 for kind 1 and 20 for kind 2. With 3
    // and 1 guests the rows below read "3/10" and "1/20". The table must be in place before the
    // reply that draws them.
    w.table("guildBanquet.txt", "1\t10\t0\t0\t0\t0\t1\n2\t20\t0\t0\t0\t0\t1\n");
    // The dinners and the guests are separate lists, and the host is known only by openuid
    // matching a guest's uid. The host is put second on purpose, so that marking the first guest
    // would fail.
    w.deliver<msg::DseGuildDinnerOpen>(
        "res: 0 usetimes: 0 ifsendaward: 2 dinfo { dinnerid: \"d1\" dinnertype: 1 name: \"Ada\" num: 3 } "
        "dinfo { dinnerid: \"d2\" dinnertype: 2 name: \"Bo\" num: 1 } openuid: \"u1\" "
        "pinfo { uid: \"u2\" level: 31 name: \"Cy\" } pinfo { uid: \"u1\" level: 12 name: \"Ada\" }");
    ASSERT_TRUE(GuildNewYanHuiPanel::isOpen());
    auto p = GuildNewYanHuiPanel::panel();
    // The guests the server sent, each with the level; the host is marked, a guest is not.
    struct Guest {
        std::string name, level;
        bool host;
    };
    // The expected order is the server's: Cy stays before the host, so the host is marked in place
    // and not moved to the top.
    const std::vector<Guest> guests = {{"Cy", "Lv.31", false}, {"Ada", "Lv.12", true}};
    for (std::size_t i = 0; i < guests.size(); ++i) {
        const std::string row = "guests/guest_" + std::to_string(i + 1) + "/";
        EXPECT_EQ(w.labelOf(*p, row + "txt_name"), guests[i].name);
        EXPECT_EQ(w.labelOf(*p, row + "txt_lvl"), guests[i].level);
        const auto mark = w.nodeAt(*p, row + "txt_faqizhe");
        // Both rows have the mark node and only its visibility tells the host from a guest.
        ASSERT_NE(mark, nullptr) << guests[i].name;
        EXPECT_EQ(mark->isVisible(), guests[i].host) << guests[i].name;
        if (guests[i].host) {
            EXPECT_EQ(w.labelOf(*p, row + "txt_faqizhe"), "Host");
        }
    }
    EXPECT_EQ(w.nodeAt(*p, "guests/guest_3"), nullptr);
    EXPECT_EQ(w.labelOf(*p, "list/dinner_1/txt_name"), "Ada");
    EXPECT_EQ(w.labelOf(*p, "list/dinner_1/txt_count"), "3/10");
    EXPECT_EQ(w.labelOf(*p, "list/dinner_2/txt_name"), "Bo");
    EXPECT_EQ(w.labelOf(*p, "list/dinner_2/txt_count"), "1/20");
    EXPECT_EQ(w.labelOf(*p, "list/dinner_2/txt_btn"), "Join");
    // A join after a lay: the kind of the lay is not sent again.
    w.clearSent();
    // Laying a dinner sends a kind. It is tapped first so that a request object reused between the
    // two taps would still hold that kind when the join goes out.
    ASSERT_TRUE(w.tap(w.nodeAt(*p, "btn_open")));
    ASSERT_TRUE(w.tap(w.nodeAt(*p, "list/dinner_2/btn_blue")));
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceGuildDinner", "DceGuildDinner"}));
    const auto& join = w.last<msg::DceGuildDinner>();
    EXPECT_EQ(join.eventtype(), 2);
    EXPECT_EQ(join.dinnerid(), "d2");
    // Tests that the field is absent, which protobuf tells apart from a field set to its default;
    // comparing the value alone would miss a kind sent as zero.
    EXPECT_FALSE(join.has_type());
    // The next state, with no dinner laid: the list is empty.
    w.deliver<msg::DseGuildDinnerOpen>("res: 0 usetimes: 1 ifsendaward: 2");
    // The same screen is read again after the reply, so the rows of the earlier state must have
    // been taken away and not just left unfilled.
    EXPECT_EQ(w.nodeAt(*p, "list/dinner_1"), nullptr);
    EXPECT_EQ(w.nodeAt(*p, "guests/guest_1"), nullptr) << "nor are there guests";
}

// A refused opening of the dice (the guild's level too low) names the level the dice need and
// leaves the dice screen asked for: the next accepted state opens it, a state nobody asked for does not.
TEST(GuildReplies, ARefusedDiceOpeningLeavesTheDiceScreenAskedFor) {
    GuildTestWorld w;
    w.table("guildDiceBaseData.txt", "1\t4\t5\t1\t1\t1\t1\n");  // from guild level 4
    auto& a = GuildActivitySystem::instance();
    // A valid state with no earlier openShaiZi(), to show that success alone does not open the
    // screen.
    w.deliver<msg::DseGuildRoller>("eventtype: 1 res: 0 usetimes: 1");
    EXPECT_FALSE(GuildNewShaiZiPanel::isOpen()) << "nobody asked for the dice screen";
    a.openShaiZi();
    // Code 2 refuses for the guild's level, and the 4 in the toast comes from the table above,
    // since the reply does not carry it.
    w.deliver<msg::DseGuildRoller>("eventtype: 1 res: 2");
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"The dice open at guild level 4."});
    EXPECT_FALSE(GuildNewShaiZiPanel::isOpen());
    EXPECT_TRUE(a.ShaiZiPanelOpen.isSet()) << "a refused opening keeps the screen asked for";
    // openShaiZi() is not called again: the wish from before the refusal is what opens the screen
    // now.
    w.deliver<msg::DseGuildRoller>("eventtype: 1 res: 0 usetimes: 1 weekpoint: 4");
    ASSERT_TRUE(GuildNewShaiZiPanel::isOpen());
    // Used up by the opening, so that a later state does not bring the screen back after the
    // player has closed it.
    EXPECT_FALSE(a.ShaiZiPanelOpen.isSet());
    EXPECT_EQ(w.labelOf(*GuildNewShaiZiPanel::panel(), "txt_point"), "4");
}

// The home port's dot refresh, every second, lights the activity hub's marks on the rows it has:
// the rows are not built again.
TEST(GuildReplies, TheDotRefreshRedrawsTheActivityHubsMarksNotItsRows) {
    GuildTestWorld w;
    ASSERT_TRUE(GuildNewHouqinPanel::open());
    auto p = GuildNewHouqinPanel::panel();
    // Kept so that the row can be compared with itself after the refresh; finding some row under
    // the same name would not show that it was the same one.
    const auto dinner = GuildTestWorld::nodeAt(*p, "list/activity_2");
    ASSERT_TRUE(dinner);
    EXPECT_FALSE(GuildTestWorld::nodeAt(*p, "list/activity_2/tips")->isVisible());
    // Only the dinner's flag is raised, so row 2 must light up and row 3, the dice, must stay
    // dark.
    CanUseSystem::instance().setGuildYanhuiFlag(true);
    // Goes through the home port's own entry for the guild building, because its redraw function
    // is what ties the port's refresh to the hub; calling the hub directly would leave that tie
    // untested.
    const auto* building = ports::homeEntry("guild");
    ASSERT_TRUE(building && building->alsoRedraw);
    building->alsoRedraw();
    EXPECT_EQ(GuildTestWorld::nodeAt(*p, "list/activity_2"), dinner) << "the same row";
    EXPECT_TRUE(GuildTestWorld::nodeAt(*p, "list/activity_2/tips")->isVisible());
    EXPECT_FALSE(GuildTestWorld::nodeAt(*p, "list/activity_3/tips")->isVisible());
}

// The list is asked for from more than one situation, so it is kept whenever it comes, while the
// screen opens only on a flag that is set beforehand and used up by the opening.
TEST(GuildReplies, TheScienceListOpensTheScienceScreenOnlyWhenAskedFor) {
    GuildTestWorld w;
    PlayerOptData::instance().setHaveGuild(true);
    w.deliver<msg::DseGuildScienceList>("levels: [1, 0, 3, 0]");
    EXPECT_FALSE(GuildScienceCenterPanel::isOpen());
    // Kept although no screen was opened, and with its zeros: a science's place in the list is its
    // number, so leaving a zero out would shift the ones behind it.
    EXPECT_EQ(GuildOptData::instance().getGuildScienceList(), (std::vector<int>{1, 0, 3, 0}));
    // Set by hand in place of the management screen's own request for the sciences.
    GuildManagePanel::GuiScienceOpen.set();
    w.deliver<msg::DseGuildScienceList>("levels: [1, 0, 4, 0]");
    ASSERT_TRUE(GuildScienceCenterPanel::isOpen());
    EXPECT_FALSE(GuildManagePanel::GuiScienceOpen.isSet());
    // Row 3 shows the third value of the new list, 4, and not the 3 from the list kept before.
    EXPECT_EQ(w.labelOf(*GuildScienceCenterPanel::panel(), "list/science_3/science_lvl_img"), "4");
    w.clearSent();
    w.deliver<msg::DseUpgradeGuildScience>("id: 3 res: 3");
    EXPECT_EQ(w.toasts(), std::vector<std::string>{w.text("panel_guild_science_upgrade_3")});
    EXPECT_TRUE(w.sent().empty());
    w.deliver<msg::DseUpgradeGuildScience>("id: 3 res: 0");
    // The success does not raise the level here; the whole list is asked for again and the levels
    // come from that.
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGuildScienceList"});
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// Follows the hub's two buttons through their replies. The hub stays open under both screens, so
// the dice's state has to update its row as well as open the dice.
TEST(GuildActivities, TheActivityHubOpensTheDiceAndTheCoffersThroughTheirReplies) {
    GuildTestWorld w;
    // Set before the state arrives, because the hub takes the day's five rolls from it to work out
    // how many are left.
    w.table("guildDiceBaseData.txt", "1\t1\t5\t1\t1\t1\t1\n");  // five rolls a day
    PlayerOptData::instance().setHaveGuild(true);
    w.deliver<msg::DseGuildData>("id: \"7001\" name: \"Iron Tide\" pos: 2");
    ASSERT_TRUE(GuildNewPanel::open());
    ASSERT_TRUE(w.tap(w.nodeAt(*GuildNewPanel::panel(), "btn_houqin")));
    ASSERT_TRUE(GuildNewHouqinPanel::isOpen());
    auto hub = GuildNewHouqinPanel::panel();
    EXPECT_EQ(w.labelOf(*hub, "list/activity_3/btn_red/txt_name"), w.text("GuildNewPanel_houqin_go"));

    w.clearSent();
    ASSERT_TRUE(w.tap(w.nodeAt(*hub, "list/activity_3/btn_red/btn_red")));
    // One tap asks for two things, the player's own state and the week's ranking; the screen opens
    // on the first without waiting for the second.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceGuildRoller", "DceGuildRollerRank"}));
    w.deliver<msg::DseGuildRoller>("eventtype: 1 res: 0 usetimes: 2 weekpoint: 9");
    ASSERT_TRUE(GuildNewShaiZiPanel::isOpen());
    EXPECT_EQ(w.labelOf(*GuildNewHouqinPanel::panel(), "list/activity_3/comment"), "Left today:");
    EXPECT_EQ(w.labelOf(*GuildNewHouqinPanel::panel(), "list/activity_3/value"), "3")
        << "the hub shows the rolls left: five a day, two used";
    // Closed so that the hub is on top again for the next tap.
    GuildNewShaiZiPanel::close();

    w.clearSent();
    ASSERT_TRUE(w.tap(w.nodeAt(*GuildNewHouqinPanel::panel(), "list/activity_1/btn_red/btn_red")));
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGuildCoffersData"});
    // getsalary starts as false so that the change made by the salary's reply can be seen.
    w.deliver<msg::DseGuildCoffersData>("construction: 500 gold: \"2000000\" cash: 300 getsalary: false");
    ASSERT_TRUE(GuildNewJinkuPanel::isOpen());
    EXPECT_EQ(w.labelOf(*GuildNewJinkuPanel::panel(), "txt_construction"), "500");
    // The salary taken while the coffers show: the kept record says so.
    w.deliver<msg::DseGuildSalary>("result: 0");
    // The salary's reply holds only a code, so the client changes its kept record itself; no
    // second record is asked for in this test before the button is relabelled.
    EXPECT_TRUE(GuildOptData::instance().GetGuildJinKuData()->getsalary());
    EXPECT_EQ(w.labelOf(*GuildNewJinkuPanel::panel(), "btn_salary_txt"), w.text("GuildNewPanel_jinku_salaryTaken"));
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// Adds one battle to a robbery reply. The message owns the battle, so the returned pointer is good
// only as long as the reply is, and the callers below have no need of it.
msg::GuildTransformBattleInfo* robberyBattle(msg::DseGuildTransformRobbery& r, int gold) {
    auto* b = r.add_battleinfo();
    b->set_gold(gold);
    b->mutable_attc()->set_uid("7");
    return b;
}

// The guild transport answers many commands with one message, and the command decides which parts
// are taken: 7 takes the records alone, while 2 replaces lists and counters even when refused.
// Each reply is also announced to the listening screens.
TEST(GuildTransport, EachCommandKeepsWhatItCarriesAndAFailureKeepsItToo) {
    GuildTestWorld w;
    auto& t = GuildTransportSystem::instance();
    ChannelLog heard;  // what the port's screens (the map wars') are told
    // Must be registered before the first delivery, or the count of announcements below would be
    // short.
    heard.hear<ports::GuildTransportKept>();
    w.deliver<msg::DseGuildTransformation>(
        "cmd: 0 res: 0 transformcount: 2 robberycount: 1 currteamid: \"t1\" "
        "transformlist { teamid: \"t1\" leaderuid: \"30001\" lineid: 7 } waitlist { teamid: \"t2\" }");
    EXPECT_EQ(t.transformcount, 2);
    EXPECT_EQ(t.getSeaAreanMax(), 3) << "line 7 stands in the third sea area";
    EXPECT_TRUE(t.IsTransporting("30001"));
    // The question is answered by the leader's uid in the running transports; a waiting team, such
    // as t2 here, does not count.
    EXPECT_FALSE(t.IsTransporting("30002"));
    // Records only: the counters stay.
    w.deliver<msg::DseGuildTransformation>("cmd: 7 res: 0 transformcount: 9 transrecord { mailid: \"m1\" }");
    // The reply carried a 9, which command 7 must leave alone, so the 2 from the first reply
    // stands.
    EXPECT_EQ(t.transformcount, 2);
    ASSERT_EQ(t.transrecord.size(), 1u);
    // One announcement for each reply delivered so far, the records' among them.
    ASSERT_EQ(heard.of<ports::GuildTransportKept>().size(), 2u);
    EXPECT_EQ(heard.of<ports::GuildTransportKept>().back().cmd, 7) << "the records' screen opens";
    // A refused departure still replaces the lists and the counters, with its text.
    w.clearSent();
    w.deliver<msg::DseGuildTransformation>("cmd: 2 res: 3 transformcount: 3");
    EXPECT_EQ(t.transformcount, 3);
    // The refusal brought no list, and an absent list empties the kept one instead of leaving it
    // as it was.
    EXPECT_TRUE(t.transformlist.empty());
    EXPECT_EQ(t.getSeaAreanMax(), 1);
    EXPECT_EQ(w.toasts(), std::vector<std::string>{w.text("GuildNewPortPanel_error_wind_3")});
    w.clearSent();
    w.deliver<msg::DseGuildTransformation>("cmd: 2 res: 22");
    // Code 22 is a refusal without a text, in contrast to code 3 of the same command just above.
    EXPECT_TRUE(w.toasts().empty());
    // The open flag waits through a refusal for the next success.
    t.OPenPanel.set();
    // Drops the earlier announcements, so that the next two are exactly the refusal and the
    // success.
    heard.clear();
    w.deliver<msg::DseGuildTransformation>("cmd: 5 res: 1");
    w.deliver<msg::DseGuildTransformation>("cmd: 5 res: 0 robberycount: 4");
    const auto kept = heard.of<ports::GuildTransportKept>();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].res, 1);
    // The flag was already set when this refusal came; it is reported as not asked, yet kept for
    // the next reply.
    EXPECT_FALSE(kept[0].screenAsked) << "a refusal opens no port";
    EXPECT_TRUE(kept[1].screenAsked);
    EXPECT_EQ(t.robberycount, 4);
}

// Checks the gold shown for a robbery's two battles and the position in the chain, which moves
// with each start. The battles and the position are separate: going back to the start must not
// lose the battles.
TEST(GuildTransport, ARobberysBattlesShowHalfTheLargerGoldAndPlayInTurn) {
    GuildTestWorld w;
    auto& t = GuildTransportSystem::instance();
    // The first battle shows half its own gold, the second half the larger of the two. For 100 and
    // 300 that is 50, then 150; for 300 and 100 it is 150 both times, because the first is still
    // the larger. The pair 5 and 5 gives 2.5, so the half is not rounded.
    const struct {
        int first, second;
        double gold1, gold2;
    } cases[] = {{100, 300, 50, 150}, {300, 100, 150, 150}, {5, 5, 2.5, 2.5}};
    for (const auto& c : cases) {
        // A new message in each round, since battles are appended and a reused one would carry
        // those of the round before.
        msg::DseGuildTransformRobbery r;
        r.set_res(0);
        r.set_win(true);
        robberyBattle(r, c.first);
        robberyBattle(r, c.second);
        w.deliver(r);
        // Exact comparison is fine here: halves of small whole numbers have an exact
        // floating-point form.
        EXPECT_EQ(t.battleGold(1), c.gold1) << c.first << "/" << c.second;
        EXPECT_EQ(t.battleGold(2), c.gold2) << c.first << "/" << c.second;
    }
    // Three replies have come in by now and the position is still 1, so a new robbery does not
    // carry on from the last one.
    EXPECT_EQ(t.nextBattle(), 1) << "with no transport screen open the chain waits";
    EXPECT_TRUE(t.havOtherBattle());
    EXPECT_EQ(t.BattleType(), 1);
    t.startBattle();
    t.startBattle();
    // Two starts use up the two battles.
    EXPECT_FALSE(t.havOtherBattle());
    t.startBattle();
    // The third start has nothing left to play and leaves the position at 3, one past the second
    // battle, instead of running on to 4.
    EXPECT_EQ(t.nextBattle(), 3);
    // Puts only the position back; the battles remain, which is what makes a replay possible.
    t.clearAll();
    EXPECT_TRUE(t.havOtherBattle()) << "a replay starts from the first battle again";

    w.clearSent();
    ChannelLog heard;
    heard.hear<ports::GuildRobberyRefused>();
    w.deliver<msg::DseGuildTransformRobbery>("res: 2");
    EXPECT_TRUE(w.toasts().empty());
    // Code 2 says nothing to the player and is passed on as an event instead, exactly once.
    EXPECT_EQ(heard.names(), std::vector<std::string>{"GuildRobberyRefused"}) << "the transport's detail closes";
    w.deliver<msg::DseGuildTransformRobbery>("res: 4");
    EXPECT_EQ(w.toasts(), std::vector<std::string>{w.text("GuildNewPortPanel_error_wind_4")});
    // The 2.5 is half of the 5 from the last pair above; it has come through clearAll() and two
    // refusals.
    EXPECT_EQ(t.battleGold(1), 2.5) << "a refused robbery keeps the chain";
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// One text field serves two purposes, and the button pressed decides whether its content is an id
// to look up or a name for a new guild.
TEST(GuildDirectory, TheTypedIdIsLookedUpAndTheTypedNameFoundsTheGuild) {
    GuildTestWorld w;
    PlayerOptData::instance().setHaveGuild(false);
    GuildOptData::instance().openManagePanel();
    w.deliver<msg::DseGuildList>("guildlist { guildlist { index: 1 id: \"7001\" name: \"Iron Tide\" } }");
    auto join = GuildJoinPanel::panel();
    // The field is checked together with the screen because the test types straight into it
    // further down.
    ASSERT_TRUE(join && join->edit);

    // Clears the toasts as well. They are not cleared again until both searches are done, which is
    // why the hint and the refusal are later expected together, in that order.
    w.clearSent();
    ASSERT_TRUE(w.tap(w.nodeAt(*join, "btn_search")));
    EXPECT_TRUE(w.sent().empty()) << "nothing typed, nothing looked up";
    join->edit->setText("7003");
    ASSERT_TRUE(w.tap(w.nodeAt(*join, "btn_search")));
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceSearchGuild"});
    EXPECT_EQ(w.last<msg::DceSearchGuild>().id(), "7003");
    w.deliver<msg::DseSearchGuild>("data { index: 3 id: \"7003\" name: \"Grey Wolves\" } camp: 1");
    EXPECT_EQ(w.labelOf(*join, "txt_search_result"), "Grey Wolves");
    // A guild with id "0" is how the server answers that nothing was found; it must not be taken
    // for a result.
    w.deliver<msg::DseSearchGuild>("data { id: \"0\" }");
    // The empty search's hint, then the unknown id's refusal.
    EXPECT_EQ(w.toasts(), (std::vector<std::string>{w.text("panel_guild_search_empty"), w.text("panel_guild_notFound")}));
    EXPECT_EQ(GuildOptData::instance().getSearchData()->data.name(), "Grey Wolves") << "the last result stays";

    w.clearSent();
    // Replaces the searched id still standing in the field, which would otherwise become the new
    // guild's name.
    join->edit->setText("Sea Dogs");
    ASSERT_TRUE(w.tap(w.nodeAt(*join, "btn_create")));
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceCreateGuild"});
    EXPECT_EQ(w.last<msg::DceCreateGuild>().name(), "Sea Dogs");
    // No medal was chosen in this test, so 1 is what the screen sends by itself.
    EXPECT_EQ(w.last<msg::DceCreateGuild>().medal(), 1);
}

// The server sends no word that more guilds follow. The client judges by the size of the page: a
// full one offers another, a shorter one ends the directory.
TEST(GuildDirectory, AFullPageOffersTheNextPageWhichTheListTakesIn) {
    GuildTestWorld w;
    PlayerOptData::instance().setHaveGuild(false);
    GuildOptData::instance().openManagePanel();
    msg::DseGuildList page;
    // Exactly one full page, counted from the constant, so the boundary itself is tested: one
    // guild fewer would already hide the button.
    for (int i = 1; i <= GuildOptData::kPageSize; ++i) {
        auto* g = page.mutable_guildlist()->add_guildlist();
        g->set_index(i);
        g->set_id(std::to_string(8000 + i));
        g->set_name("Guild " + std::to_string(i));
    }
    w.deliver(page);
    auto join = GuildJoinPanel::panel();
    ASSERT_TRUE(join);
    ASSERT_TRUE(join->layout->getChild("btn_more")->isVisible());
    w.clearSent();
    ASSERT_TRUE(w.tap(w.nodeAt(*join, "btn_more")));
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGuildList"});
    // The list asked for when the directory opened was the first page, so the next request must
    // name the second.
    EXPECT_EQ(w.last<msg::DceGuildList>().page(), 2);
    w.deliver<msg::DseGuildList>("guildlist { guildlist { index: 51 id: \"8051\" name: \"Guild 51\" } }");
    // The page is added to the list and does not replace it: the full page of 50 and this one
    // guild make 51.
    EXPECT_EQ(GuildOptData::instance().getGuildList().size(), 51u) << "the short page ends the directory";
    EXPECT_FALSE(join->layout->getChild("btn_more")->isVisible());
}

}  // namespace
}  // namespace kh::test
