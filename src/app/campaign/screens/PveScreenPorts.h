#pragma once
// Binds the reply-port stand-ins and the ports of the side modes'
// screens built on their own (gold island, quiz and campaign ranking, the
// cruise dispatch chooser), replacing the stand-ins the controllers call.

namespace kh {

void bindPveScreenPorts();

}  // namespace kh
