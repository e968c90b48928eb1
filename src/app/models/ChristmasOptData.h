#pragma once
// The holiday events: the wishing tree (draws, a free draw at intervals,
// points and exchanged rewards) and the treasure hunt (minerals dug and digs
// left). Every field is unset until its first message.

#include <map>
#include <optional>
#include <vector>

#include "common.pb.h"
#include "festival.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ChristmasOptData : public Module<ChristmasOptData> {
public:
    void setStartTime(int t) { startTime_ = t; }
    std::optional<int> getStartTime() const { return startTime_; }
    void setCanfree(bool v) { canfree_ = v; }
    std::optional<bool> getCanfree() const { return canfree_; }
    void setLastfree(int v) { lastfree_ = v; }
    std::optional<int> getLastfree() const { return lastfree_; }
    void setScore(int v) { score_ = v; }
    std::optional<int> getScore() const { return score_; }
    void setIsStart(bool v) { isStart_ = v; }
    void setList(const google::protobuf::RepeatedField<bool>& list) { exchanged_ = std::vector<bool>(list.begin(), list.end()); }
    // The exchanged mark of reward position k (from 1).
    std::optional<bool> getIsHaveById(int k) const;
    const std::vector<msg::DropData>& getDropList() const { return drops_; }
    const std::vector<int>& getCountList() const { return mineral_; }
    std::optional<int> getLastTimeById(int k) const;
    void setTreeIsOpen(bool v) { treeOpen_ = v; }
    void setTreatureIsOpen(bool v) { treasureOpen_ = v; }

    void readTreeData(const msg::DseChritmasLottery& pkg);
    void readTreeStart(const msg::DseChritmasLotteryStart& pkg);
    void readExchangeData(const msg::DseChristmasScroeExchange& pkg);
    void readTreatureData(const msg::DseChristmasMineral& pkg);
    void readTreatureStart(const msg::DseChristmasMineralStart& pkg);

    // The Christmas special gifts: how often the player has taken each, as
    // the last DseXmasSpecialGift reported. Unset before the first report;
    // afterwards 0 for every gift the report does not name.
    void readSpecialGiftData(const msg::DseXmasSpecialGift& pkg);
    std::optional<int> getReceivedTimes(int giftId) const;

private:
    std::optional<int> startTime_, lastfree_, score_;
    std::optional<bool> canfree_, isStart_;
    std::optional<std::vector<bool>> exchanged_;
    std::vector<msg::DropData> drops_;
    std::vector<int> mineral_, surplus_;
    bool treeOpen_ = false, treasureOpen_ = false;
    std::optional<std::map<int, int>> receivedTimes_;
};

}  // namespace kh
