#pragma once
// The operations the reply handlers call on modules that are not built yet:
// feature controllers, screens and channel adapters, grouped by the module
// that owns them (`replyPorts().MainSystem.init()`). Each operation is a
// StandIn: the owner binds it when it is built; until then it does its least
// behaviour (nothing, its fallback answer, or the default binding given in
// ReplyPorts.cpp, such as the request the controller would send), and tests
// read the calls from StandInCalls.
//
// Flags that the owners only store (the main tick's `inited`, the cross-server
// arena's first-open flag) are plain values here until their owner exists.

#include <optional>
#include <string>

#include "app/game/core/io/replies/StandIn.h"
#include "login.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ReplyPorts : public Module<ReplyPorts> {
public:
    ReplyPorts();

    // ---- controllers ----
    struct {
        bool inited = false;
        StandIn<void()> init{"MainSystem.init"};
    } MainSystem;
    struct {
        StandIn<void()> setAnuualDoubleFlag{"YYActivitySystem.setAnuualDoubleFlag"};
    } YYActivitySystem;
    struct {
        // The server-open time in the client's zone, from DseStartServerActivity.
        std::optional<long long> serverStartTime;
        StandIn<void(long long)> setStartTime{"ActivitySystem.setStartTime"};
    } ActivitySystem;
    struct {
        StandIn<void(const msg::DseBroadcast&)> addRadio{"RadioSystem.addRadio"};
    } RadioSystem;
};

// The live ports; the reply handlers need them in the module set.
inline ReplyPorts& replyPorts() { return ReplyPorts::instance(); }

}  // namespace kh
