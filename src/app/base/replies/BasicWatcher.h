#pragma once
// The reply table: what the client does with each message the game server
// sends. A message has an ordered list of listeners; every feature that cares
// about a reply listens to it itself (`t.on<msg::DseX>(fn)` in its own
// family), and no handler hands a reply on to another feature.
//
// init() runs the families' register functions in the order it was given
// (the composition root gives replyFamilies()); a listener joins its
// message's list at the end, so the listeners of a message run in the
// families' order, then in the order each family added them. A message gets
// one handler at the registry (PkgMap: one handler per id, the first
// registration wins), the table's own, which calls the listeners one after
// the other, each under its own guard: a listener that throws is logged with
// its call stack and the next one still runs. The connection step hands the
// frames over in their order (frames::dispatchFrame); a message without a
// listener is parsed and dropped.
//
// A family is one source file (BasicWatcher<Family>.cpp) with one register
// function, declared in BasicWatcherFamilies.h, defined by its feature and
// named at its place in replyFamilies(). Listeners follow the conventions of
// ReplyConventions.h and call their own feature's controllers and screens;
// where the order matters across features (a model kept before another
// feature's screen reads it), the families' order says it.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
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

    // Adds a listener of T's arrivals at the end of T's list; used by the
    // family register functions. The listener is kept as it is given (a
    // plain function stays a pointer, with no allocation of its own), and
    // T's id is found by its prototype in the message table, so that
    // registering builds no type description of T's protocol file (that
    // waits for T's first arrival).
    template <class T, class F>
    void on(F&& listener) {
        auto id = idOf(T::default_instance(), &T::descriptor);
        if (!id) return;
        add(*id, [h = std::forward<F>(listener)](Pkg& pkg) { h(static_cast<T&>(pkg)); });
    }
    // Registration by id (the typed form is the rule).
    void add(int id, PkgHandler listener);
    // The families whose listeners an id has, in the order they run (a
    // listener added outside init() is named "-"), one entry per listener.
    std::vector<std::string_view> listenersOf(int id) const;

    // Set by the first DseUserData; guards the one-time cross-server arena fetch.
    bool isFirstOpen = false;
    std::optional<bool> ATLAS_CAP_IS_CLOSE;

    // The ids the table registered its handler for at the registry, in the
    // order of their first listener.
    const std::vector<int>& registrations() const { return registrations_; }

private:
    struct Listener {
        std::string_view family;
        PkgHandler call;
    };
    // Each listener in a block of its own: one added while the list runs
    // moves none of the others (most messages have one or two listeners,
    // where a deque took a block of half a kilobyte for each message).
    using Listeners = std::vector<std::unique_ptr<Listener>>;
    using Describe = const google::protobuf::Descriptor* (*)();
    // The id of the message whose prototype this is; a type outside the
    // message table is looked up in the registry by its description.
    std::optional<int> idOf(const Pkg& prototype, Describe describe) const;
    bool atlasCapSkipped(int id) const;
    static void run(const Listeners& listeners, Pkg& pkg);

    std::vector<Family> families_;
    Transport* transport_ = nullptr;
    std::vector<int> registrations_;
    // Shared with the registry's handler of each id, which may outlive the table.
    std::unordered_map<int, std::shared_ptr<Listeners>> listeners_;
    std::string_view family_ = "-";  // the family init() is registering
};

}  // namespace kh
