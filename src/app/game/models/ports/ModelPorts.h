#pragma once
// Stand-ins of the later modules that the models call: screens, controllers,
// request functions, SDK adapters and build settings. Each group is named after
// the module that owns the operation; the models call only through here, never
// by including an upper layer. Every hook is optional: an unbound hook does
// nothing (or answers its default), which is the least behaviour the owning
// module's description allows until that module is built and binds it.
//
// Flags that the owning modules only store and return (the red-dot flags of
// CanUseSystem, the fleet controller's scouting flag, the camp war's trustee
// flag, connection settings) are kept here as plain values.

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ModuleSet.h"

namespace kh {

namespace msg { class DropData; class DseRankList; }

// Calls a hook when it is bound.
template <class Fn, class... Args>
void fire(const Fn& fn, Args&&... args) {
    if (fn) fn(std::forward<Args>(args)...);
}
// Asks a hook, or answers the fallback when it is not bound.
template <class R, class Fn, class... Args>
R ask(const Fn& fn, R fallback, Args&&... args) {
    if (!fn) return fallback;
    return fn(std::forward<Args>(args)...);
}

using Hook = std::function<void()>;

// The broadcast record of the cross-server camp-war notice (RadioSystem).
struct RadioRecord {
    std::string content;
    int type = 0;
    int id = 0;
    std::vector<std::string> param;
    long long time = 0;
};

// A chat channel's list as the chat model keeps it (ChatOptData.h defines the entry).
struct ChatListEntry;
using ChatList = std::deque<ChatListEntry>;

class ModelPorts : public Module<ModelPorts> {
public:
    // Build settings and connection settings.
    struct {
        int LOGIN_CHANNEL = 0;
        int active = 0;                          // __active: the build's origin code
        std::optional<int> ClientBuild;          // __ClientBuild (iOS builds only)
        std::optional<int> ServerBuild;          // __ServerBuild of the version reply
    } build;
    struct { std::string uid; } IODefines;

    // Red-dot flags: CanUseSystem stores each value and returns it.
    struct {
        bool soldierUseFlag = false, guardUseFlag = false, activityUseFlag = false;
        bool scienceUseFlag = false, militaryUseFlag = false, jingGongUseFlag = false;
        bool veveRoeFlag = false, jianzhangUseFlag = false, chatUseFlag = false;
        bool medalUseFlag = false;  // setMedalUseFlag: the next medal step can be bought
        bool limitUseFlag = false;  // the seven goals' red dot
    } CanUseSystem;

    struct {
        Hook ShowActivityCanUse, ShowSoldierCanUse, ShowGuardCanUse, UpdateVip, UpdateMilitary,
            ShowMilitaryCanUse;
    } BaseUI;
    struct { Hook showBuildFlag; } BaseScene;
    struct { std::function<void(long long oldPower, long long diff)> show; } PowerChangeShow;
    struct { std::function<void(int id)> open; } FirstChargeAlert;
    struct {
        std::function<bool()> getYQPanel;
        Hook setSRPieceNum;
        std::function<void(int id, int n)> TraineeSetData;
    } ActivityPanel;
    struct { Hook getShereCDKey; std::function<void(int code)> setRefreshFlag; } ActivitySystem;
    struct { bool isAutoBattle = false; } CampBattleSystem;
    struct { bool isOtherPlayerFlag = false; } MarineSystem;
    struct { std::function<void(int level)> LogLevelup; } PlatformFaceBook;
    struct { Hook setUserInfo; std::function<void(int level)> setLevel; } PlatformQrnUsaIOS;
    struct { std::function<void(int level)> LogLevelUpEvent; } PlatformQUERN;
    struct { std::function<void(int level)> LevelUp; } SDKManager;
    // Runs a callback after a delay in seconds on the current screen; unbound,
    // the callback runs at once.
    struct { std::function<void(double seconds, Hook fn)> runAfter; } SceneSystem;
    struct { Hook updateEff; } DramaEncounterUI;
    // MilitarySystem.getpkgdata(): the `hasreward` of the last military-rank
    // info reply, nothing before the first.
    struct { std::function<std::optional<bool>()> getpkgdataHasReward; } MilitarySystem;
    struct { std::function<bool(const std::string& uid)> checkShield; } ShieldSystem;
    struct { Hook updateChat; } NewChatSystem;
    struct { std::function<void(const RadioRecord&)> addRadio; } RadioSystem;
    struct { Hook ShowChatCanUse; } CampBattleUI;
    struct { Hook ShowChatCanUse; } GlobalCampBattleUI;
    // MainWorldSystem.getLastStagaID(): the latest won normal stage id, 0 before it is known.
    struct {
        std::function<int()> getLastStagaID;
        // getStarList(): the player's star records of normal stages (stageID, star).
        std::function<std::vector<std::pair<int, int>>()> getStarList;
    } MainWorldSystem;
    struct { bool justGetData = false; } GuildBattleSystem;

