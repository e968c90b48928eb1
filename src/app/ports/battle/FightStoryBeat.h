#pragma once

#include <functional>

namespace kh::ports {

// The first-start battles stop at a few beats of their story and wait there
// for whoever tells it. A beat with `goOn` goes on when it is called; the
// play's beginning goes on with the battle's BATTLE_ACTION_END (the first
// action asked for), as every start of play does; the scripted fight's end
// has nothing to go on with. With nobody hearing, the battle goes on at once.
// One teller of the story hears it (the first-start demo): a second would
// call `goOn` again, and any hearer holds the battle until it does.
struct FightStoryBeat {
    static constexpr const char* kName = "FightStoryBeat";
    enum Beat {
        // The play of the scripted fight begins, after its introduction.
        ScriptedPlayBegins = 1,
        // The play of the first campaign stage begins (the first-run flag set).
        FirstStagePlayBegins,
        // The scripted fight holds an action back before it plays it.
        ScriptedActionHeld,
        // The scripted fight is over.
        ScriptedFightOver,
        // The scripted rounds of a campaign stage are over; their win follows.
        ScriptedRoundsOver,
    };
    Beat beat = ScriptedPlayBegins;
    std::function<void()> goOn = nullptr;
};

}  // namespace kh::ports
