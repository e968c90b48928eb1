// Speed, the end control, replay, fight again, the campaign's start requests
// and the orientation of projectiles.

#include <cmath>

#include "app/battle/BattleSystem.h"
#include "app/battle/DamageCalcSystem.h"
#include "app/kit/GlobalSystem.h"
#include "app/base/SceneSystem.h"
#include "app/requests/SocketSender.h"
#include "app/tables/TalentTables.h"
#include "app/tables/VipTables.h"
#include "app/base/TutorialManager.h"
#include "app/models/GuardOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/base/SceneKit.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "app/base/replies/FleetPorts.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/ports/Battle.h"
#include "app/ports/Campaign.h"
#include "app/ports/Contests.h"
#include "app/ports/Events.h"
#include "app/ports/Home.h"
#include "app/ports/MapWars.h"
#include "app/ports/Pve.h"

namespace kh {


namespace {

int level() { return scenekit::playerLevel(); }

bool vipSkip() {
    if (!PlayerOptData::exists()) return false;
    const auto row = ViplDataLib::getDataBylevel(PlayerOptData::instance().getViplevel());
    return row && row->oilguardskip == 1;
}

// The level's speed limit answers true when the level may use `speed`;
// otherwise the lowest level whose limit is exactly `speed`, or false.
std::variant<bool, int> checkSpeedUpLv(int lv, int speed) {
    if (const auto row = UserExpDataLib::getDataBylevel(lv); row && row->speedUpLv >= speed) return true;
    for (const auto& [key, row] : UserExpDataLib::all())
        if (row->speedUpLv == speed) return row->level;
    return false;
}

int speedLimit(int lv) {
    const auto row = UserExpDataLib::getDataBylevel(lv);
    return row ? row->speedUpLv : 1;
}

}  // namespace

void BattleSystem::setBattleSpeed(int speed, bool isSave) {
    if (speed == 1) PLAYFRAMES = BATTLE_SPEED_X1;
    else if (speed == 2) PLAYFRAMES = BATTLE_SPEED_X2;
    else if (speed == 3) PLAYFRAMES = BATTLE_SPEED_X3;
    CURRENT_SPEED_TYPE = speed;
    if (isSave && platform::KeyValueStore::exists())
        platform::KeyValueStore::instance().setStringForKey(BATTLE_SPEED_SAVE_STR, std::to_string(speed));
}

void BattleSystem::setSavedBattleSpeed() {
    int speed = 0;
    if (platform::KeyValueStore::exists()) {
        try {
            speed = std::stoi(platform::KeyValueStore::instance().getStringForKey(BATTLE_SPEED_SAVE_STR, "0"));
        } catch (...) {
            speed = 0;
        }
    }
    if (speed < 1 || speed > 3) speed = 1;
    // A level limit outside 1-3 (a broken table row) leaves x1.
    int limit = speedLimit(level());
    if (limit < 1 || limit > 3) limit = 1;
    if (speed > limit) speed = limit;
    setBattleSpeed(speed, true);
}

bool BattleSystem::checkSpdUpLv(int spdUpLv) {
    const auto answer = checkSpeedUpLv(level(), spdUpLv);
    if (const int* lv = std::get_if<int>(&answer)) {
        if (level() < 10)
            GlobalSystem::globalWindWords(scenekit::text("ui_mainBattle_spdUpLvLmt", {static_cast<long long>(*lv), 3LL}));
        if (PortCalls::exists()) PortCalls::instance().note("toast:ui_mainBattle_spdUpLvLmt(" + std::to_string(*lv) + ")");
        return false;
    }
    return true;
}

void BattleSystem::nextSpeed() {
    const int next = CURRENT_SPEED_TYPE >= 3 ? 1 : CURRENT_SPEED_TYPE + 1;
    if (checkSpdUpLv(next)) setBattleSpeed(next, true);
    else setBattleSpeed(1, true);
}

bool BattleSystem::checkEndButtonShow() const {
    if (replay_flag) return true;
    bool show = true;
    if (battleType == BATTLE_TYPE_MAIN_PVE || battleType == BATTLE_TYPE_MAIN_SPECIAL) {
        if (level() < 7) show = false;
        if (ports::campaign().MainWorldSystem.newStar() == 3 || ports::campaign().MainWorldSystem.oldStar() == 3 || vipSkip()) show = true;
    } else if (battleType == BATTLE_TYPE_GUARD_OIL) {
        show = false;
        if (GuardOptData::exists())
            if (const auto* g = GuardOptData::instance().getGuardData()) show = g->data.maxstage() > g->data.curstage();
        if (vipSkip()) show = true;
    }
    if (ports::battle().VirtualBattleShipDataLib.isReplaceVirtualData()) show = false;
    return show;
}

void BattleSystem::pressEndButton() {
    if (!replay_flag && (battleType == BATTLE_TYPE_MAIN_PVE || battleType == BATTLE_TYPE_MAIN_SPECIAL)) {
        if (!(ports::campaign().MainWorldSystem.oldStar() > 0 || vipSkip() || level() < 2)) {
            battleToast(scenekit::text("panel_battle_wind_skip"));
            return;
        }
    }
    endBattle(1);
}

bool BattleSystem::checkFightisShow() const {
    bool show = true;
    switch (battleType) {
        case BATTLE_TYPE_ARENA: case BATTLE_TYPE_QIECUO: case BATTLE_TYPE_ZONGHENG: case BATTLE_TYPE_GUARD_OIL:
        case BATTLE_TYPE_EMAIL_REPLAY: case BATTLE_TYPE_WORLDBATTLE_REPLAY: case BATTLE_TYPE_GLOBAL_GUILD:
        case BATTLE_TYPE_NEWGUILDBATTLE_YXS_REPLAY: case BATTLE_TYPE_GOLDISLAND: case BATTLE_TYPE_DFTZ:
        case BATTLE_TYPE_CANNON: case BATTLE_TYPE_JTYS: case BATTLE_TYPE_POLT: case BATTLE_TYPE_DAXIYANG:
        case BATTLE_TYPE_NEWGUILDBATTLE_YXS: case BATTLE_TYPE_RUSHHOUR: case BATTLE_TYPE_ANNIVERSARY_REVIEW:
        case BATTLE_TYPE_FLEET_RAID:
            show = false;
            break;
        default: break;
    }
    if (level() < 10 && battleType != BATTLE_TYPE_ROBBERY) show = false;
    return show;
}

bool BattleSystem::checkReplayShow() const {
    return battleType != BATTLE_TYPE_GOLDISLAND && battleType != BATTLE_TYPE_DFTZ && battleType != BATTLE_TYPE_JTYS &&
           battleType != BATTLE_TYPE_CANNON;
}

void BattleSystem::replay() {
    replay_flag = true;
    auto playCopy = [this] {
        if (battleRoundCopy) battlePlay(BattleRoundList(*battleRoundCopy));
        else platform::logWarning("BattleSystem: no rounds kept for a replay");
    };
    // A mode that plays its battles one after another starts its chain anew.
    auto chain = [](auto& clearAll, auto& startBattle) {
        clearAll();
        startBattle();
    };
    switch (battleType) {
        case BATTLE_TYPE_EMAIL_REPLAY: replyPorts().EmailSystem.StartEmailFight(); playCopy(); return;
        case BATTLE_TYPE_WORLDBATTLE_REPLAY: ports::mapWars().WorldBattleSystem.StartFight(); playCopy(); return;
        case BATTLE_TYPE_GLOBAL_GUILD: ports::contests().GlobalGuildBattleSystem.initBattle(); playCopy(); return;
        case BATTLE_TYPE_GOLDISLAND:
            chain(ports::pve().GoldIslandSystem.clearAll, replyPorts().GoldIslandSystem.startBattle);
            return;
        case BATTLE_TYPE_DFTZ:
            chain(ports::contests().DianFengTiaoZhanSystem.clearAll, ports::contests().DianFengTiaoZhanSystem.startBattle);
            return;
        case BATTLE_TYPE_CANNON:
            chain(ports::contests().AtlanticeBattleSystem.clearAll, ports::contests().AtlanticeBattleSystem.startBattle);
            return;
        case BATTLE_TYPE_JTYS:
            chain(ports::contests().GuildTransportSystem.clearAll, ports::contests().GuildTransportSystem.startBattle);
            return;
        case BATTLE_TYPE_RUSHHOUR: ports::contests().RushHourSystem.ReplayFight(); playCopy(); return;
        case BATTLE_TYPE_POLT:
            if (poltCopyData) {
                const PoltCopy c = *poltCopyData;
                initPoltBattleInit(c.atkInfo, c.defInfo, c.isWin, c.drop);
            }
            playCopy();
            return;
        case BATTLE_TYPE_DAXIYANG:
            replay_calcdamage_flag = true;
            ports::contests().GlobalAreanSystem.initGlobalBattle();
            playCopy();
            return;
        case BATTLE_TYPE_NEWGUILDBATTLE_YXS_REPLAY: ports::contests().GuildBattlePVPSystem.StartFight(); playCopy(); return;
        default: break;
    }
    if (!battleInfoCopy) {
        platform::logWarning("BattleSystem: no battle kept for a replay");
        return;
    }
    const msg::DseBattleStart copy = *battleInfoCopy;
    battleInit(copy);
    if (battleType == BATTLE_TYPE_NEWGUILDBATTLE_YXS) {
        replay_flag = true;
        replay_calcdamage_flag = false;
    }
    if (battleType == BATTLE_TYPE_CHALLENGEARMADA && DamageCalcSystem::exists())
        DamageCalcSystem::instance().initByPkg(copy);
    playCopy();
}

void BattleSystem::replayBiwuBattle() {
    replay_flag = true;
    replay_calcdamage_flag = true;
    if (battleRoundCopy) battlePlay(BattleRoundList(*battleRoundCopy));
}

void BattleSystem::quickFight(std::optional<int> next) {
    switch (battleType) {
        case BATTLE_TYPE_MAIN_PVE:
            if (ports::home().DemoSystem.RUNNING()) currentStage = 10010;
            if (next) {
                isNextStage = true;
                ports::campaign().UnlockSystem.setNextStageID(*next);
                sendMainBattleStart(*next);
                ports::campaign().MainWorldStageSelectNormalPanel.setstageindex();
                ports::campaign().MainWorldSystem.enterCampaignOfStage(*next);
            } else if (currentStage) {
                sendMainBattleStart(*currentStage);
            }
            return;
        case BATTLE_TYPE_MAIN_SPECIAL:
            if (next) {
                isNextStage = true;
                sendMainSpecialBattleStart(*next);
                FleetPorts::instance().MainWorldSystem.sendEnterCampaign(0, 2);
            } else if (currentCampain) {
                sendMainSpecialBattleStart(*currentCampain);
            }
            return;
        case BATTLE_TYPE_ARENA:
            if (ports::contests().ArenaSystem.remaincount() <= 0) {
                ports::campaign().AlertLueduolingBuy.new_(2);
            } else {
                if (SceneSystem::exists()) SceneSystem::instance().setAllTouchEnable(false);
                ports::contests().ArenaSystem.quickFight();
            }
            return;
        case BATTLE_TYPE_ROBBERY: ports::contests().PlunderSystem.QuickFight(); return;
        case BATTLE_TYPE_PRESSURE:
        case BATTLE_TYPE_TRANSPORT: ports::pve().GuardSystem.ReEnterGuard(); return;
        case BATTLE_TYPE_GUARD_OIL:
            if (GuardOptData::exists()) GuardOptData::instance().setIsFromBattle(true);
            scenekit::send("enterOilBattle", [](SocketSender& s) { s.enterOilBattle(); });
            return;
        case BATTLE_TYPE_WORLD_CAMPAIGN: ports::campaign().MainWorldSystem.reEnterWorldCampaign(); return;
        case BATTLE_TYPE_OFFSHORE_EXERCISE: ports::pve().OffshoreExerciseSystem.ReqeustEnterBattle(); return;
        case BATTLE_TYPE_OCEAN_CRUISE: ports::pve().OceanCruiseSystem.RequestTwiceEnterBattle(); return;
        case BATTLE_TYPE_RIRARU: ports::events().ActivityRiraruSystem.RequestChallengeTwice(); return;
        case BATTLE_TYPE_PLANE_STAGE:
            if (next) {
                const std::string id = std::to_string(*next);
                scenekit::send("enterLeytebayBattle", [&id](SocketSender& s) { s.enterLeytebayBattle(id); });
            }
            return;
        default: return;
    }
}

// ---- start requests ----

void BattleSystem::sendMainBattleStart(int stageId) {
    scenekit::loadingFrame(1);
    if (SceneSystem::exists()) SceneSystem::instance().setAllTouchEnable(false);
    currentStage = stageId;
    battleType = BATTLE_TYPE_MAIN_PVE;
    const std::string id = std::to_string(stageId);
    if (FleetPorts::instance().TutorialManager.isRun()) {
        const int step = PlayerOptData::exists() ? PlayerOptData::instance().getGuidestep() : 0;
        const int checkpoint = step <= 27 ? 34 : step <= 41 ? 48 : step <= 58 ? 64 : step <= 71 ? 78 : 0;
        if (checkpoint > 0) {
            ports::home().TutorialManager.SetGuideStep34_48_64_78(BATTLE_TYPE_MAIN_PVE, stageId, 0, checkpoint);
            return;
        }
    }
    scenekit::send("enterBattle", [&id](SocketSender& s) { s.enterBattle(BATTLE_TYPE_MAIN_PVE, id, 0); });
}

void BattleSystem::sendMainSpecialBattleStart(int campaignId) {
    if (SceneSystem::exists()) SceneSystem::instance().setAllTouchEnable(false);
    currentCampain = campaignId;
    ports::campaign().UnlockSystem.setSpecialStageId(campaignId);
    const std::string id = std::to_string(campaignId);
    scenekit::send("enterBattle", [&id](SocketSender& s) { s.enterBattle(BATTLE_TYPE_MAIN_SPECIAL, id, 0); });
}

void BattleSystem::sendMainSweepBattleStart(int stageId, int sweepType) {
    scenekit::loadingFrame(1);
    currentStage = stageId;
    const std::string id = std::to_string(stageId);
    scenekit::send("enterSweepBattle",
                   [&](SocketSender& s) { s.enterSweepBattle(BATTLE_TYPE_MAIN_PVE, id, 0, sweepType); });
}

void BattleSystem::sendMainSpeSweepBattleStart(int stageId, int sweepType) {
    scenekit::loadingFrame(1);
    currentStage = stageId;
    const std::string id = std::to_string(stageId);
    scenekit::send("enterSweepBattle",
                   [&](SocketSender& s) { s.enterSweepBattle(BATTLE_TYPE_MAIN_SPECIAL, id, 0, sweepType); });
}

// ---- orientation ----

void BattleSystem::setNodeRotation(bool isLeft, float startX, float startY, float targetX, float targetY,
                                   engine::Node& node) {
    const float dx = targetX - startX, dy = targetY - startY;
    // Start and target at one point: no direction, the node keeps pointing
    // straight along its side.
    double angle = 0;
    if (dx != 0) angle = std::atan(dy / dx) * 180.0 / M_PI;
    else if (dy != 0) angle = dy > 0 ? 90 : -90;
    if (isLeft) {
        node.setRotation(static_cast<float>(-angle));
        return;
    }
    if (auto* s = dynamic_cast<engine::Sprite*>(&node)) {
        s->setFlippedX(true);
        node.setRotation(static_cast<float>(-angle));
    } else {
        node.setRotation(static_cast<float>(-180 - angle));
    }
}

}  // namespace kh
