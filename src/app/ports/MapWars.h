#pragma once
// The operations of the map wars: camp battle, cross-server camp battle, island
// guild battle and ocean battle (not built yet) that other features and the
// layers below call. Each is a typed port (see platform/Port.h) named
// "Owner.operation", grouped by its owner; the owner binds it when the
// composition root registers the owner, and until then the call does its least
// behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::msg {
class DseBattleStart;
class DseRankList;
}

namespace kh::ports {

class MapWars : public Module<MapWars> {
public:
    struct {
        Port<void(long long)> needOpen{"CampBattleSystem.needOpen"};
        Port<void()> resetSync{"CampBattleSystem.resetSync"};
        // The war shop's purchase result (res, shop row id, count).
        Port<void(int, int, int)> Wind_Words{"CampBattleSystem.Wind_Words"};
    } CampBattleSystem;
    struct {
        // The war's ranking screen is open: the shop data reply then opens no shop.
        Port<bool()> getInstance{"CampBattleRankListPanel.getInstance", false};
    } CampBattleRankListPanel;
    // The camp change, opened from the player's profile.
    struct {
        Port<void()> open{"ChangeCampPanel.open"};
    } ChangeCampPanel;
    struct {
        // The guild-battle contribution ranking is open: a donation asks for the sign-up list again.
        Port<bool()> getInstance{"GuildBattleContributeRankPanel.getInstance"};
    } GuildBattleContributeRankPanel;
    struct {
        Port<void(long long)> clientAskData{"GuildBattleSystem.clientAskData"};
        Port<void(long long)> needOpen{"GuildBattleSystem.needOpen"};
        Port<void(long long)> setIsOpenContributeRank{"GuildBattleSystem.setIsOpenContributeRank"};
    } GuildBattleSystem;
    // The guild transport screens, drawn from GuildTransportSystem (services).
    struct {
        Port<void()> new_{"AlertGuildPortPop.new"};
    } AlertGuildPortPop;
    struct {
        Port<void()> Close{"GuildNewPortIntroductionPanel.Close"};
        Port<bool()> isOpen{"GuildNewPortIntroductionPanel.isOpen"};
    } GuildNewPortIntroductionPanel;
    struct {
        Port<void()> close{"GuildNewPortJieShouPanel.close"};
    } GuildNewPortJieShouPanel;
    struct {
        Port<void()> close{"GuildNewPortPanel.close"};
        Port<void()> new_{"GuildNewPortPanel.new"};
        Port<bool()> isOpen{"GuildNewPortPanel.isOpen"};
        Port<void()> UpdatePanel{"GuildNewPortPanel.UpdatePanel"};
    } GuildNewPortPanel;
    struct {
        Port<void()> Close{"GuildNewPortZhanBaoPanel.Close"};
        Port<void()> new_{"GuildNewPortZhanBaoPanel.new"};
        Port<bool()> isOpen{"GuildNewPortZhanBaoPanel.isOpen"};
    } GuildNewPortZhanBaoPanel;
    struct {
        Port<void()> new_{"GuildNewPortZuDuiPanel.new"};
        Port<void()> refresh{"GuildNewPortZuDuiPanel.refresh"};
        Port<void()> close{"GuildNewPortZuDuiPanel.close"};
    } GuildNewPortZuDuiPanel;
    struct {
        Port<void(long long)> new_{"WorldBattleDuiZhenPanel.new"};
    } WorldBattleDuiZhenPanel;
    struct {
        Port<void()> new_{"WorldBattleMyFightPanel.new"};
    } WorldBattleMyFightPanel;
    struct {
        Port<void()> new_{"WorldBattlePanel.new"};
        Port<void()> onDuoFuJinRuClicked{"WorldBattlePanel.onDuoFuJinRuClicked"};
    } WorldBattlePanel;
    struct {
        // The sub-screen to reopen after a replay: 1 own fights, 2 and 3 the
        // bracket (argument 0 or 1), 4 the multi-server view; 0 none.
        Port<long long()> OpenPath{"WorldBattleSystem.OpenPath"};
    } WorldBattleSystem;
    // The rank lists (DseRankList) of the map wars, by the owner that takes them.
    struct {
        Port<void(const msg::DseRankList&)> CampBattleRankListPanel{"CampBattleRankListPanel.addItemToList"};
        Port<void(const msg::DseRankList&)> GlobalCampBattleRankListPanel{"GlobalCampBattleRankListPanel.updateRankList"};
        Port<void(const msg::DseRankList&)> GuildBattleSystem{"GuildBattleSystem.processPersonData"};
    } RankList;
};

inline MapWars& mapWars() { return MapWars::instance(); }

}  // namespace kh::ports
