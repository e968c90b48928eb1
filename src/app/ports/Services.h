#pragma once
// The player services' operations that other features and the layers below
// call: the adviser, reminders, the bag, chat, mail, friends, the guilds, the
// broadcast radio, the shops and the player screens (recharge, level up, item
// sources). The services implement it (`ServicesContract`) and bind it where
// their modules are added; until then each call does its least behaviour
// below (see platform/Contract.h).

#include <map>
#include <string>
#include <vector>

#include "app/ports/Places.h"
#include "platform/Contract.h"

namespace kh::msg {
class DseGuildTransformation;
class DropList;
}

namespace kh::ports {

// A broadcast of a war whose screen is shown, for that war's report list
// (the camp war, the cross-server camp war, the guild war): its template
// id, parameters and the line it reads as.
struct WarBroadcast {
    static constexpr const char* kName = "WarBroadcast";
    enum class War { Camp, GlobalCamp, Guild };
    War war = War::Camp;
    int id = 0;
    std::vector<std::string> param;
    std::string line;
};

// An arena ticket pack was used: its tickets are in the bag (the arena's
// sweep result shows the count anew).
struct ArenaTicketPackUsed {
    static constexpr const char* kName = "ArenaTicketPackUsed";
};
// The player accepted a team invitation mail (the mail's id): the player
// joins the inviter's team.
struct TeamInvitationAccepted {
    static constexpr const char* kName = "TeamInvitationAccepted";
    std::string mailid;
};

// The daily discount shop's record as its screens read it: the discount in
// force, the points and rank, the refresh counts and each goods id's buys.
struct DailyDiscountView {
    int discount = 0, point = 0, rank = 0, discountRefreshes = 0, goodsRefreshes = 0;
    std::map<int, int> goods;
};

// The notification settings as the settings screen draws them: the 19
// switches in switch order and the quiet hours (-1: none).
struct AlarmSettings {
    std::vector<bool> switches;
    int Ltime = -1, Rtime = -1;
};

// ---- the changes the services tell (events of the bus, EventManager) ----

// The daily discount shop's state (its goods, discount, points or rank) has
// changed; its screens redraw.
struct DiscountShopChanged {
    static constexpr const char* kName = "DiscountShopChanged";
};

// The guild transport's state was kept anew from the server's reply: `cmd`
// the operation it answers, `res` non-zero when refused (the lists and
// counters are kept all the same); `screenAsked` when the player asked for
// the port's screen, `popMessage` when the transport has a notice to show.
struct GuildTransportKept {
    static constexpr const char* kName = "GuildTransportKept";
    int cmd = 0, res = 0;
    bool screenAsked = false, popMessage = false;
};
// A robbery of a guild transport was refused.
struct GuildRobberyRefused {
    static constexpr const char* kName = "GuildRobberyRefused";
};
// A stored report's battle is replayed: the screens it was opened from give way.
struct StoredReportReplayed {
    static constexpr const char* kName = "StoredReportReplayed";
};
// A guild transport's robbery battle begins: the screens it was fought from give way.
struct GuildRobberyFought {
    static constexpr const char* kName = "GuildRobberyFought";
};

// The chat history has arrived: the home port's chat feed may be built.
struct ChatHistoryArrived {
    static constexpr const char* kName = "ChatHistoryArrived";
};
// Whether awards wait in the award centre has been told anew.
struct AwardsWaitingChanged {
    static constexpr const char* kName = "AwardsWaitingChanged";
    bool waiting = false;
};
// The battle reports kept for the player changed (one came, one was read).
struct BattleReportsChanged {
    static constexpr const char* kName = "BattleReportsChanged";
};
// The notification settings were kept anew from the server.
struct AlarmSettingsChanged {
    static constexpr const char* kName = "AlarmSettingsChanged";
};

// ---- the places the services own (ports/Places.h: `ports::open(P{...})`) ----

// Where an item is found, by its kind (an unknown kind opens nothing).
struct ItemSource {
    static constexpr const char* kPlace = "ItemSource";
    int kind = 0;
};
// The recharge screen.
struct Recharge {
    static constexpr const char* kPlace = "Recharge";
};
// The hint that sends the player to the recharge screen.
struct RechargeHint {
    static constexpr const char* kPlace = "RechargeHint";
};
// The recharge screen gives way when another screen takes over the payment.
struct RechargeGivenWay {
    static constexpr const char* kPlace = "RechargeGivenWay";
};
// The first-recharge notice of a recharge step.
struct FirstChargeNotice {
    static constexpr const char* kPlace = "FirstChargeNotice";
    int id = 0;
};
// The chat screen on a tab.
struct Chat {
    static constexpr const char* kPlace = "Chat";
    int tab = 0;
};
// The combat-mode hub on the list of a mode (by its adviser index), and then the mode.
struct ActiveGame {
    static constexpr const char* kPlace = "ActiveGame";
    int index = 0;
};
// The mail screen gives way to another screen.
struct MailGivenWay {
    static constexpr const char* kPlace = "MailGivenWay";
};
// The friends screen on a view (2: the gifts).
struct Friends {
    static constexpr const char* kPlace = "Friends";
    int view = 0;
};
// The guild screen gives way to another screen.
struct GuildGivenWay {
    static constexpr const char* kPlace = "GuildGivenWay";
};
// The shop: 0 and 1 on the remembered tab, 2 to 6 on that tab (2 on the first page).
struct Shop {
    static constexpr const char* kPlace = "Shop";
    int tab = 0;
};
// The daily discount shop's ranking (asked of the server; its reply opens it).
struct DailyDiscountRanking {
    static constexpr const char* kPlace = "DailyDiscountRanking";
};
// The march gacha's blueprint draw, one or ten, at the march price.
struct MarchDraw {
    static constexpr const char* kPlace = "MarchDraw";
    bool ten = false;
};
// The notice of a new player level.
struct LevelUp {
    static constexpr const char* kPlace = "LevelUp";
    int level = 0;
};
// The ship detail panel of a ship id (the rating prompt's blueprint card).
struct ShipDetail {
    static constexpr const char* kPlace = "ShipDetail";
    int shipId = 0;
};
// The game shared (the share prompt's share button).
struct GameShare {
    static constexpr const char* kPlace = "GameShare";
};
struct GiftDrops {
    static constexpr const char* kPlace = "GiftDrops";
    const msg::DropList* drops = nullptr;
};

struct Services : Contract<Services> {
    static constexpr const char* kContractName = "Services";

