#pragma once
// Binds the request table's hooks in the running client: the chunked bulk
// requests are spaced on the current mode screen, the level and VIP guards
// read the player model, and every call into a controller or screen goes to
// its owner's contract or typed port (ports::Contests::get().getPartType()),
// which the owner binds when it is built; unbound, its least behaviour holds.

namespace kh {

class SocketSender;

void bindSenderHooks(SocketSender& sender);

}  // namespace kh
