#pragma once
// What a scene switch asks of the modules built above it: the chat window
// and the radio's queue dropped with the old pair, the guided tutorial's
// resume on entering the home port (and, while the first-start demo runs,
// the switch released at once), the saved battle speed and the arena music
// of a battle being entered, and the server list asked for when the login
// scene shows. The client implements it (`ClientSceneNeeds`) and binds it
// with the scene system.
//
// Every world that switches scenes binds it: a call while it is unbound is a
// wiring fault (loud in development and test builds; a release build logs
// it once, then nothing happens, the demo is not running and no battle is
// an arena).

#include "platform/Contract.h"

namespace kh {

struct SceneNeeds : Contract<SceneNeeds> {
    static constexpr const char* kContractName = "SceneNeeds";

    // ---- the old pair goes ----
    // Closes the chat window over the home port.
    virtual void CloseBaseUI() { unbound("CloseBaseUI"); }
    // Drops the radio's queued broadcasts.
    virtual void clearList() { unbound("clearList"); }

    // ---- the home port ----
    // Whether the first-start demo runs (the switch is released at once).
    virtual bool first() {
        unbound("first");
        return false;
    }
    // The tutorial resumes from the stored step.
    virtual void init() { unbound("init"); }

    // ---- a battle ----
    // The battle runs at the speed the player chose last.
    virtual void setSavedBattleSpeed() { unbound("setSavedBattleSpeed"); }
    // Whether the battle being entered is an arena or rush-hour battle,
    // which plays the arena music.
    virtual bool isArenaBattle() {
        unbound("isArenaBattle");
        return false;
    }

    // ---- the login scene ----
    // Asks for the server list.
    virtual void StartRequest() { unbound("StartRequest"); }
};

}  // namespace kh
