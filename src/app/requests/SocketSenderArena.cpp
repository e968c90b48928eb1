// Requests of the arenas and contests: the arena and weekly tournament, the
// global arena and rank lists, the cross-server guild battle and arena, the
// team battle and the group arena.
#include "MessageIds.h"
#include "app/requests/Outbox.h"
#include "app/requests/RequestEvents.h"
#include "app/shell/managers/EventManager.h"
#include "app/requests/SocketSender.h"
#include "arena.pb.h"
#include "crossserver.pb.h"
#include "world.pb.h"

namespace kh {

using outbox::Clear;
using outbox::framed;

// Arena and weekly tournament.

void SocketSender::enterArena() {
    // ArenaEntryAsked is dispatched before the request is handed to send, so a listener that runs
    // at once acts ahead of the request. Entry makes no framed call, unlike the tournament
    // requests further down this section.
    dispatchGameEvent(ArenaEntryAsked{});
    outbox::send<msg::DceEnterArena>(sink_, ID_DceEnterArena);
}

void SocketSender::ArenaExchange(int id, std::optional<int> count) {
    // The callback captures id and count by reference, so it may be used only until this method
    // returns; send has to run it before then. The same holds for the other [&] callbacks in these
    // requests, and a send that kept the callback for later would read dead arguments.
    outbox::send<msg::DceArenaExchange>(sink_, ID_DceArenaExchange, Clear::No, [&](auto& m) {
        m.set_id(id);
        // A missing count means one. ArenaExchange(7) fills id 7 and count 1, while
        // ArenaExchange(7, 0) fills count 0, because value_or replaces an absent value and not a
        // zero. The range is not checked here.
        m.set_count(count.value_or(1));
    });
}

void SocketSender::getChallengeData() {
    framed(1);
    // The message type and its ID constant are passed separately, so the two have to be changed
    // together when a request is copied. With no callback given, this method sets no field of its
    // own.
    outbox::send<msg::DceChallengeDataRequest>(sink_, ID_DceChallengeDataRequest);
}

void SocketSender::getChallengeEnemyData() {
    framed(1);
    outbox::send<msg::DceChallengeEnemyData>(sink_, ID_DceChallengeEnemyData);
}

void SocketSender::getChallengeAction(const std::string& uid) {
    framed(1);
    outbox::send<msg::DceChallengeAction>(sink_, ID_DceChallengeAction, Clear::No,
                                          [&](auto& m) { m.set_enemyuid(uid); });
}

// Both uids are plain strings, so swapped arguments still compile. The first ends up in uid and
// the second in selfuid.
void SocketSender::getChallengeRevenge(const std::string& uid, const std::string& myuid) {
    framed(1);
    outbox::send<msg::DceChallengeRevenge>(sink_, ID_DceChallengeRevenge, Clear::No, [&](auto& m) {
        m.set_uid(uid);
        m.set_selfuid(myuid);
    });
}

void SocketSender::getChallengeSignUp() {
    framed(1);
    outbox::send<msg::DceChallengeSignUp>(sink_, ID_DceChallengeSignUp);
}

void SocketSender::getChallengeRank() {
    framed(1);
    outbox::send<msg::DceChallengeRank>(sink_, ID_DceChallengeRank);
}

void SocketSender::getChallengeRefresh() {
    framed(1);
    // Takes no argument, like getChallengeRefreshCharge below, but the two send different
    // messages. A caller picks the kind of refresh by the method it calls, not by a flag.
    outbox::send<msg::DceChallengeRefresh>(sink_, ID_DceChallengeRefresh);
}

void SocketSender::getChallengeRefreshCharge() {
    framed(1);
    outbox::send<msg::DceChallengeRefreshCharge>(sink_, ID_DceChallengeRefreshCharge);
}

void SocketSender::getChallengeChampion(int grade) {
    framed(1);
    outbox::send<msg::DceChallengeChampion>(sink_, ID_DceChallengeChampion, Clear::No,
                                            [&](auto& m) { m.set_grade(grade); });
}

void SocketSender::getChallengeWorship(int level) {
    framed(1);
    // The level argument travels in the field called gear; the message setter used here has no
    // "level" in its name, so search for gear when following the value.
    outbox::send<msg::DceChallengeWorship>(sink_, ID_DceChallengeWorship, Clear::No,
                                           [&](auto& m) { m.set_gear(level); });
}

void SocketSender::getChallengeBuy() {
    framed(1);
    outbox::send<msg::DceChallengeBuy>(sink_, ID_DceChallengeBuy);
}

// Global arena and rank lists.

void SocketSender::RobGoldOp(int opType, std::optional<int> page, std::optional<int> islandId, std::optional<int> type,
                             std::optional<std::string> uid, std::optional<bool> notshow) {
    // The frame is raised unless the caller passes notshow as true. Leaving it out and passing
    // false do the same: RobGoldOp(2) raises it, RobGoldOp(2, {}, {}, {}, {}, true) does not. The
    // request goes out in both cases.
    if (!notshow.value_or(false)) framed(1);
    outbox::send<msg::DceRobGoldOp>(sink_, ID_DceRobGoldOp, Clear::No, [&](auto& m) {
        m.set_op_type(opType);
        // Each optional is tested before it is dereferenced, since reading an empty optional is
        // undefined behaviour. An absent argument calls no setter, so the callback leaves that
        // field as it found it, which differs from writing 0: passing page 0 does set page.
        if (page) m.set_page(*page);
        if (islandId) m.set_island_id(*islandId);
        if (type) m.set_type(*type);
        if (uid) m.set_uid(*uid);
    });
}

void SocketSender::RobGoldChatOp(int type, std::optional<std::string> content) {
    framed(1);
    outbox::send<msg::DceRobGoldChatOp>(sink_, ID_DceRobGoldChatOp, Clear::No, [&](auto& m) {
        m.set_op_type(type);
        // An empty string is still a present value, so it is set as content; an absent one leaves
        // the field untouched.
        if (content) m.set_content(*content);
    });
}

// The uid comes in as a NumText and is written in its text form, since defenduid takes text here.
// Rank stays a plain int and is passed on unchecked.
void SocketSender::ResourceAttack(NumText uid, int rank) {
    framed(1);
    outbox::send<msg::DceResourceAttack>(sink_, ID_DceResourceAttack, Clear::No, [&](auto& m) {
        m.set_defenduid(uid.text());
        m.set_rank(rank);
    });
}

void SocketSender::ResourceBuy(int buyType) {
    framed(1);
    outbox::send<msg::DceResourceBuy>(sink_, ID_DceResourceBuy, Clear::No, [&](auto& m) { m.set_type(buyType); });
}

void SocketSender::ResourceEnter() {
    framed(1);
    outbox::send<msg::DceResourceEnter>(sink_, ID_DceResourceEnter);
}

// Unlike ResourceEnter and the other Resource requests, this one raises no frame. A caller that
// wants one has to raise it itself.
void SocketSender::ResourceData() { outbox::send<msg::DceResourceData>(sink_, ID_DceResourceData); }

void SocketSender::ResourceRanklist() {
    framed(1);
    outbox::send<msg::DceResourceRanklist>(sink_, ID_DceResourceRanklist);
}

void SocketSender::ResourceRefresh() {
    framed(1);
    outbox::send<msg::DceResourceRefresh>(sink_, ID_DceResourceRefresh);
}

void SocketSender::ResourceReport() {
    framed(1);
    outbox::send<msg::DceResourceReport>(sink_, ID_DceResourceReport);
}

void SocketSender::ResourceScience() {
    framed(1);
    outbox::send<msg::DceResourceScience>(sink_, ID_DceResourceScience);
}

// Three ints in a row compile in any order, so callers must keep to type, id, level.
// ResourceUpscience(1, 4, 3) fills type 1, id 4 and level 3.
void SocketSender::ResourceUpscience(int buyType, int id, int level) {
    framed(1);
    outbox::send<msg::DceResourceUpscience>(sink_, ID_DceResourceUpscience, Clear::No, [&](auto& m) {
        m.set_type(buyType);
        m.set_id(id);
        m.set_level(level);
    });
}

void SocketSender::ResourceExchange(int id, int num) {
    framed(1);
    outbox::send<msg::DceResourceExchange>(sink_, ID_DceResourceExchange, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_count(num);
    });
}

