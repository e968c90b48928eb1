/*
 * Passes what a scene switch asks to the feature controller that can answer it. Each method looks
 * its controller up anew with find() and skips the call, or answers false, when that gives null,
 * so a scene can switch without the feature being there. No pointer is kept between calls.
 */
#include "app/client/ClientSceneNeeds.h"

#include "app/base/SceneSystem.h"
#include "app/battle/BattleSystem.h"
#include "app/login/LoginSystem.h"
#include "app/services/NewChatSystem.h"
#include "app/services/RadioSystem.h"
#include "app/tutorial/TutorialSystem.h"
#include "app/ports/BattleModes.h"

namespace kh {

void ClientSceneNeeds::CloseBaseUI() {
    if (auto* chat = NewChatSystem::find()) chat->CloseBaseUI();
}

void ClientSceneNeeds::clearList() {
    if (auto* radio = RadioSystem::find()) radio->clearList();
}

bool ClientSceneNeeds::first() {
    auto* tutorial = TutorialSystem::find();
    return tutorial != nullptr && tutorial->state().first;
}

void ClientSceneNeeds::init() {
    if (auto* tutorial = TutorialSystem::find()) tutorial->init();
}

void ClientSceneNeeds::setSavedBattleSpeed() {
    if (auto* battle = BattleSystem::find()) battle->setSavedBattleSpeed();
}

// False in three cases: no battle system, a battle system without a mode, or a mode whose
// arenaMusic is off.
bool ClientSceneNeeds::isArenaBattle() {
    const auto* battle = BattleSystem::find();
    const auto* mode = battle != nullptr ? battle->mode() : nullptr;
    return mode != nullptr && mode->arenaMusic;
}

void ClientSceneNeeds::StartRequest() {
    if (auto* login = LoginSystem::find()) login->StartRequest();
}

SceneSystem& addClientScenes(ModuleSet& set) {
    auto& scenes = addSceneSystem(set);
    set.addContract<SceneNeeds, ClientSceneNeeds>();
    return scenes;
}

}  // namespace kh
