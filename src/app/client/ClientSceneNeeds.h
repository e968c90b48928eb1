#pragma once
// The client's side of SceneNeeds: what a scene switch asks of the chat, the
// radio, the guided tutorial, the battle and the login, each answered by the
// feature's controller while it is in the set (and the contract's least
// behaviour while it is not).

#include "app/base/SceneNeeds.h"
#include "platform/ModuleSet.h"

namespace kh {

class SceneSystem;

class ClientSceneNeeds final : public Module<ClientSceneNeeds>, public SceneNeeds {
public:
    void CloseBaseUI() override;
    void clearList() override;
    bool first() override;
    void init() override;
    void setSavedBattleSpeed() override;
    bool isArenaBattle() override;
    void StartRequest() override;
};

// The scene system, its registry of scene makers and the client's answers to
// its needs, as the production order and the client's test worlds add them.
SceneSystem& addClientScenes(ModuleSet& set);

}  // namespace kh
