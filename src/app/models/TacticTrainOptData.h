#pragma once
// The tactic-training achievements the player has reached, as DseStrategyOpt
// reports them. An achievement once reached stays reached; held in memory
// only, so a new login starts with none.

#include <set>

#include "login.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class TacticTrainOptData : public Module<TacticTrainOptData> {
public:
    void processAchievedData(const google::protobuf::RepeatedField<google::protobuf::int32>& ids) {
        achieved_.insert(ids.begin(), ids.end());
    }
    bool isAchieved(int achievementId) const { return achieved_.count(achievementId) != 0; }

private:
    std::set<int> achieved_;
};

}  // namespace kh
