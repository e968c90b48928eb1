#pragma once
// The operations of the later modules that the models call: screens,
// controllers and request functions (what the campaign, the events, the home
// port, the map wars and the login answer are their contracts in
// models/needs, as are what they ask of the activities, the fleet, the
// contests, the battle and the request functions; the toasts, the loading
// frame and the delayed calls are the shell's, called directly). Each is a
// typed port (see platform/Port.h) named "Owner.operation" and grouped by the
// module that owns it; the models call only through here, never by including an upper layer.
// The owner binds its ports when the composition root registers it; until
// then a call does its least behaviour (nothing, or the answer given here).
//
// Flags and settings that the owning modules only store and return (the
// red-dot flags of CanUseSystem, the
// camp war's trustee flag, build and connection settings) are plain values.

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh {

namespace msg { class DseRankList; }

// The chat model's records (ChatOptData.h defines them): the broadcast record
// and a channel's list.
struct RadioRecord;
struct ChatListEntry;
using ChatList = std::deque<ChatListEntry>;

class ModelPorts : public Module<ModelPorts> {
public:
    // Made and destroyed where the chat list's entry type is complete.
    ModelPorts();
    ~ModelPorts();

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

    struct { Port<void(int id)> open{"FirstChargeAlert.open"}; } FirstChargeAlert;
    struct { bool isAutoBattle = false; } CampBattleSystem;
    struct { Port<bool(const std::string& uid)> checkShield{"ShieldSystem.checkShield", false}; } ShieldSystem;
    struct { Port<void()> updateChat{"NewChatSystem.updateChat"}; } NewChatSystem;
    struct { Port<void(const RadioRecord&)> addRadio{"RadioSystem.addRadio"}; } RadioSystem;
    struct { bool justGetData = false; } GuildBattleSystem;

    // Screens the models refresh or open.
    struct {
        Port<void(int n)> addLYcount{"EmailPanel.addLYcount"}, addZDcount{"EmailPanel.addZDcount"};
    } EmailPanel;

    // The chat screens, one set of operations per channel (world, guild,
    // personal, camp, global camp: indexes 0-4, named "<Owner>.checkWorld",
    // "<Owner>.fillGuild" and so on). Calls go to the classic screen while
    // ChatPanel.IsOpen() is true, else to the newer one.
    struct ChatScreen {
        explicit ChatScreen(const std::string& owner);
        std::array<Port<void()>, 5> check;
        std::array<Port<void(const ChatList&)>, 5> fill;  // an empty channel view gets the list
        std::array<Port<void()>, 5> refresh;
        Port<int()> getOpenType;  // -1 while no screen tells its open tab
        Port<void(int tab, bool flag)> showFlag;
    };
    struct {
        ChatScreen screen{"ChatPanel"};
        Port<bool()> IsOpen{"ChatPanel.IsOpen", false};
    } ChatPanel;
    // The newer screen arranges its own world data: ZhengLiChatData, then
    // getWorldChatData fills its world view instead of the model's list, once
    // the screen has bound it. (Made where the list's entry type is complete.)
    struct ChatNewScreen {
        ChatNewScreen();
        ChatScreen screen;
        Port<void()> ZhengLiChatData;
        Port<ChatList()> getWorldChatData;
    } ChatNewPanel;

    // The guild screens.
    struct {
        Port<void()> addGuildList{"GuildJoinPanel.addGuildList"}, addGuildData{"GuildJoinPanel.addGuildData"},
            showSearchResult{"GuildJoinPanel.showSearchResult"};
    } GuildJoinPanel;
    struct {
        Port<void()> addGuildData{"GuildManagePanel.addGuildData"}, onTabBtnList{"GuildManagePanel.onTabBtnList"},
            showSearchResult{"GuildManagePanel.showSearchResult"}, updateUI{"GuildManagePanel.updateUI"},
            onTabMember{"GuildManagePanel.onTabMember"}, onTabCheck{"GuildManagePanel.onTabCheck"};
        Port<void(bool)> flagShow{"GuildManagePanel.flagShow"};
    } GuildManagePanel;
    struct { Port<void()> updateUi{"GuildInfoPanel.updateUi"}; } GuildInfoPanel;
    struct { Port<void()> updateUi{"GuildContributePanel.updateUi"}; } GuildContributePanel;
    struct { Port<void()> updateUI{"GuildMemberPanel.updateUI"}; } GuildMemberPanel;
    struct { Port<void()> open{"GuildNewPanel.open"}; } GuildNewPanel;
};

// The live ports; models need them in the module set.
inline ModelPorts& modelPorts() { return ModelPorts::instance(); }

}  // namespace kh
