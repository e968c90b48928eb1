// State, listeners, the stepper, the end of a battle and leaving it.

#include "app/battle/BattleSystem.h"

#include "app/base/CanUseSystem.h"
#include "app/base/SCENE_SWITCH.h"
#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/base/TutorialManager.h"
#include "app/battle/BattleFieldSystem.h"
#include "app/battle/BattleScene.h"
#include "app/battle/BattleUI.h"
#include "app/battle/CaptainSkillSystem.h"
#include "app/battle/DamageCalcSystem.h"
#include "app/battle/EffectSystem.h"
#include "app/battle/WeatherSystem.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/kit/GlobalSystem.h"
#include "app/models/FormationOptData.h"
#include "app/models/GuardOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/WarehouseOptData.h"
#include "platform/Places.h"
#include "app/ports/battle/BATTLE_ACTION_END.h"
#include "app/ports/battle/BATTLE_ENTER.h"
#include "app/ports/battle/BATTLE_START.h"
#include "app/ports/battle/FightLeft.h"
#include "app/ports/campaign/OilAttemptsOffer.h"
#include "app/ports/campaign/OilSupply.h"
#include "app/ports/fleet/FormationLearnt.h"
#include "app/ports/fleet/KeptAtlasNotices.h"
#include "app/ports/BattleEntries.h"
#include "app/ports/BattleModes.h"
#include "app/battle/screens/PlayerLevelUpPanel.h"
#include "app/battle/BattleModeHost.h"
#include "app/requests/SocketSender.h"
#include "app/tables/VirtualBattleTables.h"
#include "engine/AudioEngine.h"
#include "engine/Engine.h"
#include "platform/Log.h"

