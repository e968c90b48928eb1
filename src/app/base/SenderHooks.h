#pragma once
// Binds the request table's hooks in the running client: the chunked bulk
// requests are spaced on the current mode screen, the level and VIP guards
// read the player model, and every call into a controller or screen goes to
// its owner's typed port (ports::contests().PlunderPanel.getPartType), so
// that the owner binds it when it is built and, unbound, its least behaviour
// holds.

namespace kh {

class SocketSender;

void bindSenderHooks(SocketSender& sender);

}  // namespace kh
