/*
 * Answers other areas' questions to the player services by passing each call to the controller
 * that holds the state: alarms, role names, the bag, friends, chat and the guild transport.
 * Nothing is cached here, so an answer is as fresh as the controller behind it. Most methods are a
 * single forward; proposing a role name runs an ordered sequence, and the gift draw count covers
 * absent data.
 */
#include "app/services/ServicesContract.h"

#include "app/requests/SocketSender.h"
#include "app/services/AdviserSystem.h"
#include "app/services/AlarmSystem.h"
#include "app/services/ChatSystem.h"
#include "app/services/EmailSystem.h"
#include "app/services/FriendsSystem.h"
#include "app/services/PlayerNameSystem.h"
#include "app/services/GuildTransportSystem.h"
#include "app/services/RadioSystem.h"
#include "app/services/ShareSystem.h"
#include "app/services/ShopSystem.h"
#include "app/services/WarehouseSystem.h"
#include "app/services/ZhanBaoSystem.h"
#include "app/services/screens/BagPanel.h"
#include "app/services/screens/EmailPanel.h"
#include "app/services/screens/FriendsPanel.h"
#include "app/services/screens/GuildBossScreens.h"
#include "app/services/screens/GuildScreens.h"
#include "app/services/screens/PlayerServiceScreens.h"
#include "app/services/screens/ShopPanel.h"
#include "app/services/screens/ShopSpyScreens.h"
#include "app/ports/Services.h"

namespace kh {


ports::AlarmSettings ServicesContract::getAlarmSettings() {
    // The braces fill the struct by position, so the switches, Ltime and Rtime must stay in the
    // order its fields are declared.
    const auto& s = SetAlarmSystem::instance();
    return ports::AlarmSettings{s.switches, s.Ltime, s.Rtime};
}

std::string ServicesContract::proposeRoleName(int portrait) {
    auto& names = PlayerNameSystem::instance();
    names.init();
    // Only the last two digits of the portrait reach the name system: 203 gives 3, and 100 gives
    // 0. This has to come before the name is fetched on the next line, and after init().
    names.setSexName(portrait % 100);
    return names.getPalyerChooseName();
}

// The id is narrowed to int, so callers must pass one that fits; the count itself comes back as
// long long.
long long ServicesContract::getItemCount(long long id) { return WarehouseSystem::getItemCount(static_cast<int>(id)); }


int ServicesContract::getGetFriendsNum() {
    return FriendsSystem::instance().getGetFriendsNum();
}

int ServicesContract::drawnum() {
    const auto& gifts = FriendsSystem::instance().getGetFriendsData();
    // Without friends' gift data the count reads as 0, the same as a real count of zero.
    return gifts ? static_cast<int>(gifts->drawnum()) : 0;
}

std::string ServicesContract::getMenuText() {
    return ChatSystem::instance().menuText;
}

void ServicesContract::fill(msg::DseGuildTransformation& out) {
    GuildTransportSystem::instance().fill(out);
}



}  // namespace kh
