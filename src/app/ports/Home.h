#pragma once
// The operations of the home port, its screen, the main tick and the player
// screens that other features and the reply table call: one contract, bound
// by the home feature (HomeContract, app/home).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/ports/Places.h"
#include "platform/Contract.h"

namespace kh::engine {
class Node;
}

namespace kh::ports {

// The first player data of the set found the player below the global
// arena's level: no data was asked for, and the contest's next data reply
// opens it rather than being kept silently.
struct GlobalArenaLockedAtLogin {
    static constexpr const char* kName = "GlobalArenaLockedAtLogin";
};

// A broadcast as the home marquee draws it.
struct RadioMessage {
    int id = 0;                             // the template's id (0: none)
    int type = 0;
    std::vector<std::string> content;       // tokens (type 2) or the text itself (one entry)
    std::map<int, std::string> color;       // type 2: colour by parameter number; else [0]
    std::map<int, std::string> pkgParam;    // type 2: text by parameter number
    std::vector<std::string> param;         // the broadcast's parameters
};

// A gift of the come-back offer as its panel lists it (a row of the gift table).
struct GiftRow {
    int index = 0, type = 0, item = 0, count = 0;
};

// ---- the changes the home port tells (events of the bus, EventManager) ----

// The player's data has come for the first time in this run (the first
// DseUserData): the login's once-only steps run, in their order, this among them.
struct FirstPlayerDataArrived {
    static constexpr const char* kName = "FirstPlayerDataArrived";
};
// The first player data of this run is taken and the day's recharge has been
// asked for (when the player is new): the player is at `level`. The modes
// that ask for their own first data do so now, in the order they listen.
struct FirstPlayerDataTaken {
    static constexpr const char* kName = "FirstPlayerDataTaken";
    int level = 0;
};
// The server's red-dot tips gave the wars' auto-fight marks: the camp
// battle, the cross-server camp battle, the guild battle and its preparation.
struct AutoFightMarksArrived {
    static constexpr const char* kName = "AutoFightMarksArrived";
    bool camp = false, crossCamp = false, guild = false, guildPrepared = false;
};
// The home port has refreshed the limited activities' bar (once a second,
// while the bar is unfolded and no screen is open).
struct LimitBarRefreshed {
    static constexpr const char* kName = "LimitBarRefreshed";
};
// The server took the portrait and name of a new commander (DseSetRole).
struct RoleCreated {
    static constexpr const char* kName = "RoleCreated";
};
// The server's verdict on a share claim (DseWechatShare): granted or not.
struct ShareClaimAnswered {
    static constexpr const char* kName = "ShareClaimAnswered";
    bool granted = false;
};
// A broadcast has crossed the marquee: the next one may run.
struct MarqueePassEnded {
    static constexpr const char* kName = "MarqueePassEnded";
};
// A broadcast found no marquee to cross (no home screen, no mode screen):
// the waiting broadcasts are dropped.
struct MarqueeMissing {
    static constexpr const char* kName = "MarqueeMissing";
};
// The home screen was taken down, its marquee with it.
struct HomeScreenCleared {
    static constexpr const char* kName = "HomeScreenCleared";
};
// The notification settings screen was closed.
struct AlarmSettingsClosed {
    static constexpr const char* kName = "AlarmSettingsClosed";
};

// A new commander's first login data came: no video of the start plays yet.
struct NewCommanderArrived {
    static constexpr const char* kName = "NewCommanderArrived";
};

// ---- the places the home port owns (ports/Places.h: `ports::open(P{...})`) ----

// One 20 s pass of a broadcast on the home marquee (or the mode screen's).
struct MarqueePass {
    static constexpr const char* kPlace = "MarqueePass";
    RadioMessage message;
};
// The supply centre.
struct SupplyCentre {
    static constexpr const char* kPlace = "SupplyCentre";
};
// The portrait-and-name screen of a new commander, for a camp.
struct ChoosePerson {
    static constexpr const char* kPlace = "ChoosePerson";
    int camp = 0;
};
// The portrait change, among the portraits of the player's camp.
struct ReHead {
    static constexpr const char* kPlace = "ReHead";
};
// The notification settings screen.
struct AlarmSettingsScreen {
    static constexpr const char* kPlace = "AlarmSettingsScreen";
};

struct Home : Contract<Home> {
    static constexpr const char* kContractName = "Home";

    // The node that holds the chat feed ("bottomLeft/chatNode"), or nullptr.
    virtual engine::Node* chatNode() { return unbound<engine::Node*>("chatNode", nullptr); }
    // Whether the notification settings screen is open (the server's
    // settings then arm no reminders).
    virtual bool isAlarmSettingsOpen() { return unbound("isAlarmSettingsOpen", false); }

    // ---- the panel stack ----
    // Whether the first panel over the scene may replace the live scene by its
    // picture (not after a lost encounter, in the tutorial or over the activity screen).
    virtual bool scenePictureAllowed() { return unbound("scenePictureAllowed", false); }
};

}  // namespace kh::ports
