#pragma once
// What the battle controller asks of the battle scene once scene switching
// has built it: take the two teams and start the opening.

#include "app/battle/BattleRecords.h"
#include "app/base/SceneObject.h"

namespace kh {

class BattleSceneApi : public SceneObject {
public:
    virtual void initBattle(BattleTeamPtr mine, BattleTeamPtr enemy) = 0;
};

}  // namespace kh