void SocketSender::ResourceExchangeenter() {
    framed(1);
    outbox::send<msg::DceResourceExchangeenter>(sink_, ID_DceResourceExchangeenter);
}

void SocketSender::GetRankList(int type, std::optional<int> camp, std::optional<bool> isNotShow) {
    // Same rule as in RobGoldOp: only an explicit true suppresses the frame, and the request is
    // sent either way.
    if (!isNotShow.value_or(false)) framed(1);
    outbox::send<msg::DceRankList>(sink_, ID_DceRankList, Clear::No, [&](auto& m) {
        m.set_type(type);
        // Camp is written even when the caller leaves it out, so GetRankList(3) and GetRankList(3,
        // 0) fill the same fields: type 3, camp 0.
        m.set_camp(camp.value_or(0));
    });
}

// Cross-server guild battle.

void SocketSender::getGlobalGuildBattleSign(const std::vector<NumText>& list) {
    framed(2);
    outbox::send<msg::DceGlobalGuildBattleSign>(sink_, ID_DceGlobalGuildBattleSign, Clear::Yes, [&](auto& m) {
        // add_members appends to a repeated field and never replaces, so the message must hold no
        // members when the callback starts; this call passes Clear::Yes, unlike the scalar
        // requests of this section. Members keep the order of the list, duplicates are kept too,
        // and an empty list adds none.
        for (const auto& member : list) m.add_members(member.text());
    });
}

