#pragma once
// What the shop and the bag ask of the events: the march draw's discounts and
// the pick-one pack's choice screen (the place PickOnePack). A part of the
// events' contract (its parts share the name "Events", ports/README.md); the
// events' contract object implements it and binds it with the other parts
// (app/events/EventsContract.h).

#include "platform/Contract.h"

namespace kh::ports {

struct EventShopQueries : Contract<EventShopQueries> {
    static constexpr const char* kContractName = "Events";

    // The draw discounts of the last march state (0: none), read by the shop's march draw.
    virtual int onediscount() { return unbound("onediscount", 0); }
    virtual int tendiscount() { return unbound("tendiscount", 0); }
    // Whether the pick-one pack's choice screen is open, and the pack it shows.
    virtual bool pickOnePackIsOpen() { return unbound("pickOnePackIsOpen", false); }
    virtual int pickOnePackItemId() { return unbound("pickOnePackItemId", 0); }
};

}  // namespace kh::ports
