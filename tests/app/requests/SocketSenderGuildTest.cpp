// The guild, guild-activity and social requests on the wire.
#include <gtest/gtest.h>

#include "MessageIds.h"
#include "RequestFixture.h"

namespace {

using kh::test::runRequestTable;
using kh::test::runSequenceTable;
using S = kh::SocketSender;

// Pins message id, field text and frame for the membership calls. Text values appear in quotes and
// numbers bare, so the expected strings also fix how an argument is converted: searchGuild(1002)
// must give id: "1002", and the applicant 9000001234, too large for 32 bits, must reach the
// message as the text "9000001234" with no digits lost. getGuildApplyList() takes no argument, yet
// its message carries page: 1.
TEST(SocketSenderGuild, MembershipAndManagement) {
    // A row holds a label, the call, the message id, the field text, a flag, the expected frames
    // and, where given, a last flag. An empty frame text means the call raises no frame. The last
    // flag is true where the frame comes after the send rather than before it, so moving the frame
    // call inside such a method breaks its row although the message stays the same.
    runRequestTable({
        {"guild browser page", [](S& s) { s.getGuildList(2, 1); }, kh::ID_DceGuildList, "page: 2 type: 1", false,
         "show 2", true},
        {"search by number", [](S& s) { s.searchGuild(1002); }, kh::ID_DceSearchGuild, "id: \"1002\"", false, ""},
        {"own applications", [](S& s) { s.getApplyList(); }, kh::ID_DceApplyList, "", false, ""},
        {"applicants: page 1", [](S& s) { s.getGuildApplyList(); }, kh::ID_DceGuildApplyList, "page: 1", false,
         "show 2", true},
        {"apply", [](S& s) { s.setGuildApply("g7"); }, kh::ID_DceGuildApply, "uid: \"g7\"", false, "show 2", true},
        {"cancel application", [](S& s) { s.cancelApply("g7"); }, kh::ID_DceGuildCancelApply, "uid: \"g7\"", false,
         "show 2", true},
        {"create", [](S& s) { s.setCreateGuild("Harbour", 3); }, kh::ID_DceCreateGuild,
         "name: \"Harbour\" medal: 3", false, "show 2", true},
        {"approve a numeric applicant", [](S& s) { s.setGuildApproval(9000001234LL, 0); }, kh::ID_DceGuildApproval,
         "uid: \"9000001234\" type: 0", false, "show 2", true},
        {"verify options", [](S& s) { s.GuildSetVerifyOptions(1); }, kh::ID_DceSetVerifyOptions, "option: 1", false,
         ""},
        {"buy gift", [](S& s) { s.GuildBuyGift(2); }, kh::ID_DceGuildBuyGift, "type: 2", false, ""},
        {"pass leadership", [](S& s) { s.GuildDemise("u1"); }, kh::ID_DceGuildDemise, "uid: \"u1\"", false, ""},
        {"dismiss", [](S& s) { s.GuildDimiss(); }, kh::ID_DceGuildDismiss, "", false, ""},
        {"dismiss cancel", [](S& s) { s.GuildDimissCancel(); }, kh::ID_DceGuildDismissCancel, "", false, ""},
        {"donate", [](S& s) { s.GuildDonate(3); }, kh::ID_DceGuildDonate, "type: 3", false, ""},
        {"expel", [](S& s) { s.GuildExpel("u2"); }, kh::ID_DceGuildExpel, "uid: \"u2\"", false, ""},
        {"set deputy", [](S& s) { s.GuildSetDeputy("u3"); }, kh::ID_DceGuildSetDeputy, "uid: \"u3\"", false, ""},
        {"fire deputy", [](S& s) { s.GuildFireDeputy("u3"); }, kh::ID_DceGuildFireDeputy, "uid: \"u3\"", false, ""},
        {"emblem", [](S& s) { s.guildSetMedal(11); }, kh::ID_DceGuildSetMedal, "id: 11", false, ""},
        {"invite", [](S& s) { s.GuildInvite("u4"); }, kh::ID_DceGuildInvite, "uid: \"u4\"", false, ""},
        {"quit", [](S& s) { s.GuildQuit(); }, kh::ID_DceGuildQuit, "", false, ""},
        {"upgrade", [](S& s) { s.guildUpgrade(); }, kh::ID_DceGuildUpgrade, "", false, ""},
        {"notice", [](S& s) { s.ModifyNotify("muster at 8"); }, kh::ID_DceModifyNotify, "notify: \"muster at 8\"",
         false, ""},
        {"declaration", [](S& s) { s.ModifyDeclaration("we sail"); }, kh::ID_DceModifyDeclaration,
         "delcartion: \"we sail\"", false, ""},
        {"guild mail", [](S& s) { s.RequestSendGuildMail("all hands"); }, kh::ID_DceGuildMail,
         "text: \"all hands\"", false, "show 1"},
        {"rename", [](S& s) { s.DceRenameGuild("Fleet"); }, kh::ID_DceRenameGuild, "name: \"Fleet\"", false, ""},
        {"science list", [](S& s) { s.DceGuildScienceList(); }, kh::ID_DceGuildScienceList, "", false, "show 1", true},
        {"raise a science", [](S& s) { s.DceUpgradeGuildScience(5); }, kh::ID_DceUpgradeGuildScience, "id: 5", false,
         ""},
    });
}

// Several of these calls have optional arguments, and the rows separate an argument left out from
// one given as zero or empty. DceGuildDinner(1) yields eventtype: 1 alone, while DceGuildDinner(2,
// 0, "") must still write type: 0 and dinnerid: "". Testing an argument for zero or emptiness
// instead of for presence would drop those two fields and fail the row.
TEST(SocketSenderGuild, ActivitiesAndBoss) {
    // The robbery rows guard an offset between arguments and field names. The second argument goes
    // to teamid, so the third and fourth land in param2 and param3, and no param1 appears: (3,
    // "t9", "x", "y") becomes teamid "t9", param2 "x", param3 "y". DceGuildTransformation has no
    // such offset: its "a" and "b" go to param1 and param2.
    runRequestTable({
        {"boss enter", [](S& s) { s.GuildBossEnter(); }, kh::ID_DceGuildBossEnter, "", false, "show 1"},
        {"boss open", [](S& s) { s.GuildBossOpen(2); }, kh::ID_DceGuildBossOpen, "bosstype: 2", false, "show 1"},
        {"boss rank", [](S& s) { s.GuildBossRank(); }, kh::ID_DceGuildBossRank, "", false, "show 1"},
        {"coffers", [](S& s) { s.DceGuildCoffersData(); }, kh::ID_DceGuildCoffersData, "", false, ""},
        {"coffers donation", [](S& s) { s.DceGuildCoffersDonate(1); }, kh::ID_DceGuildCoffersDonate,
         "donatetype: 1", false, ""},
        {"salary", [](S& s) { s.DceGuildSalary(); }, kh::ID_DceGuildSalary, "", false, ""},
        {"dinner open", [](S& s) { s.DceGuildDinnerOpen(2); }, kh::ID_DceGuildDinnerOpen, "ifsendaward: 2", false,
         ""},
        {"dinner with only the event", [](S& s) { s.DceGuildDinner(1); }, kh::ID_DceGuildDinner, "eventtype: 1",
         true, ""},
        {"dinner with zero and empty given", [](S& s) { s.DceGuildDinner(2, 0, ""); }, kh::ID_DceGuildDinner,
         "eventtype: 2 type: 0 dinnerid: \"\"", true, ""},
        {"roller", [](S& s) { s.DceGuildRoller(1); }, kh::ID_DceGuildRoller, "eventtype: 1", false, ""},
        {"roller rank", [](S& s) { s.DceGuildRollerRank(); }, kh::ID_DceGuildRollerRank, "", false, ""},
        {"transport with cmd alone", [](S& s) { s.DceGuildTransformation(0); }, kh::ID_DceGuildTransformation,
         "cmd: 0", true, ""},
        {"transport with parameters", [](S& s) { s.DceGuildTransformation(2, "a", "b"); },
         kh::ID_DceGuildTransformation, "cmd: 2 param1: \"a\" param2: \"b\"", true, ""},
        {"robbery with two arguments", [](S& s) { s.DceGuildTransformRobbery(1, "t9"); },
         kh::ID_DceGuildTransformRobbery, "cmd: 1 teamid: \"t9\"", true, ""},
        {"robbery arguments shift by one", [](S& s) { s.DceGuildTransformRobbery(3, "t9", "x", "y"); },
         kh::ID_DceGuildTransformRobbery, "cmd: 3 teamid: \"t9\" param2: \"x\" param3: \"y\"", true, ""},
        {"donation reward", [](S& s) { s.DceGuildDonateRewardOp(1); }, kh::ID_DceGuildDonateRewardOp, "op_type: 1",
         true, ""},
        {"guild pack state", [](S& s) { s.DceGuildPackOp(0); }, kh::ID_DceGuildPackOp, "op_type: 0", true, ""},
        {"guild pack claim", [](S& s) { s.DceGuildPackOp(1, 6); }, kh::ID_DceGuildPackOp, "op_type: 1 type: 6", true,
         ""},
    });
}

// Some pairs of calls share a message id and differ in little else. GetFriendList and
// DceTeamDataFriend both send ID_DceFriendList, with optype 0 and 1, and the second raises no
// frame. blackNameOpt and sendShieldOpt both send ID_DceBlackListOpt with the same fields, but
// raise show 1 and show 7. Merging either pair has to keep these differences.
TEST(SocketSenderGuild, FriendsChatAndBlacklist) {
    // sendElectric writes uid and name for type 0, but for type 1 it ignores them: ("u6", "Bo", 1)
    // gives type: 1 alone. That row follows one that sent "u5" and "Ann" in the same message, so
    // its text holds only if rows do not share a sender; on a shared one the earlier friend would
    // still be there.
    runRequestTable({
        {"friend list", [](S& s) { s.GetFriendList(); }, kh::ID_DceFriendList, "optype: 0", false, "show 1"},
        {"peak-challenge friend picker", [](S& s) { s.DceTeamDataFriend(); }, kh::ID_DceFriendList, "optype: 1", false,
         ""},
        {"add friend", [](S& s) { s.AddFriend("u5"); }, kh::ID_DceAddFriend, "uid: \"u5\"", false, "show 1"},
        {"recommendations", [](S& s) { s.GetRecommandInviteList(); }, kh::ID_DceRecommandInviteList, "", false,
         "show 1"},
        {"invite", [](S& s) { s.InviteFriend("u5", "Ann"); }, kh::ID_DceInviteFriend, "uid: \"u5\" name: \"Ann\"",
         false, "show 1"},
        {"invitations", [](S& s) { s.GetInviteList(); }, kh::ID_DceInvitedList, "", false, "show 1"},
        {"electricity gifts", [](S& s) { s.GetRecElectricList(); }, kh::ID_DceRecElectricList, "", false, "show 1"},
        {"gift to one friend", [](S& s) { s.sendElectric("u5", "Ann", 0); }, kh::ID_DceSendElectric,
         "uid: \"u5\" name: \"Ann\" type: 0", false, "show 1"},
        {"gift of another kind: type only", [](S& s) { s.sendElectric("u6", "Bo", 1); }, kh::ID_DceSendElectric,
         "type: 1", false, "show 1"},
        {"delete", [](S& s) { s.deleteFriend("u5", "Ann"); }, kh::ID_DceDeleteFriend, "uid: \"u5\" name: \"Ann\"",
         false, "show 1"},
        {"refuse", [](S& s) { s.refuseAddFriend("u5", "Ann"); }, kh::ID_DceRefuseAddFriend,
         "uid: \"u5\" name: \"Ann\"", false, "show 1"},
        {"block from the friend screen", [](S& s) { s.blackNameOpt("u5", 0); }, kh::ID_DceBlackListOpt,
         "uid: \"u5\" type: 0", false, "show 1"},
        {"draw a gift", [](S& s) { s.drawElectric("u5"); }, kh::ID_DceDrawElectric, "uid: \"u5\"", false, "show 1"},
        {"draw all gifts", [](S& s) { s.drawAllElectric(); }, kh::ID_DceDrawAllElectric, "", false, "show 1"},
        {"private chat", [](S& s) { s.chat(2, "u5", "Ann", "ahoy"); }, kh::ID_DceChat,
         "type: 2 uid: \"u5\" name: \"Ann\" content: \"ahoy\"", false, ""},
        {"complaint: reason from the third argument", [](S& s) { s.report("u5", "Ann", 3, "rude"); },
         kh::ID_DceComplainChat, "uid: \"u5\" name: \"Ann\" reason: 3 content: \"rude\"", false, ""},
        {"blacklist: last flag", [](S& s) { s.sendShieldList(); }, kh::ID_DceBlackList, "", false, "show 7"},
        {"unblock: last flag", [](S& s) { s.sendShieldOpt("u5", 1); }, kh::ID_DceBlackListOpt,
         "uid: \"u5\" type: 1", false, "show 7"},
    });
}

// Here two calls run on one sender, and the expected text is that of the second. The cases show
// which values survive from one send to the next: in four of them nothing may carry over, while
// the gift case requires that the earlier friend does.
TEST(SocketSenderGuild, FieldsBetweenSends) {
    runSequenceTable({
        {"applicant list asks for page 1 after a browser page",
         [](S& s) {
             // Page 4 differs from the expected 1 on purpose. The two lists are separate messages,
             // so a 4 in the second could come only from a page number kept in the sender.
             s.getGuildList(4, 1);
             s.getGuildApplyList();
         },
         kh::ID_DceGuildApplyList, "page: 1"},
        {"dinner with one argument after a full one",
         [](S& s) {
             // Fills all three fields, so that a leftover type: 3 or dinnerid: "d1" would show up
             // in the one-argument call that follows.
             s.DceGuildDinner(2, 3, "d1");
             s.DceGuildDinner(1);
         },
         kh::ID_DceGuildDinner, "eventtype: 1"},
        {"pack state after a claim drops the pack",
         [](S& s) {
             // Sets type: 6 first; the state request after it must send op_type: 0 with no type
             // field at all, not the old 6 and not a zero.
             s.DceGuildPackOp(1, 6);
             s.DceGuildPackOp(0);
         },
         kh::ID_DceGuildPackOp, "op_type: 0"},
        {"a gift of another kind carries the last friend",
         [](S& s) {
             s.sendElectric("u5", "Ann", 0);
             // The empty strings prove that type 1 leaves uid and name untouched. Had they been
             // written, the text would show two empty fields; instead "u5" and "Ann" from the call
             // before remain and only type changes from 0 to 1. Clearing this message before each
             // send would break the case.
             s.sendElectric("", "", 1);
         },
         kh::ID_DceSendElectric, "uid: \"u5\" name: \"Ann\" type: 1"},
        {"friend list after the picker asks for optype 0",
         [](S& s) {
             // Leaves optype at 1 in the message both calls use, so GetFriendList has to write its
             // 0 explicitly instead of relying on a default.
             s.DceTeamDataFriend();
             s.GetFriendList();
         },
         kh::ID_DceFriendList, "optype: 0"},
    });
}

// Two requests of the same kind in a row are neither merged nor dropped: both pages go out in call
// order, and both calls raise their own frame.
TEST(SocketSenderGuild, TwoBrowserPagesAreTwoFrames) {
    kh::test::World w;
    w.sender->getGuildList(1, 1);
    w.sender->getGuildList(2, 1);
    // ASSERT leaves the test when the count is wrong, so the indexed reads below never reach past
    // the end of the sent list.
    ASSERT_EQ(w.sink->sent.size(), 2u);
    EXPECT_EQ(w.sink->text(0), "page: 1 type: 1");
    EXPECT_EQ(w.sink->text(1), "page: 2 type: 1");
    // frames() joins the frames in order with a comma, so a single "show 2" would mean that the
    // second page request had raised none.
    EXPECT_EQ(w.frames(), "show 2, show 2");
}

}  // namespace
