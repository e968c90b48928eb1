#pragma once
// The reply table: what the client does with each message the game server
// sends. init() registers one handler per server message with the connection,
// family by family in the order it was given (the composition root gives
// replyFamilies()), so that where two
// families name the same id the registry's "first registration wins" always
// picks the same handler. The connection step calls the handlers in frame
// order, each under its guard (frames::dispatchFrame); a message of a type
// without a handler is parsed and dropped.
//
// A family is one source file (BasicWatcher<Family>.cpp) with one register
// function, declared in BasicWatcherFamilies.h, defined by its feature and
// named at its place in replyFamilies(). Handlers follow the conventions of
// ReplyConventions.h, call their feature's controllers and screens directly
// and other features through those features' contracts.

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/protocol/PkgMap.h"
#include "platform/ModuleSet.h"

namespace kh {

class Transport;

class BasicWatcher : public Module<BasicWatcher> {
public:
    using Register = void (*)(BasicWatcher&);
    struct Family {
        const char* name;
        Register add;  // nullptr: the family's handlers come with its feature
    };
    explicit BasicWatcher(std::vector<Family> families = {}) : families_(std::move(families)) {}
    // The families init() registers, in that order.
    const std::vector<Family>& families() const { return families_; }
    // The server messages that get no handler: parsed and dropped.
    static const std::vector<std::string_view>& droppedTypes();
    // The build setting that leaves the two captain-atlas messages unhandled.
    static constexpr std::string_view kAtlasCapSetting = "ATLAS_CAP_IS_CLOSE";

    // Registers every family's handlers with the connection; a second call
    // registers nothing. The two captain-atlas registrations are skipped when
    // the build setting is true (read from BuildSettings when it exists,
    // unless ATLAS_CAP_IS_CLOSE was set before).
    void init(Transport& transport);
    bool inited() const { return transport_ != nullptr; }

    // Typed registration of T's handler; used by the family register functions.
    template <class T>
    void on(std::function<void(T&)> handler) {
        auto id = idOf(T::descriptor());
        if (!id) return;
        add(*id, [h = std::move(handler)](Pkg& pkg) { h(static_cast<T&>(pkg)); });
    }
    // Registration by id (the typed form is the rule).
    void add(int id, PkgHandler handler);

    // Set by the first DseUserData; guards the one-time cross-server arena fetch.
    bool isFirstOpen = false;
    std::optional<bool> ATLAS_CAP_IS_CLOSE;

    // Ids in the order they were registered (a refused duplicate included).
    const std::vector<int>& registrations() const { return registrations_; }

private:
    std::optional<int> idOf(const google::protobuf::Descriptor* type) const;
    bool atlasCapSkipped(int id) const;

    std::vector<Family> families_;
    Transport* transport_ = nullptr;
    std::vector<int> registrations_;
};

}  // namespace kh
