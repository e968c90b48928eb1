#pragma once
// The operations of the home port, its screen, the main tick and the player
// screens that other features and the reply table call: one contract, bound
// by the home feature (HomeContract, app/home). Below it, the typed ports
// (see platform/Port.h) of other owners that are still declared here.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Contract.h"
#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::engine {
class Node;
}

namespace kh::ports {

// A broadcast as the home marquee draws it.
struct RadioMessage {
    int type = 0;
    std::vector<std::string> content;       // tokens (type 2) or the text itself (one entry)
    std::map<int, std::string> color;       // type 2: colour by parameter number; else [0]
    std::map<int, std::string> pkgParam;    // type 2: text by parameter number
};

// A gift of the come-back offer as its panel lists it (a row of the gift table).
struct GiftRow {
    int index = 0, type = 0, item = 0, count = 0;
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
    virtual void setJianZhangFirstFlag(bool on) { (void)on, unbound("setJianZhangFirstFlag"); }
    virtual void setTelentFirstFlag(bool on) { (void)on, unbound("setTelentFirstFlag"); }
    // Redraws a control or a red dot, and those below it, by its record's
    // key ("bottomRight/hav_flag_5"): what a change of a flag it reads asks
    // for (the records are HomeEntry, app/ports/HomeEntries.h).
    virtual void refreshEntry(const std::string& key) { (void)key, unbound("refreshEntry"); }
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
    // The come-back offer with its gifts in index order, and its close.
    virtual void openOldPlayerBack(int giftId, const std::vector<GiftRow>& rows) {
        (void)giftId, (void)rows, unbound("openOldPlayerBack");
    }
    virtual void closeOldPlayerBack() { unbound("closeOldPlayerBack"); }
};

// The ports of other owners that are still declared here.
class HomePorts : public Module<HomePorts> {
public:
    struct {
        Port<bool()> chatbattle{"ChatOptData.chatbattle"};
    } ChatOptData;
    struct {
    } FenXiangSystem;
    struct {
        Port<void()> openManagePanel{"GuildOptData.openManagePanel"};
    } GuildOptData;
    struct {
        Port<void()> new_{"LoginForQQPanel.new"};
    } LoginForQQPanel;
    struct {
        // The region the player last chose at the login ("" before the first).
        Port<std::string()> region{"LoginSystem.region", std::string{}};
        // The device model as the login reports it.
        Port<std::string()> GetModel{"LoginSystem.GetModel", std::string{}};
    } LoginSystem;
    struct {
        // A new role was made: the channel SDK's report.
        Port<void()> RoleRegister{"SDKManager.RoleRegister"};
        // The guided tutorial has reached its closing dialogue.
        Port<void()> FinishTutorial{"SDKManager.FinishTutorial"};
    } SDKManager;
    struct {
        Port<void(int)> new_{"OilSupplyPanel.new"};
    } OilSupplyPanel;
    struct {
        Port<void()> Close{"PasswordLoginPanel.Close"};
        Port<void()> new_{"PasswordLoginPanel.new"};
        Port<void(bool)> setOutTimeFlag{"PasswordLoginPanel.setOutTimeFlag"};
    } PasswordLoginPanel;
    struct {
        Port<void()> ExitRequestForQiHoo360{"PlatformQiHoo360.ExitRequestForQiHoo360"};
    } PlatformQiHoo360;
    // The publisher editions' share cards (a successful Android share claims the share reward).
    struct {
        Port<void(const std::string& text)> ShareFaceBookFriends{"PlatformQUERN.ShareFaceBookFriends"};
    } PlatformQUERN;
    struct {
        Port<void(const std::string& text)> Share{"PlatformQrnUsaIOS.Share"};
    } PlatformQrnUsaIOS;
    struct {
        Port<void()> requestShareReward{"ShareSystem.requestShareReward"};
    } ShareSystem;
    struct {
        Port<void()> ucSdkExit{"UCHelper.ucSdkExit"};
    } UCHelper;
};

inline HomePorts& home() { return HomePorts::instance(); }

}  // namespace kh::ports
