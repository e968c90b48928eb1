/*
 * Sends a game action and the guide step it reaches as one combined message. Each SetGuideStep
 * method supplies a message type, its id, a step and a function that fills the fields; checkpoint
 * does the rest. It fetches the shared message objects from the sink, packs both as inner entries,
 * notifies TutorialSystem and sends. The objects are reused between requests, so values left from
 * an earlier one stay until they are overwritten.
 */
#include "app/tutorial/TutorialCheckpoints.h"

#include <cassert>

#include "MessageIds.h"
#include "app/connection/Frames.h"
#include "app/connection/Transport.h"
#include "app/protocol/PkgMap.h"
#include "app/tutorial/TutorialSystem.h"
#include "battle.pb.h"
#include "equipment.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"
#include "platform/Log.h"

namespace kh {

MessageSink* TutorialCheckpoints::sink() const {
    if (sinkOverride) return sinkOverride;
    return Transport::find();
}

// The two overrides are independent: with only sinkOverride set, the ids still come from the live
// connection's map, if there is one.
const PkgMap* TutorialCheckpoints::registry() const {
    if (registryOverride) return registryOverride.get();
    if (auto* t = Transport::find()) return &t->pkgMap();
    return nullptr;
}

// The id registered for the message's type wins over the one passed in, which serves when there is
// no map or the type is not in it. Partial serialising lets a message with unset required fields
// through. The result is empty if no frame can be built.
std::string TutorialCheckpoints::createFinalPkg(int id, const Pkg& message) const {
    const PkgMap* map = registry();
    const int inner = map ? map->GetPkgType(message).value_or(id) : id;
    std::string payload;
    message.SerializePartialToString(&payload);
    auto frame = frames::outgoingFrame(inner, payload);
    if (!frame) return {};
    // Drops the two length bytes: a 10-byte payload leaves 2 + 4 + 10 = 16 bytes.
    return frame->substr(2);  // the outgoing frame without its length
}

// T must be the type the sink keeps under id, since the cast is unchecked. A missing connection or
// message object ends the call with a warning before anything is changed, sent or reported to the
// watchdog.
template <class T, class Fill>
void TutorialCheckpoints::checkpoint(int id, int step, Fill&& fill) {
    MessageSink* out = sink();
    if (!out) {
        platform::logWarning("tutorial checkpoint " + std::to_string(step) + " without a connection");
        return;
    }
    Pkg* combinedPkg = out->GetPkg(ID_DceCombineProto);
    Pkg* actionPkg = out->GetPkg(id);
    Pkg* stepPkg = out->GetPkg(ID_DceGuideStep);
    if (!combinedPkg || !actionPkg || !stepPkg) {
        platform::logWarning("tutorial checkpoint " + std::to_string(step) + ": no message object");
        return;
    }
    auto& combined = static_cast<msg::DceCombineProto&>(*combinedPkg);
    // add_proto_list appends to a shared object, so without this the entries of the previous
    // checkpoint would go out again.
    combined.Clear();
    auto& action = static_cast<T&>(*actionPkg);
    fill(action);
    auto& guide = static_cast<msg::DceGuideStep&>(*stepPkg);
    guide.set_guidestep(step);
    combined.add_proto_list(createFinalPkg(id, action));
    combined.add_proto_list(createFinalPkg(ID_DceGuideStep, guide));
    // Reported before the send, so the watchdog is already running when the message leaves.
    TutorialSystem::instance().checkpointSent(step);
    out->Send(combined);
}

// Returns silently when there is no connection or message object, unlike checkpoint, which logs a
// warning.
void TutorialCheckpoints::sendGuideStep(int step) {
    MessageSink* out = sink();
    Pkg* pkg = out ? out->GetPkg(ID_DceGuideStep) : nullptr;
    if (!pkg) return;
    auto& guide = static_cast<msg::DceGuideStep&>(*pkg);
    guide.set_guidestep(step);
    out->Send(guide);
}

namespace tutorial_checkpoints {

// Sweep and part piece are written as 0 because the shared object may still hold them from an
// earlier fight request.
void fillBattle(msg::DceBattleStart& m, int type, const std::string& targetId, int rank, int selfrank) {
    m.set_type(type);
    m.set_targetid(targetId);
    m.set_rank(rank);
    m.set_sweep(0);
    m.set_partpieceid(0);
    m.set_selfrank(selfrank);
}

}  // namespace tutorial_checkpoints

// The one checkpoint with a fixed step; the others are given theirs by the caller.
void TutorialCheckpoints::SetGuideStep15(int type, const std::string& targetId, int rank, int selfrank) {
    checkpoint<msg::DceBattleStart>(ID_DceBattleStart, 15, [&](msg::DceBattleStart& m) {
        tutorial_checkpoints::fillBattle(m, type, targetId, rank, selfrank);
    });
}

// Type and hundred are written out to match the plain single draw, the only kind drawStep lets
// through.
void TutorialCheckpoints::SetGuideStep19(int id, int mode, bool tencount, int step) {
    checkpoint<msg::DceSpy>(ID_DceSpy, step, [&](msg::DceSpy& m) {
        m.set_id(id);
        m.set_mode(mode);
        m.set_tencount(tencount);
        m.set_type(0);
        m.set_hundred(false);
    });
}

void TutorialCheckpoints::SetGuideStep23(int id, const std::string& name, int step) {
    checkpoint<msg::DceCreateShip>(ID_DceCreateShip, step, [&](msg::DceCreateShip& m) {
        m.set_shipid(id);
        m.set_name(name);
    });
}

void TutorialCheckpoints::SetGuideStep27(const std::string& id, int pos, int step) {
    checkpoint<msg::DceSetSoldier>(ID_DceSetSoldier, step, [&](msg::DceSetSoldier& m) {
        m.set_shipid(id);
        m.set_pos(pos);
    });
}

// One sender serves four steps, chosen by battleStep from the stored one: a stage fight at step 30
// reaches 48, one at step 60 reaches 78.
void TutorialCheckpoints::SetGuideStep34_48_64_78(int type, const std::string& targetId, int rank, int step) {
    checkpoint<msg::DceBattleStart>(ID_DceBattleStart, step, [&](msg::DceBattleStart& m) {
        tutorial_checkpoints::fillBattle(m, type, targetId, rank, 0);
    });
}

void TutorialCheckpoints::SetGuideStep41(const std::string& id, bool all, int step) {
    checkpoint<msg::DceUpgradeShip>(ID_DceUpgradeShip, step, [&](msg::DceUpgradeShip& m) {
        m.set_id(id);
        m.set_all(all);
        // tutorialActionStep takes only upgrades without alltactic, so the flag is false here.
        m.set_alltactic(false);
    });
}

void TutorialCheckpoints::SetGuideStep58(const std::string& id, int pos, int step) {
    checkpoint<msg::DceEquipParts>(ID_DceEquipParts, step, [&](msg::DceEquipParts& m) {
        m.set_partsid(id);
        m.set_pos(pos);
    });
}

// The step follows skillStep: up to 64 leads to 65, 65 to 66 and 66 to 71. Automatic upgrades are
// not taken there, hence the false byauto.
void TutorialCheckpoints::SetGuideStep65_66_71(const std::string& shipid, int skillid, bool isRestore, int step) {
    checkpoint<msg::DceUpgradeSkill>(ID_DceUpgradeSkill, step, [&](msg::DceUpgradeSkill& m) {
        m.set_shipid(shipid);
        m.set_skillid(skillid);
        m.set_byauto(false);
        m.set_restore(isRestore);
    });
}

void TutorialCheckpoints::SetGuideStep82(const std::string& id, bool all, int step) {
    checkpoint<msg::DceRemouldParts>(ID_DceRemouldParts, step, [&](msg::DceRemouldParts& m) {
        m.set_id(id);
        m.set_all(all);
    });
}

// Unlike the stage fights, which send 0, an arena fight passes on the player's selfrank.
void TutorialCheckpoints::SetGuideStep93(int type, const std::string& targetId, int rank, int selfrank, int step) {
    checkpoint<msg::DceBattleStart>(ID_DceBattleStart, step, [&](msg::DceBattleStart& m) {
        tutorial_checkpoints::fillBattle(m, type, targetId, rank, selfrank);
    });
}

void TutorialCheckpoints::SetGuideStep150(const std::string& id, int type, int step) {
    checkpoint<msg::DceTrain>(ID_DceTrain, step, [&](msg::DceTrain& m) {
        m.set_shipid(id);
        m.set_type(type);
    });
}

}  // namespace kh
