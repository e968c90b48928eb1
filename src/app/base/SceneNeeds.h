#pragma once
// What a scene switch asks of the modules built above it: the chat window
// and the radio's queue dropped with the old pair, the guided tutorial's
// resume on entering the home port (and, while the first-start demo runs,
// the switch released at once), the saved battle speed and the arena music
// of a battle being entered, and the server list asked for when the login
// scene shows. The client implements it (`ClientSceneNeeds`) and binds it
// with the scene system.
//
// A world without the client (a feature's own test world) switches scenes
// without these owners: there each call does the least behaviour below,
// quietly, as a build without chat, tutorial, battle or login would: nothing
// happens, the demo is not running and no battle is an arena.

#include "platform/Contract.h"

namespace kh {

struct SceneNeeds : Contract<SceneNeeds> {
    static constexpr const char* kContractName = "SceneNeeds";

    // ---- the old pair goes ----
    // Closes the chat window over the home port.
    virtual void CloseBaseUI() {}
    // Drops the radio's queued broadcasts.
    virtual void clearList() {}

    // ---- the home port ----
    // Whether the first-start demo runs (the switch is released at once).
    virtual bool first() { return false; }
    // The tutorial resumes from the stored step.
    virtual void init() {}

    // ---- a battle ----
    // The battle runs at the speed the player chose last.
    virtual void setSavedBattleSpeed() {}
    // Whether the battle being entered is an arena or rush-hour battle,
    // which plays the arena music.
    virtual bool isArenaBattle() { return false; }

    // ---- the login scene ----
    // Asks for the server list.
    virtual void StartRequest() {}
};

}  // namespace kh
