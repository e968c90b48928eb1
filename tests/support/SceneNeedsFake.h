#pragma once
// What a scene switch asks of the chat, the radio, the guided tutorial, the
// battle and the login (SceneNeeds), in a feature's test world, which cannot
// link the client's answers: the switch goes on as in a build without those
// owners (no chat window to close, no radio queue to drop, no first-start
// demo, no tutorial to resume, the battle at its own speed and no arena
// music, no server list asked for). A test of how the switch meets the real
// owners uses the client's wiring (addClientScenes) instead.

#include "app/base/SceneNeeds.h"
#include "app/base/SceneSystem.h"
#include "ContractFake.h"

namespace kh::test {

class SceneNeedsFake final : public ContractFake<SceneNeedsFake, SceneNeeds> {
public:
    void CloseBaseUI() override {}
    void clearList() override {}
    bool first() override { return false; }
    void init() override {}
    void setSavedBattleSpeed() override {}
    bool isArenaBattle() override { return false; }
    void StartRequest() override {}
};

// The scene system with its registry of scene makers, and the fake above as
// what its switches ask of the owners above base.
inline SceneSystem& addFeatureScenes(ModuleSet& set) {
    auto& scenes = addSceneSystem(set);
    if (!SceneNeeds::bound()) SceneNeedsFake::bindIn(set);
    return scenes;
}

}  // namespace kh::test
