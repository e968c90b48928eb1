// Speed, the end control, replay, fight again, the campaign's start requests
// and the orientation of projectiles.

#include <cmath>

#include "app/battle/BattleSystem.h"
#include "app/battle/DamageCalcSystem.h"
#include "app/kit/GlobalSystem.h"
#include "app/base/SceneSystem.h"
#include "app/requests/SocketSender.h"
#include "app/tables/TalentTables.h"
#include "app/base/TutorialManager.h"
#include "app/models/PlayerOptData.h"
#include "app/base/SceneKit.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "app/tables/VirtualBattleTables.h"
#include "app/battle/BattleModeHost.h"
#include "app/ports/BattleModes.h"

namespace kh {

namespace {

// Serves the controls around a running battle and sends the requests that lead to one. The speed
// methods meet in setBattleSpeed, which changes the factor for the waits and can store the choice.
// A replay feeds the kept reply and rounds back through battleInit and battlePlay, marked by
// replay_flag and replay_calcdamage_flag. Where a choice depends on the battle type, the mode's
// record decides, with a fallback for a type without one. A request only notes its target here and
// sends it; the set-up waits for the reply.
int level() { return scenekit::playerLevel(); }

}  // namespace

// Speed 2 gives 24 / 48 = 0.5, so waits in multiples of PLAYFRAMES take half as long; speed 3
// gives 24 / 72, a third.
void BattleSystem::setBattleSpeed(int speed, bool isSave) {
    if (speed == 1) PLAYFRAMES = BATTLE_SPEED_X1;
    else if (speed == 2) PLAYFRAMES = BATTLE_SPEED_X2;
    else if (speed == 3) PLAYFRAMES = BATTLE_SPEED_X3;
    CURRENT_SPEED_TYPE = speed;
    if (isSave)
        platform::KeyValueStore::instance().setStringForKey(BATTLE_SPEED_SAVE_STR, std::to_string(speed));
}

void BattleSystem::setSavedBattleSpeed() {
    int speed = 0;
    // std::stoi throws on text that is no number or does not fit an int. Either way speed ends as
    // 0, which the range check turns into x1.
    try {
        speed = std::stoi(platform::KeyValueStore::instance().getStringForKey(BATTLE_SPEED_SAVE_STR, "0"));
    } catch (...) {
        speed = 0;
    }
    if (speed < 1 || speed > 3) speed = 1;
    // A level limit outside 1-3 (a broken table row) leaves x1.
    int limit = UserExpDataLib::getSpeedUpLv(level());
    if (limit < 1 || limit > 3) limit = 1;
    // A saved 3 with a limit of 2 becomes 2, and the call below stores that 2 over the 3.
    if (speed > limit) speed = limit;
    setBattleSpeed(speed, true);
}

bool BattleSystem::checkSpdUpLv(int spdUpLv) {
    const auto answer = UserExpDataLib::checkSpeedUpLv(level(), spdUpLv);
    if (answer.kind == UserExpDataLib::SpeedUp::Kind::LockedUntil) {
        // The hint appears only below level 10; from there on a locked speed is refused without a
        // message.
        if (level() < 10)
            GlobalSystem::globalWindWords(scenekit::text("ui_mainBattle_spdUpLvLmt", {static_cast<long long>(answer.level), 3LL}));
        return false;
    }
    return true;
}

void BattleSystem::nextSpeed() {
    // Steps 1, 2, 3 and back to 1. At x2 with x3 locked, the press falls to x1 rather than staying
    // at x2.
    const int next = CURRENT_SPEED_TYPE >= 3 ? 1 : CURRENT_SPEED_TYPE + 1;
    if (checkSpdUpLv(next)) setBattleSpeed(next, true);
    else setBattleSpeed(1, true);
}

bool BattleSystem::checkEndButtonShow() const {
    if (replay_flag) return true;
    const auto* m = mode();
    bool show = m && m->endShown ? m->endShown() : true;
    // Scripted data hides the control even where the mode would show it; only a replay, answered
    // above, comes first.
    if (VirtualBattleShipDataLib::isReplaceVirtualData()) show = false;
    return show;
}

void BattleSystem::pressEndButton() {
    // Only a mode that has mayEnd can refuse, and a replay may be ended without asking it.
    if (const auto* m = mode(); !replay_flag && m && m->mayEnd && !m->mayEnd()) {
        battleToast(scenekit::text("panel_battle_wind_skip"));
        return;
    }
    endBattle(1);
}

bool BattleSystem::checkFightisShow() const {
    const auto* m = mode();
    bool show = m ? m->fightAgainShown : true;
    // The level can only take the control away. Without a record the limit is the default of a
    // fresh BattleMode.
    if (level() < (m ? m->fightAgainLevel : ports::BattleMode{}.fightAgainLevel)) show = false;
    return show;
}

bool BattleSystem::checkReplayShow() const {
    const auto* m = mode();
    return m ? m->replayShown : true;
}

void BattleSystem::replay() {
    using Kind = ports::BattleReplay;
    using Recount = ports::BattleRecount;
    replay_flag = true;
    auto playCopy = [this] {
        // battlePlay keeps the rounds it is given, so it gets a temporary and not a reference into
        // battleRoundCopy itself.
        if (battleRoundCopy) battlePlay(BattleRoundList(*battleRoundCopy));
        else platform::logWarning("BattleSystem: no rounds kept for a replay");
    };
    const auto* m = mode();
    const Kind kind = m ? m->replay : Kind::StartAgain;
    auto step = [m] {
        if (m && m->replayStep) m->replayStep();
    };
    switch (kind) {
        case Kind::Chain:
            // A mode that plays its battles one after another starts its chain anew.
            step();
            return;
        case Kind::Rounds:
            // Rounds can only come from a record, as a missing one means StartAgain, so m is not
            // null here.
            if (m->recount == Recount::Again) replay_calcdamage_flag = true;
            step();
            playCopy();
            return;
        case Kind::SetUpAgain:
            if (poltCopyData) {
                // initPoltBattleInit assigns poltCopyData while its reference arguments are still
                // in use, so they point into this local copy and not into the member.
                const PoltCopy c = *poltCopyData;
                initPoltBattleInit(c.atkInfo, c.defInfo, c.isWin, c.drop);
            }
            playCopy();
            return;
        case Kind::StartAgain: break;
    }
    if (!battleInfoCopy) {
        platform::logWarning("BattleSystem: no battle kept for a replay");
        return;
    }
    const msg::DseBattleStart copy = *battleInfoCopy;
    battleInit(copy);
    // The set-up may have changed the type: the statistics follow the new one.
    if (const auto* now = mode()) {
        // A Fresh layout has just cleared replay_flag in setUp, and a Report layout has set
        // replay_calcdamage_flag. Kept undoes both: still a replay, but without the recount mark.
        if (now->recount == Recount::Kept) {
            replay_flag = true;
            replay_calcdamage_flag = false;
        }
        if (now->recount == Recount::FromStart) DamageCalcSystem::instance().initByPkg(copy);
    }
    playCopy();
}

// Plays the kept rounds without a new set-up, so the teams and the field stay as the last set-up
// left them.
void BattleSystem::replayBiwuBattle() {
    replay_flag = true;
    replay_calcdamage_flag = true;
    if (battleRoundCopy) battlePlay(BattleRoundList(*battleRoundCopy));
}

void BattleSystem::quickFight(std::optional<int> next) {
    if (const auto* m = mode(); m && m->fightAgain) {
        // The host lives only for this call, so fightAgain must not keep a reference to it.
        ModeHost host(*this, false);
        m->fightAgain(host, next);
    }
}

// ---- start requests ----

void BattleSystem::sendMainBattleStart(int stageId) {
    scenekit::loadingFrame(1);
    if (auto* scenes = SceneSystem::find()) scenes->setAllTouchEnable(false);
    currentStage = stageId;
    battleType = BATTLE_TYPE_MAIN_PVE;
    const std::string id = std::to_string(stageId);
    // The lambda borrows id, so it has to run before this method returns; the same holds for the
    // requests below.
    scenekit::send([&id](SocketSender& s) { s.enterBattle(BATTLE_TYPE_MAIN_PVE, id, 0); });
}

void BattleSystem::sendMainSpecialBattleStart(int campaignId) {
    if (auto* scenes = SceneSystem::find()) scenes->setAllTouchEnable(false);
    // A campaign id goes to currentCampain; currentStage and battleType keep their values until
    // something else sets them.
    currentCampain = campaignId;
    const std::string id = std::to_string(campaignId);
    scenekit::send([&id](SocketSender& s) { s.enterBattle(BATTLE_TYPE_MAIN_SPECIAL, id, 0); });
}

void BattleSystem::sendMainSweepBattleStart(int stageId, int sweepType) {
    scenekit::loadingFrame(1);
    currentStage = stageId;
    const std::string id = std::to_string(stageId);
    scenekit::send(
                   [&](SocketSender& s) { s.enterSweepBattle(BATTLE_TYPE_MAIN_PVE, id, 0, sweepType); });
}

void BattleSystem::sendMainSpeSweepBattleStart(int stageId, int sweepType) {
    scenekit::loadingFrame(1);
    // Unlike the special start above, this request carries a stage id, so it is noted in
    // currentStage.
    currentStage = stageId;
    const std::string id = std::to_string(stageId);
    scenekit::send(
                   [&](SocketSender& s) { s.enterSweepBattle(BATTLE_TYPE_MAIN_SPECIAL, id, 0, sweepType); });
}

// ---- orientation ----

void BattleSystem::setNodeRotation(bool isLeft, float startX, float startY, float targetX, float targetY,
                                   engine::Node& node) {
    const float dx = targetX - startX, dy = targetY - startY;
    // Start and target at one point: no direction, the node keeps pointing
    // straight along its side.
    double angle = 0;
    // atan of the ratio stays between -90 and 90, and dx = 0 is kept out of the division. From (0,
    // 0) to (100, 100) the angle is 45, and a left node is set to -45.
    if (dx != 0) angle = std::atan(dy / dx) * 180.0 / M_PI;
    else if (dy != 0) angle = dy > 0 ? 90 : -90;
    if (isLeft) {
        node.setRotation(static_cast<float>(-angle));
        return;
    }
    // On the right side a sprite is mirrored, other nodes are turned half round. For dx = -100, dy
    // = 100 the angle is -45: the sprite gets 45 plus the flip, another node -180 + 45 = -135.
    if (auto* s = dynamic_cast<engine::Sprite*>(&node)) {
        s->setFlippedX(true);
        node.setRotation(static_cast<float>(-angle));
    } else {
        node.setRotation(static_cast<float>(-180 - angle));
    }
}

}  // namespace kh
