#pragma once
// What the guild-area events share: sending through the one request sender,
// the no-image loading frame their openers show themselves, the parameter
// list of an event's switch, and its online state.

#include <functional>
#include <string>
#include <vector>

namespace kh {
class SocketSender;
}

namespace kh::guildevent {

// Runs fn on the request sender; nothing when the client has none.
void send(const std::function<void(SocketSender&)>& fn);
// The loading frame without its animation, with the callback flag given.
void waitNoImage(int flag);
// Position n (from 1) of the switch's parameter list as an integer; 0 when
// the switch has no record or the position is missing or not a number.
long long para(int switchId, int n);
// Whether the switch model of the id is on.
bool online(int switchId);
// The player's level.
int playerLevel();

}  // namespace kh::guildevent