namespace kh {

void battleToast(const std::string& text) {
    // Reaches the toast history even where no GlobalSystem draws it.
    GlobalSystem::Wind_Words(nullptr, text, 255, 0, 0);
}

namespace {

// Gives back the touches locked before a battle was asked for; each refusal path in onBattleEnter
// has to reach this, or the screen stays locked with no battle to unlock it. Without a SceneSystem
// it does nothing.
void touchesOn() {
    if (auto* scenes = SceneSystem::find()) scenes->setAllTouchEnable(true);
}


}  // namespace

BattleSystem::BattleSystem() = default;

// The pending timers capture this, so they are taken off the scheduler before the object goes. The
// engine may already be gone, in which case there is nothing to unschedule.
BattleSystem::~BattleSystem() {
    if (auto* e = engine::Engine::currentOrNull())
        for (auto h : timers_) e->scheduler().unschedule(h);
}

// Runs fn once after the given seconds and keeps the handle in timers_ for the destructor. Without
// an engine there is no clock, so fn runs at once, before delay returns.
void BattleSystem::delay(double seconds, std::function<void()> fn) {
    auto* e = engine::Engine::currentOrNull();
    if (!e) {
        fn();
        return;
    }
    // The handle is known only after scheduleOnce returns, yet the callback needs it to strike
    // itself from timers_. The shared slot starts at 0 and is filled by the assignment, which the
    // callback sees through its own pointer.
    auto handle = std::make_shared<engine::Scheduler::Handle>(0);
    *handle = e->scheduler().scheduleOnce(
        [this, handle, fn = std::move(fn)](float) {
            std::erase(timers_, *handle);
            fn();
        },
        static_cast<float>(seconds));
    timers_.push_back(*handle);
}

void BattleSystem::init() {
    // A second call must not register the listeners again, or every event would be handled twice
    // and each action end would advance the battle by two actions.
    if (inited_) return;
    inited_ = true;
    listen<EventDefines::BATTLE_ENTER>(listeners_, [this](const EventDefines::BATTLE_ENTER& e) {
        if (e.pkg) onBattleEnter(*e.pkg);
        else platform::logError("BattleSystem: BATTLE_ENTER without its message");
    });
    listen<EventDefines::BATTLE_START>(listeners_, [this](const EventDefines::BATTLE_START& e) {
        if (e.pkg) onBattleStart(*e.pkg);
        else platform::logError("BattleSystem: BATTLE_START without its message");
    });
    listen<EventDefines::BATTLE_ACTION_END>(listeners_, [this](const EventDefines::BATTLE_ACTION_END&) { actionProcess(); });
}

// ---- arrival of a battle start ----

void BattleSystem::onBattleEnter(const msg::DseBattleStart& pkg) {
    const int result = pkg.result();
    const int type = pkg.type();
    // Any result above 0 is a refusal. The flag outlives this call so that onBattleStart can drop
    // a report that still follows, while reportAwaited_ lets actionProcess remember an opening
    // that finishes before the report arrives.
    startRefused_ = result > 0;
    reportAwaited_ = !startRefused_;
    openingAsked_ = false;
    if (result > 0) {
        const std::string code = "battleResult_" + std::to_string(result);
        auto show = [&](const std::string& key) {
            battleToast(scenekit::text(key));
            touchesOn();
        };
        // The mode's own answer to a refusal, else the battle's.
        const auto* entry = entryOf(type);
        // The mode's answer has three forms: no value falls through to the common codes below, an
        // empty string only gives the touches back, and any other string is the text key to show.
        if (const auto own = entry && entry->refused ? entry->refused(result) : std::nullopt) {
            if (own->empty()) touchesOn();
            else show(*own);
            return;
        }
        switch (result) {
            case 3:
                touchesOn();
                // With at least one of this item in the warehouse the attempts offer opens; with
                // none, or no record of it, the oil supply opens instead. Neither path goes
                // through show, hence the separate touchesOn above.
                if (const auto* item = WarehouseOptData::instance().getBagitemById(1076);
                    item && item->serverData.count() > 0) {
                    places::open(ports::OilAttemptsOffer{.kind = 3});
                    return;
                }
                places::open(ports::OilSupply{.from = 1});
                return;
            case 1: case 2: case 4: case 5: case 6: case 8: case 9: case 11:
            case 22: case 23: case 24: case 25: case 26:
                show(code);
                return;
            case 17: show("panel_guard_guild_boss_show_txt_1"); return;
            case 18: show("panel_guard_guild_boss_26"); return;
            case 19: show("panel_guard_guild_boss_27"); return;
            case 20: show("panel_guard_guild_boss_28"); return;
            case 21: show("panel_guildBattle_contribute_25"); return;
            // The cruise's refusals read the same whatever battle asked.
            case 30: case 31: case 32: case 33: case 34:
                show("panel_ocean_cruise_result_" + std::to_string(result));
                return;
            case 10:
                // The server's quiet refusal shows nothing; the touches the
                // fight's button locked come back all the same, as no battle
                // follows to give them back.
                touchesOn();
                return;
            default:
                // A code without a meaning here still tells the player that
                // the battle did not start.
                platform::logWarning("BattleSystem: battle start refused with code " + std::to_string(result));
                show("battleResult_default");
                return;
        }
    }
    // A fight started from a result screen closes it.
    using S = ports::BattleOverScreen;
    if (onemoreplay_flag_win)
        battleover::close({S::BattleOverWinPanel, S::BattleOverPvpWinPanel, S::BattleOverQiangduoWinPanel,
                           S::BattleOverWinLeyteBayPanel, S::BattleOverLoseLeyteBayPanel});
    if (onemoreplay_flag_lost)
        battleover::close({S::BattleOverLostPanel, S::BattleOverPvpLostPanel, S::BattleOverQiangduoLostPanel,
                           S::BattleOverWinLeyteBayPanel, S::BattleOverLoseLeyteBayPanel});
    // The copy comes first because the two calls after it read battleInfoCopy, not the message.
    copyBattleInfo(pkg);
    battleInit(*battleInfoCopy);
    DamageCalcSystem::instance().initByPkg(*battleInfoCopy);
}

void BattleSystem::onBattleStart(const msg::DseBattleInfo& pkg) {
    // Reading the flag also clears it, so one refusal discards at most one report and the next
    // accepted battle plays normally.
    if (std::exchange(startRefused_, false)) {
        platform::logWarning("BattleSystem: a report after a refused battle start is not played");
        return;
    }
    // With virtual data in place the rounds of this report are not played; the second virtual
    // battle is started in their stead.
    if (VirtualBattleShipDataLib::isReplaceVirtualData()) {
        startSecondVirtualBattle();
        return;
    }
    battlePlay(pkg.info());
}

// ---- play and the stepper ----

void BattleSystem::copyBattleRound(const BattleRoundList& pkg) {
    battleRoundCopy = pkg;  // new lists holding the same action records
    // A flat list with one entry per action in playing order, repeated skills included.
    skillList.clear();
    for (const auto& r : pkg.roundlist)
        for (const auto& a : r.actionlist) skillList.push_back(a->skillid());
}

void BattleSystem::battlePlay(const BattleRoundList& pkg) {
    copyBattleRound(pkg);
    // A replay skips the damage calculation unless replay_calcdamage_flag asks for it; a normal
    // battle always runs it.
    if (!replay_flag || replay_calcdamage_flag)
        DamageCalcSystem::instance().CalcDamageByRoundList(pkg);
    EffectSystem::initSkillEffect();
    battleRound.emplace();
    battleRound->reserve(pkg.roundlist.size());
    // The working rounds hold their own lists of shared action pointers, so actionProcess can
    // release entries one by one while battleRoundCopy stays whole. The trailing 0 is the index of
    // the next action.
    for (const auto& r : pkg.roundlist) battleRound->push_back(WorkRound{r.roundid, r.actionlist, 0});
    roundsTaken = 0;
    hasCurrentRound = false;
    currentAction.reset();
    battleMaxNum = static_cast<int>(pkg.roundlist.size());
    battleCurNum = 1;
    startBattle();
    reportAwaited_ = false;
    // The opening asked for the first action before the report was here.
    if (std::exchange(openingAsked_, false)) actionProcess();
}

void BattleSystem::startBattle() {
    ended_ = false;
    isStop = false;
    isStart = true;
}

// No value means no report is loaded, while 0 means every round is finished. The round in play
// still counts as left: with 3 rounds and the first one under way the answer is 3.
std::optional<std::size_t> BattleSystem::roundsLeft() const {
    if (!battleRound) return std::nullopt;
    return battleRound->size() - roundsTaken;
}

// Starts at most one action per call and returns; BATTLE_ACTION_END calls it again for the next.
// The loop repeats only to step past a finished or empty round, and with no rounds loaded nothing
// is started.
void BattleSystem::actionProcess() {
    if (!battleRound && reportAwaited_) openingAsked_ = true;
    while (battleRound) {
        if (!hasCurrentRound) {
            const std::size_t left = battleRound->size() - roundsTaken;
            if (left == 0) {
                // The end waits a moment after the last action. The battle can be ended by other
                // means during that wait, which the ended_ check in endBattle absorbs.
                delay(0.5 * PLAYFRAMES, [this] { endBattle(); });
                return;
            }
            hasCurrentRound = true;
            // Counts rounds from 1: with 5 rounds and 2 taken, left is 3 and the number shown is 5
            // - 3 + 1 = 3.
            battleCurNum = battleMaxNum - static_cast<int>(left) + 1;
            BattleUI::battleRoundChange(battleCurNum);
        }
        auto& round = (*battleRound)[roundsTaken];
        if (round.next < round.actions.size()) {
            currentAction = round.actions[round.next];
            round.actions[round.next].reset();  // consumed: the copy keeps its own list
            ++round.next;
            isCaptainDelay = 0;
            CaptainSkillSystem::instance().before_action = true;
            CaptainSkillSystem::instance().after_action = true;
            // Sent last, after the index has moved on and the captain skill flags are raised, so a
            // listener that finishes its action at once can re-enter this method and get the
            // following action.
            dispatchGameEvent(EventDefines::BATTLE_ACTION_START{currentAction});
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
    ended_ = true;
    isStop = true;
    isStart = false;
    bool kept = false;
    // Read before clearBattle can empty battleResult. A missing result counts as 0 stars, and 0
    // stars is a loss.
    const int star = battleResult ? battleResult->star : 0;
    const bool win = battleResult && star > 0;
    const bool skip = type && *type == 1;
    const auto* m = mode();
    if (m && m->hasNext && m->hasNext()) {
        // A chain goes on with its next battle instead of a result screen.
        clearBattle();
        // The chain branch has already cleared the finished battle; clearing again below would
        // wipe what next may have set up and would also drop the chains.
        kept = true;
        if (m->next && m->next(skip)) {
            // When next returns true the chain is over at once, so the guard is lifted and
            // endBattle runs again. It has no type this time and reads battleResult afresh.
            ended_ = false;  // the chain's own end follows
            endBattle();
        }
    } else {
        using S = ports::BattleOverScreen;
        const auto result = m && m->result ? m->result({win, star})
                                           : ports::BattleResult{win ? S::BattleOverWinPanel : S::BattleOverLostPanel};
        // A result that asks to keep leaves the battle's state and the chains in place after its
        // screen opens.
        kept = result.keep;
        openResult(result);
    }
    // battleInfoCopy is still readable here because clearBattle leaves it alone; sceneSwitchBack
    // is what drops it. Without one the power is passed as 0.
    places::open(ports::KeptAtlasNotices{.power = battleInfoCopy ? battleInfoCopy->atktac().power() : 0});
    if (!kept) {
        clearBattle();
        // No chain outlives a battle that ended without a next one.
        for (const auto& other : ports::battleModes())
            if (other.clearChain) other.clearChain();
    }
}

void BattleSystem::openResult(const ports::BattleResult& result) {
    if (!result.levelUp) return battleover::open(result.screen, result.mode);
    const bool levelUp = PlayerOptData::instance().getLevelUpFlag();
    // The tutorial is paused before the result screen opens, so it cannot step in ahead of the
    // level-up panel that levelUpStep shows next.
    if (levelUp) TutorialManager::instance().pause = true;
    battleover::open(result.screen, result.mode);
    levelUpStep();
}

// Shows one notice per call: a pending level-up goes first and returns, so a newly learnt
// formation waits until a later call finds the level-up flag down.
void BattleSystem::levelUpStep() {
    if (PlayerOptData::instance().getLevelUpFlag()) {
        auto& p = PlayerOptData::instance();
        const int level = p.getLevel();
        auto branch = [](int b) {
            if (auto* t = TutorialManager::find()) t->branch_type = b;
        };
        auto spe = [this] {
            if (auto* t = TutorialManager::find()) t->Spe_flag = battleType == BATTLE_TYPE_MAIN_SPECIAL;
        };
        switch (level) {
            case 10: branch(1003); break;
            case 11: branch(1012); break;
            case 12: branch(1004); break;
            case 13:
                if (CanUseSystem::cashtype() == 0) branch(1010);
                break;
            case 14: branch(1005); break;
            case 15: scenekit::send([](SocketSender& s) { s.setGuideStep(87); }); break;
            case 17: branch(1007); break;
            case 18: branch(1006); spe(); break;
            case 19: branch(1011); spe(); break;
            case 20: branch(1013); spe(); break;
            default: break;
        }
        // Lowered before the panel is made, so the next call moves on to the formation notice
        // instead of showing the same level again.
        p.setLevelUpFlag(false);
        PlayerLevelUpPanel::new_(level);
        return;
    }
    if (FormationOptData::instance().getNewFormation() != 0) {
        places::open(ports::FormationLearnt{.formation = FormationOptData::instance().getNewFormation()});
        // Reset after its value has been passed on, so the formation is announced once.
        FormationOptData::instance().setNewFormation(0);
    }
}

// Drops the play state but keeps battleInfoCopy and battleRoundCopy, which last until
// sceneSwitchBack. With battleRound empty, roundsLeft has no value and a late action end starts
// nothing.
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

void BattleSystem::ModeHost::home(std::function<void()> after) {
    // Tells sceneSwitchBack that the home port was chosen, which makes it send SCENE_SWITCH unless
    // the mode handles the curtain itself.
    atHome = true;
    if (auto* scenes = SceneSystem::find()) scenes->initBaseScene(std::move(after));
    else if (after) after();
}

void BattleSystem::ModeHost::sceneSwitch() { dispatchGameEvent(EventDefines::SCENE_SWITCH{}); }

// Leaves the battle in two steps: speed, touches, replay flags and weather are put back at once,
// while closing the result screen and the way back wait in the callback handed to the scene
// switch.
void BattleSystem::existBattle(std::function<void()> endBattleCallback) {
    setBattleSpeed(1);
    if (auto* scenes = SceneSystem::find()) scenes->setAllTouchEnable(false);
    replay_flag = false;
    replay_calcdamage_flag = false;
    dispatchGameEvent(ports::FightLeft{});
    WeatherSystem::instance().clear();
    SceneSwitchStart start;
    start.callback = [this, endBattleCallback] { sceneSwitchBack(endBattleCallback); };
    start.notAuto = true;
    start.afterCallBack = [this] {
        if (const auto* m = mode(); m && m->afterReturn) m->afterReturn();
    };
    if (!SceneSystem::find()) {
        // Without scene switching there is no curtain: go straight on.
        start.callback();
        start.afterCallBack();
        return;
    }
    dispatchGameEvent(EventDefines::SCENE_SWITCH_START{start});
}

void BattleSystem::sceneSwitchBack(const std::function<void()>& endBattleCallback) {
    BattleOverPanel::close();
    battleInfoCopy.reset();
    battleRoundCopy.reset();
    // The mode's way back: the screen or scene the battle was started from.
    ModeHost host(*this, endBattleCallback != nullptr);
    const auto* m = mode();
    if (m && m->wayBack) m->wayBack(host);
    // Runs after the mode's way back, so the caller finds the new screen in place, and before the
    // curtain is told to open.
    if (endBattleCallback) endBattleCallback();
    // The home port with its mode screen is shown: the curtain may open,
    // unless the mode's screen says so itself once it is up.
    if (host.atHome && !(m && m->curtainByMode)) host.sceneSwitch();
    if (auto* e = engine::Engine::currentOrNull()) e->audio().stopAllEffects();
}

}  // namespace kh