    // ---- reminders ----
    virtual AlarmSettings getAlarmSettings() { return unbound<AlarmSettings>("getAlarmSettings", {}); }

    // ---- role names ----
    // A random role name for a portrait of the role creation (its number
    // within the camp picks the sex: 1 and 2 male, 3 and 4 female); empty
    // when no name can be proposed.
    virtual std::string proposeRoleName(int portrait) { return unbound<std::string>("proposeRoleName", {}, portrait); }

    // ---- the bag ----
    virtual long long getItemCount(long long id) { return unbound<long long>("getItemCount", 0, id); }

    // ---- chat, mail and friends ----
    // The electricity gifts friends sent, and the draws of them left today.
    virtual int getGetFriendsNum() { return unbound("getGetFriendsNum", 0); }
    virtual int drawnum() { return unbound("drawnum", 0); }
    // The chat text the player menu was opened on.
    virtual std::string getMenuText() { return unbound<std::string>("getMenuText", {}); }

    // ---- the guilds ----
    // The transport as last told, written into a reply of the full refresh's
    // form: the counters, the lists, the records and the pop-up's record.
    virtual void fill(msg::DseGuildTransformation& /*out*/) { unbound("fill"); }

    // ---- the shops ----
    // The daily discount shop's record.
    virtual DailyDiscountView getTttjData() { return unbound<DailyDiscountView>("getTttjData", {}); }

};

}  // namespace kh::ports
