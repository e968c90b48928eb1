// State, listeners, the stepper, the end of a battle and leaving it.

#include "app/battle/BattleSystem.h"

#include "app/battle/BattleFieldSystem.h"
#include "app/battle/BattleScene.h"
#include "app/battle/CaptainSkillSystem.h"
#include "app/battle/DamageCalcSystem.h"
#include "app/kit/GlobalSystem.h"
#include "app/base/SceneSystem.h"
#include "app/battle/WeatherSystem.h"
#include "app/game/events/EventDefines.h"
#include "app/base/TutorialManager.h"
#include "engine/AudioEngine.h"
#include "app/game/core/io/SocketSender.h"
#include "app/game/models/FormationOptData.h"
#include "app/game/models/GuardOptData.h"
#include "app/game/models/PlayerOptData.h"
#include "app/game/models/WarehouseOptData.h"
#include "app/base/SceneKit.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "app/base/replies/FleetPorts.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/ports/Battle.h"
#include "app/ports/Campaign.h"
#include "app/ports/Contests.h"
#include "app/ports/Events.h"
#include "app/ports/Fleet.h"
#include "app/ports/Home.h"
#include "app/ports/MapWars.h"
#include "app/ports/ModeScreens.h"
#include "app/ports/Pve.h"
#include "app/ports/Services.h"

