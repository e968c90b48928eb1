/*
 * Turns calls from screens and controllers into server requests. A function takes the shared
 * message object for its id, fills it and passes it to goOut, which sends it unless a layer above
 * takes it over. The object outlives the call, so what one function leaves in it is what the next
 * one with the same id finds: the battle functions clear it first, while most role, task and base
 * functions keep the old fields. The place of the loading frame call also matters: before the
 * lookup it shows even without an object, after the send it needs one.
 */
#include "app/requests/SocketSender.h"

#include "MessageIds.h"
#include "app/requests/Outbox.h"
#include "app/requests/RequestEvents.h"
#include "app/shell/managers/EventManager.h"
#include "battle.pb.h"
#include "login.pb.h"
#include "platform/Log.h"

namespace kh {

using outbox::framed;
using outbox::framedLastFlag;
using outbox::noImage;

void SocketSender::heartBeat() { outbox::send<msg::DceHeartbeat>(sink_, ID_DceHeartbeat); }

void SocketSender::setGuideStep(int step) {
    auto* m = outbox::take<msg::DceGuideStep>(sink_, ID_DceGuideStep);
    if (m == nullptr) return;
    m->set_guidestep(step);
    outbox::goOut(sink_, ID_DceGuideStep, *m);
}

namespace {

// Fields of the previous battle request that some battle requests repeat.
struct Carried {
    // An empty optional means the previous request did not set the field, which keeps it apart
    // from a field that was set to "" or 0.
    std::optional<std::string> targetId;
    std::optional<int> rank;
    std::optional<int> sweep;
};

// Returns copies rather than references into the message, because the callers clear that message
// before they use the values.
Carried carried(const msg::DceBattleStart& m) {
    Carried c;
    if (m.has_targetid()) c.targetId = m.targetid();
    if (m.has_rank()) c.rank = m.rank();
    if (m.has_sweep()) c.sweep = m.sweep();
    return c;
}

}  // namespace

void SocketSender::enterBattle(int type, const std::string& targetId, int rank, std::optional<int> ownRank) {
    platform::logInfo("capid = " + targetId);
    // The frame goes up just before the send and stays away when a layer above takes the request.
    // A missing own rank is sent as 0.
    outbox::sendFramed<msg::DceBattleStart>(sink_, ID_DceBattleStart, 1, outbox::Clear::Yes, [&](auto& m) {
        m.set_type(type);
        m.set_targetid(targetId);
        m.set_rank(rank);
        m.set_sweep(0);
        m.set_partpieceid(0);
        m.set_selfrank(ownRank.value_or(0));
    });
}

// Target, rank and sweep are settled separately: the argument wins, then the previous request's
// value, and otherwise the field stays unset. For example, enterSweepBattle(2) right after
// enterBattle(1, "7", 3) sends type 2, target "7", rank 3 and sweep 0.
void SocketSender::enterSweepBattle(int type, std::optional<std::string> targetId, std::optional<int> rank,
                                    std::optional<int> sweep) {
    auto* m = outbox::take<msg::DceBattleStart>(sink_, ID_DceBattleStart);
    if (m == nullptr) return;
    // A target, rank or sweep kind left out repeats the previous battle's.
    const Carried keep = carried(*m);
    // Has to follow the copy above, or the values to repeat would be gone. It also drops a robbery
    // type left by a plunder fight, which nothing below overwrites.
    m->Clear();
    m->set_type(type);
    if (targetId)
        m->set_targetid(*targetId);
    else if (keep.targetId)
        m->set_targetid(*keep.targetId);
    if (rank)
        m->set_rank(*rank);
    else if (keep.rank)
        m->set_rank(*keep.rank);
    if (sweep)
        m->set_sweep(*sweep);
    else if (keep.sweep)
        m->set_sweep(*keep.sweep);
    m->set_partpieceid(0);
    m->set_selfrank(0);
    outbox::goOut(sink_, ID_DceBattleStart, *m);
}

// Unlike the sweep, the caller cannot name a target or rank here, so both come from whichever
// battle request was filled last; if that one had none, they stay unset.
void SocketSender::enterChallengeBattle(int type) {
    auto* m = outbox::take<msg::DceBattleStart>(sink_, ID_DceBattleStart);
    if (m == nullptr) return;
    // The challenge fights the target and rank of the previous battle request.
    const Carried keep = carried(*m);
    m->Clear();
    if (keep.targetId) m->set_targetid(*keep.targetId);
    if (keep.rank) m->set_rank(*keep.rank);
    m->set_type(type);
    // The copied sweep kind is not used: a challenge right after a sweep with 1 still goes out
    // with 0.
    m->set_sweep(0);
    m->set_partpieceid(0);
    m->set_selfrank(0);
    outbox::goOut(sink_, ID_DceBattleStart, *m);
}

void SocketSender::enterOilBattle() {
    auto* m = outbox::take<msg::DceBattleStart>(sink_, ID_DceBattleStart, true);
    if (m == nullptr) return;
    m->set_targetid("");
    m->set_type(9);
    m->set_rank(0);
    m->set_sweep(0);
    m->set_partpieceid(0);
    m->set_selfrank(0);
    outbox::goOut(sink_, ID_DceBattleStart, *m);
    // Comes after goOut and ignores its result, so the frame also shows when a layer above took
    // the request; a missing object returns earlier and shows none.
    framed(2);
}

void SocketSender::enterarenaSweepBattle(int type, const std::string& targetId, int rank, std::optional<int> ownRank) {
    // Raised before the lookup, so the frame shows whether or not the request goes out.
    framed(1);
    auto* m = outbox::take<msg::DceBattleStart>(sink_, ID_DceBattleStart, true);
    if (m == nullptr) return;
    m->set_type(type);
    m->set_targetid(targetId);
    m->set_rank(rank);
    m->set_sweep(1);
    m->set_partpieceid(0);
    m->set_selfrank(ownRank.value_or(0));
    outbox::goOut(sink_, ID_DceBattleStart, *m);
}

namespace {

// A plunder fight, single (sweep 0) or ten at once (sweep 1).
void sendRobbery(MessageSink& sink, int type, const std::string& targetId, int pieceId, int robberyType, int sweep) {
    // Both plunder functions end here and differ just in the sweep value they pass. No loading
    // frame is raised on this path.
    auto* m = outbox::take<msg::DceBattleStart>(sink, ID_DceBattleStart, true);
    if (m == nullptr) return;
    m->set_type(type);
    m->set_targetid(targetId);
    m->set_rank(0);
    m->set_sweep(sweep);
    m->set_partpieceid(pieceId);
    m->set_selfrank(0);
    m->set_robberytype(robberyType);
    outbox::goOut(sink, ID_DceBattleStart, *m);
}

}  // namespace

void SocketSender::enterRobbertyBattle(int type, const std::string& targetId, int pieceId,
                                       std::optional<int> partType) {
    // A missing part type compares unequal to 5, so it gives robbery type 1 without a separate
    // check.
    sendRobbery(sink_, type, targetId, pieceId, robberyTypeFor(partType), 0);
}

void SocketSender::enterRobbertyTenBattle(int type, const std::string& targetId, int pieceId,
                                          std::optional<int> partType) {
    sendRobbery(sink_, type, targetId, pieceId, robberyTypeFor(partType), 1);
}

void SocketSender::RequestEnterWorldCampaignBattle(const std::string& stageId) {
    // Entering a world-campaign stage is its sweep request with no sweeps.
    RequestWorldCampaignSweepCmd(stageId, 0);
}

void SocketSender::RequestWorldCampaignSweepCmd(const std::string& stageId, int count) {
    framed(1);
    auto* m = outbox::take<msg::DceBattleStart>(sink_, ID_DceBattleStart, true);
    if (m == nullptr) return;
    m->set_type(40);
    // The sweep field holds a number of sweeps here: 3 asks for three, and 0 enters the stage.
    // Rank, piece and own rank stay unset after the clear, where enterBattle writes them.
    m->set_sweep(count);
    m->set_targetid(stageId);
    // Logged once the fields are filled and before goOut, so the log also shows a request that a
    // layer above then takes.
    platform::logInfo(pkgText(*m));
    outbox::goOut(sink_, ID_DceBattleStart, *m);
}

void SocketSender::RequestOceanCruiseBattle(const std::string& stageId) {
    framed(1);
    auto* m = outbox::take<msg::DceBattleStart>(sink_, ID_DceBattleStart, true);
    if (m == nullptr) return;
    m->set_type(44);
    m->set_targetid(stageId);
    platform::logInfo(pkgText(*m));
    outbox::goOut(sink_, ID_DceBattleStart, *m);
}

void SocketSender::enterLeytebayBattle(const std::string& stageId) {
    auto* m = outbox::take<msg::DceBattleStart>(sink_, ID_DceBattleStart, true);
    if (m == nullptr) return;
    m->set_targetid(stageId);
    m->set_type(47);
    m->set_sweep(0);
    m->set_rank(0);
    m->set_partpieceid(0);
    m->set_robberytype(0);
    m->set_selfrank(0);
    outbox::goOut(sink_, ID_DceBattleStart, *m);
    // Sets no flag of its own, so the frame keeps the one set by whoever used it last.
    framedLastFlag();
}

void SocketSender::DceBattleReview(const std::string& battleId) {
    // Sent before the lookup, so listeners know the kind before a reply can arrive; they are told
    // even when no object is found.
    dispatchGameEvent(BattleReviewAsked{0});
    auto* m = outbox::take<msg::DceBattleReview>(sink_, ID_DceBattleReview);
    if (m == nullptr) return;
    m->set_type(0);
    m->set_id(battleId);
    outbox::goOut(sink_, ID_DceBattleReview, *m);
}

void SocketSender::DceChatBattleReview(const std::string& battleId, std::optional<int> kind) {
    // The event and the message must carry the same kind. The default of 1 keeps a chat review
    // apart from the mail's 0.
    dispatchGameEvent(BattleReviewAsked{kind.value_or(1)});
    auto* m = outbox::take<msg::DceBattleReview>(sink_, ID_DceBattleReview);
    if (m == nullptr) return;
    m->set_type(kind.value_or(1));
    m->set_id(battleId);
    outbox::goOut(sink_, ID_DceBattleReview, *m);
}

void SocketSender::BattleRecordNotifyList(int kind) {
    framed(1);
    auto* m = outbox::take<msg::DceBattleRecordNotifyList>(sink_, ID_DceBattleRecordNotifyList);
    if (m == nullptr) return;
    m->set_type(kind);
    outbox::goOut(sink_, ID_DceBattleRecordNotifyList, *m);
}

void SocketSender::FightPlayer(const std::string& uid) {
    framed(1);
    auto* m = outbox::take<msg::DceFightPlayer>(sink_, ID_DceFightPlayer);
    if (m == nullptr) return;
    m->set_uid(uid);
    outbox::goOut(sink_, ID_DceFightPlayer, *m);
}

// Shares its message object with DceChangeCamp and does not clear it, so a camp set there goes out
// again with this request.
void SocketSender::DceChangeRole(int headId) {
    auto* m = outbox::take<msg::DceChangeRole>(sink_, ID_DceChangeRole);
    if (m == nullptr) return;
    m->set_type(1);
    m->set_headid(headId);
    outbox::goOut(sink_, ID_DceChangeRole, *m);
}

void SocketSender::DceChangeCamp(int kind, int id) {
    framed(1);
    auto* m = outbox::take<msg::DceChangeRole>(sink_, ID_DceChangeRole);
    if (m == nullptr) return;
    m->set_type(kind);
    // Kind decides which field the id goes into, and the other keeps its old value.
    // DceChangeCamp(2, 3) followed by DceChangeCamp(3, 12) sends type 3, head 12 and still camp 3;
    // clearing the object would lose that camp.
    if (kind == 2) m->set_camp(id);
    if (kind == 3) m->set_headid(id);
    outbox::goOut(sink_, ID_DceChangeRole, *m);
}

void SocketSender::CheckPlayerName(const std::string& name) {
    auto* m = outbox::take<msg::DceCheckPlayerName>(sink_, ID_DceCheckPlayerName);
    if (m == nullptr) return;
    m->set_name(name);
    outbox::goOut(sink_, ID_DceCheckPlayerName, *m);
}

void SocketSender::getWeakCamp() { outbox::send<msg::DceGetWeakCamp>(sink_, ID_DceGetWeakCamp); }

void SocketSender::DceAchievementData() { outbox::send<msg::DceAchievementData>(sink_, ID_DceAchievementData); }

void SocketSender::DceAchievement(NumText achievementId) {
    noImage(1);
    auto* m = outbox::take<msg::DceAchievement>(sink_, ID_DceAchievement);
    if (m == nullptr) return;
    // whole() turns the text "12" into 12 and "4.5" into 4; text that is no number, or a value too
    // big for an int, becomes 0.
    m->set_categoryid(achievementId.whole());
    outbox::goOut(sink_, ID_DceAchievement, *m);
}

void SocketSender::DceChallengeTaskData(int opcode, std::optional<bool> all, std::optional<int> taskId,
                                        std::optional<int> taskClass, std::optional<int> nStar) {
    auto* m = outbox::take<msg::DceChallengeTaskData>(sink_, ID_DceChallengeTaskData);
    if (m == nullptr) return;
    // The clear is what lets a missing task id, class or star count stay out of the message;
    // without it the previous call's values would go again.
    m->Clear();
    m->set_opcode(opcode);
    m->set_all(all.value_or(false));
    if (taskId) m->set_taskid(*taskId);
    if (taskClass) m->set_taskclass(*taskClass);
    if (nStar) m->set_nstar(*nStar);
    outbox::goOut(sink_, ID_DceChallengeTaskData, *m);
}

void SocketSender::DceGetTaskReward(int index, NumText kind) {
    auto* m = outbox::take<msg::DceGetTaskReward>(sink_, ID_DceGetTaskReward);
    if (m == nullptr) return;
    m->set_index(index);
    m->set_type(kind.whole());
    outbox::goOut(sink_, ID_DceGetTaskReward, *m);
}

void SocketSender::ActivateTalent(int talentId) {
    auto* m = outbox::take<msg::DceActivateTalent>(sink_, ID_DceActivateTalent);
    if (m == nullptr) return;
    m->set_talentid(talentId);
    outbox::goOut(sink_, ID_DceActivateTalent, *m);
    // Shown after the request is handed over, and not at all when the object is missing.
    framed(2);
}

// Has no fields to fill, so the short form of send is enough; it neither clears the object nor
// raises a frame.
void SocketSender::AutoUpgradeScience() { outbox::send<msg::DceAutoUpgradeScience>(sink_, ID_DceAutoUpgradeScience); }

void SocketSender::BuyOil() { outbox::send<msg::DceBuyOil>(sink_, ID_DceBuyOil); }

void SocketSender::getCenterRecovery() { outbox::send<msg::DceCenterRecovery>(sink_, ID_DceCenterRecovery); }

void SocketSender::supplyByType(int kind) {
    auto* m = outbox::take<msg::DceGetCenterGold>(sink_, ID_DceGetCenterGold);
    if (m == nullptr) return;
    m->set_type(kind);
    outbox::goOut(sink_, ID_DceGetCenterGold, *m);
}

void SocketSender::costMedal(int all) {
    auto* m = outbox::take<msg::DceGetMedal>(sink_, ID_DceGetMedal);
    if (m == nullptr) return;
    // Passed on as given, with no range check here.
    m->set_all(all);
    outbox::goOut(sink_, ID_DceGetMedal, *m);
    framed(2);
}

}  // namespace kh
