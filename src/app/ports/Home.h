#pragma once
// The operations of the home port, its screen, the main tick and the player
// screens that other features and the reply table call: one contract, bound
// by the home feature (HomeContract, app/home).

#include <functional>
#include <map>
#include <string>
#include <vector>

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
// The home port has refreshed the limited activities' bar (once a second,
// while the bar is unfolded and no screen is open).
struct LimitBarRefreshed {
    static constexpr const char* kName = "LimitBarRefreshed";
};
// What a home-port record's dot or visibility reads has changed (a flag, a
// count): the home port redraws the record, and those below it, by its key
// ("bottomRight/hav_flag_5"; the records are HomeEntry, ports/HomeEntries.h).
struct HomeEntryChanged {
    static constexpr const char* kName = "HomeEntryChanged";
    std::string key;
};

struct Home : Contract<Home> {
    static constexpr const char* kContractName = "Home";

    // ---- the home port's screen ----
    // The first-visit marks of its buttons, cleared when the server says the
    // player has seen the screen.
    virtual void setOwnedPaperFirstFlag(bool on) { (void)on, unbound("setOwnedPaperFirstFlag"); }
    virtual void setOwnedCapFirstFlag(bool on) { (void)on, unbound("setOwnedCapFirstFlag"); }
    virtual void setOwnedMedalFirstFlag(bool on) { (void)on, unbound("setOwnedMedalFirstFlag"); }
    virtual void setOwnedJGFirstFlag(bool on) { (void)on, unbound("setOwnedJGFirstFlag"); }
    virtual void setOwnedFormationFirstFlag(bool on) { (void)on, unbound("setOwnedFormationFirstFlag"); }
    // The assistant cursor's red dot: the cursor gift has a gift waiting.
    virtual void ifCursorShowRedPot(bool show) { (void)show, unbound("ifCursorShowRedPot"); }
    virtual void setJianZhangFirstFlag(bool on) { (void)on, unbound("setJianZhangFirstFlag"); }
    virtual void setTelentFirstFlag(bool on) { (void)on, unbound("setTelentFirstFlag"); }
    // One 20 s pass of a broadcast on the home marquee.
    virtual void showRadio(const RadioMessage& message) { (void)message, unbound("showRadio"); }
    // The node that holds the chat feed ("bottomLeft/chatNode"), or nullptr.
    virtual engine::Node* chatNode() {
        unbound("chatNode");
        return nullptr;
    }
    // Builds the chat feed once the chat history has arrived and the screen exists.
    virtual void initChat() { unbound("initChat"); }
    // Whether the award button shows (awards wait in the award centre).
    virtual void onAward(bool shown) { (void)shown, unbound("onAward"); }
    // Rebuilds the row of battle-report icons.
    virtual void initZBIcon() { unbound("initZBIcon"); }
    // The portrait and the camp badge again, after a change of either.
    virtual void refreshHeadAndCamp() { unbound("refreshHeadAndCamp"); }
    // The buildings' upgrade marks again (what they read has changed).
    virtual void showBuildFlag() { unbound("showBuildFlag"); }
    // The first player data starts the main tick's two loops.
    virtual void init() { unbound("init"); }
    // The supply centre.
    virtual void openPanel() { unbound("openPanel"); }
    // The channel SDK's answer to its exit dialog.
    virtual void UCExitGame(const std::string& text) { (void)text, unbound("UCExitGame"); }

    // ---- the player screens ----
    // The portrait-and-name screen of a new commander, for a camp.
    virtual void openChoosePerson(int camp) { (void)camp, unbound("openChoosePerson"); }
    // The portrait change, among the portraits of the player's camp.
    virtual void openReHead() { unbound("openReHead"); }
    // The come-back offer with its gifts in index order, and its close.
    virtual void openOldPlayerBack(int giftId, const std::vector<GiftRow>& rows) {
        (void)giftId, (void)rows, unbound("openOldPlayerBack");
    }
    virtual void closeOldPlayerBack() { unbound("closeOldPlayerBack"); }
    // The notification settings screen: whether it is open (the server's
    // settings then arm no reminders), and its redraw after new settings.
    virtual bool isAlarmSettingsOpen() {
        unbound("isAlarmSettingsOpen");
        return false;
    }
    virtual void refreshAlarmSettings() { unbound("refreshAlarmSettings"); }
    virtual void openAlarmSettings() { unbound("openAlarmSettings"); }

    // ---- the panel stack ----
    // Whether the first panel over the scene may replace the live scene by its
    // picture (not after a lost encounter, in the tutorial or over the activity screen).
    virtual bool scenePictureAllowed() {
        unbound("scenePictureAllowed");
        return false;
    }
    // A panel was pushed: the activity bars fold, except the one whose button opened it.
    virtual void foldActivityBars() { unbound("foldActivityBars"); }
    // The stack became empty: which bar opened a panel is forgotten.
    virtual void stackEmptied() { unbound("stackEmptied"); }
};

}  // namespace kh::ports
