// Requests of the arenas and contests: the arena and weekly tournament, the
// global arena and rank lists, the cross-server guild battle and arena, the
// team battle and the group arena.
#include "MessageIds.h"
#include "app/game/core/io/SenderSupport.h"
#include "arena.pb.h"
#include "crossserver.pb.h"
#include "world.pb.h"

namespace kh {

// Arena and weekly tournament.

void SocketSender::enterArena() {
    // Exactly one of the two branches runs: a hook that is set takes the place of the
    // DceAlloyTowerOpt request with cmd 0. The test has to come first, since an unset hook cannot
    // be called.
    if (requestOffshoreExerciseData) {
        requestOffshoreExerciseData();
    } else {
        build<msg::DceAlloyTowerOpt>(ID_DceAlloyTowerOpt, [](auto& m) { m.set_cmd(0); });
    }
    // Sent whichever branch ran, and after it, so the request or hook above has already been
    // issued when DceEnterArena goes out.
    send(take<msg::DceEnterArena>(ID_DceEnterArena));
}

// The count is optional and falls back to 1: id 7 without a count gives a message with id 7 and
// count 1. A count that is passed goes out as it stands, so an explicit 0 stays 0.
void SocketSender::ArenaExchange(int id, std::optional<int> count) {
    // The lambda captures the parameters by reference, so build must run it before this method
    // returns. Keeping it for later would leave it reading dead arguments. The same holds for the
    // other lambdas in these senders that capture with [&].
    build<msg::DceArenaExchange>(ID_DceArenaExchange, [&](auto& m) {
        m.set_id(id);
        m.set_count(count.value_or(1));
    });
}

// The challenge requests from here to getChallengeBuy raise the frame first and then issue one
// request. A request without fields passes the result of take to send; one with fields fills them
// in a build callback, with no separate send call after it.
void SocketSender::getChallengeData() {
    sender::framed(1);
    send(take<msg::DceChallengeDataRequest>(ID_DceChallengeDataRequest));
}

void SocketSender::getChallengeEnemyData() {
    sender::framed(1);
    send(take<msg::DceChallengeEnemyData>(ID_DceChallengeEnemyData));
}

void SocketSender::getChallengeAction(const std::string& uid) {
    sender::framed(1);
    build<msg::DceChallengeAction>(ID_DceChallengeAction, [&](auto& m) { m.set_enemyuid(uid); });
}

// Both ids are plain strings, so the compiler accepts them in either order. The first ends up in
// uid and the second, the caller's own, in selfuid.
void SocketSender::getChallengeRevenge(const std::string& uid, const std::string& myuid) {
    sender::framed(1);
    build<msg::DceChallengeRevenge>(ID_DceChallengeRevenge, [&](auto& m) {
        m.set_uid(uid);
        m.set_selfuid(myuid);
    });
}

void SocketSender::getChallengeSignUp() {
    sender::framed(1);
    send(take<msg::DceChallengeSignUp>(ID_DceChallengeSignUp));
}

void SocketSender::getChallengeRank() {
    sender::framed(1);
    send(take<msg::DceChallengeRank>(ID_DceChallengeRank));
}

void SocketSender::getChallengeRefresh() {
    sender::framed(1);
    send(take<msg::DceChallengeRefresh>(ID_DceChallengeRefresh));
}

void SocketSender::getChallengeRefreshCharge() {
    sender::framed(1);
    send(take<msg::DceChallengeRefreshCharge>(ID_DceChallengeRefreshCharge));
}

void SocketSender::getChallengeChampion(int grade) {
    sender::framed(1);
    build<msg::DceChallengeChampion>(ID_DceChallengeChampion, [&](auto& m) { m.set_grade(grade); });
}

// The level travels in the field named gear; the message is given no other value.
void SocketSender::getChallengeWorship(int level) {
    sender::framed(1);
    build<msg::DceChallengeWorship>(ID_DceChallengeWorship, [&](auto& m) { m.set_gear(level); });
}

void SocketSender::getChallengeBuy() {
    sender::framed(1);
    send(take<msg::DceChallengeBuy>(ID_DceChallengeBuy));
}

// Global arena and rank lists.

void SocketSender::RobGoldOp(int opType, std::optional<int> page, std::optional<int> islandId,
                             std::optional<int> type, std::optional<std::string> uid, std::optional<bool> notshow) {
    // A missing notshow counts as false, so the frame is raised unless the caller passes true. The
    // request itself goes out either way.
    if (!notshow.value_or(false)) sender::framed(1);
    build<msg::DceRobGoldOp>(ID_DceRobGoldOp, [&](auto& m) {
        m.set_op_type(opType);
        // The optional fields are tested for presence, not for value: page 0 is still written to
        // the message, while an absent page is not set here. Only op_type is written on each call.
        if (page) m.set_page(*page);
        if (islandId) m.set_island_id(*islandId);
        if (type) m.set_type(*type);
        if (uid) m.set_uid(*uid);
    });
}

void SocketSender::RobGoldChatOp(int type, std::optional<std::string> content) {
    sender::framed(1);
    build<msg::DceRobGoldChatOp>(ID_DceRobGoldChatOp, [&](auto& m) {
        m.set_op_type(type);
        // An empty string that was passed still counts as content and is set; only a missing
        // argument skips the field.
        if (content) m.set_content(*content);
    });
}

void SocketSender::ResourceAttack(TextArg uid, int rank) {
    sender::framed(1);
    build<msg::DceResourceAttack>(ID_DceResourceAttack, [&](auto& m) {
        m.set_defenduid(uid.str());
        m.set_rank(rank);
    });
}

void SocketSender::ResourceBuy(int buyType) {
    sender::framed(1);
    build<msg::DceResourceBuy>(ID_DceResourceBuy, [&](auto& m) { m.set_type(buyType); });
}

void SocketSender::ResourceEnter() {
    sender::framed(1);
    send(take<msg::DceResourceEnter>(ID_DceResourceEnter));
}

// The one Resource request that raises no frame, so it can be issued without covering the screen.
// A caller that wants the frame has to raise it first.
void SocketSender::ResourceData() { send(take<msg::DceResourceData>(ID_DceResourceData)); }

void SocketSender::ResourceRanklist() {
    sender::framed(1);
    send(take<msg::DceResourceRanklist>(ID_DceResourceRanklist));
}

void SocketSender::ResourceRefresh() {
    sender::framed(1);
    send(take<msg::DceResourceRefresh>(ID_DceResourceRefresh));
}

void SocketSender::ResourceReport() {
    sender::framed(1);
    send(take<msg::DceResourceReport>(ID_DceResourceReport));
}

void SocketSender::ResourceScience() {
    sender::framed(1);
    send(take<msg::DceResourceScience>(ID_DceResourceScience));
}

// Three integers in a row are easy to swap unnoticed: buyType fills type, then come id and level.
void SocketSender::ResourceUpscience(int buyType, int id, int level) {
    sender::framed(1);
    build<msg::DceResourceUpscience>(ID_DceResourceUpscience, [&](auto& m) {
        m.set_type(buyType);
        m.set_id(id);
        m.set_level(level);
    });
}

// Unlike ArenaExchange, the amount is required here and has no fallback; num is sent in the count
// field.
void SocketSender::ResourceExchange(int id, int num) {
    sender::framed(1);
    build<msg::DceResourceExchange>(ID_DceResourceExchange, [&](auto& m) {
        m.set_id(id);
        m.set_count(num);
    });
}

void SocketSender::ResourceExchangeenter() {
    sender::framed(1);
    send(take<msg::DceResourceExchangeenter>(ID_DceResourceExchangeenter));
}

void SocketSender::GetRankList(int type, std::optional<int> camp, std::optional<bool> isNotShow) {
    // Works like notshow in RobGoldOp: only an explicit true suppresses the frame.
    if (!isNotShow.value_or(false)) sender::framed(1);
    build<msg::DceRankList>(ID_DceRankList, [&](auto& m) {
        m.set_type(type);
        // A missing camp is sent as 0, so leaving it out and passing 0 produce the same request.
        m.set_camp(camp.value_or(0));
    });
}

// Cross-server guild battle.

void SocketSender::getGlobalGuildBattleSign(const std::vector<TextArg>& list) {
    // The guild battle requests pass 2 to framed, where the arena and rank requests above pass 1.
    sender::framed(2);
    build<msg::DceGlobalGuildBattleSign>(ID_DceGlobalGuildBattleSign, [&](auto& m) {
        // add_members appends to a repeated field, so the message is emptied first. Otherwise ids
        // it already held would go out ahead of this list.
        m.Clear();
        // Order and duplicates are kept as passed. An empty list still produces a request, one
        // with no members.
        for (const auto& member : list) m.add_members(member.str());
    });
}

// Takes the same kind of list as getGlobalGuildBattleSign and clears for the same reason, but
// under its own message id, so the two cannot be told apart by their contents alone.
void SocketSender::getGlobalGuildBattleAdjust(const std::vector<TextArg>& list) {
    sender::framed(2);
    build<msg::DceGlobalGuildBattleAdjust>(ID_DceGlobalGuildBattleAdjust, [&](auto& m) {
        m.Clear();
        for (const auto& member : list) m.add_members(member.str());
    });
}

void SocketSender::getGlobalGuildBattleSeeMember() {
    sender::framed(2);
    send(take<msg::DceGlobalGuildBattleSeeMember>(ID_DceGlobalGuildBattleSeeMember));
}

void SocketSender::getGlobalGuildBattleUpdate() {
    sender::framed(2);
    send(take<msg::DceGlobalGuildBattleUpdate>(ID_DceGlobalGuildBattleUpdate));
}

void SocketSender::getGlobalGuildBattleEncourage(const std::string& id) {
    sender::framed(2);
    build<msg::DceGlobalGuildBattleEncourage>(ID_DceGlobalGuildBattleEncourage, [&](auto& m) { m.set_guildid(id); });
}

// The three Vs requests narrow down step by step: this one names a pair of guilds,
// getGlobalGuildBattleGuildGroupVs adds a group, and getGlobalGuildBattleVsBattle adds a pair of
// uids.
void SocketSender::getGlobalGuildBattleGuildVs(const std::string& leftId, const std::string& rightId) {
    sender::framed(2);
    build<msg::DceGlobalGuildBattleGuildVs>(ID_DceGlobalGuildBattleGuildVs, [&](auto& m) {
        m.set_guildidleft(leftId);
        m.set_guildidright(rightId);
    });
}

void SocketSender::getGlobalGuildBattleGuildGroupVs(const std::string& leftId, const std::string& rightId,
                                                    int groupId) {
    sender::framed(2);
    build<msg::DceGlobalGuildBattleGuildGroupVs>(ID_DceGlobalGuildBattleGuildGroupVs, [&](auto& m) {
        m.set_guildidleft(leftId);
        m.set_guildidright(rightId);
        m.set_groupid(groupId);
    });
}

// Sides must stay matched: leftUid goes with leftId and rightUid with rightId. All four are
// strings and nothing here checks the pairing, so a swap shows up only in the result.
void SocketSender::getGlobalGuildBattleVsBattle(const std::string& leftId, const std::string& rightId, int groupId,
                                                const std::string& leftUid, const std::string& rightUid) {
    sender::framed(2);
    build<msg::DceGlobalGuildBattleVsBattle>(ID_DceGlobalGuildBattleVsBattle, [&](auto& m) {
        m.set_guildidleft(leftId);
        m.set_guildidright(rightId);
        m.set_groupid(groupId);
        m.set_uidleft(leftUid);
        m.set_uidright(rightUid);
    });
}

void SocketSender::getScoutGuild(const std::string& id) {
    sender::framed(2);
    build<msg::DceScoutGuild>(ID_DceScoutGuild, [&](auto& m) { m.set_guildid(id); });
}

void SocketSender::getGlobalGuildBattleProstrate(int ntype) {
    sender::framed(2);
    build<msg::DceGlobalGuildBattleProstrate>(ID_DceGlobalGuildBattleProstrate, [&](auto& m) { m.set_type(ntype); });
}

// Despite its name, ntype is written to the version field here, whereas
// getGlobalGuildBattleProstrate writes its ntype to type.
void SocketSender::getGlobalGuildBattleChamptionMember(int ntype) {
    sender::framed(2);
    build<msg::DceGlobalGuildBattleChamptionMember>(ID_DceGlobalGuildBattleChamptionMember,
                                                    [&](auto& m) { m.set_version(ntype); });
}

void SocketSender::getGlobalGuildBattleChamptionList() {
    sender::framed(2);
    send(take<msg::DceGlobalGuildBattleChamptionList>(ID_DceGlobalGuildBattleChamptionList));
}

// Cross-server arena (the arena controller raises the frame before calling).

void SocketSender::DceGlobalArenaServer() {
    // The type is fixed at 1, so callers have no say in it. As in the rest of this section no
    // frame is raised here; adding a call to framed would raise it a second time.
    build<msg::DceGlobalArenaServer>(ID_DceGlobalArenaServer, [](auto& m) { m.set_type(1); });
}

void SocketSender::DceGlobalArenaData() { send(take<msg::DceGlobalArenaData>(ID_DceGlobalArenaData)); }

void SocketSender::DceGlobalArenaBack() { send(take<msg::DceGlobalArenaBack>(ID_DceGlobalArenaBack)); }

void SocketSender::DceSignUpAudition() { send(take<msg::DceSignUpAudition>(ID_DceSignUpAudition)); }

// The argument is called id but fills type, as it does in DceGlobalArenaSelfInfo below.
void SocketSender::DceGlobalArenaPlayOffList(int id) {
    build<msg::DceGlobalArenaPlayOffList>(ID_DceGlobalArenaPlayOffList, [&](auto& m) { m.set_type(id); });
}

void SocketSender::DceGlobalArenaSelfInfo(int id) {
    build<msg::DceGlobalArenaSelfInfo>(ID_DceGlobalArenaSelfInfo, [&](auto& m) { m.set_type(id); });
}

// Names two players and a round. DceGlobalArenaBattleProgress sends the same type and uid fields
// under another message id, without the round.
void SocketSender::DceGlobalArenaBattle(int fighttype, const std::string& uidone, const std::string& uidsecond,
                                        int round) {
    build<msg::DceGlobalArenaBattle>(ID_DceGlobalArenaBattle, [&](auto& m) {
        m.set_type(fighttype);
        m.set_uidone(uidone);
        m.set_uidsecond(uidsecond);
        m.set_round(round);
    });
}

void SocketSender::DceGlobalArenaBattleProgress(int type, const std::string& uid1, const std::string& uid2) {
    build<msg::DceGlobalArenaBattleProgress>(ID_DceGlobalArenaBattleProgress, [&](auto& m) {
        m.set_type(type);
        m.set_uidone(uid1);
        m.set_uidsecond(uid2);
    });
}

void SocketSender::DceGlobalArenaEncourage(int type, const std::string& uid) {
    build<msg::DceGlobalArenaEncourage>(ID_DceGlobalArenaEncourage, [&](auto& m) {
        m.set_type(type);
        m.set_uid(uid);
    });
}

void SocketSender::DceGlobalArenaUpdateTactic(int type) {
    build<msg::DceGlobalArenaUpdateTactic>(ID_DceGlobalArenaUpdateTactic, [&](auto& m) { m.set_type(type); });
}

void SocketSender::DceGlobalArenaProstrate(int type) {
    build<msg::DceGlobalArenaProstrate>(ID_DceGlobalArenaProstrate, [&](auto& m) { m.set_type(type); });
}

void SocketSender::DceGlobalArenaChamption() { send(take<msg::DceGlobalArenaChamption>(ID_DceGlobalArenaChamption)); }

void SocketSender::DceGlobalArenaCheckEncourage(int step) {
    build<msg::DceGlobalArenaCheckEncourage>(ID_DceGlobalArenaCheckEncourage, [&](auto& m) { m.set_step(step); });
}

// Team battle and group arena.

void SocketSender::DceTeamData(int ver) {
    build<msg::DceTeamData>(ID_DceTeamData, [&](auto& m) { m.set_version(ver); });
}

// Shares its message and id with DceTeamDataListById; team id 0 is what marks the request that
// names no team. Calling the other method with 0 therefore sends the same thing.
void SocketSender::DceTeamDataList() {
    build<msg::DceTeamDataList>(ID_DceTeamDataList, [](auto& m) { m.set_teamid(0); });
}

void SocketSender::DceTeamDataListById(IntArg teamId) {
    build<msg::DceTeamDataList>(ID_DceTeamDataList, [&](auto& m) { m.set_teamid(teamId); });
}

void SocketSender::DceTeamMailRespond(const std::string& mailid) {
    build<msg::DceTeamMailRespond>(ID_DceTeamMailRespond, [&](auto& m) { m.set_mailid(mailid); });
}

void SocketSender::DceTeamAutoMatch() { send(take<msg::DceTeamAutoMatch>(ID_DceTeamAutoMatch)); }

void SocketSender::DceTeamBattleRecord(std::optional<int> type, std::optional<std::string> id) {
    build<msg::DceTeamBattleRecord>(ID_DceTeamBattleRecord, [&](auto& m) {
        // Clearing first makes a missing argument mean an unset field. Without it, a type or id
        // already in the message would be sent as if the caller had asked for it.
        m.Clear();
        if (type) m.set_type(*type);
        if (id) m.set_id(*id);
    });
}

void SocketSender::DceTeamBattleRank() { send(take<msg::DceTeamBattleRank>(ID_DceTeamBattleRank)); }

void SocketSender::DceTeamBuyRewardCount() { send(take<msg::DceTeamBuyRewardCount>(ID_DceTeamBuyRewardCount)); }

void SocketSender::DceTeamRankWorship(int mbtype) {
    build<msg::DceTeamRankWorship>(ID_DceTeamRankWorship, [&](auto& m) { m.set_type(mbtype); });
}

void SocketSender::DceTeamLock(bool istrue) {
    build<msg::DceTeamLock>(ID_DceTeamLock, [&](auto& m) { m.set_lock(istrue); });
}

void SocketSender::DceTeamBubble() { send(take<msg::DceTeamBubble>(ID_DceTeamBubble)); }

// Back to raising the frame here, which the team requests above do not do. Any mix of the three
// arguments is valid, including none, which sends an empty message.
void SocketSender::DceGroupArenaData(std::optional<int> type, std::optional<int> vsid, std::optional<int> honorIndex) {
    sender::framed(1);
    build<msg::DceGroupArenaData>(ID_DceGroupArenaData, [&](auto& m) {
        // Needed because the fields below are set only when given; an old vsid, for example, must
        // not survive into a request that passes only a type.
        m.Clear();
        if (type) m.set_type(*type);
        if (vsid) m.set_vsid(*vsid);
        if (honorIndex) m.set_honor_index(*honorIndex);
    });
}

void SocketSender::DceGroupArenaOpt(std::optional<int> type, std::optional<int> encourageServer) {
    sender::framed(1);
    build<msg::DceGroupArenaOpt>(ID_DceGroupArenaOpt, [&](auto& m) {
        // Same rule as in DceGroupArenaData: only the arguments of this call may end up in the
        // message.
        m.Clear();
        if (type) m.set_type(*type);
        if (encourageServer) m.set_encourage_server(*encourageServer);
    });
}

}  // namespace kh
