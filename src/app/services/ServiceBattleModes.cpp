// The services' battle modes (ports/BattleModes.h): the replays of mail and
// chat reports, the friendly spar, the guild boss and the guild transport's
// robberies. Each adder of the feature registers its own.

#include "app/services/ServicesModules.h"

#include <string>
#include <utility>

#include "app/base/SceneKit.h"
#include "app/requests/SocketSender.h"
#include "app/models/ChatOptData.h"
#include "app/requests/SocketSender.h"
#include "app/tables/ArenaTables.h"
#include "app/tables/GuildContestTables.h"
#include "app/tables/RankRobTables.h"
#include "app/models/PlayerOptData.h"
#include "app/kit/BasePanel.h"
#include "app/ports/BattleModes.h"
#include "app/ports/BattleSides.h"
#include "app/ports/contests/GlobalArenaWayBack.h"
#include "app/ports/contests/RushHourLadder.h"
#include "app/ports/contests/WorldBattleWhereLeft.h"
#include "app/ports/services/GuildRobberyFought.h"
#include "app/ports/services/StoredReportReplayed.h"
#include "app/ports/Contests.h"
#include "platform/Places.h"
#include "app/ports/BattleEntries.h"
#include "app/ports/BattleHost.h"
#include "app/protocol/BattleTypes.h"
#include "app/shell/managers/EventManager.h"
#include "app/services/EmailSystem.h"
#include "app/services/FriendsSystem.h"
#include "app/services/GuardGuildBossSystem.h"
#include "app/services/GuildTransportSystem.h"
#include "app/services/NewChatSystem.h"
#include "app/services/ZhanBaoSystem.h"
#include "app/services/screens/ChatNewPanel.h"
#include "app/services/screens/EmailPanel.h"
#include "app/services/screens/GuildBossScreens.h"
#include "app/services/screens/GuildScreens.h"
#include "app/services/screens/ZhanBaoInfoPanel.h"

