// The contests' battle modes: what each contest's battles close, which result
// screen they show, how they replay and fight again and where they go back
// to (ports/BattleModes.h). Each adder of the feature registers its own.

#include "app/contests/ContestModules.h"

#include <utility>

#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/contests/ArenaSystem.h"
#include "app/contests/ContestHubCards.h"
#include "app/contests/BiwuSystem.h"
#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/contests/GlobalAreanSystem.h"
#include "app/contests/GlobalGuildBattleSystem.h"
#include "app/contests/GuildBattlePVPSystem.h"
#include "app/contests/PlunderSystem.h"
#include "app/contests/RushHourSystem.h"
#include "app/contests/WorldBattleSystem.h"
#include "app/contests/screens/ArenaPanel.h"
#include "app/contests/screens/ArenaSweepResultPanel.h"
#include "app/contests/screens/CrossServerScreens.h"
#include "app/contests/screens/DianFengScreens.h"
#include "app/contests/screens/DianFengTeamScreens.h"
#include "app/contests/screens/GlobalArenaScreens.h"
#include "app/contests/screens/GlobalGuildBattleScreens.h"
#include "app/contests/screens/GuardBiwuScreens.h"
#include "app/contests/screens/GuildTournamentScreens.h"
#include "app/contests/screens/PlunderScreens.h"
#include "app/contests/screens/RushHourScreens.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/tables/ArenaTables.h"
#include "app/tables/RankRobTables.h"
#include "app/kit/BasePanel.h"
#include "app/ports/BattleModes.h"
#include "app/ports/BattleSides.h"
#include "app/ports/campaign/CloseCombatHub.h"
#include "app/ports/campaign/CombatHub.h"
#include "app/ports/campaign/OilAttemptsOffer.h"
#include "platform/Places.h"
#include "app/ports/BattleEntries.h"
#include "app/ports/BattleHost.h"
#include "app/protocol/BattleTypes.h"
#include "app/shell/managers/EventManager.h"

