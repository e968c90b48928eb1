/*
 * Builds and sends the requests for battles, role changes, tasks and base resources. Each function
 * gets its message object through take(), sets fields and hands it to send(); when take() finds no
 * object it logs a warning and nothing is sent. The objects outlive the call, so whether a
 * function clears its object decides what else goes out with the fields it sets. All battle starts
 * share one DceBattleStart object, which also serves as the memory of the previous battle for the
 * sweep and the challenge. Some functions raise the loading frame, either before taking the object
 * or after sending it.
 */
#include "app/game/core/io/SocketSender.h"

#include "app/game/core/io/SenderSupport.h"

#include "MessageIds.h"
#include "battle.pb.h"
#include "login.pb.h"
#include "platform/Log.h"

namespace kh {

// No null check is needed here, because send() ignores a null pointer.
void SocketSender::heartBeat() { send(take<msg::DceHeartbeat>(ID_DceHeartbeat)); }

void SocketSender::setGuideStep(int step) {
    auto* m = take<msg::DceGuideStep>(ID_DceGuideStep);
    if (m == nullptr) return;
    m->set_guidestep(step);
    send(m);
}

namespace {

// Passes null through, so callers can wrap take() and still check the result once. It fits only
// requests that need nothing from the previous battle, since the old target, rank and sweep are
// gone afterwards.
msg::DceBattleStart* cleared(msg::DceBattleStart* m) {
    if (m != nullptr) m->Clear();
    return m;
}

// Fields of the previous battle request that some battle requests repeat.
struct Carried {
    // An empty optional means the previous request never set the field, which is different from
    // having set it to 0.
    std::optional<std::string> targetId;
    std::optional<int> rank;
    std::optional<int> sweep;
};

// Copies the values out, so they survive the Clear() that follows in the callers. It must
// therefore run before that Clear().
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
    sender::framed(1);
    auto* m = cleared(take<msg::DceBattleStart>(ID_DceBattleStart));
    if (m == nullptr) return;
    m->set_type(type);
    m->set_targetid(targetId);
    m->set_rank(rank);
    // An explicit 0 marks the field as present, so a later carried() picks it up; a field merely
    // left out after Clear() would not be repeated.
    m->set_sweep(0);
    m->set_partpieceid(0);
    m->set_selfrank(ownRank.value_or(0));
    send(m);
}

// An argument wins over the remembered value, and a field that neither supplies stays unset. After
// enterBattle(1, "A", 3), a call enterSweepBattle(1) with nothing else sends target "A", rank 3
// and sweep 0.
void SocketSender::enterSweepBattle(int type, std::optional<std::string> targetId, std::optional<int> rank,
                                    std::optional<int> sweep) {
    auto* m = take<msg::DceBattleStart>(ID_DceBattleStart);
    if (m == nullptr) return;
    // A target, rank or sweep kind left out repeats the previous battle's.
    const Carried keep = carried(*m);
    m->Clear();
    m->set_type(type);
    if (targetId) m->set_targetid(*targetId);
    else if (keep.targetId) m->set_targetid(*keep.targetId);
    if (rank) m->set_rank(*rank);
    else if (keep.rank) m->set_rank(*keep.rank);
    if (sweep) m->set_sweep(*sweep);
    else if (keep.sweep) m->set_sweep(*keep.sweep);
    m->set_partpieceid(0);
    m->set_selfrank(0);
    send(m);
}

void SocketSender::enterChallengeBattle(int type) {
    auto* m = take<msg::DceBattleStart>(ID_DceBattleStart);
    if (m == nullptr) return;
    // The challenge fights the target and rank of the previous battle request.
    const Carried keep = carried(*m);
    // Drops fields such as the robbery type of an earlier plunder, which the setters below would
    // not overwrite.
    m->Clear();
    if (keep.targetId) m->set_targetid(*keep.targetId);
    if (keep.rank) m->set_rank(*keep.rank);
    m->set_type(type);
    // The sweep kind is forced to 0 rather than repeated, so a challenge after a sweep does not go
    // out as another sweep. A later enterSweepBattle without a sweep kind then repeats this 0.
    m->set_sweep(0);
    m->set_partpieceid(0);
    m->set_selfrank(0);
    send(m);
}

void SocketSender::enterOilBattle() {
    auto* m = cleared(take<msg::DceBattleStart>(ID_DceBattleStart));
    if (m == nullptr) return;
    m->set_targetid("");
    m->set_type(9);
    m->set_rank(0);
    m->set_sweep(0);
    m->set_partpieceid(0);
    m->set_selfrank(0);
    send(m);
    // Raised after the send, so no frame appears when the object could not be taken.
    sender::framed(2);
}

void SocketSender::enterarenaSweepBattle(int type, const std::string& targetId, int rank, std::optional<int> ownRank) {
    sender::framed(1);
    auto* m = cleared(take<msg::DceBattleStart>(ID_DceBattleStart));
    if (m == nullptr) return;
    m->set_type(type);
    m->set_targetid(targetId);
    m->set_rank(rank);
    m->set_sweep(1);
    m->set_partpieceid(0);
    m->set_selfrank(ownRank.value_or(0));
    send(m);
}

void SocketSender::enterRobbertyBattle(int type, const std::string& targetId, int pieceId, std::optional<int> partType) {
    auto* m = cleared(take<msg::DceBattleStart>(ID_DceBattleStart));
    if (m == nullptr) return;
    m->set_type(type);
    m->set_targetid(targetId);
    m->set_rank(0);
    m->set_sweep(0);
    m->set_partpieceid(pieceId);
    m->set_selfrank(0);
    // An empty part type compares unequal to 5 and so gives robbery type 1.
    m->set_robberytype(robberyTypeFor(partType));
    send(m);
}

void SocketSender::enterRobbertyTenBattle(int type, const std::string& targetId, int pieceId,
                                          std::optional<int> partType) {
    auto* m = cleared(take<msg::DceBattleStart>(ID_DceBattleStart));
    if (m == nullptr) return;
    m->set_type(type);
    m->set_targetid(targetId);
    m->set_rank(0);
    // Together with the object's Clear(), this is the one value that sets the request apart from
    // enterRobbertyBattle, which sends sweep 0.
    m->set_sweep(1);
    m->set_partpieceid(pieceId);
    m->set_selfrank(0);
    m->set_robberytype(robberyTypeFor(partType));
    send(m);
}

void SocketSender::RequestEnterWorldCampaignBattle(const std::string& stageId) {
    sender::framed(1);
    auto* m = cleared(take<msg::DceBattleStart>(ID_DceBattleStart));
    if (m == nullptr) return;
    // Rank, piece id and own rank are not set here, so after the Clear() they are absent from the
    // message. A challenge sent next would find no rank to repeat.
    m->set_type(40);
    m->set_sweep(0);
    m->set_targetid(stageId);
    platform::logInfo(pkgText(*m));
    send(m);
}

void SocketSender::RequestWorldCampaignSweepCmd(const std::string& stageId, int count) {
    sender::framed(1);
    auto* m = cleared(take<msg::DceBattleStart>(ID_DceBattleStart));
    if (m == nullptr) return;
    m->set_type(40);
    // Here the sweep field holds a count, not just 0 or 1. With count 5 the message carries sweep
    // 5, and an enterSweepBattle without a sweep kind right after it would repeat that 5.
    m->set_sweep(count);
    m->set_targetid(stageId);
    platform::logInfo(pkgText(*m));
    send(m);
}

void SocketSender::RequestOceanCruiseBattle(const std::string& stageId) {
    sender::framed(1);
    auto* m = cleared(take<msg::DceBattleStart>(ID_DceBattleStart));
    if (m == nullptr) return;
    m->set_type(44);
    m->set_targetid(stageId);
    platform::logInfo(pkgText(*m));
    send(m);
}

void SocketSender::enterLeytebayBattle(const std::string& stageId) {
    auto* m = cleared(take<msg::DceBattleStart>(ID_DceBattleStart));
    if (m == nullptr) return;
    m->set_targetid(stageId);
    m->set_type(47);
    m->set_sweep(0);
    m->set_rank(0);
    m->set_partpieceid(0);
    m->set_robberytype(0);
    m->set_selfrank(0);
    send(m);
    // The flag is left alone, so the frame runs with the one an earlier request set, for example 2
    // after costMedal.
    sender::framedKeepFlag();
}

void SocketSender::DceBattleReview(const std::string& battleId) {
    // The hook runs before the object is taken, so the listener knows the kind by the time the
    // request goes out.
    if (onReviewKind) onReviewKind(0);
    auto* m = take<msg::DceBattleReview>(ID_DceBattleReview);
    if (m == nullptr) return;
    m->set_type(0);
    m->set_id(battleId);
    send(m);
}

void SocketSender::DceChatBattleReview(const std::string& battleId, std::optional<int> kind) {
    if (onReviewKind) onReviewKind(kind.value_or(1));
    auto* m = take<msg::DceBattleReview>(ID_DceBattleReview);
    if (m == nullptr) return;
    // Only a missing kind becomes 1; an explicit 0 is kept. The hook above is given the same
    // value.
    m->set_type(kind.value_or(1));
    m->set_id(battleId);
    send(m);
}

void SocketSender::BattleRecordNotifyList(int kind) {
    sender::framed(1);
    auto* m = take<msg::DceBattleRecordNotifyList>(ID_DceBattleRecordNotifyList);
    if (m == nullptr) return;
    m->set_type(kind);
    send(m);
}

void SocketSender::FightPlayer(const std::string& uid) {
    sender::framed(1);
    auto* m = take<msg::DceFightPlayer>(ID_DceFightPlayer);
    if (m == nullptr) return;
    m->set_uid(uid);
    send(m);
}

void SocketSender::DceChangeRole(int headId) {
    auto* m = take<msg::DceChangeRole>(ID_DceChangeRole);
    if (m == nullptr) return;
    m->set_type(1);
    m->set_headid(headId);
    send(m);
}

void SocketSender::DceChangeCamp(int kind, int id) {
    sender::framed(1);
    auto* m = take<msg::DceChangeRole>(ID_DceChangeRole);
    if (m == nullptr) return;
    m->set_type(kind);
    // The object is not cleared, so the steps build on each other: kind 2 with id 4 sets camp 4,
    // and a following kind 3 with id 7 sends head 7 along with camp 4. Any other kind sends just
    // the new type plus what was already there.
    if (kind == 2) m->set_camp(id);
    if (kind == 3) m->set_headid(id);
    send(m);
}

void SocketSender::CheckPlayerName(const std::string& name) {
    auto* m = take<msg::DceCheckPlayerName>(ID_DceCheckPlayerName);
    if (m == nullptr) return;
    m->set_name(name);
    send(m);
}

void SocketSender::getWeakCamp() { send(take<msg::DceGetWeakCamp>(ID_DceGetWeakCamp)); }

void SocketSender::DceAchievementData() { send(take<msg::DceAchievementData>(ID_DceAchievementData)); }

void SocketSender::DceAchievement(IntArg achievementId) {
    sender::noImage(1);
    auto* m = take<msg::DceAchievement>(ID_DceAchievement);
    if (m == nullptr) return;
    m->set_categoryid(achievementId);
    send(m);
}

void SocketSender::DceChallengeTaskData(int opcode, std::optional<bool> all, std::optional<int> taskId,
                                        std::optional<int> taskClass, std::optional<int> nStar) {
    auto* m = take<msg::DceChallengeTaskData>(ID_DceChallengeTaskData);
    if (m == nullptr) return;
    m->Clear();
    m->set_opcode(opcode);
    // This flag is always present, false when not given, while the three optional fields below are
    // left out entirely if absent.
    m->set_all(all.value_or(false));
    if (taskId) m->set_taskid(*taskId);
    if (taskClass) m->set_taskclass(*taskClass);
    if (nStar) m->set_nstar(*nStar);
    send(m);
}

void SocketSender::DceGetTaskReward(int index, IntArg kind) {
    auto* m = take<msg::DceGetTaskReward>(ID_DceGetTaskReward);
    if (m == nullptr) return;
    m->set_index(index);
    m->set_type(kind);
    send(m);
}

void SocketSender::ActivateTalent(int talentId) {
    auto* m = take<msg::DceActivateTalent>(ID_DceActivateTalent);
    if (m == nullptr) return;
    m->set_talentid(talentId);
    send(m);
    sender::framed(2);
}

void SocketSender::AutoUpgradeScience() { send(take<msg::DceAutoUpgradeScience>(ID_DceAutoUpgradeScience)); }

void SocketSender::BuyOil() { send(take<msg::DceBuyOil>(ID_DceBuyOil)); }

void SocketSender::getCenterRecovery() { send(take<msg::DceCenterRecovery>(ID_DceCenterRecovery)); }

void SocketSender::supplyByType(int kind) {
    auto* m = take<msg::DceGetCenterGold>(ID_DceGetCenterGold);
    if (m == nullptr) return;
    m->set_type(kind);
    send(m);
}

void SocketSender::DceOnekeySupply(int times) {
    // Shares its object with supplyByType, which does not set times. After a call with times 5, a
    // supplyByType(1) sends type 1 with times 5 still in the message.
    auto* m = take<msg::DceGetCenterGold>(ID_DceGetCenterGold);
    if (m == nullptr) return;
    m->set_type(3);
    m->set_times(times);
    send(m);
}

void SocketSender::costMedal(int all) {
    auto* m = take<msg::DceGetMedal>(ID_DceGetMedal);
    if (m == nullptr) return;
    m->set_all(all);
    send(m);
    sender::framed(2);
}

}  // namespace kh
