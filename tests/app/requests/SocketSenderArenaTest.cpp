// Requests of the arena, weekly tournament, global arena, rank lists,
// cross-server contests, team battle and group arena.
#include <gtest/gtest.h>

#include "MessageIds.h"
#include "RequestFixture.h"
#include "app/requests/RequestEvents.h"

namespace {

using kh::test::runRequestTable;
using kh::test::runSequenceTable;
using kh::test::World;

// Columns left out of a row take the defaults of RequestCase: nothing cleared, no loading frame,
// one message. The first two rows therefore also check that the loading frame's history stays
// empty, while "show 1" demands exactly one show with flag 1, raised before the send.
// ArenaExchange(4) passes only the id, so the count of 1 has to come from the request itself. With
// false for clearing, an empty text means no fields only in the fresh world; over a stale object
// the same request must send the stale fields unchanged.
TEST(SocketSenderArena, ArenaAndWeeklyTournament) {
    runRequestTable({
        {"arena entry", [](auto& s) { s.enterArena(); }, kh::ID_DceEnterArena, ""},
        {"exchange: count 1", [](auto& s) { s.ArenaExchange(4); }, kh::ID_DceArenaExchange, "id: 4 count: 1"},
        {"tournament data", [](auto& s) { s.getChallengeData(); }, kh::ID_DceChallengeDataRequest, "", false,
         "show 1"},
        {"revenge list", [](auto& s) { s.getChallengeEnemyData(); }, kh::ID_DceChallengeEnemyData, "", false,
         "show 1"},
        {"fight", [](auto& s) { s.getChallengeAction("u1"); }, kh::ID_DceChallengeAction, "enemyuid: \"u1\"", false,
         "show 1"},
        {"revenge", [](auto& s) { s.getChallengeRevenge("u1", "me"); }, kh::ID_DceChallengeRevenge,
         "uid: \"u1\" selfuid: \"me\"", false, "show 1"},
        {"sign up", [](auto& s) { s.getChallengeSignUp(); }, kh::ID_DceChallengeSignUp, "", false, "show 1"},
        {"ranking", [](auto& s) { s.getChallengeRank(); }, kh::ID_DceChallengeRank, "", false, "show 1"},
        {"refresh", [](auto& s) { s.getChallengeRefresh(); }, kh::ID_DceChallengeRefresh, "", false, "show 1"},
        {"paid refresh", [](auto& s) { s.getChallengeRefreshCharge(); }, kh::ID_DceChallengeRefreshCharge, "", false,
         "show 1"},
        {"champions", [](auto& s) { s.getChallengeChampion(2); }, kh::ID_DceChallengeChampion, "grade: 2", false,
         "show 1"},
        {"worship", [](auto& s) { s.getChallengeWorship(3); }, kh::ID_DceChallengeWorship, "gear: 3", false,
         "show 1"},
        {"buy challenges", [](auto& s) { s.getChallengeBuy(); }, kh::ID_DceChallengeBuy, "", false, "show 1"},
    });
}

// The entry is told before it goes, so what a listener asks for then goes first.
TEST(SocketSenderArena, ArenaEntryIsToldBeforeItGoes) {
    // Built directly, not through a table, because the order of two different messages matters
    // here and the tables check the id of the last frame only.
    World w;
    // Declared after the world, so it is destroyed before the world and its event bus; the
    // listener also refers to w.
    kh::Subscription heard;
    // The listener sends through the same sender while enterArena is still running, so both
    // messages land in one sink and their indexes give the order. Telling the event after the send
    // would swap them.
    kh::listen<kh::ArenaEntryAsked>(heard, [&](const kh::ArenaEntryAsked&) { w.sender->RequestOffshoreExercise(0); });
    w.sender->enterArena();
    // Fatal, because the next lines index both entries. A count of 1 would mean that the listener
    // had not run by the time enterArena returned.
    ASSERT_EQ(w.sink->sent.size(), 2u);
    // RequestOffshoreExercise goes out under this id, although the two names have nothing in
    // common.
    EXPECT_EQ(w.sink->sent[0].id, kh::ID_DceAlloyTowerOpt);
    EXPECT_EQ(w.sink->sent[1].id, kh::ID_DceEnterArena);
}

// A field set to 0 is printed and an unset one is not, so "op_type: 0" also proves that
// RobGoldOp(0) sets neither page nor island_id. In the silent row the two empty optionals add no
// field and the final true keeps the loading frame down; the third argument of GetRankList does
// the same in the last row. ResourceAttack takes a number but sends text, so 9000001 must arrive
// quoted. GetRankList(14) names no camp, yet camp 0 has to be sent.
TEST(SocketSenderArena, GlobalArenaAndRankLists) {
    runRequestTable({
        {"main page", [](auto& s) { s.RobGoldOp(0); }, kh::ID_DceRobGoldOp, "op_type: 0", false, "show 1"},
        {"island page, silent", [](auto& s) { s.RobGoldOp(1, 3, 12, std::nullopt, std::nullopt, true); },
         kh::ID_DceRobGoldOp, "op_type: 1 page: 3 island_id: 12"},
        {"chat share", [](auto& s) { s.RobGoldChatOp(3, "b1"); }, kh::ID_DceRobGoldChatOp,
         "op_type: 3 content: \"b1\"", false, "show 1"},
        {"attack, numeric uid", [](auto& s) { s.ResourceAttack(9000001, 4); }, kh::ID_DceResourceAttack,
         "defenduid: \"9000001\" rank: 4", false, "show 1"},
        {"buy", [](auto& s) { s.ResourceBuy(1); }, kh::ID_DceResourceBuy, "type: 1", false, "show 1"},
        {"enter", [](auto& s) { s.ResourceEnter(); }, kh::ID_DceResourceEnter, "", false, "show 1"},
        {"data", [](auto& s) { s.ResourceData(); }, kh::ID_DceResourceData, ""},
        {"ranking", [](auto& s) { s.ResourceRanklist(); }, kh::ID_DceResourceRanklist, "", false, "show 1"},
        {"refresh", [](auto& s) { s.ResourceRefresh(); }, kh::ID_DceResourceRefresh, "", false, "show 1"},
        {"reports", [](auto& s) { s.ResourceReport(); }, kh::ID_DceResourceReport, "", false, "show 1"},
        {"science", [](auto& s) { s.ResourceScience(); }, kh::ID_DceResourceScience, "", false, "show 1"},
        {"science upgrade", [](auto& s) { s.ResourceUpscience(1, 2, 3); }, kh::ID_DceResourceUpscience,
         "type: 1 id: 2 level: 3", false, "show 1"},
        {"exchange", [](auto& s) { s.ResourceExchange(2, 5); }, kh::ID_DceResourceExchange, "id: 2 count: 5", false,
         "show 1"},
        {"exchange screen", [](auto& s) { s.ResourceExchangeenter(); }, kh::ID_DceResourceExchangeenter, "", false,
         "show 1"},
        {"rank list: camp 0", [](auto& s) { s.GetRankList(14); }, kh::ID_DceRankList, "type: 14 camp: 0", false,
         "show 1"},
        {"power contest: no frame", [](auto& s) { s.GetRankList(16, 0, true); }, kh::ID_DceRankList,
         "type: 16 camp: 0"},
    });
}

// These requests do not clear their shared object, so an argument left out keeps the value of the
// call before. The request table shows this with planted stale values, this one with real calls in
// a row.
TEST(SocketSenderArena, GlobalArenaCarriedFields) {
    runSequenceTable({
        {"gold-robbing operation without page and island repeats them",
         [](auto& s) {
             // Only sets up the shared object with page 3 and island_id 12; its own frame is not
             // checked.
             s.RobGoldOp(2, 3, 12);
             // Replaces op_type 2 with 9 and leaves the other two alone. If the request cleared
             // first, the frame would read "op_type: 9" and nothing more.
             s.RobGoldOp(9);
         },
         kh::ID_DceRobGoldOp, "op_type: 9 page: 3 island_id: 12"},
        {"chat operation without content repeats it",
         [](auto& s) {
             s.RobGoldChatOp(3, "b1");
             // The operation is the same as before, so content "b1" is the part that shows the
             // carrying over.
             s.RobGoldChatOp(3);
         },
         kh::ID_DceRobGoldChatOp, "op_type: 3 content: \"b1\""},
    });
}

// The first two rows need the clear because members is a list: without it, {900001, "u2"} would be
// appended to the members of an earlier send, and an empty adjustment would send the old members
// again. The number 900001 must go out as text beside "u2". The guild battle rows expect the
// loading frame with flag 2, whereas the DceGlobalArena rows and the audition sign-up expect none,
// so adding a show to one of those fails its row. DceGlobalArenaServer() takes no argument here
// and still has to send type 1.
TEST(SocketSenderArena, CrossServerGuildBattleAndArena) {
    runRequestTable({
        {"sign up, numeric members", [](auto& s) { s.getGlobalGuildBattleSign({900001, "u2"}); },
         kh::ID_DceGlobalGuildBattleSign, "members: \"900001\" members: \"u2\"", true, "show 2"},
        {"adjust, empty", [](auto& s) { s.getGlobalGuildBattleAdjust({}); }, kh::ID_DceGlobalGuildBattleAdjust, "",
         true, "show 2"},
        {"see members", [](auto& s) { s.getGlobalGuildBattleSeeMember(); }, kh::ID_DceGlobalGuildBattleSeeMember, "",
         false, "show 2"},
        {"update", [](auto& s) { s.getGlobalGuildBattleUpdate(); }, kh::ID_DceGlobalGuildBattleUpdate, "", false,
         "show 2"},
        {"encourage", [](auto& s) { s.getGlobalGuildBattleEncourage("g1"); }, kh::ID_DceGlobalGuildBattleEncourage,
         "guildid: \"g1\"", false, "show 2"},
        {"guild vs", [](auto& s) { s.getGlobalGuildBattleGuildVs("g1", "g2"); }, kh::ID_DceGlobalGuildBattleGuildVs,
         "guildidleft: \"g1\" guildidright: \"g2\"", false, "show 2"},
        {"group vs", [](auto& s) { s.getGlobalGuildBattleGuildGroupVs("g1", "g2", 3); },
         kh::ID_DceGlobalGuildBattleGuildGroupVs, "guildidleft: \"g1\" guildidright: \"g2\" groupid: 3", false,
         "show 2"},
        {"vs battle", [](auto& s) { s.getGlobalGuildBattleVsBattle("g1", "g2", 3, "u1", "u2"); },
         kh::ID_DceGlobalGuildBattleVsBattle,
         "guildidleft: \"g1\" guildidright: \"g2\" groupid: 3 uidleft: \"u1\" uidright: \"u2\"", false, "show 2"},
        {"scout guild", [](auto& s) { s.getScoutGuild("g1"); }, kh::ID_DceScoutGuild, "guildid: \"g1\"", false,
         "show 2"},
        {"prostrate", [](auto& s) { s.getGlobalGuildBattleProstrate(1); }, kh::ID_DceGlobalGuildBattleProstrate,
         "type: 1", false, "show 2"},
        {"champion members", [](auto& s) { s.getGlobalGuildBattleChamptionMember(4); },
         kh::ID_DceGlobalGuildBattleChamptionMember, "version: 4", false, "show 2"},
        {"champion list", [](auto& s) { s.getGlobalGuildBattleChamptionList(); },
         kh::ID_DceGlobalGuildBattleChamptionList, "", false, "show 2"},
        {"arena server", [](auto& s) { s.DceGlobalArenaServer(); }, kh::ID_DceGlobalArenaServer, "type: 1"},
        {"arena data", [](auto& s) { s.DceGlobalArenaData(); }, kh::ID_DceGlobalArenaData, ""},
        {"arena back", [](auto& s) { s.DceGlobalArenaBack(); }, kh::ID_DceGlobalArenaBack, ""},
        {"audition sign-up", [](auto& s) { s.DceSignUpAudition(); }, kh::ID_DceSignUpAudition, ""},
        {"playoff list", [](auto& s) { s.DceGlobalArenaPlayOffList(2); }, kh::ID_DceGlobalArenaPlayOffList,
         "type: 2"},
        {"self info", [](auto& s) { s.DceGlobalArenaSelfInfo(1); }, kh::ID_DceGlobalArenaSelfInfo, "type: 1"},
        {"battle", [](auto& s) { s.DceGlobalArenaBattle(2, "a", "b", 3); }, kh::ID_DceGlobalArenaBattle,
         "type: 2 uidone: \"a\" uidsecond: \"b\" round: 3"},
        {"battle progress", [](auto& s) { s.DceGlobalArenaBattleProgress(1, "a", "b"); },
         kh::ID_DceGlobalArenaBattleProgress, "type: 1 uidone: \"a\" uidsecond: \"b\""},
        {"encourage", [](auto& s) { s.DceGlobalArenaEncourage(1, "a"); }, kh::ID_DceGlobalArenaEncourage,
         "type: 1 uid: \"a\""},
        {"update line-up", [](auto& s) { s.DceGlobalArenaUpdateTactic(2); }, kh::ID_DceGlobalArenaUpdateTactic,
         "type: 2"},
        {"prostrate", [](auto& s) { s.DceGlobalArenaProstrate(2); }, kh::ID_DceGlobalArenaProstrate, "type: 2"},
        {"champions", [](auto& s) { s.DceGlobalArenaChamption(); }, kh::ID_DceGlobalArenaChamption, ""},
        {"cheering window", [](auto& s) { s.DceGlobalArenaCheckEncourage(2); }, kh::ID_DceGlobalArenaCheckEncourage,
         "step: 2"},
    });
}

// Two functions share the id ID_DceTeamDataList: the plain list sends teamid 0, and the search
// turns the text "42" into the number 42. The group arena requests clear first, unlike RobGoldOp,
// because their optional arguments must not linger: after a replay with vsid 17, the hall-of-fame
// request skips vsid and has to send only type 4 and honor_index 2. In the same way, updating the
// line-up after cheering server 5 must not repeat encourage_server.
TEST(SocketSenderArena, TeamBattleAndGroupArena) {
    runRequestTable({
        {"team data", [](auto& s) { s.DceTeamData(6); }, kh::ID_DceTeamData, "version: 6"},
        {"team list", [](auto& s) { s.DceTeamDataList(); }, kh::ID_DceTeamDataList, "teamid: 0"},
        {"team search, id as text", [](auto& s) { s.DceTeamDataListById("42"); }, kh::ID_DceTeamDataList,
         "teamid: 42"},
        {"invitation answer", [](auto& s) { s.DceTeamMailRespond("m1"); }, kh::ID_DceTeamMailRespond,
         "mailid: \"m1\""},
        {"auto match", [](auto& s) { s.DceTeamAutoMatch(); }, kh::ID_DceTeamAutoMatch, ""},
        {"record list", [](auto& s) { s.DceTeamBattleRecord(0); }, kh::ID_DceTeamBattleRecord, "type: 0", true},
        {"rank", [](auto& s) { s.DceTeamBattleRank(); }, kh::ID_DceTeamBattleRank, ""},
        {"buy reward count", [](auto& s) { s.DceTeamBuyRewardCount(); }, kh::ID_DceTeamBuyRewardCount, ""},
        {"worship", [](auto& s) { s.DceTeamRankWorship(1); }, kh::ID_DceTeamRankWorship, "type: 1"},
        {"lock", [](auto& s) { s.DceTeamLock(true); }, kh::ID_DceTeamLock, "lock: true"},
        {"bubble", [](auto& s) { s.DceTeamBubble(); }, kh::ID_DceTeamBubble, ""},
        {"hall-of-fame members", [](auto& s) { s.DceGroupArenaData(4, std::nullopt, 2); }, kh::ID_DceGroupArenaData,
         "type: 4 honor_index: 2", true, "show 1"},
        {"replay", [](auto& s) { s.DceGroupArenaData(3, 17); }, kh::ID_DceGroupArenaData, "type: 3 vsid: 17", true,
         "show 1"},
        {"cheer a server", [](auto& s) { s.DceGroupArenaOpt(2, 5); }, kh::ID_DceGroupArenaOpt,
         "type: 2 encourage_server: 5", true, "show 1"},
        {"update line-up", [](auto& s) { s.DceGroupArenaOpt(1); }, kh::ID_DceGroupArenaOpt, "type: 1", true,
         "show 1"},
    });
}

}  // namespace
