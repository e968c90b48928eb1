#pragma once
// The in-process event bus. Listeners register a function for an event type; a
// dispatch calls every listener of the type in registration order,
// synchronously, each under its own guard, so that a listener that throws is
// reported and the others still run. Listeners are compared by identity: the
// same Listener object registered twice stands once.
//
// A dispatch calls the listeners registered when it starts: one added during
// the dispatch is first called by the next dispatch, one removed during it is
// not called any more, and no other listener is skipped because of a removal.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ModuleSet.h"

namespace kh {

// Event data: any value or none; the same object reaches every listener of one
// dispatch. Server messages travel as pointers to the registry's shared object.
using EventData = std::any;
using ListenerFn = std::function<void(const EventData&)>;
using Listener = std::shared_ptr<const ListenerFn>;

inline Listener makeListener(ListenerFn fn) { return std::make_shared<const ListenerFn>(std::move(fn)); }

class EventManager : public Module<EventManager> {
public:
    EventManager();

    void addEventListener(std::string_view eventType, const Listener& listener);
    void removeEventListener(std::string_view eventType, const Listener& listener);
    void removeEventListenerList(std::string_view eventType);
    void dispatchGameEvent(std::string_view eventType, const EventData& data = {});
    bool hasEventListener(std::string_view eventType) const;
    // Drops the whole listener table; later dispatches only log a call stack.
    void destory();

    // The value printer that each dispatch with data calls once per listener
    // before the listener; its result is not used. Tests replace it to count calls.
    using TablePrinter = std::function<std::string(const EventData&)>;
    void setTablePrinter(TablePrinter printer) { tablePrinter_ = std::move(printer); }

private:
    std::optional<std::map<std::string, std::vector<Listener>, std::less<>>> table_;
    TablePrinter tablePrinter_;
};

}  // namespace kh