void SocketSender::getGlobalGuildBattleAdjust(const std::vector<NumText>& list) {
    framed(2);
    outbox::send<msg::DceGlobalGuildBattleAdjust>(sink_, ID_DceGlobalGuildBattleAdjust, Clear::Yes, [&](auto& m) {
        // Fills the members just as the sign-up does, from the whole list it is given rather than
        // from a difference to an earlier one. The message type is what tells the two requests
        // apart.
        for (const auto& member : list) m.add_members(member.text());
    });
}

void SocketSender::getGlobalGuildBattleSeeMember() {
    framed(2);
    outbox::send<msg::DceGlobalGuildBattleSeeMember>(sink_, ID_DceGlobalGuildBattleSeeMember);
}

void SocketSender::getGlobalGuildBattleUpdate() {
    framed(2);
    outbox::send<msg::DceGlobalGuildBattleUpdate>(sink_, ID_DceGlobalGuildBattleUpdate);
}

void SocketSender::getGlobalGuildBattleEncourage(const std::string& id) {
    framed(2);
    outbox::send<msg::DceGlobalGuildBattleEncourage>(sink_, ID_DceGlobalGuildBattleEncourage, Clear::No,
                                                     [&](auto& m) { m.set_guildid(id); });
}

// Left and right are set by argument position alone. Swapping the ids still compiles and exchanges
// the sides in the request.
void SocketSender::getGlobalGuildBattleGuildVs(const std::string& leftId, const std::string& rightId) {
    framed(2);
    outbox::send<msg::DceGlobalGuildBattleGuildVs>(sink_, ID_DceGlobalGuildBattleGuildVs, Clear::No, [&](auto& m) {
        m.set_guildidleft(leftId);
        m.set_guildidright(rightId);
    });
}

// Narrows getGlobalGuildBattleGuildVs to one group: the same two guild ids plus groupId, sent as a
// message of its own.
void SocketSender::getGlobalGuildBattleGuildGroupVs(const std::string& leftId, const std::string& rightId,
                                                    int groupId) {
    framed(2);
    outbox::send<msg::DceGlobalGuildBattleGuildGroupVs>(sink_, ID_DceGlobalGuildBattleGuildGroupVs, Clear::No,
                                                        [&](auto& m) {
                                                            m.set_guildidleft(leftId);
                                                            m.set_guildidright(rightId);
                                                            m.set_groupid(groupId);
                                                        });
}

// The left uid belongs with the left guild and the right uid with the right guild; nothing here
// checks that pairing. Four of the five arguments are strings, so a mistake in their order is not
// caught by the compiler.
void SocketSender::getGlobalGuildBattleVsBattle(const std::string& leftId, const std::string& rightId, int groupId,
                                                const std::string& leftUid, const std::string& rightUid) {
    framed(2);
    outbox::send<msg::DceGlobalGuildBattleVsBattle>(sink_, ID_DceGlobalGuildBattleVsBattle, Clear::No, [&](auto& m) {
        m.set_guildidleft(leftId);
        m.set_guildidright(rightId);
        m.set_groupid(groupId);
        m.set_uidleft(leftUid);
        m.set_uidright(rightUid);
    });
}

void SocketSender::getScoutGuild(const std::string& id) {
    framed(2);
    outbox::send<msg::DceScoutGuild>(sink_, ID_DceScoutGuild, Clear::No, [&](auto& m) { m.set_guildid(id); });
}