namespace kh {

namespace {

using T = BattleTypes;
using ports::BattleHost;
using ports::BattleMode;
using Screen = ports::BattleOverScreen;
namespace sides = ports::battlesides;

// The global arena mode passes this fixed kind for its rows; the other modes that need a kind take
// it from the length of the uid.
constexpr int kPlayer = BattleShipKinds::TYPE_PLAYER;

// A start reply of `wire` sets up the battle type of the same number.
void addEntry(ports::BattleEntry entry) {
    // The number is copied out first because the entry is moved away below; the lambda then holds
    // its own int and depends on nothing in the entry.
    const int wire = entry.key;
    // Only an empty enter is filled in, so a caller can supply its own. The default ignores the
    // start message and answers with the entry's key.
    if (!entry.enter) entry.enter = [wire](const msg::DseBattleStart&) { return wire; };
    ports::addBattleEntry(std::move(entry));
}

// A contest's battle: its screens and the combat-mode hub beneath them close
// once the battle scene is up.
BattleMode contestMode(int type, std::function<void()> closeScreens) {
    // Builds the common base that a contest then changes field by field. The callback is moved
    // into the stored lambda, so the mode owns it for as long as it is registered, and the
    // contest's screens close before the hub does.
    BattleMode m{.key = type};
    m.closeScreens = [closeScreens = std::move(closeScreens)] {
        closeScreens();
        places::open(ports::CloseCombatHub{});
    };
    // Off unless the contest turns it on after this call, as plunder does.
    m.fightAgainShown = false;
    return m;
}

// Looks at the win flag alone and leaves the other result fields at their defaults. The arena and
// the global arena's raids share it.
ports::BattleResult pvpResult(const ports::BattleOutcome& o) {
    return ports::BattleResult{o.win ? Screen::BattleOverPvpWinPanel : Screen::BattleOverPvpLostPanel};
}

// A gain as a result screen shows it.
std::string gain(long long n) { return "+" + std::to_string(n); }

// The stars decide here, not the win flag: 2 stars show the win screen, while 1 or 0 show the lost
// one. The live guild fight and its replay share this rule, so both judge a battle alike.
ports::BattleResult guildPvpResult(const ports::BattleOutcome& o) {
    return ports::BattleResult{o.star > 1 ? Screen::BattleOverNewGuildPvpWinPanel : Screen::BattleOverNewGuildPvpLostPanel};
}

// The hub beneath the contest's screen when the contest's flag says so.
void hubIf(bool shown) {
    // The ways back call this after home() and before they bring up the contest's own screen,
    // which keeps the hub beneath it.
    if (shown) places::open(ports::CombatHub{});
}

}  // namespace

// Registers the start entry and mode of the arena, then the mode of the global arena's bouts,
// which gets no start entry here.
void addArenaBattleModes() {
    addEntry({.key = T::BATTLE_TYPE_ARENA,
              // A refusal for a changed ranking brings the arena's list up to date.
              .refused = [](int result) -> std::optional<std::string> {
                  // Codes 5, 11 and 22 to 26 count as a changed ranking: 24 reloads the list, 21
                  // and 27 do not. With the arena screen closed nothing is sent.
                  const bool ranking = result == 5 || result == 11 || (result >= 22 && result <= 26);
                  if (ranking && ArenaPanel::isOpen()) {
                      // The flag is raised before the request goes out, so it is already in place
                      // when the reply comes.
                      ArenaSystem::instance().setIsOpenArenaRankFlag(true);
                      scenekit::send([](SocketSender& s) { s.enterArena(); });
                  }
                  // No text is supplied for any code, including those that reload the list.
                  return std::nullopt;
              }});
    auto arena = contestMode(T::BATTLE_TYPE_ARENA, [] { ArenaPanel::closePanelOnClick(); });
    arena.rewards = ports::BattleRewards::NoDrops;
    arena.arenaMusic = true;
    arena.result = pvpResult;
    // Another challenge while attempts are left, else the offer to buy more.
    arena.fightAgain = [](BattleHost&, std::optional<int>) {
        auto& a = ArenaSystem::instance();
        // Zero attempts or fewer lead to the offer and end here, before touch is switched off, so
        // the player can still answer the offer.
        if (a.remaincount() <= 0) {
            places::open(ports::OilAttemptsOffer{.kind = 2});
            return;
        }
        // Touch is blocked only on the path that really starts a fight, and before the fight is
        // requested.
        SceneSystem::instance().setAllTouchEnable(false);
        a.quickFight();
    };
    // Back on the arena over the home port; its screen opens the curtain.
    arena.wayBack = [](BattleHost& host) { host.home(backToArena); };
    arena.curtainByMode = true;
    arena.side = [](const msg::TacticInfo& t, bool) {
        // The kind comes from the uid's length and the name from the arena's NPC table. The name
        // lambda refers to t instead of copying it, so it must not outlive the tactic info.
        return sides::ownLeft(t, sides::kindByLength(t.uid()), [&] { return sides::rowName<ArenaNPCDataLib>(t); });
    };
    arena.sweep = [](const msg::DseBattleStartBySweep& pkg) { ArenaSweepResultPanel::open(pkg); };
    ports::addBattleMode(std::move(arena));

    // The global arena's bouts bring their own result screen.
    BattleMode global{.key = T::BATTLE_TYPE_GLOBALARENA};
    // This mode is not built with contestMode, so it has no step that closes the combat hub;
    // closing all panels is its whole clean-up.
    global.closeScreens = [] { BasePanel::CloseAllPanel(); };
    global.layout = {.sides = ports::BattleSides::Attacker, .replay = ports::BattleReplayMark::Fresh, .tally = true};
    global.result = [](const ports::BattleOutcome&) {
        // The pointer is null until tournament data has been stored, and the score then shows as
        // 0. It points into the system's own copy, so it is used at once and not kept.
        const auto* m = BiwuSystem::instance().getBiwuMainData();
        GuradBiwuOverPanel::open(0, m ? m->score() : 0, 0);
        // The result screen was opened by hand just above, so the returned result names no screen
        // and only switches the level-up off.
        return ports::BattleResult{.levelUp = false};
    };
    global.wayBack = [](BattleHost& host) {
        host.home();
        // No screen is opened directly here: the call requests fresh data with the open flag set,
        // and the reply to it opens the tournament.
        BiwuSystem::instance().StarBiwuSystem();
    };
    global.side = [](const msg::TacticInfo& t, bool) { return sides::ownLeft(t, kPlayer, [&] { return t.name(); }); };
    ports::addBattleMode(std::move(global));
}

void addPlunderBattleModes() {
    addEntry({.key = T::BATTLE_TYPE_ROBBERY,
              .refused = [](int result) -> std::optional<std::string> {
                  // Only code 3 has a text key of its own; every other code returns nothing.
                  if (result == 3) return "battleResult_qiangduo";
                  return std::nullopt;
              }});
    auto plunder = contestMode(T::BATTLE_TYPE_ROBBERY, [] {
        PlunderFightPanel::closePanelOnClick();
        PlunderPanel::closePanelOnClick();
    });
    plunder.result = [](const ports::BattleOutcome& o) {
        return ports::BattleResult{o.win ? Screen::BattleOverQiangduoWinPanel : Screen::BattleOverQiangduoLostPanel};
    };
    // Plunder offers the next fight at any level.
    plunder.fightAgainShown = true;
    plunder.fightAgainLevel = 0;
    plunder.fightAgain = [](BattleHost&, std::optional<int>) {
        PlunderSystem::instance().QuickFight();
    };
    plunder.wayBack = [](BattleHost& host) { host.home(backToPlunder); };
    plunder.side = [](const msg::TacticInfo& t, bool) {
        return sides::ownLeft(t, sides::kindByLength(t.uid()), [&] { return sides::rowName<robNPCDataLib>(t); });
    };
    plunder.sweep = [](const msg::DseBattleStartBySweep& pkg) {
        PlunderPanel::OpenTenValueSet();
        PlunderSystem::instance().openRobbertyTenPanel(pkg);
    };
    ports::addBattleMode(std::move(plunder));
}

void addCrossServerBattleModes() {
    // The cross-server arena's bouts, replayed from its records.
    auto bout = contestMode(T::BATTLE_TYPE_WORLDBATTLE_REPLAY, [] {
        WorldBattleZhanKuangPanel::close();
        WorldBattleDuiZhenPanel::close();
        WorldBattleMyFightPanel::close();
        WorldBattlePanel::close();
    });
    bout.layout = {.sides = ports::BattleSides::AttackerLeft, .replay = ports::BattleReplayMark::Report, .tally = true};
    // The outcome is ignored: a replayed bout ends on this screen whichever side won. The guild
    // replay below does the same.
    bout.result = [](const ports::BattleOutcome&) { return ports::BattleResult{Screen::BattleOverPvpWinPanel}; };
    bout.replay = ports::BattleReplay::Rounds;
    bout.replayStep = [] {
        WorldBattleSystem::instance().StartFight();
    };
    // Back on the contest's own screen, or on the hub's entry to the bracket it came from.
    bout.wayBack = [](BattleHost& host) {
        host.home();
        const auto& w = WorldBattleSystem::instance();
        // Only type 1 returns to the place that was left; every other value takes the general way
        // back.
        if (w.PanelType == 1) openWorldBattleWhereLeft();
        else backToWorldBattle();
    };
    bout.side = sides::named;
    ports::addBattleMode(std::move(bout));

    auto guild = contestMode(T::BATTLE_TYPE_GLOBAL_GUILD, [] {
        GlobalGuildBattleZKXQPanel::closeCurWindow();
        GlobalGuildBattleZKPanel::closeCurWindow();
        GlobalGuildBattlePanel::closeCurWindow();
    });
    // Only the sides are set, so the replay mark and the tally keep their defaults, unlike in the
    // bout above.
    guild.layout.sides = ports::BattleSides::AttackerLeft;
    guild.result = [](const ports::BattleOutcome&) { return ports::BattleResult{Screen::BattleOverPvpWinPanel}; };
    guild.replay = ports::BattleReplay::Rounds;
    guild.replayStep = [] {
        GlobalGuildBattleSystem::instance().initBattle();
    };
    guild.wayBack = [](BattleHost& host) { host.home(backToGlobalGuildBattle); };
    guild.side = sides::named;
    ports::addBattleMode(std::move(guild));

    // The global arena's raids.
    auto raid = contestMode(T::BATTLE_TYPE_DAXIYANG, [] {
        // All panels are closed first, then the global arena's screens one by one; the wrapper
        // from contestMode closes the hub last.
        BasePanel::CloseAllPanel();
        GuardGlobalAreanDHPanel::close();
        GuardGloablAreanKJPanel::close();
        GuardGlobalAreanZBPanel::close();
        GuardGlobalAreanPRank::close();
        GuardGlobalAreanFightPanel::close();
        GuardGlobalAreanPanel::close();
    });
    raid.layout = {.sides = ports::BattleSides::AttackerLeft, .tally = true};
    raid.result = pvpResult;
    // A raid won brings the contest's score and the island's gold; a resource
    // contest's attack brings resource.
    raid.figures = [] {
        const auto& g = GlobalAreanSystem::instance();
        const auto& b = g.getBattleRecord();
        // The first amount is widened before the addition, so the sum is made in 64 bits. A record
        // with 300 gold and 50 talent gold gives 350, shown as "+350"; without a record the gain
        // is 0.
        const long long got = b ? static_cast<long long>(b->add_gold) + b->talent_add_gold : 0;
        // A resource contest shows the same sum under the resource label and nothing else; the
        // score is left out.
        if (b && b->resource) return std::vector<ports::BattleFigure>{{"panel_guard_global_arean_txt_resource", gain(got)}};
        // A score that is not known yet counts as 0 and is shown as "+0".
        return std::vector<ports::BattleFigure>{{"battle_over_score", gain(g.getScoreRank().first.value_or(0))},
                                                {"battle_over_gold", gain(got)}};
    };
    raid.replay = ports::BattleReplay::Rounds;
    raid.recount = ports::BattleRecount::Again;
    raid.replayStep = [] {
        GlobalAreanSystem::instance().initGlobalBattle();
    };
    raid.wayBack = [](BattleHost& host) {
        // The contest's return runs before home() here, whereas the other modes call home() first
        // or hand it their return function.
        backToGlobalArean(false);
        host.home();
    };
    raid.side = [](const msg::TacticInfo& t, bool) {
        return sides::ownLeft(t, sides::kindByLength(t.uid()), [&] { return t.name(); });
    };
    ports::addBattleMode(std::move(raid));
}

void addRushHourBattleModes() {
    auto ladder = contestMode(T::BATTLE_TYPE_RUSHHOUR, [] {
        RushHourOverPanel::onCloseBtnClicked();
        RushHourJFSOverPanel::onCloseBtnClicked();
        RushHourZhanBaoPanel::onCloseBtnClicked();
        RushHourPanel::onCloseBtnClicked();
    });
    ladder.layout = {.sides = ports::BattleSides::AttackerLeft,
                     .replay = ports::BattleReplayMark::Fresh,
                     .tally = true,
                     .keepsTeams = true};
    ladder.arenaMusic = true;
    // The ladder's own screen by the kind of fight and its outcome.
    ladder.result = [](const ports::BattleOutcome&) {
        // Kind and outcome come from the ladder's own system, not from the outcome passed in, so
        // that system must still hold this fight when the result is asked for.
        const auto& r = RushHourSystem::instance();
        const bool won = r.attack_win;
        // For kinds 2 to 4 the second value is 2 * (kind - 1) for a win and one more for a loss:
        // kind 3 gives 4 when won and 5 when lost. Kind 1 differs, with 1 on the win screen and
        // the ordinary lost screen with 0. An unknown kind names no screen.
        switch (r.fight_type) {
            case 1:
                return won ? ports::BattleResult{Screen::BattleOverRushHourWinPanel, 1, false}
                           : ports::BattleResult{Screen::BattleOverPvpLostPanel, 0, false};
            case 2: return ports::BattleResult{Screen::BattleOverRushHourWinPanel, won ? 2 : 3, false};
            case 3: return ports::BattleResult{Screen::BattleOverRushHourWinPanel, won ? 4 : 5, false};
            case 4: return ports::BattleResult{Screen::BattleOverRushHourWinPanel, won ? 6 : 7, false};
            default: return ports::BattleResult{.levelUp = false};
        }
    };
    ladder.replay = ports::BattleReplay::Rounds;
    ladder.replayStep = [] {
        RushHourSystem::instance().ReplayFight();
    };
    ladder.wayBack = [](BattleHost& host) {
        host.home();
        const auto& r = RushHourSystem::instance();
        hubIf(r.getShowActiviPanel());
        RushHourPanel::new_();
    };
    ladder.side = [](const msg::TacticInfo& t, bool left) {
        // The left flag is passed on here, while the arena and plunder ignore it. The name is
        // looked up in the ladder's own NPC table.
        return sides::leftIsPlayer(t, left, sides::kindByLength(t.uid()), [&] { return sides::rowName<rankNpcDataLib>(t); });
    };
    ports::addBattleMode(std::move(ladder));
}

void addChampionshipBattleModes() {
    // The peak challenge's duels, one after another.
    auto peak = contestMode(T::BATTLE_TYPE_DFTZ, [] {
        // The cloud cover goes at once (it has no fading of its own).
        LoadingFrame::instance().LoadingFrame_Cloud_Hide();
        DianFengTiaozhanBattleInfoDescPanel::close();
        DianFengTiaozhanBattleInfoPanel::close();
        DianFengTiaozhanZuDuiPiPeiPanel::close();
        DianFengTiaozhanPanel::close();
    });
    peak.layout = {.sides = ports::BattleSides::Attacker,
                   .replay = ports::BattleReplayMark::Fresh,
                   .tally = true,
                   .keepsTeams = true};
    // The board of the ten duellists (places 1-5 the left team, 6-10 the
    // right) over each duel, the player's team named on its side.
    peak.lineUp = [] {
        auto& d = DianFengTiaoZhanSystem::instance();
        ports::LineUpBoard board;
        board.selfLeft = d.SelfIsInLeft();
        // A fighter's place is its position in the list, so the order of tacticlist must be kept
        // when copying: the sixth entry is the first of the right team.
        for (const auto& f : d.tacticlist) board.fighters.push_back({f.uid, f.camp, f.head});
        return board;
    };
    peak.result = [](const ports::BattleOutcome&) { return ports::BattleResult{Screen::BattleOverDFTZPanel}; };
    // The team battle's result values: its score, achievement points and
    // gold, the reward times left, and whether its rewards were doubled.
    peak.figures = [] {
        const auto& d = DianFengTiaoZhanSystem::instance();
        // The first three are gains and carry a plus sign; the reward times are what is left, so
        // they are a bare number. Score 20, gold 500, achievement 3 and 2 times read "+20",
        // "+500", "+3" and "2".
        std::vector<ports::BattleFigure> out = {{"battle_over_score", gain(d.score)},
                                                {"battle_over_gold", gain(d.gold)},
                                                {"battle_over_achievement", gain(d.achive)},
                                                {"battle_over_reward_times", std::to_string(d.rewardtimes)}};
        // This row has a key and no value, and it exists only when the rewards were doubled.
        if (d.isdouble) out.push_back({"battle_over_double"});
        return out;
    };
    peak.hasNext = [] {
        const auto& d = DianFengTiaoZhanSystem::instance();
        return d.havOtherBattle();
    };
    // The end control plays the rest at once: the chain's last duel as its controller hands it over.
    peak.next = [](bool skip) {
        // The return value tells the two paths apart: false after starting the next duel normally,
        // true after the rest of the chain has been skipped.
        auto& d = DianFengTiaoZhanSystem::instance();
        if (!skip) {
            d.startBattle();
            return false;
        }
        d.SkipAll();
        // The win is read after SkipAll, so it is the answer once the rest has been skipped; a won
        // chain passes 3 and a lost one 0.
        d.initLastBattleSkip(d.GetWin() ? 3 : 0);
        return true;
    };
    peak.clearChain = [] {
        DianFengTiaoZhanSystem::instance().clearAll();
    };
    peak.replayShown = false;
    peak.replay = ports::BattleReplay::Chain;
    peak.replayStep = [] {
        auto& d = DianFengTiaoZhanSystem::instance();
        // The chain is cleared before it starts again, with the same call as clearChain, so the
        // replay does not run on from where the last showing stopped.
        d.clearAll();
        d.startBattle();
    };
    peak.wayBack = [](BattleHost& host) {
        host.home();
        auto& d = DianFengTiaoZhanSystem::instance();
        // The hub comes back only if the challenge was entered with its flag set, and SocketOpen
        // follows it so that the contest comes last.
        hubIf(d.getShowActiviPanel());
        d.SocketOpen();
    };
    peak.side = [](const msg::TacticInfo& t, bool left) {
        // An NPC's name is worked out from its uid read as a number, together with the name sent
        // in the tactic info.
        return sides::leftIsPlayer(t, left, sides::kindByLength(t.uid()),
                                   [&] { return sides::npcName(sides::uidNumber(t), t.name()); });
    };
    ports::addBattleMode(std::move(peak));
}

void addGuildTournamentBattleModes() {
    // Only the live fight gets a start entry; the replay type further down is registered as a mode
    // alone.
    addEntry({.key = T::BATTLE_TYPE_NEWGUILDBATTLE_YXS});
    BattleMode fight{.key = T::BATTLE_TYPE_NEWGUILDBATTLE_YXS};
    fight.layout = {.sides = ports::BattleSides::Attacker, .replay = ports::BattleReplayMark::Fresh};
    fight.closeScreens = [] { GuildBattlePVPFightDescPanel::close(); };
    fight.result = guildPvpResult;
    fight.recount = ports::BattleRecount::Kept;
    // Set by hand because this mode does not start from contestMode, which would have switched it
    // off.
    fight.fightAgainShown = false;
    fight.wayBack = [](BattleHost& host) {
        host.home();
        GuildBattlePVPPanel::open();
    };
    fight.side = [](const msg::TacticInfo& t, bool) {
        // A uid of fewer than 10 characters gets one fixed text as its name: "12345" shows the
        // text, while a uid of exactly 10 characters shows the name that was sent.
        return sides::ownLeft(t, sides::kindByLength(t.uid()), [&] { return t.uid().size() < 10 ? scenekit::text("panel_GuildBattlePVPPanel_yxs_comment_21") : t.name(); });
    };
    ports::addBattleMode(std::move(fight));

    auto replay = contestMode(T::BATTLE_TYPE_NEWGUILDBATTLE_YXS_REPLAY, [] {
        GuildBattlePVPZhanKuangPanel::close();
        GuildBattlePVPPanel::close();
    });
    replay.layout = {.sides = ports::BattleSides::AttackerLeft, .replay = ports::BattleReplayMark::Report, .tally = true};
    replay.result = guildPvpResult;
    replay.replay = ports::BattleReplay::Rounds;
    replay.replayStep = [] {
        GuildBattlePVPSystem::instance().StartFight();
    };
    replay.wayBack = [](BattleHost& host) {
        host.home();
        const auto& g = GuildBattlePVPSystem::instance();
        // Both conditions must hold: with any other recall type the hub stays closed even when the
        // flag is set. The guild screen opens either way.
        hubIf(g.PanelRecallType == 2 && g.getShowActiviPanel());
        GuildBattlePVPPanel::open();
    };
    replay.side = [](const msg::TacticInfo& t, bool left) {
        // The same 10-character rule as in the live fight, so a side keeps its name in the replay;
        // only the choice of side now depends on the left flag.
        return sides::leftIsPlayer(t, left, sides::kindByLength(t.uid()), [&] { return t.uid().size() < 10 ? scenekit::text("panel_GuildBattlePVPPanel_yxs_comment_21") : t.name(); });
    };
    ports::addBattleMode(std::move(replay));
}

}  // namespace kh
