#pragma once
// The typed events a feature's adder listens to for the life of the module
// set, where the listener is no module's own member (a screen's static
// redraw, say):
//
//     ports::listen<ports::DiscountShopChanged>([](const auto&) { ActivityTJPanel::refresh(); });
//
// The subscriptions are held by a module added with the ports
// (`addPortModules`), before every feature, and go with the set.

#include <functional>
#include <utility>
#include <vector>

#include "app/shell/managers/EventManager.h"
#include "platform/ModuleSet.h"

namespace kh::ports {

class SetListeners : public Module<SetListeners> {
public:
    void hold(Subscription s) { held_.push_back(std::move(s)); }
    std::size_t size() const { return held_.size(); }

private:
    std::vector<Subscription> held_;
};

template <GameEvent E>
void listen(std::function<void(const E&)> fn, const channels::Where& at = channels::Where()) {
    SetListeners::instance().hold(listenGameEvent<E>(std::move(fn), 0, at));
}
// The same at its place among the event's listeners (EventManager::listen).
template <GameEvent E>
void listen(std::function<void(const E&)> fn, int place,
            const channels::Where& at = channels::Where()) {
    SetListeners::instance().hold(listenGameEvent<E>(std::move(fn), place, at));
}

}  // namespace kh::ports
