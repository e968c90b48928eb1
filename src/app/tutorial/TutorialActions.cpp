#include "app/tutorial/TutorialActions.h"

#include <string>

#include "MessageIds.h"
#include "app/models/PlayerOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/ports/RequestTakers.h"
#include "app/protocol/BattleTypes.h"
#include "app/tutorial/TutorialCheckpoints.h"
#include "app/tutorial/TutorialSystem.h"
#include "battle.pb.h"
#include "equipment.pb.h"
#include "fleet.pb.h"

namespace kh {

namespace {

constexpr int kMainStage = BattleTypes::BATTLE_TYPE_MAIN_PVE;
constexpr int kArenaFight = BattleTypes::BATTLE_TYPE_ARENA;
// The scouting draw the first draw step points at, and its draw items.
constexpr int kScoutDraw = 2;
constexpr int kScoutItems[] = {1007, 1259};

long long scoutTickets() {
    long long n = 0;
    for (int item : kScoutItems)
        if (const auto* e = WarehouseOptData::instance().getBagitemById(item)) n += e->serverData.count();
    return n;
}

// A single fight (no sweep, no plunder) of a campaign stage or of the arena.
int battleStep(const msg::DceBattleStart& m, int step) {
    if (m.sweep() != 0 || m.partpieceid() != 0 || m.robberytype() != 0) return 0;
    if (m.type() == kMainStage)
        return step <= 27 ? 34 : step <= 41 ? 48 : step <= 58 ? 64 : step <= 71 ? 78 : 0;
    if (m.type() == kArenaFight) return step <= 87 ? 93 : 0;
    return 0;
}

// A draw of one paid with the player's own draw items.
int drawStep(const msg::DceSpy& m, int step) {
    const bool first = m.id() == kScoutDraw && !m.tencount() && m.type() == 0 && !m.hundred();
    return first && step <= 15 && scoutTickets() > 0 ? 19 : 0;
}

int skillStep(const msg::DceUpgradeSkill& m, int step) {
    if (m.byauto()) return 0;
    return step <= 64 ? 65 : step == 65 ? 66 : step == 66 ? 71 : 0;
}

// Sends the taken request inside its checkpoint. The checkpoint fills the
// same shared object the request came in, so its texts are copied first.
void sendTaken(int id, const Pkg& request, int step) {
    auto& c = TutorialCheckpoints::instance();
    switch (id) {
        case ID_DceSpy: {
            const auto& m = static_cast<const msg::DceSpy&>(request);
            return c.SetGuideStep19(m.id(), m.mode(), m.tencount(), step);
        }
        case ID_DceCreateShip: {
            const auto& m = static_cast<const msg::DceCreateShip&>(request);
            return c.SetGuideStep23(m.shipid(), std::string(m.name()), step);
        }
        case ID_DceBattleStart: {
            const auto& m = static_cast<const msg::DceBattleStart&>(request);
            if (m.type() == kArenaFight) return c.SetGuideStep93(m.type(), std::string(m.targetid()), m.rank(), m.selfrank(), step);
            return c.SetGuideStep34_48_64_78(m.type(), std::string(m.targetid()), m.rank(), step);
        }
        case ID_DceUpgradeShip: {
            const auto& m = static_cast<const msg::DceUpgradeShip&>(request);
            return c.SetGuideStep41(std::string(m.id()), m.all(), step);
        }
        case ID_DceEquipParts: {
            const auto& m = static_cast<const msg::DceEquipParts&>(request);
            return c.SetGuideStep58(std::string(m.partsid()), m.pos(), step);
        }
        case ID_DceUpgradeSkill: {
            const auto& m = static_cast<const msg::DceUpgradeSkill&>(request);
            return c.SetGuideStep65_66_71(std::string(m.shipid()), m.skillid(), m.restore(), step);
        }
        case ID_DceRemouldParts: {
            const auto& m = static_cast<const msg::DceRemouldParts&>(request);
            return c.SetGuideStep82(std::string(m.id()), m.all(), step);
        }
        case ID_DceTrain: {
            const auto& m = static_cast<const msg::DceTrain&>(request);
            return c.SetGuideStep150(std::string(m.shipid()), m.type(), step);
        }
        default: return;
    }
}

}  // namespace

// The line-up goes out as it is: the stage fight that follows stores the
// step past it, so a restart in between only shows the line-up again. The
// ship upgrade stays a checkpoint: the ship screen's way back resumes from
// the stored step, which would otherwise show the upgrade phase again.
int tutorialActionStep(int id, const Pkg& request, int step) {
    switch (id) {
        case ID_DceSpy: return drawStep(static_cast<const msg::DceSpy&>(request), step);
        case ID_DceCreateShip: return step <= 19 ? 23 : 0;
        case ID_DceBattleStart: return battleStep(static_cast<const msg::DceBattleStart&>(request), step);
        case ID_DceUpgradeShip: return !static_cast<const msg::DceUpgradeShip&>(request).alltactic() && step < 41 ? 41 : 0;
        case ID_DceEquipParts: return step <= 48 ? 58 : 0;
        case ID_DceUpgradeSkill: return skillStep(static_cast<const msg::DceUpgradeSkill&>(request), step);
        case ID_DceRemouldParts: return step <= 78 ? 82 : 0;
        case ID_DceTrain: return step <= 93 ? 150 : 0;
        default: return 0;
    }
}

void addTutorialActions() {
    // The step a request reaches while the tutorial runs, 0 for none.
    const auto stepOf = [](int id, const Pkg& request) {
        const auto* s = TutorialSystem::find();
        if (s == nullptr || !s->isRun()) return 0;
        return tutorialActionStep(id, request, PlayerOptData::instance().getGuidestep());
    };
    ports::addRequestTaker(
        "TutorialActions",
        [stepOf](int id, const Pkg& request) {
            const int step = stepOf(id, request);
            if (step == 0) return false;
            sendTaken(id, request, step);
            return true;
        },
        [stepOf](int id, const Pkg& request) { return stepOf(id, request) != 0; });
}

}  // namespace kh
