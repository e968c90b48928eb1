#pragma once
// What the activity hub, its catalogue's red dots and its models ask of the
// events: the day's first login, the chapter dots, the super-supply pack and
// the cursor gift. A part of the events' contract (its parts share the name
// "Events", ports/README.md); the events' contract object implements it and
// binds it with the other parts (app/events/EventsContract.h).

#include "platform/Contract.h"

namespace kh::ports {

struct EventRedDots : Contract<EventRedDots> {
    static constexpr const char* kContractName = "Events";

    // Whether the cursor gift is on (the activity hub asks before it opens the gift's screen).
    virtual bool cursorGiftIfOpen() { return unbound("cursorGiftIfOpen", false); }
    // Whether this run's login was the first of the server day (the navy supply notes it).
    virtual bool dayFirstLogin() { return unbound("dayFirstLogin", false); }
    virtual bool checkedCurrLoginFlag() { return unbound("checkedCurrLoginFlag", false); }
    // Whether the player holds a super-supply pack (the countdown then runs to the end).
    virtual bool holdsPack() { return unbound("holdsPack", false); }
    virtual bool ifFirstChapterRedPot() { return unbound("ifFirstChapterRedPot", false); }
    virtual bool ifSecondChapterRedPot() { return unbound("ifSecondChapterRedPot", false); }
};

}  // namespace kh::ports