void SocketSender::getGlobalGuildBattleProstrate(int ntype) {
    framed(2);
    outbox::send<msg::DceGlobalGuildBattleProstrate>(sink_, ID_DceGlobalGuildBattleProstrate, Clear::No,
                                                     [&](auto& m) { m.set_type(ntype); });
}

void SocketSender::getGlobalGuildBattleChamptionMember(int ntype) {
    framed(2);
    // The ntype argument is written to version, not to a type field as in
    // getGlobalGuildBattleProstrate above.
    outbox::send<msg::DceGlobalGuildBattleChamptionMember>(sink_, ID_DceGlobalGuildBattleChamptionMember, Clear::No,
                                                           [&](auto& m) { m.set_version(ntype); });
}

void SocketSender::getGlobalGuildBattleChamptionList() {
    framed(2);
    outbox::send<msg::DceGlobalGuildBattleChamptionList>(sink_, ID_DceGlobalGuildBattleChamptionList);
}

// Cross-server arena (the arena controller raises the frame before calling).

void SocketSender::DceGlobalArenaServer() {
    // The type is fixed at 1, so callers have no say in it. The callback uses nothing from outside
    // and therefore captures nothing. The msg:: prefix is needed because inside this class the
    // bare name DceGlobalArenaServer means the method.
    outbox::send<msg::DceGlobalArenaServer>(sink_, ID_DceGlobalArenaServer, Clear::No, [](auto& m) { m.set_type(1); });
}

void SocketSender::DceGlobalArenaData() { outbox::send<msg::DceGlobalArenaData>(sink_, ID_DceGlobalArenaData); }

void SocketSender::DceGlobalArenaBack() { outbox::send<msg::DceGlobalArenaBack>(sink_, ID_DceGlobalArenaBack); }

void SocketSender::DceSignUpAudition() { outbox::send<msg::DceSignUpAudition>(sink_, ID_DceSignUpAudition); }

void SocketSender::DceGlobalArenaPlayOffList(int id) {
    // The id argument fills the type field, as it also does in DceGlobalArenaSelfInfo.
    outbox::send<msg::DceGlobalArenaPlayOffList>(sink_, ID_DceGlobalArenaPlayOffList, Clear::No,
                                                 [&](auto& m) { m.set_type(id); });
}

void SocketSender::DceGlobalArenaSelfInfo(int id) {
    outbox::send<msg::DceGlobalArenaSelfInfo>(sink_, ID_DceGlobalArenaSelfInfo, Clear::No,
                                              [&](auto& m) { m.set_type(id); });
}

// The two uids are kept in the order given, uidone first. Round is sent as received, with no check
// on its range.
void SocketSender::DceGlobalArenaBattle(int fighttype, const std::string& uidone, const std::string& uidsecond,
                                        int round) {
    outbox::send<msg::DceGlobalArenaBattle>(sink_, ID_DceGlobalArenaBattle, Clear::No, [&](auto& m) {
        m.set_type(fighttype);
        m.set_uidone(uidone);
        m.set_uidsecond(uidsecond);
        m.set_round(round);
    });
}

// Names the same pair of players as DceGlobalArenaBattle does, but carries no round.
void SocketSender::DceGlobalArenaBattleProgress(int type, const std::string& uid1, const std::string& uid2) {
    outbox::send<msg::DceGlobalArenaBattleProgress>(sink_, ID_DceGlobalArenaBattleProgress, Clear::No, [&](auto& m) {
        m.set_type(type);
        m.set_uidone(uid1);
        m.set_uidsecond(uid2);
    });
}

void SocketSender::DceGlobalArenaEncourage(int type, const std::string& uid) {
    outbox::send<msg::DceGlobalArenaEncourage>(sink_, ID_DceGlobalArenaEncourage, Clear::No, [&](auto& m) {
        m.set_type(type);
        m.set_uid(uid);
    });
}

void SocketSender::DceGlobalArenaUpdateTactic(int type) {
    outbox::send<msg::DceGlobalArenaUpdateTactic>(sink_, ID_DceGlobalArenaUpdateTactic, Clear::No,
                                                  [&](auto& m) { m.set_type(type); });
}

void SocketSender::DceGlobalArenaProstrate(int type) {
    outbox::send<msg::DceGlobalArenaProstrate>(sink_, ID_DceGlobalArenaProstrate, Clear::No,
                                               [&](auto& m) { m.set_type(type); });
}

void SocketSender::DceGlobalArenaChamption() {
    outbox::send<msg::DceGlobalArenaChamption>(sink_, ID_DceGlobalArenaChamption);
}

