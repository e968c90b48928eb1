// State, listeners, the stepper, the end of a battle and leaving it.

#include "app/game/controllers/BattleSystem.h"

#include "app/game/controllers/BattleFieldSystem.h"
#include "app/game/controllers/CaptainSkillSystem.h"
#include "app/game/controllers/DamageCalcSystem.h"
#include "app/game/controllers/GlobalSystem.h"
#include "app/game/controllers/SceneSystem.h"
#include "app/game/controllers/WeatherSystem.h"
#include "app/game/events/EventDefines.h"
#include "app/game/managers/TutorialManager.h"
#include "engine/AudioEngine.h"
#include "app/game/core/io/SocketSender.h"
#include "app/game/models/FormationOptData.h"
#include "app/game/models/GuardOptData.h"
#include "app/game/models/PlayerOptData.h"
#include "app/game/models/WarehouseOptData.h"
#include "app/scenes/SceneKit.h"
#include "engine/Engine.h"
#include "platform/Log.h"

namespace kh {

using scenekit::port;
using scenekit::portFlag;

void battleToast(const std::string& text) {
    // Each outlet is used if it exists, so with neither the text is dropped.
    if (ScenePorts::exists()) ScenePorts::instance().note("toast:" + text);
    if (GlobalSystem::exists()) GlobalSystem::Wind_Words(nullptr, text, 255, 0, 0);
}

namespace {

void touchesOn() {
    if (SceneSystem::exists()) SceneSystem::instance().setAllTouchEnable(true);
}

void dispatch(std::string_view type, const EventData& data = {}) {
    if (EventManager::exists()) EventManager::instance().dispatchGameEvent(type, data);
}

// std::any matches the exact type alone, so a const pointer, a plain pointer and a value each need
// their own try. For a value the result points into data, so it must not outlive the event. Null
// means another type or a null pointer inside.
template <class M>
const M* messageOf(const EventData& data) {
    if (const auto* p = std::any_cast<const M*>(&data)) return *p;
    if (const auto* p = std::any_cast<M*>(&data)) return *p;
    if (const auto* p = std::any_cast<M>(&data)) return p;
    return nullptr;
}

}  // namespace

// The bindings made here capture this, and the destructor undoes them one by one. A port or scene
// system that does not exist yet at this point is not bound later.
BattleSystem::BattleSystem() {
    // The main tick's start-up and the scene switch call into this controller.
    if (ScenePorts::exists())
        ScenePorts::instance().bind("BattleSystem.init", [this](const ScenePorts::Args&) {
            init();
            return 0LL;
        });
    if (SceneSystem::exists()) {
        auto& hooks = SceneSystem::instance().hooks;
        hooks.BattleSystem_setSavedBattleSpeed.bind([this] { setSavedBattleSpeed(); });
        // Rush hour battles answer yes as well, so the scene code treats them like arena battles.
        hooks.BattleSystem_isArenaBattle.bind(
            [this] { return battleType == BATTLE_TYPE_ARENA || battleType == BATTLE_TYPE_RUSHHOUR; });
    }
}

// Listeners, waiting timers and bindings all hold this, so each must go before the object does. A
// new binding in the constructor needs its counterpart here.
BattleSystem::~BattleSystem() {
    if (EventManager::exists())
        for (auto& [type, l] : listeners_) EventManager::instance().removeEventListener(type, l);
    if (auto* e = engine::Engine::currentOrNull())
        for (auto h : timers_) e->scheduler().unschedule(h);
    if (ScenePorts::exists()) ScenePorts::instance().unbind("BattleSystem.init");
    if (SceneSystem::exists()) {
        auto& hooks = SceneSystem::instance().hooks;
        hooks.BattleSystem_setSavedBattleSpeed.unbind();
        hooks.BattleSystem_isArenaBattle.unbind();
    }
}

// Runs fn once after the given time. Without an engine there is no scheduler and fn runs at once,
// inside this call, so callers must be ready for both.
void BattleSystem::delay(double seconds, std::function<void()> fn) {
    auto* e = engine::Engine::currentOrNull();
    if (!e) {
        fn();
        return;
    }
    // The callback needs its own handle to leave timers_, but the handle is known only when
    // scheduleOnce returns. The shared cell is therefore captured first and filled afterwards.
    auto handle = std::make_shared<engine::Scheduler::Handle>(0);
    *handle = e->scheduler().scheduleOnce(
        [this, handle, fn = std::move(fn)](float) {
            // Removed before fn runs, so timers_ holds just the timers still waiting and the
            // destructor does not unschedule a spent one.
            std::erase(timers_, *handle);
            fn();
        },
        static_cast<float>(seconds));
    timers_.push_back(*handle);
}

void BattleSystem::addListener(std::string_view type, ListenerFn fn) {
    if (!EventManager::exists()) return;
    auto l = makeListener(std::move(fn));
    // The listener object is kept with its type, because the destructor has to hand the same one
    // back to remove it.
    listeners_.emplace_back(std::string(type), l);
    EventManager::instance().addEventListener(type, l);
}

void BattleSystem::init() {
    // The flag keeps a second init from adding each listener twice. It is set even if no
    // EventManager exists, so the manager has to be there before the first call.
    if (inited_) return;
    inited_ = true;
    // A battle runs through these three events: BATTLE_ENTER checks and sets up, BATTLE_START
    // loads the rounds and starts play, and BATTLE_ACTION_END moves on to the next action.
    addListener(EventDefines::BATTLE_ENTER, [this](const EventData& d) {
        if (const auto* pkg = messageOf<msg::DseBattleStart>(d)) onBattleEnter(*pkg);
        else platform::logError("BattleSystem: BATTLE_ENTER without its message");
    });
    addListener(EventDefines::BATTLE_START, [this](const EventData& d) {
        if (const auto* pkg = messageOf<msg::DseBattleInfo>(d)) onBattleStart(*pkg);
        else platform::logError("BattleSystem: BATTLE_START without its message");
    });
    addListener(EventDefines::BATTLE_ACTION_END, [this](const EventData&) { actionProcess(); });
}

// ---- arrival of a battle start ----

void BattleSystem::onBattleEnter(const msg::DseBattleStart& pkg) {
    const int result = pkg.result();
    const int type = pkg.type();
    // A result above 0 is a refusal, and each of its cases returns before any battle state is
    // touched. With 0 the battle is set up below.
    if (result > 0) {
        const std::string code = "battleResult_" + std::to_string(result);
        auto show = [&](const std::string& key) {
            battleToast(scenekit::text(key));
            touchesOn();
        };
        switch (result) {
            case 1: show(type == BATTLE_TYPE_GUARD_OIL ? "panel_oilfiled_battle_err1" : code); return;
            case 2: show(type == BATTLE_TYPE_PLANE_STAGE ? "Leytebay_txt_desc_28" : code); return;
            case 3:
                if (type == BATTLE_TYPE_ROBBERY) return show("battleResult_qiangduo");
                // This case opens a panel in place of a toast, so it gives the touches back itself
                // instead of through show.
                touchesOn();
                if (WarehouseOptData::exists()) {
                    const auto* item = WarehouseOptData::instance().getBagitemById(1076);
                    // At least one such item in the bag leads to the first panel; none, or no
                    // warehouse data, leads to the oil supply panel.
                    if (item && item->serverData.count() > 0) {
                        port("AlertLueduolingBuy.new", {3});
                        return;
                    }
                }
                port("OilSupplyPanel.new", {1});
                return;
            case 4: case 6: case 8: case 9: show(code); return;
            case 5: case 11: case 22: case 23: case 24: case 25: case 26:
                // If the arena panel is open, the arena is asked for again before the text is
                // shown, so a refusal also brings fresh arena data.
                if (type == BATTLE_TYPE_ARENA && portFlag("ArenaPanel.GetPanel")) {
                    port("ArenaSystem.setIsOpenArenaRankFlag", {1});
                    scenekit::send("enterArena", [](SocketSender& s) { s.enterArena(); });
                }
                show(code);
                return;
            case 17: show("panel_guard_guild_boss_show_txt_1"); return;
            case 18: show("panel_guard_guild_boss_26"); return;
            case 19: show("panel_guard_guild_boss_27"); return;
            case 20: show("panel_guard_guild_boss_28"); return;
            case 21: show("panel_guildBattle_contribute_25"); return;
            case 30: case 31: case 32: case 33: case 34:
                battleToast(scenekit::text("panel_ocean_cruise_result_" + std::to_string(result)));
                port("OceanCruiseSystem.ShowError", {result});
                touchesOn();
                return;
            default:
                // A refusal without a text of its own still tells the player
                // and gives the touches back that the request took.
                platform::logWarning("BattleSystem: battle start refused with code " + std::to_string(result));
                show("battleResult_default");
                return;
        }
    }
    // When a battle is played once more, the result panels of the last one are still to be closed.
    // The two flags are tested apart, and the Leyte Bay panels stand in both lists.
    if (onemoreplay_flag_win)
        for (const char* p : {"BattleOverWinPanel", "BattleOverPvpWinPanel", "BattleOverQiangduoWinPanel",
                              "BattleOverWinLeyteBayPanel", "BattleOverLoseLeyteBayPanel"})
            port(std::string(p) + ".closePanelOnClick");
    if (onemoreplay_flag_lost)
        for (const char* p : {"BattleOverLostPanel", "BattleOverPvpLostPanel", "BattleOverQiangduoLostPanel",
                              "BattleOverWinLeyteBayPanel", "BattleOverLoseLeyteBayPanel"})
            port(std::string(p) + ".closePanelOnClick");
    // The copy comes first, because the set-up and the damage calculation both read it, and it
    // lasts beyond the event that brought the message. It is held until sceneSwitchBack drops it.
    copyBattleInfo(pkg);
    battleInit(*battleInfoCopy);
    if (DamageCalcSystem::exists()) DamageCalcSystem::instance().initByPkg(*battleInfoCopy);
}

void BattleSystem::onBattleStart(const msg::DseBattleInfo& pkg) {
    // While the virtual data is in use, the rounds in this message are not played; the second
    // virtual battle is started in their place.
    if (portFlag("VirtualBattleShipDataLib.isReplaceVirtualData")) {
        port("BattleSystem.startSecondVirtualBattle");
        return;
    }
    battlePlay(pkg.info());
}

// Picks the set-up for the message's battle type. Types 10, 11 and 13 set nothing up here and go
// straight to the result display of their own system; an unknown type is ignored.
void BattleSystem::battleInit(const msg::DseBattleStart& pkg) {
    const Drops drops(pkg.droplist().droplist().begin(), pkg.droplist().droplist().end());
    const auto& a = pkg.atktac();
    const auto& d = pkg.deftac();
    const double exp = pkg.exp();
    const int gold = pkg.gold(), star = pkg.star();
    auto oldStarZero = [] { port("MainWorldSystem.setOldStar", {0}); };
    switch (pkg.type()) {
        case 1:
            if (portFlag("VirtualBattleShipDataLib.isReplaceVirtualData")) initVirtualBattle(&pkg);
            else initMainBattle(a, d, drops, exp, gold, star);
            break;
        case 2: initMainSpecialBattle(a, d, drops, exp, gold, star); break;
        // The empty list means that drops in the message are not passed on for this type.
        case 3: oldStarZero(); initArenaBattle(a, d, {}, exp, gold, star, pkg.militaryhonour()); break;
        case 4: {
            oldStarZero();
            // Type 4 covers two battles: target 3 gives a pressure battle, while target 4 gives a
            // transport battle set up just like type 5.
            if (toint(pkg.targetid()) < 4) initPressureBattle(a, d, drops, exp, gold, star, pkg.scence(), pkg.guildextraplusper());
            else initTransportBattle(a, d, drops, exp, gold, star, pkg.scence(), pkg.guildextraplusper());
            break;
        }
        case 5: oldStarZero(); initTransportBattle(a, d, drops, exp, gold, star, pkg.scence(), pkg.guildextraplusper()); break;
        case 8: oldStarZero(); initRobbertyBattle(a, d, drops, exp, gold, star); break;
        case 9:
            if (GuardOptData::exists() && GuardOptData::instance().getIsFromBattle()) {
                // Moves the guard stage on by one, say from 4 to 5. Clearing the flag afterwards
                // keeps the next battle message from counting the same step again.
                if (auto* g = GuardOptData::instance().getGuardData()) g->data.set_curstage(g->data.curstage() + 1);
                GuardOptData::instance().setIsFromBattle(false);
            }
            oldStarZero();
            initGuardOilBattle(a, d, drops, exp, gold, star, pkg.condition());
            break;
        case 10: port("CampBattleSystem.showBattleOver"); break;
        case 11: port("GlobalCampBattleSystem.showBattleOver"); break;
        case 13: port("GuildBattleSystem.showBattleOver"); break;
        case 14: initChallengsBattle(a, d, drops, exp, gold, star, pkg.dmg()); break;
        case 16: initZonghengBattle(a, d, drops, exp, gold, star); break;
        case 17: initNewGuildBattle(a, d, drops, exp, gold, star, pkg.dmg(), pkg.score()); break;
        case 19: initGuildBossBattle(a, d, drops, exp, gold, star, pkg.dmg()); break;
        // Drops, exp and gold are passed as nothing whatever the message says; the stars alone are
        // taken over.
        case 20: initQieCuoBattle(a, d, {}, 0, 0, star); break;
        case 40: initWorldCampaign(a, d, drops, exp, gold, star); break;
        case 42: initOffshoreExercise(a, d, drops, exp, gold, star, pkg.condition()); break;
        case 43: initRiraruBattle(a, d, drops, exp, gold, star, pkg.condition()); break;
        case 44: initOceanCruiseBattle(a, d, drops, exp, gold, star, pkg.condition()); break;
        case 45: initSZNHGBattle(a, d, drops, exp, gold, star); break;
        case 46: initFleetRaidBattle(a, d, drops, exp, gold, star, pkg.condition()); break;
        case 47: initLeyteBayBattle(a, d, drops, exp, gold, star, pkg.condition(), pkg.targetid()); break;
        default: break;
    }
}

// ---- play and the stepper ----

void BattleSystem::copyBattleRound(const BattleRoundList& pkg) {
    battleRoundCopy = pkg;  // new lists holding the same action records
    // The skill ids are gathered flat, in playing order across the rounds, and replace those of
    // the battle before.
    skillList.clear();
    for (const auto& r : pkg.roundlist)
        for (const auto& a : r.actionlist) skillList.push_back(a->skillid());
}

void BattleSystem::battlePlay(const BattleRoundList& pkg) {
    copyBattleRound(pkg);
    // A replay skips the damage calculation unless replay_calcdamage_flag asks for it; a fresh
    // battle has it done before the first action.
    if ((!replay_flag || replay_calcdamage_flag) && DamageCalcSystem::exists())
        DamageCalcSystem::instance().CalcDamageByRoundList(pkg);
    port("EffectSystem.initSkillEffect");
    battleRound.emplace();
    battleRound->reserve(pkg.roundlist.size());
    // Each working round gets its own list of action pointers and a cursor at 0. actionProcess
    // empties that list as it goes, while battleRoundCopy keeps its pointers to the same records.
    for (const auto& r : pkg.roundlist) battleRound->push_back(WorkRound{r.roundid, r.actionlist, 0});
    roundsTaken = 0;
    hasCurrentRound = false;
    currentAction.reset();
    battleMaxNum = static_cast<int>(pkg.roundlist.size());
    battleCurNum = 1;
    startBattle();
}

void BattleSystem::startBattle() {
    // Clearing this lets the coming battle end; left set from the battle before, endBattle would
    // turn the new end away.
    ended_ = false;
    isStop = false;
    isStart = true;
}

// The round being played still counts, since roundsTaken grows when a round is used up: with 5
// rounds and the third running, 5 - 2 = 3 are left. No loaded battle gives nullopt, which is not
// the same as 0.
std::optional<std::size_t> BattleSystem::roundsLeft() const {
    if (!battleRound) return std::nullopt;
    return battleRound->size() - roundsTaken;
}

// Hands out one action per call and returns; the BATTLE_ACTION_END event calls it again for the
// next. The loop goes round again just to step over a round that is empty or used up. Without
// loaded rounds it does nothing.
void BattleSystem::actionProcess() {
    while (battleRound) {
        if (!hasCurrentRound) {
            const std::size_t left = battleRound->size() - roundsTaken;
            if (left == 0) {
                // The wait leaves the last action time to finish on screen. A further action end
                // during it schedules another end, which endBattle then ignores.
                delay(0.5 * PLAYFRAMES, [this] { endBattle(); });
                return;
            }
            hasCurrentRound = true;
            // The number counts from 1: with 5 rounds and 3 left it is 5 - 3 + 1 = 3.
            battleCurNum = battleMaxNum - static_cast<int>(left) + 1;
            port("BattleUI.battleRoundChange", {battleCurNum});
        }
        auto& round = (*battleRound)[roundsTaken];
        if (round.next < round.actions.size()) {
            currentAction = round.actions[round.next];
            round.actions[round.next].reset();  // consumed: the copy keeps its own list
            // The cursor moves before the event goes out, so a listener that ends its action at
            // once and comes back in here gets the following action, not the same one.
            ++round.next;
            isCaptainDelay = 0;
            if (CaptainSkillSystem::exists()) {
                CaptainSkillSystem::instance().before_action = true;
                CaptainSkillSystem::instance().after_action = true;
            }
            // Nothing of the round may be used after this, because a listener can end the battle
            // and clear the rounds while the event is being sent.
            dispatch(EventDefines::BATTLE_ACTION_START, currentAction);
            return;
        }
        hasCurrentRound = false;
        ++roundsTaken;
    }
}

// ---- the end of a battle ----

void BattleSystem::endBattle(std::optional<int> type) {
    // A second end (the end control pressed during the closing wait) finds
    // the battle over already: nothing more to do.
    if (ended_) {
        platform::logInfo("BattleSystem: endBattle ignored; the battle has ended");
        return;
    }
    // Set before any panel or follow-up battle is opened, so a call that comes back in here while
    // this one runs is turned away.
    ended_ = true;
    isStop = true;
    isStart = false;
    // Stays false for a battle that is over for good, which is then cleared at the bottom. The
    // branches that go on with a further battle set it, so that clearing does not wipe what they
    // have just started.
    bool kept = false;
    // Taken now because clearBattle drops battleResult. A missing result counts as a loss.
    const bool win = battleResult && battleResult->star > 0;
    const bool skip = type && *type == 1;
    if (battleType == BATTLE_TYPE_VIRTUAL && portFlag("VirtualBattleShipDataLib.isReplaceVirtualData")) {
        kept = true;
        port("DemoSystem.showVirtualChat", {6});
    } else if (battleType == BATTLE_TYPE_VIRTUAL) {
        port("DemoSystem.showGirlWords2");
    } else if (battleType == BATTLE_TYPE_GLOBALARENA) {
        port("GuradBiwuOverPanel.new", {1});
    } else if (battleType == BATTLE_TYPE_GOLDISLAND && portFlag("GoldIslandSystem.havOtherBattle")) {
        // The old battle is cleared before the next one starts; the other way round, the clearing
        // would hit the new battle. The chained branches below keep the same order.
        clearBattleforGoldIsland();
        kept = true;
        port("GoldIslandSystem.startBattle");
    } else if (battleType == BATTLE_TYPE_JTYS && portFlag("GuildTransportSystem.havOtherBattle")) {
        clearBattleforJTYS();
        kept = true;
        port("GuildTransportSystem.startBattle");
    } else if (battleType == BATTLE_TYPE_DFTZ && portFlag("DianFengTiaoZhanSystem.havOtherBattle")) {
        clearBattleforDFTZ();
        kept = true;
        if (skip) {
            port("DianFengTiaoZhanSystem.SkipAll");
            const int outcome = portFlag("DianFengTiaoZhanSystem.GetWin") ? 3 : 0;
            // The chain's last battle, as its controller hands it over.
            port("DianFengTiaoZhanSystem.initLastBattleSkip", {outcome});
            ended_ = false;  // the chain's own end follows
            // The inner call has no type, so it does not skip again. It does the showing and
            // clearing that its own branch asks for, and as kept is already true here, the outer
            // call does not clear a second time.
            endBattle();
        } else {
            port("DianFengTiaoZhanSystem.startBattle");
        }
    } else if (battleType == BATTLE_TYPE_CANNON && portFlag("AtlanticeBattleSystem.havOtherBattle")) {
        clearBattleforCannon();
        kept = true;
        port("AtlanticeBattleSystem.startBattle");
    } else if (battleType == BATTLE_TYPE_CHALLENGEARMADA || battleType == BATTLE_TYPE_GUILD_BOSS) {
        port("BattleOverChallengeWinPanel.new");
    } else if (battleType == BATTLE_TYPE_RUSHHOUR) {
        // The number tells the win panel which fight and outcome to show: types 2, 3 and 4 use 2,
        // 4 and 6 for a win and the next odd number for a loss. Type 1 has a separate panel for
        // the loss.
        const bool won = portFlag("RushHourSystem.attack_win");
        switch (port("RushHourSystem.fight_type")) {
            case 1: won ? (void)port("BattleOverRushHourWinPanel.new", {1}) : (void)port("BattleOverPvpLostPanel.new"); break;
            case 2: port("BattleOverRushHourWinPanel.new", {won ? 2 : 3}); break;
            case 3: port("BattleOverRushHourWinPanel.new", {won ? 4 : 5}); break;
            case 4: port("BattleOverRushHourWinPanel.new", {won ? 6 : 7}); break;
            default: break;
        }
    } else if (battleType == BATTLE_TYPE_CANNON) {
        // Reached when no further cannon battle waits, because the chained case is tested earlier.
        // That order must stay, or the chain would stop after its first battle.
        port("BattleOverCannonPanel.new");
    } else {
        const bool levelUp = PlayerOptData::exists() && PlayerOptData::instance().getLevelUpFlag();
        // The tutorial is paused before the result panels open, since levelUpStep may set a new
        // tutorial branch right after them.
        if (levelUp && TutorialManager::exists()) port("TutorialManager.SetPause", {1});
        resultPanels(win);
        levelUpStep();
    }
    if (portFlag("AtlasMainPanel.hasPkg")) {
        // The power comes from the battle message, which clearBattle leaves alone; without a
        // message 0 is shown. Clearing the package afterwards keeps the next battle end from
        // showing it again.
        port("AtlasMainPanel.showMsg", {battleInfoCopy ? battleInfoCopy->atktac().power() : 0});
        port("AtlasMainPanel.clearPkg");
    }
    if (!kept) {
        clearBattle();
        port("GoldIslandSystem.clearAll");
        port("DianFengTiaoZhanSystem.clearAll");
        port("AtlanticeBattleSystem.clearAll");
    }
}

// Opens one result panel by battle type. Most types go by win, meaning at least one star, but some
// read the outcome from their own system, and a few open the same panel either way.
void BattleSystem::resultPanels(bool win) {
    const int star = battleResult ? battleResult->star : 0;
    auto open = [](const char* panel) { port(std::string(panel) + ".new"); };
    switch (battleType) {
        case BATTLE_TYPE_ARENA:
        case BATTLE_TYPE_QIECUO:
        case BATTLE_TYPE_DAXIYANG:
            open(win ? "BattleOverPvpWinPanel" : "BattleOverPvpLostPanel");
            return;
        case BATTLE_TYPE_ROBBERY: open(win ? "BattleOverQiangduoWinPanel" : "BattleOverQiangduoLostPanel"); return;
        case BATTLE_TYPE_NEWGUILDBATTLE_YXS:
        case BATTLE_TYPE_NEWGUILDBATTLE_YXS_REPLAY:
            // The bar is higher here than for win: one star still opens the lost panel, and it
            // takes two to open the won one.
            open(star > 1 ? "BattleOverNewGuildPvpWinPanel" : "BattleOverNewGuildPvpLostPanel");
            return;
        case BATTLE_TYPE_POLT: {
            // Encounter states 2 and 3 use the main win and lost panels, other states the smaller
            // pair.
            const long long has = port("DramaEncounterSystem.hasbattle");
            const bool big = has == 2 || has == 3;
            if (win) open(big ? "BattleOverWinPanel" : "BattleOverQiangduoWinPanel");
            else open(big ? "BattleOverLostPanel" : "BattleOverQiangduoLostPanel");
            return;
        }
        case BATTLE_TYPE_DFTZ: open("BattleOverDFTZPanel"); return;
        case BATTLE_TYPE_JTYS: open(win ? "BattleOverPvpWinPanel" : "BattleOverQiangduoLostPanel"); return;
        case BATTLE_TYPE_PLANE_STAGE: open(win ? "BattleOverWinLeyteBayPanel" : "BattleOverLoseLeyteBayPanel"); return;
        case BATTLE_TYPE_WORLDBATTLE_REPLAY:
        case BATTLE_TYPE_GLOBAL_GUILD: open("BattleOverPvpWinPanel"); return;
        case BATTLE_TYPE_EMAIL_REPLAY: {
            const bool atkWin = portFlag("EmailSystem.attackerWin");
            const long long review = port("EmailSystem.GetReviewType");
            const long long cast = port("EmailSystem.GetBroadCastId");
            // A replayed report is judged by what the report says, not by the stars of the battle
            // shown. For this review type the broadcast id picks the panel pair, and an id outside
            // both groups opens none.
            if (review == 2) {
                if (cast == 94 || cast == 95 || cast == 97 || cast == 98)
                    open(atkWin ? "BattleOverPvpWinPanel" : "BattleOverPvpLostPanel");
                else if (cast >= 99 && cast <= 101) open(atkWin ? "BattleOverWinPanel" : "BattleOverLostPanel");
                return;
            }
            // The order decides when several marks are set: a chat replay comes before rush hour,
            // and both before review type 7.
            if (portFlag("ChatOptData.chatbattle")) return open(atkWin ? "BattleOverPvpWinPanel" : "BattleOverPvpLostPanel");
            if (portFlag("RushHourSystem.battleFlag"))
                return open(portFlag("RushHourSystem.selfZB_Win") ? "BattleOverPvpWinPanel" : "BattleOverPvpLostPanel");
            if (review == 7) return open("BattleOverPvpWinPanel");
            // The player's own reports are shown from the defender's side.
            open(atkWin ? "BattleOverPvpLostPanel" : "BattleOverPvpWinPanel");
            return;
        }
        default: open(win ? "BattleOverWinPanel" : "BattleOverLostPanel"); return;
    }
}

// Shows a level gain or, if there is none, a newly gained formation. With both waiting the level
// goes first, and the formation stays stored for a later call.
void BattleSystem::levelUpStep() {
    if (PlayerOptData::exists() && PlayerOptData::instance().getLevelUpFlag()) {
        auto& p = PlayerOptData::instance();
        const int level = p.getLevel();
        auto branch = [](int b) { port("TutorialManager.setBranch", {b}); };
        auto spe = [this] { port("TutorialManager.setSpe_flag", {battleType == BATTLE_TYPE_MAIN_SPECIAL ? 1 : 0}); };
        // Some levels start a tutorial branch, and 15 sends a guide step instead. A level without
        // a case just gets the panel below.
        switch (level) {
            case 10: branch(1003); break;
            case 11: branch(1012); break;
            case 12: branch(1004); break;
            case 13:
                if (port("CanUseSystem.cashtype") == 0) branch(1010);
                break;
            case 14: branch(1005); break;
            case 15: scenekit::send("setGuideStep", [](SocketSender& s) { s.setGuideStep(87); }); break;
            case 17: branch(1007); break;
            case 18: branch(1006); spe(); break;
            case 19: branch(1011); spe(); break;
            case 20: branch(1013); spe(); break;
            default: break;
        }
        // Cleared so that the next battle end does not announce the same level again.
        p.setLevelUpFlag(false);
        port("PlayerLevelUpPanel.new", {level});
        return;
    }
    if (FormationOptData::exists() && FormationOptData::instance().getNewFormation() != 0) {
        port("FormationGetPanel.new", {FormationOptData::instance().getNewFormation()});
        // The panel call above reads the stored formation, so the reset has to follow it. 0 means
        // no new formation.
        FormationOptData::instance().setNewFormation(0);
    }
}

// Drops the played rounds, the result and both sides. battleType and the two message copies stay,
// because sceneSwitchBack still needs the type to choose where to go and drops the copies itself.
void BattleSystem::clearBattle() {
    battleRound.reset();
    roundsTaken = 0;
    hasCurrentRound = false;
    currentAction.reset();
    battleResult.reset();
    mine.reset();
    enemy.reset();
    skillList.clear();
}

// ---- leaving ----

void BattleSystem::existBattle(std::function<void()> endBattleCallback) {
    // Speed and replay flags are reset before the switch, so the next battle does not start as a
    // replay or at this one's pace.
    setBattleSpeed(1);
    replay_flag = false;
    replay_calcdamage_flag = false;
    port("MainWorldSystem.setNewStar", {0});
    if (WeatherSystem::exists()) WeatherSystem::instance().clear();
    SceneSwitchStart start;
    // The callback is captured by value, because the switch may run it after this function has
    // returned. It must still find this controller alive.
    start.callback = [this, endBattleCallback] { sceneSwitchBack(endBattleCallback); };
    start.notAuto = true;
    start.afterCallBack = [this] {
        if (battleType == BATTLE_TYPE_OFFSHORE_EXERCISE) port("OffshoreExercisePanel.StartShipMoveAnim");
    };
    if (!SceneSystem::exists()) {
        // Without scene switching there is no curtain: go straight on.
        start.callback();
        start.afterCallBack();
        return;
    }
    dispatch(EventDefines::SCENE_SWITCH_START, start);
}

// Runs during the scene switch: it closes the result panels, drops the battle messages, goes to
// the place the battle was started from and then runs the caller's callback.
void BattleSystem::sceneSwitchBack(const std::function<void()>& endBattleCallback) {
    // The battle may have ended in any of these, so the whole list is closed without asking which
    // one is open. A new result panel has to be added here too.
    for (const char* p : {"BattleOverWinPanel", "BattleOverLostPanel", "BattleOverPvpWinPanel", "BattleOverPvpLostPanel",
                          "BattleOverQiangduoLostPanel", "BattleOverQiangduoWinPanel", "BattleOverChallengeWinPanel",
                          "BattleOverNewGuildPvpWinPanel", "BattleOverNewGuildPvpLostPanel", "BattleOverDFTZPanel",
                          "BattleOverRushHourWinPanel", "BattleOverCannonPanel", "BattleOverLoseLeyteBayPanel",
                          "BattleOverWinLeyteBayPanel"})
        port(std::string(p) + ".closePanelOnClick");
    battleInfoCopy.reset();
    battleRoundCopy.reset();
    // Goes to the base scene and hands the follow-up to it. Without a scene system the follow-up
    // runs at once, so the screen behind it still opens.
    auto home = [](std::function<void()> after = nullptr) {
        if (SceneSystem::exists()) SceneSystem::instance().initBaseScene(std::move(after));
        else if (after) after();
    };
    // Makes the call as soon as home returns, whereas with, below, hands the call to initBaseScene
    // to run. Choose by whether the call needs the base scene to be done with its start.
    auto then = [&](const char* call) {
        home();
        port(call);
    };
    // Just the pointer is captured, so call must be text that outlives the switch, such as the
    // string literals used below.
    auto with = [&](const char* call) { home([call] { port(call); }); };
    auto sceneSwitch = [] { dispatch(EventDefines::SCENE_SWITCH); };
    switch (battleType) {
        case BATTLE_TYPE_MAIN_PVE:
        case BATTLE_TYPE_VIRTUAL:
            // During the first tutorial the player goes to the base scene; otherwise the main
            // world is asked for, and no base scene is built here.
            if (TutorialManager::exists() && portFlag("TutorialManager.first")) {
                home();
            } else {
                scenekit::send("enterMainWorld", [](SocketSender& s) { s.enterMainWorld(); });
                if (portFlag("UnlockSystem.SectionUnlockShow")) port("MainWorldSystem.reCallPanel", {1});
            }
            isNextStage = false;
            break;
        case BATTLE_TYPE_MAIN_SPECIAL:
            // No call to home in this case or in the world campaign's: a request for the campaign
            // goes out in its place.
            port("MainWorldSystem.sendEnterCampaign", {0, 2});
            if (portFlag("UnlockSystem.SpecialSectionUnlockShow")) port("MainWorldSystem.reCallPanel", {2});
            isNextStage = false;
            break;
        case BATTLE_TYPE_WORLD_CAMPAIGN:
            port("MainWorldSystem.setIfOpenWorldCampaign", {1});
            port("WorldCampaignScene.setPlayBack", {1});
            scenekit::send("RequestWorldCampaign", [](SocketSender& s) { s.RequestWorldCampaign(); });
            break;
        case BATTLE_TYPE_ARENA: with("ActiveGamePanel.fun_Arena"); break;
        case BATTLE_TYPE_ZONGHENG: with("ActiveGamePanel.fun_ZongHeng"); break;
        case BATTLE_TYPE_ROBBERY: with("ActiveGamePanel.fun_NewAdd_1"); break;
        case BATTLE_TYPE_PRESSURE: then("ActiveGamePanel.fun_Pirate"); break;
        case BATTLE_TYPE_TRANSPORT: then("ActiveGamePanel.fun_TransportLine"); break;
        case BATTLE_TYPE_GUARD_OIL: then("ActiveGamePanel.fun_Defence"); break;
        case BATTLE_TYPE_OFFSHORE_EXERCISE: then("OffshoreExerciseSystem.EnterExercisePage"); break;
        case BATTLE_TYPE_DAXIYANG:
            port("ActiveGamePanel.fun_GlobalArean");
            home();
            break;
        case BATTLE_TYPE_GLOBALARENA: then("BiwuSystem.StarBiwuSystem"); break;
        case BATTLE_TYPE_POLT:
            // An encounter in state 3 with at least one star returns to the base scene and opens
            // the drama page from there. Any other outcome goes back to the encounter scene, which
            // is told whether the battle was lost.
            if (port("DramaEncounterSystem.hasbattle") == 3 && port("DramaEncounterSystem.stars") > 0)
                with("ActiveGamePanel.fun_Drama");
            else if (SceneSystem::exists())
                SceneSystem::instance().initDramaEncounterScene(portFlag("DramaEncounterSystem.getBattleLostFlag"));
            break;
        case BATTLE_TYPE_GOLDISLAND:
            // Back on the page the island screen showed; the request goes out
            // as a data-only fetch, and clearing that mark makes its reply
            // open the island screen.
            home();
            port("ActiveGamePanel.fun_GoldIsland",
                 {port("GoldIslandSystem.getCurSeaIndex"), port("GoldIslandSystem.getCurIslandIndex"), 1, 0});
            port("GuardGoldIslandPanel.setIsOpenActiveGame", {0});
            break;
        case BATTLE_TYPE_DFTZ:
            home();
            if (portFlag("DianFengTiaoZhanSystem.getShowActiviPanel")) port("ActiveGamePanel.new");
            port("DianFengTiaoZhanSystem.SocketOpen");
            break;
        case BATTLE_TYPE_CANNON:
            port("AtlanticeBattleSystem.setCannonBattleBackFunc", {1});
            home();
            if (portFlag("AtlanticeBattleSystem.getShowActiviPanel")) with("ActiveGamePanel.fun_AltanticeBattle");
            else port("AtlanticeBattleSystem.OpenPanel");
            break;
        case BATTLE_TYPE_RUSHHOUR:
            home();
            if (portFlag("RushHourSystem.getShowActiviPanel")) port("ActiveGamePanel.new");
            port("RushHourPanel.new");
            break;
        case BATTLE_TYPE_JTYS:
            home();
            sceneSwitch();
            // The guild screen is reopened for battle type 1 alone; otherwise the player stays in
            // the base scene.
            if (port("GuildTransportSystem.BattleType") == 1) port("GuildTransportSystem.reopenGuild");
            break;
        case BATTLE_TYPE_EMAIL_REPLAY:
            home();
            // The marks are tested from the chat replay down to the plain mailbox, and the first
            // that is set decides. Those of chat and global arena are cleared on the way, so a
            // later replay from elsewhere is not taken for one of them.
            if (portFlag("ChatOptData.chatbattle")) {
                port("ChatOptData.clearChatbattle");
                sceneSwitch();
                if (portFlag("NewChatSystem.IsGuildEmailReplay")) port("NewChatSystem.reopenGuild");
                else if (portFlag("GlobalAreanSystem.chatbattle") && !endBattleCallback)
                    port("ActiveGamePanel.fun_GlobalArean", {1});
            } else if (portFlag("GlobalAreanSystem.chatbattle")) {
                port("GlobalAreanSystem.clearChatbattle");
                // A caller with its own callback decides what opens next, so the arena page is
                // left closed for it.
                if (!endBattleCallback) port("ActiveGamePanel.fun_GlobalArean", {1});
            } else if (portFlag("ZhanBaoSystem.battleFlag")) {
                port("ZhanBaoSystem.openXQ");
                sceneSwitch();
            } else if (portFlag("RushHourSystem.battleFlag")) {
                port("RushHourPanel.new");
            } else if (port("EmailSystem.GetReviewType") == 7) {
                port("WorldBattlePanel.new");
            } else {
                // Without any mark the replay came from the mailbox: its type and open flag are
                // set before the two lists are asked for, so the replies find them in place.
                port("EmailSystem.setEmailPanelType", {2});
                port("EmailSystem.SetEmailSystem_Open", {1});
                scenekit::send("GetEmailList", [](SocketSender& s) {
                    s.GetEmailList(1);
                    s.GetEmailList(2);
                });
            }
            break;
        case BATTLE_TYPE_WORLDBATTLE_REPLAY:
            home();
            if (port("WorldBattleSystem.PanelType") == 1) port("WorldBattlePanel.new");
            else port("ActiveGamePanel.fun_WorldBattleBack");
            break;
        case BATTLE_TYPE_GLOBAL_GUILD: with("ActiveGamePanel.fun_GlobalGuildBattle"); break;
        case BATTLE_TYPE_CHALLENGEARMADA: then("ActiveGamePanel.fun_ChallengeBack"); break;
        case BATTLE_TYPE_GUILD_BOSS: then("GuardGuildBossSystem.openFromWindow"); break;
        case BATTLE_TYPE_NEWGUILDBATTLE_YXS: then("GuildBattlePVPPanel.new"); break;
        case BATTLE_TYPE_QIECUO:
            home();
            sceneSwitch();
            // The guild chat is tested first; the friends panel is reopened if that mark is not
            // set, and with neither nothing more opens.
            if (portFlag("NewChatSystem.IsGuildEmailReplay")) port("NewChatSystem.reopenGuild");
            else if (portFlag("FriendsSystem.ifQiecuoReturnFriendsPanel")) port("FriendsSystem.reopenFriends");
            break;
        case BATTLE_TYPE_NEWGUILDBATTLE_YXS_REPLAY:
            home();
            // The activity panel is opened before the guild battle panel, and that happens when
            // both the recall type and the show flag ask for it.
            if (port("GuildBattlePVPSystem.PanelRecallType") == 2 && portFlag("GuildBattlePVPSystem.getShowActiviPanel"))
                port("ActiveGamePanel.new");
            port("GuildBattlePVPPanel.new");
            break;
        case BATTLE_TYPE_RIRARU: then("ActivityRiraruSystem.OpenPanel"); break;
        case BATTLE_TYPE_OCEAN_CRUISE: then("OceanCruiseSystem.OpenIsland"); break;
        case BATTLE_TYPE_ANNIVERSARY_REVIEW:
            home();
            if (portFlag("ActivitySZNHGSystem.IsOpenFlag")) port("ActivitySZNHGSystem.OpenPanelFunc");
            else sceneSwitch();
            break;
        case BATTLE_TYPE_FLEET_RAID: then("FleetRaidSystem.OpenFleet"); break;
        case BATTLE_TYPE_PLANE_STAGE: with("ActiveGamePanel.fun_leyteBay"); break;
        default: break;
    }
    // Comes after the switch above, so what the caller opens is not closed with the result panels.
    // It may be empty.
    if (endBattleCallback) endBattleCallback();
    // Battle sounds still playing would otherwise carry on over the next screen.
    if (auto* e = engine::Engine::currentOrNull()) e->audio().stopAllEffects();
}

}  // namespace kh
