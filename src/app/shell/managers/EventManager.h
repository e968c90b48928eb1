#pragma once
// The in-process event bus. An event is a struct type that carries its data
// (declared by whoever tells it: a feature in its ports folder, the models
// or base for a change no feature owns) and names itself in `kName` for the log. listen<E>(fn) registers a listener of
// E (the client's code writes listen<E>(owner, fn), below, which gives it
// to the owner that keeps it); dispatch(E{...}) calls every listener of E in
// registration order,
// synchronously, each under its own guard, so that a listener that throws is
// reported and the others still run. An event whose listeners act in an
// order of their own (the day's requests) gives each its place:
// listen<E>(fn, place) calls listeners by rising place, those of one place
// in registration order (a plain listen is place 0).
//
// A dispatch calls the listeners registered when it starts: one added during
// the dispatch is first called by the next dispatch, one removed during it is
// not called any more, and no other listener is skipped because of a removal.
//
// Where each event is heard and told is written in the channels' book
// (platform/Channels.h; the marks in platform/ChannelMarks.h), which a development start checks.
//
// A listener stands while its Subscription lives (or until its reset()), so
// an owner that goes away takes its listeners with it; a subscription that
// outlives the bus does nothing.

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/ChannelMarks.h"
#include "platform/ModuleSet.h"

namespace kh {

// An event type: a struct with its name for the log.
template <class E>
concept GameEvent = requires {
    { E::kName } -> std::convertible_to<std::string_view>;
};

namespace eventbus {

struct Entry {
    std::function<void(const void*)> call;
    bool live = true;
    int place = 0;
};
using Table = std::map<std::type_index, std::vector<std::shared_ptr<Entry>>>;

}  // namespace eventbus

class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    // Removes the listener; nothing when it is gone already.
    void reset();
    // The listener is registered with a live bus.
    explicit operator bool() const;

private:
    friend class EventManager;
    Subscription(std::weak_ptr<eventbus::Table> table, std::type_index type, std::shared_ptr<eventbus::Entry> entry)
        : table_(std::move(table)), type_(type), entry_(std::move(entry)) {}

    std::weak_ptr<eventbus::Table> table_;
    std::type_index type_ = typeid(void);
    std::shared_ptr<eventbus::Entry> entry_;
};

class EventManager : public Module<EventManager> {
public:
    EventManager();

    template <GameEvent E>
    [[nodiscard]] Subscription listen(std::function<void(const E&)> fn, int place = 0,
                                      const channels::Where& at = channels::Where()) {
        channels::taken<E, channels::Kind::Event, channels::Role::Hear>(at);
        if (!table_ || !fn) return {};
        auto entry = std::make_shared<eventbus::Entry>();
        entry->call = [fn = std::move(fn)](const void* e) { fn(*static_cast<const E*>(e)); };
        entry->place = place;
        insert(typeid(E), entry);
        return Subscription(table_, typeid(E), std::move(entry));
    }

    template <GameEvent E>
    void dispatch(const E& event, const channels::Where& at = channels::Where()) {
        channels::taken<E, channels::Kind::Event, channels::Role::Tell>(at);
        dispatchErased(typeid(E), E::kName, &event);
    }

    // Listeners of E are registered.
    template <GameEvent E>
    bool hasListener() const {
        if (!table_) return false;
        auto it = table_->find(typeid(E));
        return it != table_->end() && !it->second.empty();
    }

    // Drops the whole listener table; later dispatches only log a call stack.
    void destory();

private:
    void insert(std::type_index type, const std::shared_ptr<eventbus::Entry>& entry);
    void dispatchErased(std::type_index type, std::string_view name, const void* event);

    std::shared_ptr<eventbus::Table> table_;
};

// Dispatches on the live bus; nothing without one.
template <GameEvent E>
void dispatchGameEvent(const E& event, const channels::Where& at = channels::Where()) {
    if (auto* bus = EventManager::find()) bus->dispatch(event, at);
}

// The listeners a module set holds for its whole life: those an adder adds
// that are no module's own member (a screen's static redraw, say). The set
// adds it with the ports, before every feature, so it goes after them.
class SetListeners : public Module<SetListeners> {
public:
    void hold(Subscription s) { held_.push_back(std::move(s)); }
    std::size_t size() const { return held_.size(); }

private:
    std::vector<Subscription> held_;
};

// What may keep a listener: its own subscription, a list of them, or an
// owner that holds them (a screen drops its own when it closes).
template <class O>
concept ListenerOwner = std::same_as<O, Subscription> || std::same_as<O, std::vector<Subscription>> ||
                        requires(O& o, Subscription s) { o.hold(std::move(s)); };

namespace eventbus {

inline void keep(Subscription& into, Subscription s) { into = std::move(s); }
inline void keep(std::vector<Subscription>& into, Subscription s) { into.push_back(std::move(s)); }
template <class O>
void keep(O& into, Subscription s) {
    into.hold(std::move(s));
}

}  // namespace eventbus

// Listens to E on the live bus for as long as `owner` keeps the listener:
// a screen's listener ends with its screen, a module's with the module (its
// member subscription). `place` orders the listeners of an event whose
// teller states an order (EventManager::listen). Without a live bus the
// owner keeps an empty subscription.
template <GameEvent E, ListenerOwner Owner>
void listen(Owner& owner, std::function<void(const E&)> fn, int place = 0,
            const channels::Where& at = channels::Where()) {
    auto* bus = EventManager::find();
    eventbus::keep(owner, bus ? bus->listen<E>(std::move(fn), place, at) : Subscription{});
}

// The same for the life of the module set (an adder's listener).
template <GameEvent E>
void listen(std::function<void(const E&)> fn, int place = 0, const channels::Where& at = channels::Where()) {
    listen<E>(SetListeners::instance(), std::move(fn), place, at);
}

}  // namespace kh
