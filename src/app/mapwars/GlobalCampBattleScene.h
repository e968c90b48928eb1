#pragma once
// The cross-server camp war's map: the camp war's map scene over the
// cross-server port models and controller. It counts the camp the server
// assigned for this war as the player's, ignores taps in trustee mode, has no
// bosses, centres on its first frame and shows the assigned camp once per
// entry.

#include <string>

#include "app/mapwars/CampBattleScene.h"

namespace kh {

class GlobalCampBattleScene : public CampBattleScene {
public:
    static const CampMapSide& globalSide();

    GlobalCampBattleScene();
    void update() override;

    static GlobalCampBattleScene* panel();
    static void updatePortList();
    static void processDetect() { updatePortList(); }
    static void processBlood();
    // The war has no bosses: nothing to count down.
    static void updateBossLeftTime() {}
    static void moveToCurrentPosition(bool isNow);
};

}  // namespace kh
