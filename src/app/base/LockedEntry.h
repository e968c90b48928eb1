#pragma once
// A tap's entry run on a later frame with every touch locked until it has
// taken effect, so that no second tap can start a second entry in between.
//
// The touch lock (`SceneSystem::setAllTouchEnable` under the caller's owner
// name) is taken at once; the entry runs after a zero delay, as an action on
// `host`, so outside the touch handling. The lock is given back at the first
// of these, whatever the entry is:
//  - a toast or a dialog shows, a screen opens or closes (the panel stack
//    changes) or a scene switch starts (its curtain holds its own lock), by
//    the entry or by what it started;
//  - the entry sent no request: as soon as it has returned;
//  - it sent requests: an answer is handled that asks for nothing more and
//    leaves no loading frame up (an answer that sends a request of its own,
//    or after which the frame still waits, waits for the next one), or the
//    connection drops;
//  - kEntryGiveUp seconds after the tap (with a log line): an answer that
//    never comes, or a host that went away before the entry could run. When
//    nothing at all came from the server and no loading frame is up (one
//    tells the player when it gives up), the player is told the server did
//    not answer.
// No entry has to know that it runs under the lock. While an entry of an
// owner is under way, a second one of that owner is not started.

#include <functional>
#include <string>

#include "engine/Node.h"

namespace kh {

inline constexpr double kEntryGiveUp = 5.0;

// False when an entry of `owner` is already under way (nothing is started).
bool runLockedEntry(engine::Node& host, const std::string& owner, std::function<void()> entry);

}  // namespace kh
