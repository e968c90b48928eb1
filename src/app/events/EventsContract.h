#pragma once
// The events' side of their contract (the parts in app/ports/events:
// `EventWindowPages`, `EventRedDots`, `EventBanners`, `EventShopQueries`):
// one object answers every part from the event's own controller or screen,
// and each adder that may come first adds it. Each area may be absent from a
// test world, so an operation whose controller is missing does nothing and
// answers as the contract's least behaviour does, without reporting it.
//
// Only the adder is declared here, so that an adder does not compile the
// parts' declarations; the object is defined with its operations.

namespace kh {

class ModuleSet;

// Adds the events' contract object to `set` once and binds it as every part
// of the contract.
void addEventsContract(ModuleSet& set);

}  // namespace kh
