#pragma once
// The result grade, 1 (best) to 4, from the share of hit points the counted
// fleet kept against the damage that the losing side dealt (the damage
// statistics). The grade falls with that share: the lower the share, the
// worse the grade, down to 4 for a share of 0.1 or less.

#include <string>
#include <vector>

#include "battle.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class BattleResultSystem : public Module<BattleResultSystem> {
public:
    bool isLeftWin = true;
    double TotalHP = 0;
    double ResultHP = 0;

    void ReSetInit();
    void AtkInit(const msg::TacticInfo& tactic);
    bool IsInAtkTacShipList(const std::string& id) const;
    void FreshDataByRound(const google::protobuf::RepeatedPtrField<msg::BattleAction>& actions);
    // Grade of the current battle from DamageCalcSystem's lists.
    int GetTitleType() const;
    // The grade of a kept-share ratio.
    static int gradeOf(double ratio);

private:
    std::vector<std::string> ids_;
};

}  // namespace kh