    // Requests (SocketSender) and the loading frame.
    struct {
        Hook ActivityData;
        std::function<void(int endId, bool sweep)> guardStage;
        std::function<void(int page, int type)> getGuildList;
        Hook getGuildBattleData, getGuildData;
    } SocketSender;
    struct {
        std::function<void(int mark)> LoadingFrame_SetCallback_falg;
        Hook LoadingFrame_Show, LoadingFrame_Hide;
    } LoadingFrame;
    // Toasts: GlobalSystem.Wind_Words (and globalWindWords) with the text.
    struct { std::function<void(const std::string& text)> Wind_Words; } GlobalSystem;

    // Screens the models refresh or open.
    struct { Hook updateUI, open; std::function<void(long long remaining)> setDiffTime; } GuardOilFieldPanel;
    struct { Hook open; } GuardOilRankShowPanel;
    struct { Hook open, update, showDropList, updateUI; } ChristmasTreePanel;
    struct { Hook open, updateUI; } ChristmasTreasurePanel;
    // The buff catalogue of the battle: a buff's name and its value as shown.
    struct {
        std::function<std::string(int buffId)> getBuffNameById;
        std::function<std::string(int buffId, long long value)> getBuffValueByIdEx;
    } BuffSystem;
    struct {
        std::function<void(int from, int to)> decWindWord;
        Hook levelUpSoMuch, medalAction, open;
    } MedalPanel;
    struct { std::function<void(const std::vector<msg::DropData>& drops, int style)> open; } BagChestOpenPanel;
    struct { std::function<void(int n)> addLYcount, addZDcount; } EmailPanel;

    // The chat screens, one set of operations per channel (world, guild,
    // personal, camp, global camp: indexes 0-4). Calls go to the classic
    // screen while ChatPanel.IsOpen() is true, else to the newer one.
    struct ChatScreen {
        std::array<Hook, 5> check;
        std::array<std::function<void(const ChatList&)>, 5> fill;  // an empty channel view gets the list
        std::array<Hook, 5> refresh;
        std::function<int()> getOpenType;
        std::function<void(int tab, bool flag)> showFlag;
    };
    struct { ChatScreen screen; std::function<bool()> IsOpen; } ChatPanel;
    // The newer screen arranges its own world data: ZhengLiChatData, then
    // getWorldChatData fills its world view instead of the model's list.
    struct { ChatScreen screen; Hook ZhengLiChatData; std::function<ChatList()> getWorldChatData; } ChatNewPanel;

    // The guild screens.
    struct { Hook addGuildList, addGuildData, showSearchResult, open; } GuildJoinPanel;
    struct {
        Hook addGuildData, onTabBtnList, showSearchResult, updateUI, onTabMember, onTabCheck;
        std::function<void(bool)> flagShow;
    } GuildManagePanel;
    struct { Hook updateUi; } GuildInfoPanel;
    struct { Hook updateUi; } GuildContributePanel;
    struct { Hook updateUI; } GuildMemberPanel;
    struct { Hook open; } GuildNewPanel;
    struct { std::function<bool()> getPanelIsOpen; Hook openRankList2; } AllGameRankPanel;
};

// The live ports; models need them in the module set.
inline ModelPorts& modelPorts() { return ModelPorts::instance(); }

}  // namespace kh