// Sends a step and no uid, whereas DceGlobalArenaEncourage names a uid together with a type.
void SocketSender::DceGlobalArenaCheckEncourage(int step) {
    outbox::send<msg::DceGlobalArenaCheckEncourage>(sink_, ID_DceGlobalArenaCheckEncourage, Clear::No,
                                                    [&](auto& m) { m.set_step(step); });
}

// Team battle and group arena.

void SocketSender::DceTeamData(int ver) {
    // The version comes from the caller; this method keeps no copy and compares nothing.
    outbox::send<msg::DceTeamData>(sink_, ID_DceTeamData, Clear::No, [&](auto& m) { m.set_version(ver); });
}

void SocketSender::DceTeamDataList() {
    // Shares its message with DceTeamDataListById. The team id is set to 0 explicitly, so an id
    // whose whole() is 0 passed to that method produces the same request as this one.
    outbox::send<msg::DceTeamDataList>(sink_, ID_DceTeamDataList, Clear::No, [](auto& m) { m.set_teamid(0); });
}

void SocketSender::DceTeamDataListById(NumText teamId) {
    // Team ids are written in whole-number form through whole(), while the uids in ResourceAttack
    // and the guild sign-up use text().
    outbox::send<msg::DceTeamDataList>(sink_, ID_DceTeamDataList, Clear::No,
                                       [&](auto& m) { m.set_teamid(teamId.whole()); });
}

void SocketSender::DceTeamMailRespond(const std::string& mailid) {
    outbox::send<msg::DceTeamMailRespond>(sink_, ID_DceTeamMailRespond, Clear::No,
                                          [&](auto& m) { m.set_mailid(mailid); });
}

void SocketSender::DceTeamAutoMatch() { outbox::send<msg::DceTeamAutoMatch>(sink_, ID_DceTeamAutoMatch); }

void SocketSender::DceTeamBattleRecord(std::optional<int> type, std::optional<std::string> id) {
    // Both arguments may be absent, and then the callback sets nothing at all. Clear::Yes goes
    // with that: the fields given in this call are the only ones meant to count.
    outbox::send<msg::DceTeamBattleRecord>(sink_, ID_DceTeamBattleRecord, Clear::Yes, [&](auto& m) {
        if (type) m.set_type(*type);
        if (id) m.set_id(*id);
    });
}

void SocketSender::DceTeamBattleRank() { outbox::send<msg::DceTeamBattleRank>(sink_, ID_DceTeamBattleRank); }

void SocketSender::DceTeamBuyRewardCount() {
    outbox::send<msg::DceTeamBuyRewardCount>(sink_, ID_DceTeamBuyRewardCount);
}

void SocketSender::DceTeamRankWorship(int mbtype) {
    outbox::send<msg::DceTeamRankWorship>(sink_, ID_DceTeamRankWorship, Clear::No,
                                          [&](auto& m) { m.set_type(mbtype); });
}

void SocketSender::DceTeamLock(bool istrue) {
    // One message serves both directions: true and false are each written out, so unlocking is an
    // explicit false and not a missing field.
    outbox::send<msg::DceTeamLock>(sink_, ID_DceTeamLock, Clear::No, [&](auto& m) { m.set_lock(istrue); });
}

void SocketSender::DceTeamBubble() { outbox::send<msg::DceTeamBubble>(sink_, ID_DceTeamBubble); }

void SocketSender::DceGroupArenaData(std::optional<int> type, std::optional<int> vsid, std::optional<int> honorIndex) {
    framed(1);
    // The three arguments are independent, so a later one can be given without the earlier ones.
    // DceGroupArenaData({}, 12) sets vsid 12 and leaves type and honor_index alone.
    outbox::send<msg::DceGroupArenaData>(sink_, ID_DceGroupArenaData, Clear::Yes, [&](auto& m) {
        if (type) m.set_type(*type);
        if (vsid) m.set_vsid(*vsid);
        if (honorIndex) m.set_honor_index(*honorIndex);
    });
}

void SocketSender::DceGroupArenaOpt(std::optional<int> type, std::optional<int> encourageServer) {
    framed(1);
    outbox::send<msg::DceGroupArenaOpt>(sink_, ID_DceGroupArenaOpt, Clear::Yes, [&](auto& m) {
        if (type) m.set_type(*type);
        // An encourageServer of 0 counts as given and is set; only an empty optional skips the
        // setter.
        if (encourageServer) m.set_encourage_server(*encourageServer);
    });
}

}  // namespace kh