namespace kh {

namespace {

using T = BattleTypes;
using ports::BattleHost;
using ports::BattleMode;
using Screen = ports::BattleOverScreen;
namespace sides = ports::battlesides;

bool chatBattle() { return ChatOptData::instance().chatbattle; }

// A replay or spar started from the guild's screen closes the chat and the
// guild screen, and marks the way back to the guild.
void closeGuildScreens() {
    if (!GuildNewPanel::IsOpen()) return;
    ChatNewPanel::close();
    GuildNewPanel::onCloseBtnClicked();
    NewChatSystem::instance().IsGuildEmailReplay = true;
}

// Back to the guild's screen a replay or spar was started from (the mark goes).
bool backToGuild() {
    auto& chat = NewChatSystem::instance();
    if (!chat.IsGuildEmailReplay) return false;
    chat.IsGuildEmailReplay = false;
    return true;
}

ports::BattleResult pvp(bool win) {
    return ports::BattleResult{win ? Screen::BattleOverPvpWinPanel : Screen::BattleOverPvpLostPanel};
}

// The result of a stored report by where it was opened from; the player's
// own reports are shown from the defender's side.
ports::BattleResult reportResult(const ports::BattleOutcome&) {
    const auto& mail = EmailSystem::instance();
    const bool atkWin = mail.attackerWin();
    const int review = mail.GetReviewType();
    const int cast = mail.GetBroadCastId();
    if (review == 2) {
        if (cast == 94 || cast == 95 || cast == 97 || cast == 98) return pvp(atkWin);
        if (cast >= 99 && cast <= 101)
            return ports::BattleResult{atkWin ? Screen::BattleOverWinPanel : Screen::BattleOverLostPanel};
        return ports::BattleResult{};
    }
    if (chatBattle()) return pvp(atkWin);
    auto& ladder = ports::Contests::get();
    if (ladder.battleFlag()) return pvp(ladder.selfZB_Win());
    if (review == 7) return ports::BattleResult{Screen::BattleOverPvpWinPanel};
    return pvp(!atkWin);
}

// Back where the report was opened: the chat, the global arena's records,
// the report list, the ladder, the cross-server arena or the mail.
void reportWayBack(BattleHost& host) {
    host.home();
    auto& arena = ports::Contests::get();
    if (chatBattle()) {
        ChatOptData::instance().chatbattle = false;
        host.sceneSwitch();
        if (!backToGuild() && arena.chatbattle() && !host.leavesWithCallback())
            places::open(ports::GlobalArenaWayBack{});
    } else if (arena.chatbattle()) {
        places::open(ports::GlobalArenaWayBack{.reopen = !host.leavesWithCallback(), .forgetReplay = true});
    } else if (auto& reports = ZhanBaoSystem::instance(); reports.battleFlag) {
        reports.battleFlag = false;
        reports.openXQ();
        host.sceneSwitch();
    } else if (ports::Contests::get().battleFlag()) {
        places::open(ports::RushHourLadder{});
    } else if (EmailSystem::instance().GetReviewType() == 7) {
        places::open(ports::WorldBattleWhereLeft{});
    } else {
        auto& mail = EmailSystem::instance();
        mail.setEmailPanelType(2);
        mail.SetEmailSystem_Open(true);
        scenekit::send([](SocketSender& s) {
            s.GetEmailList(1);
            s.GetEmailList(2);
        });
    }
}

// A stored report shown again: its sides by the review kind and where it was
// opened from; a mail report shows the player's own side on the right.
ports::BattleSide reviewSide(const msg::TacticInfo& t, bool left) {
    const int npc = BattleShipKinds::TYPE_NPC, player = BattleShipKinds::TYPE_PLAYER;
    const auto& mail = EmailSystem::instance();
    const int review = mail.GetReviewType();
    if (review == 2) {
        switch (mail.GetBroadCastId()) {
            case 94: case 95: return ports::BattleSide{left, player, t.name()};
            case 97: case 98: return ports::BattleSide{left, left || t.uid().size() > 8 ? player : npc, t.name()};
            case 99: case 100: case 101:
                if (left) return ports::BattleSide{true, player, t.name()};
                return ports::BattleSide{false, npc,
                                         sides::defenceBossName(static_cast<int>(sides::uidNumber(t)), t.name())};
            default: return ports::BattleSide{};
        }
    }
    if (review == 7 || ChatOptData::instance().chatbattle) return sides::named(t, left);
    if (ports::Contests::get().battleFlag())
        return sides::leftIsPlayer(t, left, sides::kindByLength(t.uid()), [&] { return sides::rowName<rankNpcDataLib>(t); });
    if (sides::isOwn(t)) return ports::BattleSide{false, player, PlayerOptData::instance().getName()};
    return ports::BattleSide{true, player, t.name()};
}

}  // namespace

void addMailBattleModes() {
    BattleMode report{.key = T::BATTLE_TYPE_EMAIL_REPLAY};
    report.layout = {.replay = ports::BattleReplayMark::Report, .tally = true};
    // A report opened from the chat, the ladder or the cross-server arena has
    // its attacker on the left; the player's own mail shows the defender's side.
    report.prepare = [](ports::BattleSetUp& s) {
        const bool left = chatBattle() || ports::Contests::get().battleFlag() ||
                          EmailSystem::instance().GetReviewType() == 7;
        s.layout.sides = left ? ports::BattleSides::AttackerLeft : ports::BattleSides::Attacker;
        s.changeSide = !ports::Contests::get().ifBattleReview();
    };
    report.closeScreens = [] {
        EmailPanel::close();
        ChatNewPanel::close();
        closeGuildScreens();
        dispatchGameEvent(ports::StoredReportReplayed{});  // the ladder's reports and screen
        BasePanel::CloseAllPanel();
    };
    // A defence broadcast's report names the stage its defender held.
    report.stageCaption = []() -> std::optional<std::string> {
        const auto& mail = EmailSystem::instance();
        const int cast = mail.GetBroadCastId();
        if (mail.GetReviewType() != 2 || cast < 99 || cast > 101 || !mail.review()) return std::nullopt;
        return scenekit::text("panel_oilfiled_battle_ui_txt_1", {mail.review()->deftac().uid()});
    };
    report.result = reportResult;
    report.replay = ports::BattleReplay::Rounds;
    report.replayStep = [] { EmailSystem::instance().StartEmailFight(); };
    report.fightAgainShown = false;
    report.wayBack = reportWayBack;
    report.side = reviewSide;
    ports::addBattleMode(std::move(report));
}

void addSocialBattleModes() {
    // A spar arrives under a start type of its own.
    ports::addBattleEntry(ports::BattleEntry{
        .key = T::BATTLE_TYPE_GOLDISLAND, .enter = [](const msg::DseBattleStart&) { return T::BATTLE_TYPE_QIECUO; }});
    BattleMode spar{.key = T::BATTLE_TYPE_QIECUO};
    spar.rewards = ports::BattleRewards::None;
    spar.closeScreens = [] {
        closeGuildScreens();
        BasePanel::CloseAllPanel();
    };
    spar.result = [](const ports::BattleOutcome& o) { return pvp(o.win); };
    spar.fightAgainShown = false;
    // Back to the guild or the friends list it was started from.
    spar.wayBack = [](BattleHost& host) {
        host.home();
        host.sceneSwitch();
        if (backToGuild()) return;
        if (auto& f = FriendsSystem::instance(); f.ifQiecuoReturnFriendsPanel) f.reopenFriends();
    };
    spar.side = [](const msg::TacticInfo& t, bool) {
        return sides::ownLeft(t, sides::kindByLength(t.uid()), [&] { return sides::rowName<ArenaNPCDataLib>(t); });
    };
    ports::addBattleMode(std::move(spar));
}

void addGuildBattleModes() {
    ports::addBattleEntry(ports::BattleEntry{
        .key = T::BATTLE_TYPE_GUILD_BOSS, .enter = [](const msg::DseBattleStart&) { return T::BATTLE_TYPE_GUILD_BOSS; }});
    BattleMode boss{.key = T::BATTLE_TYPE_GUILD_BOSS};
    boss.layout = {.sides = ports::BattleSides::Attacker, .replay = ports::BattleReplayMark::Fresh};
    boss.closeScreens = [] {
        GuardGuildBossFightPanel::closeCurPanel();
        GuardGuildBossSystem::instance().closeFromWindow();
    };
    boss.result = [](const ports::BattleOutcome&) {
        return ports::BattleResult{.screen = Screen::BattleOverChallengeWinPanel, .levelUp = false};
    };
    boss.wayBack = [](BattleHost& host) {
        host.home();
        GuardGuildBossSystem::instance().openFromWindow();
    };
    boss.side = [](const msg::TacticInfo& t, bool) {
        return sides::ownLeft(t, BattleShipKinds::TYPE_NPC, [&] {
            const auto row = guildBossInfoDataLib::get(static_cast<int>(sides::uidNumber(t)));
            return row ? row->bossName : t.name();
        });
    };
    ports::addBattleMode(std::move(boss));

    // A transport robbery is fought battle by battle.
    BattleMode robbery{.key = T::BATTLE_TYPE_JTYS};
    robbery.layout = {.sides = ports::BattleSides::AttackerLeft, .replay = ports::BattleReplayMark::Fresh, .tally = true};
    robbery.closeScreens = [] {
        // The transport's detail, its records and the port (the map wars') give way.
        dispatchGameEvent(ports::GuildRobberyFought{});
        ZhanBaoInfoPanel::close();
        GuildNewPanel::onCloseBtnClicked();
    };
    robbery.hasNext = [] { return GuildTransportSystem::instance().havOtherBattle(); };
    robbery.next = [](bool) {
        GuildTransportSystem::instance().startBattle();
        return false;
    };
    robbery.result = [](const ports::BattleOutcome& o) {
        return ports::BattleResult{o.win ? Screen::BattleOverPvpWinPanel : Screen::BattleOverQiangduoLostPanel};
    };
    robbery.replayShown = false;
    robbery.replay = ports::BattleReplay::Chain;
    robbery.replayStep = [] {
        auto& t = GuildTransportSystem::instance();
        t.clearAll();
        t.startBattle();
    };
    robbery.fightAgainShown = false;
    robbery.wayBack = [](BattleHost& host) {
        host.home();
        host.sceneSwitch();
        if (auto& t = GuildTransportSystem::instance(); t.BattleType() == 1) t.reopenGuild();
    };
    robbery.side = sides::named;
    ports::addBattleMode(std::move(robbery));
}

}  // namespace kh
