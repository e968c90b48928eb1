// The requests of the login burst: the player record and the lists that the
// connection asks for once the key exchange is done.
#include "MessageIds.h"
#include "app/requests/Outbox.h"
#include "app/requests/SenderNeeds.h"
#include "app/requests/SocketSender.h"
#include "bag.pb.h"
#include "crossserver.pb.h"
#include "equipment.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"
#include "mapwar.pb.h"
#include "social.pb.h"

namespace kh {

using outbox::Clear;
using outbox::framed;

void SocketSender::getAutherData() { outbox::send<msg::DceUserData>(sink_, ID_DceUserData); }

void SocketSender::GetEmailList(int type) {
    outbox::send<msg::DceMailList>(sink_, ID_DceMailList, Clear::No, [&](auto& m) { m.set_type(type); });
}

void SocketSender::DceCaptainList() { outbox::send<msg::DceCaptainList>(sink_, ID_DceCaptainList); }

void SocketSender::getShipList() { outbox::send<msg::DceShipList>(sink_, ID_DceShipList); }

void SocketSender::getSoliderList() { outbox::send<msg::DceSoldierList>(sink_, ID_DceSoldierList); }

void SocketSender::getMemberList() {
    outbox::send<msg::DceGuildMemberList>(sink_, ID_DceGuildMemberList, Clear::No, [](auto& m) { m.set_page(1); });
    framed(2);
}

void SocketSender::getGlobalGuildBattleData(bool isNoShow) {
    if (!isNoShow) framed(2);
    outbox::send<msg::DceGlobalGuildBattleData>(sink_, ID_DceGlobalGuildBattleData);
}

void SocketSender::getShopItemData() {
    DceDayDayOrange();
    outbox::send<msg::DceShopData>(sink_, ID_DceShopData);
}

void SocketSender::getGuildBattleData() {
    outbox::send<msg::DceGuildBattleData>(sink_, ID_DceGuildBattleData);
    SenderNeeds::get().onGuildBattleDataAsked();
}

void SocketSender::getGuildData() { outbox::send<msg::DceGuildData>(sink_, ID_DceGuildData); }

void SocketSender::GetSoulPieceDataList() { outbox::send<msg::DceSoulPieceList>(sink_, ID_DceSoulPieceList); }

void SocketSender::GetPlunderList() { outbox::send<msg::DcePartPieceList>(sink_, ID_DcePartPieceList); }

void SocketSender::DceTeamOperation(NumText opetype, std::optional<std::string> memid, std::optional<int> newpos,
                                    std::optional<int> teamid, std::optional<std::string> password) {
    outbox::send<msg::DceTeamOperation>(sink_, ID_DceTeamOperation, Clear::No, [&](auto& m) {
        m.set_opetype(opetype.whole());
        m.set_memid(memid.value_or(""));
        m.set_newpos(newpos.value_or(0));
        m.set_teamid(teamid.value_or(0));
        m.set_password(password.value_or(""));
    });
}

}  // namespace kh
