#pragma once
// HTTP routes through which tests steer the game side (GET or POST):
//   /control/drop                      closes every game connection
//   /control/refuse?type=T&leftMin=M   later auths are refused with that type
//   /control/pass                      later auths pass
//   /control/auth?mode=silent|answer   leave auth lines unanswered, or answer them
//   /control/key?mode=normal|clear|short|silent
//                                      key exchange: enciphered, clear (enable
//                                      false), a short key list, no answer
//   /control/listen?ipv4=0|1           stop or resume accepting over IPv4
//   /control/push?name=N&text=T        sends message N (text format) to every
//                                      logged-in connection
//   /control/received                  the client messages received, in order
//   /control/events                    accepts, auths, key exchanges, closes
//   /control/reset                     clears both logs

#include "Service.h"

namespace kh::devserver {

class GameServer;

class GameControlRoutes : public Service {
public:
    explicit GameControlRoutes(GameServer& game) : game_(game) {}
    void install(HttpEndpoint& endpoint, const ServerInfo& info) override;

private:
    GameServer& game_;
};

}  // namespace kh::devserver
