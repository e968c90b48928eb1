#pragma once
// The activities' side of their contract (the parts in app/ports/activities:
// `ActivityButtons`, `ActivitySwitches`, `ActivityCalendar`,
// `ActivityHubState`, `ActivityWelfare`): one object answers every part from
// this feature's own classes, and each adder that may come first adds it.
// Each area may be absent from a test world, so an operation whose module is
// missing does what the contract's least behaviour does, without reporting it.
//
// Only the adder is declared here, so that an adder does not compile the
// parts' declarations; the object is defined with its operations.

namespace kh {

class ModuleSet;

// Adds the activities' contract object to `set` once and binds it as every
// part of the contract.
void addActivityContract(ModuleSet& set);

}  // namespace kh
