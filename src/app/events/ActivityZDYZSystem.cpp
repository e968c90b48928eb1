/*
 * Sends aid, claim and ranking requests for the battlefields and stores the replies in arrays
 * indexed from 1, leaving slot 0 unused. Each reply type updates only the parts it concerns.
 * Claimable rewards are not stored but worked out from the score and the part of it already
 * rewarded.
 */
#include "app/events/ActivityZDYZSystem.h"
#include "app/base/SceneKit.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/GuildEventKit.h"
#include "app/events/screens/GuildEventScreens.h"
#include "app/requests/SocketSender.h"

namespace kh {

namespace {

// Entry i of a per-field list of the reply; missing entries count 0.
template <class List>
int zdyzAt(const List& list, int i) {
    return i < list.size() ? list.Get(i) : 0;
}

}  // namespace

void ActivityZDYZSystem::selectField(int field) {
    // The field number goes out unchanged here and in the other requests, with no shift between
    // the server's numbering and the array slots.
    scenekit::send([field](SocketSender& s) { s.DceBattleFieldAidInfo(0, field); });
}

void ActivityZDYZSystem::sendAid(int field, int kind) {
    // Lowered before sending, so that once the answer is in, the flag speaks for this aid alone.
    fullFlag = false;
    scenekit::send([&](SocketSender& s) { s.DceBattleFieldAidInfo(1, field, kind); });
}

void ActivityZDYZSystem::requestAward(int field) {
    scenekit::send([field](SocketSender& s) { s.DceBattleFieldAidInfo(2, field); });
}

void ActivityZDYZSystem::requestRankList(int field) {
    scenekit::send([field](SocketSender& s) { s.DceBattleFieldAidInfo(3, field); });
}

int ActivityZDYZSystem::getAwardTimes(int field) const {
    if (field < 1 || field > kFields) return 0;
    // With a score of 65 and 20 already rewarded, 45 points remain and 45 / 20 gives 2 claims. A
    // field not loaded yet holds -1 and gives 0.
    const int left = yuanzhuProgress[field] - receivedAwards[field];
    return left > 0 ? left / kStep : 0;
}

std::string ActivityZDYZSystem::getFieldTypeName(int n) { return reply::text(reply::codeKey("panel_ActivityZDYZ_type_", n)); }

bool ActivityZDYZSystem::isInited() const {
    // Progress starts at -1 and a stored score list overwrites it, with 0 for a missing entry, so
    // a negative value means that no scores have arrived.
    for (int f = 1; f <= kFields; ++f)
        if (yuanzhuProgress[f] < 0) return false;
    return true;
}

bool ActivityZDYZSystem::OpenPanel() const { return ZhanDiYuanZhuPanel::isOpen(); }

void ActivityZDYZSystem::OpenPanelFunc() {
    if (!OpenPanel()) ZhanDiYuanZhuPanel::new_();
}

void ActivityZDYZSystem::closePanel() { ZhanDiYuanZhuPanel::close(); }

void ActivityZDYZSystem::OpenRank(int field) { ZhanDiYuanZhuRankPanel::open(field); }

// Kinds 0 to 2 read parameter positions 5 to 7.
long long ActivityZDYZSystem::aidGold(int kind) const { return guildevent::para(kId, kind + 5); }

void ActivityZDYZSystem::SetPkgData(const msg::DseBattlefieldAidOp& pkg) {
    if (pkg.res() != 0) return;
    const auto fields = [&](bool ranks, bool scores) {
        for (int f = 1; f <= kFields; ++f) {
            if (ranks) rank[f] = zdyzAt(pkg.my_rank_list(), f - 1);
            if (scores) {
                yuanzhuProgress[f] = zdyzAt(pkg.score_list(), f - 1);
                receivedAwards[f] = zdyzAt(pkg.rewarded_score_list(), f - 1);
            }
        }
    };
    const auto freeCounts = [&] {
        freeTimes1 = pkg.free_one_count();
        freeTimes10 = pkg.free_ten_count();
        freeTimes50 = pkg.free_fifty_count();
    };
    switch (pkg.op_type()) {
        case 0:
            freeCounts();
            fields(true, true);
            break;
        case 1:
            freeCounts();
            // This must run before the scores are stored below, as it compares the old progress
            // with the new. Going from 38 to 41 crosses a step (41 / 20 - 38 / 20 = 1) and raises
            // the flag; going from 41 to 59 does not.
            for (int f = 1; f <= kFields; ++f) {
                // A field not loaded yet counts from 0.
                const int old = std::max(yuanzhuProgress[f], 0);
                const int now = zdyzAt(pkg.score_list(), f - 1);
                if (now > old && now / kStep - old / kStep > 0) fullFlag = true;
            }
            fields(true, true);
            break;
        case 2:
            // A claim's reply refreshes scores and rewarded points, leaving ranks and free counts
            // alone.
            fields(false, true);
            dropList = pkg.drop_list();
            break;
        case 3: {
            fields(true, false);
            // Server field 0 becomes slot 1; a number outside the range is dropped rather than
            // written past the array.
            const int f = pkg.field() + 1;
            if (f >= 1 && f <= kFields) rankList[f].assign(pkg.rank_list().begin(), pkg.rank_list().end());
            break;
        }
        default: break;
    }
}

}  // namespace kh
