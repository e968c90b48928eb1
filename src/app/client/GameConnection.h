#pragma once
// The game connection as the client builds it: the Transport over the
// registry, with the request functions (SocketSender) over it as their
// message sink, and the connection hooks whose owners exist in this build
// bound to them (the player clock, the restart, the touch lock). The
// application environment's openConnection hook is this opener.

#include <functional>
#include <string>

#include "app/base/AppEnvironment.h"
#include "app/requests/SocketSenderPorts.h"

namespace kh {

// Binds the connection's ports whose owners exist in this build: the request
// rows to `sender`, the clock rows to the player model, the restart, the touch
// lock and the login system's rows. loggedIn runs when the login burst begins
// (the key exchange is done).
void bindGameConnectionPorts(ConnectionPorts& ports, SocketSender& sender, std::function<void()> loggedIn);

// Makes the connection (once per module set; a second call points it at the
// new address), connects it and gives its step. loggedIn: see bindGameConnectionPorts.
ConnectionOpener gameConnectionOpener(std::function<void()> loggedIn = {});

}  // namespace kh