namespace kh {


void battleToast(const std::string& text) {
    if (PortCalls::exists()) PortCalls::instance().note("toast:" + text);
    if (GlobalSystem::exists()) GlobalSystem::Wind_Words(nullptr, text, 255, 0, 0);
}

namespace {

void touchesOn() {
    if (SceneSystem::exists()) SceneSystem::instance().setAllTouchEnable(true);
}


}  // namespace

BattleSystem::BattleSystem() {
    // The scene switch calls into this controller.
    if (SceneSystem::exists()) {
        auto& hooks = SceneSystem::instance().hooks;
        hooks.BattleSystem_setSavedBattleSpeed.bind([this] { setSavedBattleSpeed(); });
        hooks.BattleSystem_isArenaBattle.bind(
            [this] { return battleType == BATTLE_TYPE_ARENA || battleType == BATTLE_TYPE_RUSHHOUR; });
    }
}

BattleSystem::~BattleSystem() {
    if (auto* e = engine::Engine::currentOrNull())
        for (auto h : timers_) e->scheduler().unschedule(h);
    if (SceneSystem::exists()) {
        auto& hooks = SceneSystem::instance().hooks;
        hooks.BattleSystem_setSavedBattleSpeed.unbind();
        hooks.BattleSystem_isArenaBattle.unbind();
    }
}

void BattleSystem::delay(double seconds, std::function<void()> fn) {
    auto* e = engine::Engine::currentOrNull();
    if (!e) {
        fn();
        return;
    }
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
    if (inited_) return;
    inited_ = true;
    listeners_.push_back(listenGameEvent<EventDefines::BATTLE_ENTER>([this](const EventDefines::BATTLE_ENTER& e) {
        if (e.pkg) onBattleEnter(*e.pkg);
        else platform::logError("BattleSystem: BATTLE_ENTER without its message");
    }));
    listeners_.push_back(listenGameEvent<EventDefines::BATTLE_START>([this](const EventDefines::BATTLE_START& e) {
        if (e.pkg) onBattleStart(*e.pkg);
        else platform::logError("BattleSystem: BATTLE_START without its message");
    }));
    listeners_.push_back(
        listenGameEvent<EventDefines::BATTLE_ACTION_END>([this](const EventDefines::BATTLE_ACTION_END&) { actionProcess(); }));
}

// ---- arrival of a battle start ----

void BattleSystem::onBattleEnter(const msg::DseBattleStart& pkg) {
    const int result = pkg.result();
    const int type = pkg.type();
    startRefused_ = result > 0;
    reportAwaited_ = !startRefused_;
    openingAsked_ = false;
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
                touchesOn();
                if (WarehouseOptData::exists()) {
                    const auto* item = WarehouseOptData::instance().getBagitemById(1076);
                    if (item && item->serverData.count() > 0) {
                        ports::campaign().AlertLueduolingBuy.new_(3);
                        return;
                    }
                }
                ports::home().OilSupplyPanel.new_(1);
                return;
            case 4: case 6: case 8: case 9: show(code); return;
            case 5: case 11: case 22: case 23: case 24: case 25: case 26:
                if (type == BATTLE_TYPE_ARENA && ports::contests().ArenaPanel.GetPanel()) {
                    ports::contests().ArenaSystem.setIsOpenArenaRankFlag(1);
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
                // The cruise shows its own refusal text.
                ports::pve().OceanCruiseSystem.ShowError(result);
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
    auto& b = ports::battle();
    if (onemoreplay_flag_win)
        for (auto* close : {&b.BattleOverWinPanel.closePanelOnClick, &b.BattleOverPvpWinPanel.closePanelOnClick,
                            &b.BattleOverQiangduoWinPanel.closePanelOnClick, &b.BattleOverWinLeyteBayPanel.closePanelOnClick,
                            &b.BattleOverLoseLeyteBayPanel.closePanelOnClick})
            (*close)();
    if (onemoreplay_flag_lost)
        for (auto* close : {&b.BattleOverLostPanel.closePanelOnClick, &b.BattleOverPvpLostPanel.closePanelOnClick,
                            &b.BattleOverQiangduoLostPanel.closePanelOnClick, &b.BattleOverWinLeyteBayPanel.closePanelOnClick,
                            &b.BattleOverLoseLeyteBayPanel.closePanelOnClick})
            (*close)();
    copyBattleInfo(pkg);
    battleInit(*battleInfoCopy);
    if (DamageCalcSystem::exists()) DamageCalcSystem::instance().initByPkg(*battleInfoCopy);
}

void BattleSystem::onBattleStart(const msg::DseBattleInfo& pkg) {
    if (std::exchange(startRefused_, false)) {
        platform::logWarning("BattleSystem: a report after a refused battle start is not played");
        return;
    }
    if (ports::battle().VirtualBattleShipDataLib.isReplaceVirtualData()) {
        ports::battle().BattleSystem.startSecondVirtualBattle();
        return;
    }
    battlePlay(pkg.info());
}

void BattleSystem::battleInit(const msg::DseBattleStart& pkg) {
    const Drops drops(pkg.droplist().droplist().begin(), pkg.droplist().droplist().end());
    const auto& a = pkg.atktac();
    const auto& d = pkg.deftac();
    const double exp = pkg.exp();
    const int gold = pkg.gold(), star = pkg.star();
    auto oldStarZero = [] { ports::campaign().MainWorldSystem.setOldStar(0); };
    switch (pkg.type()) {
        case 1:
            if (ports::battle().VirtualBattleShipDataLib.isReplaceVirtualData()) initVirtualBattle(&pkg);
            else initMainBattle(a, d, drops, exp, gold, star);
            break;
        case 2: initMainSpecialBattle(a, d, drops, exp, gold, star); break;
        case 3: oldStarZero(); initArenaBattle(a, d, {}, exp, gold, star, pkg.militaryhonour()); break;
        case 4: {
            oldStarZero();
            if (toint(pkg.targetid()) < 4) initPressureBattle(a, d, drops, exp, gold, star, pkg.scence(), pkg.guildextraplusper());
            else initTransportBattle(a, d, drops, exp, gold, star, pkg.scence(), pkg.guildextraplusper());
            break;
        }
        case 5: oldStarZero(); initTransportBattle(a, d, drops, exp, gold, star, pkg.scence(), pkg.guildextraplusper()); break;
        case 8: oldStarZero(); initRobbertyBattle(a, d, drops, exp, gold, star); break;
        case 9:
            if (GuardOptData::exists() && GuardOptData::instance().getIsFromBattle()) {
                if (auto* g = GuardOptData::instance().getGuardData()) g->data.set_curstage(g->data.curstage() + 1);
                GuardOptData::instance().setIsFromBattle(false);
            }
            oldStarZero();
            initGuardOilBattle(a, d, drops, exp, gold, star, pkg.condition());
            break;
        case 10: ports::mapWars().CampBattleSystem.showBattleOver(pkg); break;
        case 11: ports::mapWars().GlobalCampBattleSystem.showBattleOver(pkg); break;
        case 13: ports::mapWars().GuildBattleSystem.showBattleOver(pkg); break;
        case 14: initChallengsBattle(a, d, drops, exp, gold, star, pkg.dmg()); break;
        case 16: initZonghengBattle(a, d, drops, exp, gold, star); break;
        case 17: initNewGuildBattle(a, d, drops, exp, gold, star, pkg.dmg(), pkg.score()); break;
        case 19: initGuildBossBattle(a, d, drops, exp, gold, star, pkg.dmg()); break;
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
    skillList.clear();
    for (const auto& r : pkg.roundlist)
        for (const auto& a : r.actionlist) skillList.push_back(a->skillid());
}

void BattleSystem::battlePlay(const BattleRoundList& pkg) {
    copyBattleRound(pkg);
    if ((!replay_flag || replay_calcdamage_flag) && DamageCalcSystem::exists())
        DamageCalcSystem::instance().CalcDamageByRoundList(pkg);
    ports::home().EffectSystem.initSkillEffect();
    battleRound.emplace();
    battleRound->reserve(pkg.roundlist.size());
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

std::optional<std::size_t> BattleSystem::roundsLeft() const {
    if (!battleRound) return std::nullopt;
    return battleRound->size() - roundsTaken;
}

void BattleSystem::actionProcess() {
    if (!battleRound && reportAwaited_) openingAsked_ = true;
    while (battleRound) {
        if (!hasCurrentRound) {
            const std::size_t left = battleRound->size() - roundsTaken;
            if (left == 0) {
                delay(0.5 * PLAYFRAMES, [this] { endBattle(); });
                return;
            }
            hasCurrentRound = true;
            battleCurNum = battleMaxNum - static_cast<int>(left) + 1;
            ports::battle().BattleUI.battleRoundChange(battleCurNum);
        }
        auto& round = (*battleRound)[roundsTaken];
        if (round.next < round.actions.size()) {
            currentAction = round.actions[round.next];
            round.actions[round.next].reset();  // consumed: the copy keeps its own list
            ++round.next;
            isCaptainDelay = 0;
            if (CaptainSkillSystem::exists()) {
                CaptainSkillSystem::instance().before_action = true;
                CaptainSkillSystem::instance().after_action = true;
            }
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
    const bool win = battleResult && battleResult->star > 0;
    const bool skip = type && *type == 1;
    if (battleType == BATTLE_TYPE_VIRTUAL && ports::battle().VirtualBattleShipDataLib.isReplaceVirtualData()) {
        kept = true;
        ports::home().DemoSystem.showVirtualChat(6, [] { ports::battle().BattleOverWinPanel.new_(); });
    } else if (battleType == BATTLE_TYPE_VIRTUAL) {
        ports::home().DemoSystem.showGirlWords2();
    } else if (battleType == BATTLE_TYPE_GLOBALARENA) {
        ports::contests().GuradBiwuOverPanel.new_(1);
    } else if (battleType == BATTLE_TYPE_GOLDISLAND && ports::pve().GoldIslandSystem.havOtherBattle()) {
        clearBattleforGoldIsland();
        kept = true;
        replyPorts().GoldIslandSystem.startBattle();
    } else if (battleType == BATTLE_TYPE_JTYS && ports::contests().GuildTransportSystem.havOtherBattle()) {
        clearBattleforJTYS();
        kept = true;
        ports::contests().GuildTransportSystem.startBattle();
    } else if (battleType == BATTLE_TYPE_DFTZ && ports::contests().DianFengTiaoZhanSystem.havOtherBattle()) {
        clearBattleforDFTZ();
        kept = true;
        if (skip) {
            ports::contests().DianFengTiaoZhanSystem.SkipAll();
            const int outcome = ports::contests().DianFengTiaoZhanSystem.GetWin() ? 3 : 0;
            // The chain's last battle, as its controller hands it over.
            ports::contests().DianFengTiaoZhanSystem.initLastBattleSkip(outcome);
            ended_ = false;  // the chain's own end follows
            endBattle();
        } else {
            ports::contests().DianFengTiaoZhanSystem.startBattle();
        }
    } else if (battleType == BATTLE_TYPE_CANNON && ports::contests().AtlanticeBattleSystem.havOtherBattle()) {
        clearBattleforCannon();
        kept = true;
        ports::contests().AtlanticeBattleSystem.startBattle();
    } else if (battleType == BATTLE_TYPE_CHALLENGEARMADA || battleType == BATTLE_TYPE_GUILD_BOSS) {
        ports::battle().BattleOverChallengeWinPanel.new_();
    } else if (battleType == BATTLE_TYPE_RUSHHOUR) {
        const bool won = ports::contests().RushHourSystem.attack_win();
        switch (ports::contests().RushHourSystem.fight_type()) {
            case 1: won ? ports::battle().BattleOverRushHourWinPanel.new_(1) : ports::battle().BattleOverPvpLostPanel.new_(); break;
            case 2: ports::battle().BattleOverRushHourWinPanel.new_(won ? 2 : 3); break;
            case 3: ports::battle().BattleOverRushHourWinPanel.new_(won ? 4 : 5); break;
            case 4: ports::battle().BattleOverRushHourWinPanel.new_(won ? 6 : 7); break;
            default: break;
        }
    } else if (battleType == BATTLE_TYPE_CANNON) {
        ports::battle().BattleOverCannonPanel.new_();
    } else {
        const bool levelUp = PlayerOptData::exists() && PlayerOptData::instance().getLevelUpFlag();
        if (levelUp && TutorialManager::exists()) ports::home().TutorialManager.SetPause(1);
        resultPanels(win);
        levelUpStep();
    }
    if (ports::fleet().AtlasMainPanel.hasPkg()) {
        ports::fleet().AtlasMainPanel.showMsg(battleInfoCopy ? battleInfoCopy->atktac().power() : 0);
        ports::fleet().AtlasMainPanel.clearPkg();
    }
    if (!kept) {
        clearBattle();
        ports::pve().GoldIslandSystem.clearAll();
        ports::contests().DianFengTiaoZhanSystem.clearAll();
        ports::contests().AtlanticeBattleSystem.clearAll();
    }
}

void BattleSystem::resultPanels(bool win) {
    const int star = battleResult ? battleResult->star : 0;
    auto& b = ports::battle();
    auto open = [](const Port<void()>& screen) { screen(); };
    switch (battleType) {
        case BATTLE_TYPE_ARENA:
        case BATTLE_TYPE_QIECUO:
        case BATTLE_TYPE_DAXIYANG:
            open(win ? b.BattleOverPvpWinPanel.new_ : b.BattleOverPvpLostPanel.new_);
            return;
        case BATTLE_TYPE_ROBBERY: open(win ? b.BattleOverQiangduoWinPanel.new_ : b.BattleOverQiangduoLostPanel.new_); return;
        case BATTLE_TYPE_NEWGUILDBATTLE_YXS:
        case BATTLE_TYPE_NEWGUILDBATTLE_YXS_REPLAY:
            open(star > 1 ? b.BattleOverNewGuildPvpWinPanel.new_ : b.BattleOverNewGuildPvpLostPanel.new_);
            return;
        case BATTLE_TYPE_POLT: {
            const long long has = ports::pve().DramaEncounterSystem.hasbattle();
            const bool big = has == 2 || has == 3;
            if (win) open(big ? b.BattleOverWinPanel.new_ : b.BattleOverQiangduoWinPanel.new_);
            else open(big ? b.BattleOverLostPanel.new_ : b.BattleOverQiangduoLostPanel.new_);
            return;
        }
        case BATTLE_TYPE_DFTZ: open(b.BattleOverDFTZPanel.new_); return;
        case BATTLE_TYPE_JTYS: open(win ? b.BattleOverPvpWinPanel.new_ : b.BattleOverQiangduoLostPanel.new_); return;
        case BATTLE_TYPE_PLANE_STAGE: open(win ? b.BattleOverWinLeyteBayPanel.new_ : b.BattleOverLoseLeyteBayPanel.new_); return;
        case BATTLE_TYPE_WORLDBATTLE_REPLAY:
        case BATTLE_TYPE_GLOBAL_GUILD: open(b.BattleOverPvpWinPanel.new_); return;
        case BATTLE_TYPE_EMAIL_REPLAY: {
            const bool atkWin = ports::services().EmailSystem.attackerWin();
            const long long review = ports::services().EmailSystem.GetReviewType();
            const long long cast = ports::services().EmailSystem.GetBroadCastId();
            if (review == 2) {
                if (cast == 94 || cast == 95 || cast == 97 || cast == 98)
                    open(atkWin ? b.BattleOverPvpWinPanel.new_ : b.BattleOverPvpLostPanel.new_);
                else if (cast >= 99 && cast <= 101) open(atkWin ? b.BattleOverWinPanel.new_ : b.BattleOverLostPanel.new_);
                return;
            }
            if (ports::home().ChatOptData.chatbattle()) return open(atkWin ? b.BattleOverPvpWinPanel.new_ : b.BattleOverPvpLostPanel.new_);
            if (ports::contests().RushHourSystem.battleFlag())
                return open(ports::contests().RushHourSystem.selfZB_Win() ? b.BattleOverPvpWinPanel.new_ : b.BattleOverPvpLostPanel.new_);
            if (review == 7) return open(b.BattleOverPvpWinPanel.new_);
            // The player's own reports are shown from the defender's side.
            open(atkWin ? b.BattleOverPvpLostPanel.new_ : b.BattleOverPvpWinPanel.new_);
            return;
        }
        default: open(win ? b.BattleOverWinPanel.new_ : b.BattleOverLostPanel.new_); return;
    }
}

void BattleSystem::levelUpStep() {
    if (PlayerOptData::exists() && PlayerOptData::instance().getLevelUpFlag()) {
        auto& p = PlayerOptData::instance();
        const int level = p.getLevel();
        auto branch = [](int b) { ports::home().TutorialManager.setBranch(b); };
        auto spe = [this] { ports::home().TutorialManager.setSpe_flag(battleType == BATTLE_TYPE_MAIN_SPECIAL ? 1 : 0); };
        switch (level) {
            case 10: branch(1003); break;
            case 11: branch(1012); break;
            case 12: branch(1004); break;
            case 13:
                if (ports::home().CanUseSystem.cashtype() == 0) branch(1010);
                break;
            case 14: branch(1005); break;
            case 15: scenekit::send("setGuideStep", [](SocketSender& s) { s.setGuideStep(87); }); break;
            case 17: branch(1007); break;
            case 18: branch(1006); spe(); break;
            case 19: branch(1011); spe(); break;
            case 20: branch(1013); spe(); break;
            default: break;
        }
        p.setLevelUpFlag(false);
        ports::services().PlayerLevelUpPanel.new_(level);
        return;
    }
    if (FormationOptData::exists() && FormationOptData::instance().getNewFormation() != 0) {
        ports::fleet().FormationGetPanel.new_(FormationOptData::instance().getNewFormation());
        FormationOptData::instance().setNewFormation(0);
    }
}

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
    setBattleSpeed(1);
    if (SceneSystem::exists()) SceneSystem::instance().setAllTouchEnable(false);
    replay_flag = false;
    replay_calcdamage_flag = false;
    ports::campaign().MainWorldSystem.setNewStar(0);
    if (WeatherSystem::exists()) WeatherSystem::instance().clear();
    SceneSwitchStart start;
    start.callback = [this, endBattleCallback] { sceneSwitchBack(endBattleCallback); };
    start.notAuto = true;
    start.afterCallBack = [this] {
        if (battleType == BATTLE_TYPE_OFFSHORE_EXERCISE) ports::pve().OffshoreExercisePanel.StartShipMoveAnim();
    };
    if (!SceneSystem::exists()) {
        // Without scene switching there is no curtain: go straight on.
        start.callback();
        start.afterCallBack();
        return;
    }
    dispatchGameEvent(EventDefines::SCENE_SWITCH_START{start});
}

void BattleSystem::sceneSwitchBack(const std::function<void()>& endBattleCallback) {
    auto& b = ports::battle();
    for (auto* close : {&b.BattleOverWinPanel.closePanelOnClick, &b.BattleOverLostPanel.closePanelOnClick,
                        &b.BattleOverPvpWinPanel.closePanelOnClick, &b.BattleOverPvpLostPanel.closePanelOnClick,
                        &b.BattleOverQiangduoLostPanel.closePanelOnClick, &b.BattleOverQiangduoWinPanel.closePanelOnClick,
                        &b.BattleOverChallengeWinPanel.closePanelOnClick, &b.BattleOverNewGuildPvpWinPanel.closePanelOnClick,
                        &b.BattleOverNewGuildPvpLostPanel.closePanelOnClick, &b.BattleOverDFTZPanel.closePanelOnClick,
                        &b.BattleOverRushHourWinPanel.closePanelOnClick, &b.BattleOverCannonPanel.closePanelOnClick,
                        &b.BattleOverLoseLeyteBayPanel.closePanelOnClick, &b.BattleOverWinLeyteBayPanel.closePanelOnClick})
        (*close)();
    battleInfoCopy.reset();
    battleRoundCopy.reset();
    bool atHome = false;
    auto home = [&atHome](std::function<void()> after = nullptr) {
        atHome = true;
        if (SceneSystem::exists()) SceneSystem::instance().initBaseScene(std::move(after));
        else if (after) after();
    };
    // The mode's own screen, opened after the home scene is up (then) or by
    // the home scene once it is up (with).
    auto then = [&](auto& open) {
        home();
        open();
    };
    auto with = [&](auto& open) { home([&open] { open(); }); };
    auto sceneSwitch = [] { dispatchGameEvent(EventDefines::SCENE_SWITCH{}); };
    switch (battleType) {
        case BATTLE_TYPE_MAIN_PVE:
        case BATTLE_TYPE_VIRTUAL:
            if (TutorialManager::exists() && ports::home().TutorialManager.first()) {
                home();
            } else {
                scenekit::send("enterMainWorld", [](SocketSender& s) { s.enterMainWorld(); });
                if (ports::campaign().UnlockSystem.SectionUnlockShow()) ports::campaign().MainWorldSystem.reCallPanel(1);
            }
            isNextStage = false;
            break;
        case BATTLE_TYPE_MAIN_SPECIAL:
            FleetPorts::instance().MainWorldSystem.sendEnterCampaign(0, 2);
            if (ports::campaign().UnlockSystem.SpecialSectionUnlockShow()) ports::campaign().MainWorldSystem.reCallPanel(2);
            isNextStage = false;
            break;
        case BATTLE_TYPE_WORLD_CAMPAIGN:
            ports::campaign().MainWorldSystem.setIfOpenWorldCampaign(true);
            ports::campaign().WorldCampaignScene.setPlayBack(true);
            scenekit::send("RequestWorldCampaign", [](SocketSender& s) { s.RequestWorldCampaign(); });
            break;
        case BATTLE_TYPE_ARENA: with(ports::pve().ActiveGamePanel.fun_Arena); break;
        case BATTLE_TYPE_ZONGHENG: with(ports::pve().ActiveGamePanel.fun_ZongHeng); break;
        case BATTLE_TYPE_ROBBERY: with(ports::pve().ActiveGamePanel.fun_NewAdd_1); break;
        case BATTLE_TYPE_PRESSURE: then(ports::pve().ActiveGamePanel.fun_Pirate); break;
        case BATTLE_TYPE_TRANSPORT: then(ports::pve().ActiveGamePanel.fun_TransportLine); break;
        case BATTLE_TYPE_GUARD_OIL: then(ports::pve().ActiveGamePanel.fun_Defence); break;
        case BATTLE_TYPE_OFFSHORE_EXERCISE: then(ports::pve().OffshoreExerciseSystem.EnterExercisePage); break;
        case BATTLE_TYPE_DAXIYANG:
            ports::pve().ActiveGamePanel.fun_GlobalArean(0);
            home();
            break;
        case BATTLE_TYPE_GLOBALARENA: then(ports::contests().BiwuSystem.StarBiwuSystem); break;
        case BATTLE_TYPE_POLT:
            if (ports::pve().DramaEncounterSystem.hasbattle() == 3 && ports::pve().DramaEncounterSystem.stars() > 0)
                with(ports::pve().ActiveGamePanel.fun_Drama);
            else if (SceneSystem::exists())
                SceneSystem::instance().initDramaEncounterScene(ports::pve().DramaEncounterSystem.getBattleLostFlag());
            break;
        case BATTLE_TYPE_GOLDISLAND: {
            // Back on the page the island screen showed; the request goes out
            // as a data-only fetch, and clearing that mark makes its reply
            // open the island screen.
            home();
            const long long sea = ports::pve().GoldIslandSystem.getCurSeaIndex();
            const long long island = ports::pve().GoldIslandSystem.getCurIslandIndex();
            ports::pve().ActiveGamePanel.fun_GoldIsland(sea, island, true, false);
            ports::pve().GuardGoldIslandPanel.setIsOpenActiveGame(0);
            break;
        }
        case BATTLE_TYPE_DFTZ:
            home();
            if (ports::contests().DianFengTiaoZhanSystem.getShowActiviPanel()) ports::pve().ActiveGamePanel.new_();
            ports::contests().DianFengTiaoZhanSystem.SocketOpen();
            break;
        case BATTLE_TYPE_CANNON:
            ports::contests().AtlanticeBattleSystem.setCannonBattleBackFunc(1);
            home();
            if (ports::contests().AtlanticeBattleSystem.getShowActiviPanel()) with(ports::pve().ActiveGamePanel.fun_AltanticeBattle);
            else ports::contests().AtlanticeBattleSystem.OpenPanel();
            break;
        case BATTLE_TYPE_RUSHHOUR:
            home();
            if (ports::contests().RushHourSystem.getShowActiviPanel()) ports::pve().ActiveGamePanel.new_();
            ports::contests().RushHourPanel.new_();
            break;
        case BATTLE_TYPE_JTYS:
            home();
            sceneSwitch();
            if (ports::contests().GuildTransportSystem.BattleType() == 1) ports::contests().GuildTransportSystem.reopenGuild();
            break;
        case BATTLE_TYPE_EMAIL_REPLAY:
            home();
            if (ports::home().ChatOptData.chatbattle()) {
                ports::home().ChatOptData.clearChatbattle();
                sceneSwitch();
                if (ports::services().NewChatSystem.IsGuildEmailReplay()) ports::services().NewChatSystem.reopenGuild();
                else if (ports::contests().GlobalAreanSystem.chatbattle() && !endBattleCallback)
                    ports::pve().ActiveGamePanel.fun_GlobalArean(1);
            } else if (ports::contests().GlobalAreanSystem.chatbattle()) {
                ports::contests().GlobalAreanSystem.clearChatbattle();
                if (!endBattleCallback) ports::pve().ActiveGamePanel.fun_GlobalArean(1);
            } else if (ports::services().ZhanBaoSystem.battleFlag()) {
                ports::services().ZhanBaoSystem.openXQ();
                sceneSwitch();
            } else if (ports::contests().RushHourSystem.battleFlag()) {
                ports::contests().RushHourPanel.new_();
            } else if (ports::services().EmailSystem.GetReviewType() == 7) {
                ports::mapWars().WorldBattlePanel.new_();
            } else {
                ports::services().EmailSystem.setEmailPanelType(2);
                ports::services().EmailSystem.SetEmailSystem_Open(1);
                scenekit::send("GetEmailList", [](SocketSender& s) {
                    s.GetEmailList(1);
                    s.GetEmailList(2);
                });
            }
            break;
        case BATTLE_TYPE_WORLDBATTLE_REPLAY:
            home();
            if (ports::mapWars().WorldBattleSystem.PanelType() == 1) ports::mapWars().WorldBattlePanel.new_();
            else ports::pve().ActiveGamePanel.fun_WorldBattleBack();
            break;
        case BATTLE_TYPE_GLOBAL_GUILD: with(ports::pve().ActiveGamePanel.fun_GlobalGuildBattle); break;
        case BATTLE_TYPE_CHALLENGEARMADA: then(ports::pve().ActiveGamePanel.fun_ChallengeBack); break;
        case BATTLE_TYPE_GUILD_BOSS: then(ports::contests().GuardGuildBossSystem.openFromWindow); break;
        case BATTLE_TYPE_NEWGUILDBATTLE_YXS: then(ports::contests().GuildBattlePVPPanel.new_); break;
        case BATTLE_TYPE_QIECUO:
            home();
            sceneSwitch();
            if (ports::services().NewChatSystem.IsGuildEmailReplay()) ports::services().NewChatSystem.reopenGuild();
            else if (ports::services().FriendsSystem.ifQiecuoReturnFriendsPanel()) ports::services().FriendsSystem.reopenFriends();
            break;
        case BATTLE_TYPE_NEWGUILDBATTLE_YXS_REPLAY:
            home();
            if (ports::contests().GuildBattlePVPSystem.PanelRecallType() == 2 && ports::contests().GuildBattlePVPSystem.getShowActiviPanel())
                ports::pve().ActiveGamePanel.new_();
            ports::contests().GuildBattlePVPPanel.new_();
            break;
        case BATTLE_TYPE_RIRARU: then(ports::events().ActivityRiraruSystem.OpenPanel); break;
        case BATTLE_TYPE_OCEAN_CRUISE: then(ports::pve().OceanCruiseSystem.OpenIsland); break;
        case BATTLE_TYPE_ANNIVERSARY_REVIEW:
            home();
            if (ports::events().ActivitySZNHGSystem.IsOpenFlag()) ports::events().ActivitySZNHGSystem.OpenPanelFunc();
            else sceneSwitch();
            break;
        case BATTLE_TYPE_FLEET_RAID: then(ports::pve().FleetRaidSystem.OpenFleet); break;
        case BATTLE_TYPE_PLANE_STAGE:
            // The plane stages over the hub, back at the mission fought.
            home([] {
                ports::pve().ActiveGamePanel.new_();
                ports::pve().LeytebaySystem.onBattleReturn();
            });
            break;
        default: break;
    }
    if (endBattleCallback) endBattleCallback();
    // The home port with its mode screen is shown: the curtain may open. The
    // arena's screen says so itself once it is up.
    if (atHome && battleType != BATTLE_TYPE_ARENA) sceneSwitch();
    if (auto* e = engine::Engine::currentOrNull()) e->audio().stopAllEffects();
}

}  // namespace kh
