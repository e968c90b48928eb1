#pragma once
// What the features ask of the application that contains them: the game
// connection over a registry (the login's hand-over to the game server) and
// the start-up's load (the first-start demo's end, the version check). The
// client implements it (`ClientNeeds`) and binds it where it builds the
// environment; until then each call does its least behaviour below (see
// platform/Contract.h).

#include <functional>
#include <memory>
#include <string>

#include "platform/Contract.h"

namespace kh {

class PkgMap;

struct AppNeeds : Contract<AppNeeds> {
    static constexpr const char* kContractName = "AppNeeds";

    // Makes the connection with the server address, registers the handler
    // table and connects; gives the connection's step, which the caller
    // schedules (none: no connection was made).
    virtual std::function<void()> openConnection(std::shared_ptr<PkgMap> /*registry*/, const std::string& /*ip*/,
                                                 int /*port*/) {
        unbound("openConnection");
        return {};
    }
    // Loads the start-up: the version check, the hot update and the login road.
    virtual void loadStartup() { unbound("loadStartup"); }
};

}  // namespace kh
