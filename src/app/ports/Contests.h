#pragma once
// The operations of the guild wars, arenas and cross-server contests (not built
// yet) that other features and the layers below call. Each is a typed port (see
// platform/Port.h) named "Owner.operation", grouped by its owner; the owner
// binds it when the composition root registers the owner, and until then the
// call does its least behaviour.

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::msg {
class DseGuildBossKilledInfo;
class DseGuildTransformation;
class DseRankList;
}

namespace kh::engine {
class Node;
}

namespace kh::ports {

// One fighter of the peak challenge's line-up, as the battle screen shows it.
struct PeakFighter {
    std::string uid;
    int camp = 0, head = 0;
};

class Contests : public Module<Contests> {
public:
    struct {
        Port<bool()> getPanelIsOpen{"AllGameRankPanel.getPanelIsOpen"};
        Port<void()> setRankData1{"AllGameRankPanel.setRankData1"};
        // The same operation with a rank-list reply of one of its tabs.
        Port<void(const msg::DseRankList&)> setRankList{"AllGameRankPanel.setRankData1"};
    } AllGameRankPanel;
    struct {
        Port<void()> new_{"ArenaPanel.new"};
    } ArenaPanel;
    struct {
        // The sweep result's ticket count after an arena ticket pack was used.
        Port<void()> updateCount{"ArenaSweepResultPanel.updateCount"};
    } ArenaSweepResultPanel;
    struct {
        Port<void()> OpenArenaPanel{"ArenaSystem.OpenArenaPanel"};
        Port<void(long long)> SetOpenArenaPanel{"ArenaSystem.SetOpenArenaPanel"};
        Port<long long(long long)> getGuardRemainTimes{"ArenaSystem.getGuardRemainTimes", 2};
        Port<long long()> remaincount{"ArenaSystem.remaincount"};
    } ArenaSystem;
    struct {
        Port<void()> OpenPanel{"AtlanticeBattleSystem.OpenPanel"};
        Port<std::pair<bool, std::string>()> getBattleCanUse{"AtlanticeBattleSystem.getBattleCanUse",
                                                              std::pair<bool, std::string>{false, ""}};
        Port<void()> mobai_day{"AtlanticeBattleSystem.mobai_day"};
        Port<void(long long)> setShowActiviPanel{"AtlanticeBattleSystem.setShowActiviPanel"};
    } AtlanticeBattleSystem;
    struct {
        Port<void()> StarBiwuSystem{"BiwuSystem.StarBiwuSystem"};
    } BiwuSystem;
    struct {
        // The login burst's state request on an opening day (the connection passes it on).
        Port<void()> LoginDataSocket{"DianFengTiaoZhanSystem.LoginDataSocket"};
        Port<void()> SocketOpen{"DianFengTiaoZhanSystem.SocketOpen"};
        Port<bool()> getShowActiviPanel{"DianFengTiaoZhanSystem.getShowActiviPanel"};
        Port<void(long long)> setShowActiviPanel{"DianFengTiaoZhanSystem.setShowActiviPanel"};
        // The hub card's gate: (allowed, the refusal's text), and the launch instant.
        // The battle screen's line-up: the ten fighters (places 1-5 the left
        // team, 6-10 the right), and whether the player is in the left team.
        Port<std::vector<PeakFighter>()> tacticlist{"DianFengTiaoZhanSystem.tacticlist", std::vector<PeakFighter>{}};
        Port<bool()> SelfIsInLeft{"DianFengTiaoZhanSystem.SelfIsInLeft", true};
    } DianFengTiaoZhanSystem;
    struct {
        Port<void()> close{"DianFengTiaozhanBattleInfoDescPanel.close"};
    } DianFengTiaozhanBattleInfoDescPanel;
    struct {
        // The purchase result of a row of the peak challenge's exchange (shop type 7).
        Port<void(int)> Wind_Words{"DianFengTiaozhanDHPanel.Wind_Words"};
    } DianFengTiaozhanDHPanel;
    struct {
        Port<void()> close{"DianFengTiaozhanZuDuiPiPeiPanel.close"};
    } DianFengTiaozhanZuDuiPiPeiPanel;
    struct {
        Port<bool()> chatbattle{"GlobalAreanSystem.chatbattle"};
        Port<void()> clearChatbattle{"GlobalAreanSystem.clearChatbattle"};
        Port<bool()> ifBattleReview{"GlobalAreanSystem.ifBattleReview"};
        // The contest's gate: (open, the refusal's text).
        Port<std::pair<bool, std::string>()> getGlobalAreanCanUse{"GlobalAreanSystem.getGlobalAreanCanUse",
                                                                   std::pair<bool, std::string>{false, ""}};
        Port<void(bool)> openGlobalAreanPanel{"GlobalAreanSystem.openGlobalAreanPanel"};
        // The tips' rob-gold mark (the activity red dots pass it on).
        Port<void(bool)> setGlobalAreanFlag{"GlobalAreanSystem.setGlobalAreanFlag"};
        // The red dot of the contest (the activity tips' flag).
        Port<bool()> isShowFlag{"GlobalAreanSystem.isShowFlag"};
    } GlobalAreanSystem;
    struct {
        Port<std::pair<bool, std::string>()> getGlobalGuildBattleCanUse{
            "GlobalGuildBattleSystem.getGlobalGuildBattleCanUse", std::pair<bool, std::string>{false, ""}};
        Port<bool()> getShowActiviPanel{"GlobalGuildBattleSystem.getShowActiviPanel", false};
        Port<void()> openMainPanel{"GlobalGuildBattleSystem.openMainPanel"};
        Port<void(long long)> setShowActiviPanel{"GlobalGuildBattleSystem.setShowActiviPanel"};
        // On every guild member list: the members who may fight are counted again.
        Port<void()> setCanFightMember{"GlobalGuildBattleSystem.setCanFightMember"};
        // The connection's silent refresh at login.
        Port<void(bool)> setJustForData{"GlobalGuildBattleSystem.setJustForData"};
    } GlobalGuildBattleSystem;
    struct {
        // The purchase result (res, row id) of a row of the tournament's exchange (shop type 5).
        Port<void(int, int)> Wind_Words{"GuardBiwuDHPanel.Wind_Words"};
    } GuardBiwuDHPanel;
    struct {
        // The guild boss screens, drawn from GuardGuildBossSystem (services).
        Port<void()> new_{"GuardGuildBossFightPanel.new"};
        Port<void()> refresh{"GuardGuildBossFightPanel.refresh"};
        Port<void(const msg::DseGuildBossKilledInfo&)> killBoss{"GuardGuildBossFightPanel.killBoss"};
    } GuardGuildBossFightPanel;
    struct {
        Port<void()> new_{"GuardGuildBossPanel.new"};
        Port<void()> closeCurPanel{"GuardGuildBossPanel.closeCurPanel"};
    } GuardGuildBossPanel;
    struct {
        Port<void()> new_{"GuardGuildBossRankPanel.new"};
    } GuardGuildBossRankPanel;
    struct {
        Port<bool()> isOpen{"GuildBattlePVPFightDescPanel.isOpen", false};
    } GuildBattlePVPFightDescPanel;
    struct {
    } GuildBattlePVPPanel;
    struct {
        Port<void(long long)> setShowActiviPanel{"GuildBattlePVPSystem.setShowActiviPanel"};
        Port<bool()> getGlobalGuildBattleMoBaiCanUse{"GuildBattlePVPSystem.getGlobalGuildBattleMoBaiCanUse"};
    } GuildBattlePVPSystem;
    struct {
        // The transport as last told, written into a reply of the full
        // refresh's form: the counters, the lists, the records and the
        // pop-up's record. Nothing while the controller is missing.
        Port<void(msg::DseGuildTransformation&)> fill{"GuildTransportSystem.fill"};
        // The guild port's transport screen opens on the next full refresh, which it asks for.
        Port<void()> openPort{"GuildTransportSystem.openPort"};
    } GuildTransportSystem;
    struct {
    } PlunderFightPanel;
    struct {
        Port<long long()> getPartType{"PlunderPanel.getPartType"};
    } PlunderPanel;
    struct {
        Port<void()> GetPlunderList{"PlunderSystem.GetPlunderList"};
        // The electricity refill: the token dialog when the bag holds tokens, else their purchase.
        Port<void()> ShowBuyCount{"PlunderSystem.ShowBuyCount"};
    } PlunderSystem;
    struct {
        Port<void()> new_{"RushHourPanel.new"};
        Port<void()> onCloseBtnClicked{"RushHourPanel.onCloseBtnClicked"};
    } RushHourPanel;
    struct {
        Port<long long()> IsCanFight{"RushHourSystem.IsCanFight", 1};
        Port<bool()> battleFlag{"RushHourSystem.battleFlag"};
        Port<void()> fightStarts{"RushHourSystem.fightStarts"};
        Port<void(long long)> type{"RushHourSystem.type"};
        Port<bool()> selfZB_Win{"RushHourSystem.selfZB_Win"};
    } RushHourSystem;
    struct {
        Port<void()> onCloseBtnClicked{"RushHourZhanBaoPanel.onCloseBtnClicked"};
    } RushHourZhanBaoPanel;
    // ---- the cross-server arena (contests, cross-server) ----
    struct {
        // The combat-mode hub's card: the day and level gate, then the contest.
        Port<bool()> getCanUse{"WorldBattleSystem.getCanUse"};
    } WorldBattleSystem;
    // ---- the cross-server activity list of the home port (contests, cross-server) ----
    struct {
        // The listed order ids, ascending.
        Port<std::vector<int>()> getOpenList{"KFActivitySystem.getOpenList", std::vector<int>{}};
        // An entry's name, normal and pressed frame; empty for an id without one.
        Port<std::vector<std::string>(int)> getActivityList{"KFActivitySystem.getActivityList", std::vector<std::string>{}};
        // The entry's action.
        Port<void(int)> openActivity{"KFActivitySystem.openActivity"};
        Port<bool(int)> getTip{"KFActivitySystem.getTip", false};
        Port<bool()> getActiveFlag{"KFActivitySystem.getActiveFlag", false};
    } KFActivitySystem;
};

inline Contests& contests() { return Contests::instance(); }

}  // namespace kh::ports
