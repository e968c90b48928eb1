// The requests of the login burst: the player record and the lists that the
// connection asks for once the key exchange is done.
#include "MessageIds.h"
#include "app/game/core/io/SenderSupport.h"
#include "bag.pb.h"
#include "crossserver.pb.h"
#include "equipment.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"
#include "mapwar.pb.h"
#include "social.pb.h"

namespace kh {

void SocketSender::getAutherData() { send(take<msg::DceUserData>(ID_DceUserData)); }

void SocketSender::GetEmailList(int type) {
    build<msg::DceMailList>(ID_DceMailList, [&](auto& m) { m.set_type(type); });
}

void SocketSender::DceCaptainList() { send(take<msg::DceCaptainList>(ID_DceCaptainList)); }

void SocketSender::getShipList() { send(take<msg::DceShipList>(ID_DceShipList)); }

void SocketSender::getSoliderList() { send(take<msg::DceSoldierList>(ID_DceSoldierList)); }

// Asks for page 1 and no other; the method offers no way to reach a later page.
void SocketSender::getMemberList() {
    build<msg::DceGuildMemberList>(ID_DceGuildMemberList, [](auto& m) { m.set_page(1); });
    sender::framed(2);
}

// The flag is negative: true skips the framed call, false makes it before the request. The request
// itself is the same in both cases.
void SocketSender::getGlobalGuildBattleData(bool isNoShow) {
    if (!isNoShow) sender::framed(2);
    send(take<msg::DceGlobalGuildBattleData>(ID_DceGlobalGuildBattleData));
}

// One call makes two requests, DceDayDayOrange before DceShopData. Callers that count or expect
// messages have to allow for both.
void SocketSender::getShopItemData() {
    send(take<msg::DceDayDayOrange>(ID_DceDayDayOrange));
    send(take<msg::DceShopData>(ID_DceShopData));
}

// The hook runs after the send call, so whoever sets it can rely on the request having been handed
// over, but not on an answer being there. It is optional and tested before the call.
void SocketSender::getGuildBattleData() {
    send(take<msg::DceGuildBattleData>(ID_DceGuildBattleData));
    if (onGuildBattleDataAsked) onGuildBattleDataAsked();
}

void SocketSender::getGuildData() { send(take<msg::DceGuildData>(ID_DceGuildData)); }

void SocketSender::GetSoulPieceDataList() { send(take<msg::DceSoulPieceList>(ID_DceSoulPieceList)); }

void SocketSender::GetPlunderList() { send(take<msg::DcePartPieceList>(ID_DcePartPieceList)); }

// Each field is written on every call, with a default for a missing argument, so nothing depends
// on the message's earlier content. Moving a member to position 3 without a team, for example,
// sets newpos 3 and teamid 0.
void SocketSender::DceTeamOperation(IntArg opetype, std::optional<std::string> memid, std::optional<int> newpos,
                                    std::optional<int> teamid) {
    build<msg::DceTeamOperation>(ID_DceTeamOperation, [&](auto& m) {
        m.set_opetype(opetype);
        m.set_memid(memid.value_or(""));
        m.set_newpos(newpos.value_or(0));
        m.set_teamid(teamid.value_or(0));
    });
}

}  // namespace kh
