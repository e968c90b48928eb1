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

#include "platform/Contract.h"

namespace kh::msg {
class DseGuildTransformation;
class DropList;
}

namespace kh::ports {

// The notification settings as the settings screen draws them: the 19
// switches in switch order and the quiet hours (-1: none).
struct AlarmSettings {
    std::vector<bool> switches;
    int Ltime = -1, Rtime = -1;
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

};

}  // namespace kh::ports
