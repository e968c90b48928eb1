#pragma once
// The result grade, 1 (best) to 4, from the share of hit points the counted
// fleet kept against the damage that the losing side dealt (the damage
// statistics): above 0.8 grade 1, above 0.5 grade 2, above 0.1 grade 3,
// above 0 grade 4; nothing kept, like nothing counted, is grade 3.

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
