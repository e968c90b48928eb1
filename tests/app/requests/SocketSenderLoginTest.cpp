// The requests of the login burst.
#include <gtest/gtest.h>

#include "MessageIds.h"
#include "RequestFixture.h"

namespace {

using kh::test::runSequenceTable;
using kh::test::RequestCase;

// Rows that end after the field text leave the flags, frames and send count at their defaults. The
// shop row needs the last column, 2, because getShopItemData sends another message before its own.
// DceTeamOperation differs from calls with optional fields: it always writes all five, so an
// omitted position, team or password appears as 0, 0 and "". Its operation code may also be given
// as digits, "10" being sent as the number 10.
TEST(SocketSenderLogin, BurstRequests) {
    kh::test::runRequestTable({
        {"player data", [](auto& s) { s.getAutherData(); }, kh::ID_DceUserData, ""},
        {"mail list", [](auto& s) { s.GetEmailList(2); }, kh::ID_DceMailList, "type: 2"},
        {"captains", [](auto& s) { s.DceCaptainList(); }, kh::ID_DceCaptainList, ""},
        {"ships", [](auto& s) { s.getShipList(); }, kh::ID_DceShipList, ""},
        {"fleet", [](auto& s) { s.getSoliderList(); }, kh::ID_DceSoldierList, ""},
        {"guild members: page 1, frame after the send", [](auto& s) { s.getMemberList(); },
         kh::ID_DceGuildMemberList, "page: 1", false, "show 2", true},
        {"cross-server guild battle", [](auto& s) { s.getGlobalGuildBattleData(); }, kh::ID_DceGlobalGuildBattleData,
         "", false, "show 2"},
        {"cross-server guild battle, silent", [](auto& s) { s.getGlobalGuildBattleData(true); },
         kh::ID_DceGlobalGuildBattleData, ""},
        {"shop after the orange flag", [](auto& s) { s.getShopItemData(); }, kh::ID_DceShopData, "", false, "", false,
         2},
        {"guild battle", [](auto& s) { s.getGuildBattleData(); }, kh::ID_DceGuildBattleData, ""},
        {"guild", [](auto& s) { s.getGuildData(); }, kh::ID_DceGuildData, ""},
        {"medal pieces", [](auto& s) { s.GetSoulPieceDataList(); }, kh::ID_DceSoulPieceList, ""},
        {"part pieces", [](auto& s) { s.GetPlunderList(); }, kh::ID_DcePartPieceList, ""},
        {"team state", [](auto& s) { s.DceTeamOperation(7); }, kh::ID_DceTeamOperation,
         "opetype: 7 memid: \"\" newpos: 0 teamid: 0 password: \"\""},
        {"join a searched team", [](auto& s) { s.DceTeamOperation(2, "9000001", std::nullopt, 55); },
         kh::ID_DceTeamOperation, "opetype: 2 memid: \"9000001\" newpos: 0 teamid: 55 password: \"\""},
        {"join with a typed password", [](auto& s) { s.DceTeamOperation(2, "9000001", std::nullopt, 55, "reef"); },
         kh::ID_DceTeamOperation, "opetype: 2 memid: \"9000001\" newpos: 0 teamid: 55 password: \"reef\""},
        {"operation code as digits", [](auto& s) { s.DceTeamOperation("10", "9000001", 3); }, kh::ID_DceTeamOperation,
         "opetype: 10 memid: \"9000001\" newpos: 3 teamid: 0 password: \"\""},
    });
}

// The table row counts two messages for this call; this test fixes which comes first. Swapping the
// two sends would leave the count at 2 but fail here.
TEST(SocketSenderLogin, ShopBurstOrdersTheOrangeFlagFirst) {
    kh::test::World w;
    w.sender->getShopItemData();
    ASSERT_EQ(w.sink->sent.size(), 2u);
    EXPECT_EQ(w.sink->sent[0].id, kh::ID_DceDayDayOrange);
    EXPECT_EQ(w.sink->sent[1].id, kh::ID_DceShopData);
}

TEST(SocketSenderLogin, GuildBattleAskIsToldAfterTheSend) {
    kh::test::World w;
    // 99 cannot be mistaken for a real count in this test, so the final check also fails if the
    // callback is never called.
    std::size_t sentWhenTold = 99;
    w.needs->observe = [&](const std::string& call) {
        // Records how many messages were out at the moment of the notice. The expected 1 means the
        // request had already been sent; a notice given before the send would record 0.
        if (call == "onGuildBattleDataAsked") sentWhenTold = w.sink->sent.size();
    };
    w.sender->getGuildBattleData();
    EXPECT_EQ(sentWhenTold, 1u);
}

// Both cases guard against values left from an earlier join. Team 55 or the password "reef"
// staying in the message would send the second player's join to the wrong team or with a password
// nobody typed, so omitted arguments must be written as 0 and "" rather than skipped.
TEST(SocketSenderLogin, PlainJoinAfterASearchedJoinSendsTeamZero) {
    runSequenceTable({
        {"plain join after a searched join sends team 0",
         [](auto& s) {
             s.DceTeamOperation(2, "9000001", std::nullopt, 55);
             s.DceTeamOperation(2, "9000002");
         },
         kh::ID_DceTeamOperation, "opetype: 2 memid: \"9000002\" newpos: 0 teamid: 0 password: \"\""},
        {"a join after a password join carries no password",
         [](auto& s) {
             s.DceTeamOperation(2, "9000001", std::nullopt, 55, "reef");
             s.DceTeamOperation(2, "9000002");
         },
         kh::ID_DceTeamOperation, "opetype: 2 memid: \"9000002\" newpos: 0 teamid: 0 password: \"\""},
    });
}

}  // namespace
