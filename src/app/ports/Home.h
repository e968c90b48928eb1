#pragma once
// The operations of the home port, the scenes and the main tick, the login
// road, the player screens and the platform integration that other features and
// the layers below call. Each is a typed port (see platform/Port.h) named
// "Owner.operation", grouped by its owner; the owner binds it when the
// composition root registers the owner, and until then the call does its least
// behaviour.

#include <functional>
#include <map>
#include <string>
#include <vector>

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

class Home : public Module<Home> {
public:
    struct {
        Port<void()> CloseAllPanel{"BasePanel.CloseAllPanel"};
    } BasePanel;
    // The home port's UI: the first-visit marks of its buttons (cleared when
    // the server says the player has seen the screen) and the redraws of the
    // red dots and controls that the features ask for (their records are
    // HomeEntry, app/ports/HomeEntries.h).
    struct {
        Port<void(bool)> setOwnedPaperFirstFlag{"BaseUI.setOwnedPaperFirstFlag"};
        Port<void(bool)> setOwnedCapFirstFlag{"BaseUI.setOwnedCapFirstFlag"};
        Port<void(bool)> setOwnedMedalFirstFlag{"BaseUI.setOwnedMedalFirstFlag"};
        Port<void(bool)> setOwnedJGFirstFlag{"BaseUI.setOwnedJGFirstFlag"};
        Port<void(bool)> setOwnedFormationFirstFlag{"BaseUI.setOwnedFormationFirstFlag"};
        Port<void(bool)> setJianZhangFirstFlag{"BaseUI.setJianZhangFirstFlag"};
        Port<void(bool)> setTelentFirstFlag{"BaseUI.setTelentFirstFlag"};
        // Redraws a control or a red dot, and those below it, by its record's
        // key ("bottomRight/hav_flag_5"): what a change of a flag it reads asks for.
        Port<void(const std::string& key)> refreshEntry{"BaseUI.refreshEntry"};
        // One 20 s pass of a broadcast on the home marquee.
        Port<void(const RadioMessage&)> showRadio{"BaseUI.showRadio"};
        // The node that holds the chat feed ("bottomLeft/chatNode"), or nullptr.
        Port<engine::Node*()> chatNode{"BaseUI.chatNode", nullptr};
        // Builds the chat feed once the chat history has arrived and the screen exists.
        Port<void()> initChat{"BaseUI.initChat"};
        // Whether the award button shows (awards wait in the award centre).
        Port<void(bool)> onAward{"BaseUI.onAward"};
        // Rebuilds the row of battle-report icons.
        Port<void()> initZBIcon{"BaseUI.initZBIcon"};
    } BaseUI;
    struct {
        Port<void()> CheckGetOil{"CanUseSystem.CheckGetOil"};
        Port<int()> cashtype{"CanUseSystem.cashtype"};
        Port<bool()> getChatUseFlag{"CanUseSystem.getChatUseFlag"};
    } CanUseSystem;
    struct {
        Port<bool()> chatbattle{"ChatOptData.chatbattle"};
    } ChatOptData;
    struct {
        Port<bool()> RUNNING{"DemoSystem.RUNNING"};
        Port<void()> showGirlWords1{"DemoSystem.showGirlWords1"};
        Port<void()> showGirlWords2{"DemoSystem.showGirlWords2"};
        Port<void()> showGirlWords3{"DemoSystem.showGirlWords3"};
        // The paged dialogue from a page; the callback runs when it closes.
        Port<void(int, std::function<void()>)> showVirtualChat{"DemoSystem.showVirtualChat"};
        // The first login data of a new commander: no video of the start is playing.
        Port<void()> resetVideoFlags{"DemoSystem.resetVideoFlags"};
    } DemoSystem;
    struct {
        Port<void()> initSkillEffect{"EffectSystem.initSkillEffect"};
    } EffectSystem;
    struct {
        Port<void()> new_{"ExitGamePanel.new"};
    } ExitGamePanel;
    struct {
    } FenXiangSystem;
    struct {
        Port<void()> addTutorialResources{"GuiManager.addTutorialResources"};
    } GuiManager;
    struct {
        Port<void()> openManagePanel{"GuildOptData.openManagePanel"};
    } GuildOptData;
    struct {
        Port<void()> gameLogicRunning{"Keelhaven.gameLogicRunning"};
    } Keelhaven;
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
        // The channel SDK's answer to its exit dialog.
        Port<void(const std::string&)> UCExitGame{"MainScene.UCExitGame"};
    } MainScene;
    struct {
        // A new role was made: the channel SDK's report.
        Port<void()> RoleRegister{"SDKManager.RoleRegister"};
        // The guided tutorial has reached its closing dialogue.
        Port<void()> FinishTutorial{"SDKManager.FinishTutorial"};
    } SDKManager;
    struct {
        Port<long long()> downloadSwitchTime{"ModelManager.downloadSwitchTime"};
        Port<void()> updateOnline{"ModelManager.updateOnline"};
    } ModelManager;
    struct {
        Port<void(int)> new_{"OilSupplyPanel.new"};
    } OilSupplyPanel;
    struct {
        Port<void()> Close{"PasswordLoginPanel.Close"};
        Port<void()> new_{"PasswordLoginPanel.new"};
        Port<void(bool)> setOutTimeFlag{"PasswordLoginPanel.setOutTimeFlag"};
    } PasswordLoginPanel;
    struct {
        Port<void(bool)> SetPersonInfPanel_Open{"PersonInfPanel.SetPersonInfPanel_Open"};
    } PersonInfPanel;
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
        Port<void()> addServerTime{"PlayerOptData.addServerTime"};
        Port<int()> getplayergiftid{"PlayerOptData.getplayergiftid"};
        Port<long long()> getplayerwealtime{"PlayerOptData.getplayerwealtime"};
    } PlayerOptData;
    struct {
        Port<void()> rendUI{"SceneSystem.rendUI"};
    } SceneSystem;
    struct {
        Port<void()> requestShareReward{"ShareSystem.requestShareReward"};
    } ShareSystem;
    struct {
        Port<void()> CleanPanel{"TutorialManager.CleanPanel"};
        Port<void(int, int, int, int)> SetGuideStep34_48_64_78{"TutorialManager.SetGuideStep34_48_64_78"};
        Port<void(bool)> SetPause{"TutorialManager.SetPause"};
        Port<int()> branch_type{"TutorialManager.branch_type"};
        Port<bool()> first{"TutorialManager.first"};
        Port<void(int)> setBranch{"TutorialManager.setBranch"};
        Port<void(bool)> setSpe_flag{"TutorialManager.setSpe_flag"};
        Port<int()> step{"TutorialManager.step"};
    } TutorialManager;
    struct {
        Port<void()> ucSdkExit{"UCHelper.ucSdkExit"};
    } UCHelper;
};

inline Home& home() { return Home::instance(); }

}  // namespace kh::ports
