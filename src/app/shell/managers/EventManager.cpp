#include "app/shell/managers/EventManager.h"

#include <algorithm>

#include "app/shell/utils/CallStack.h"
#include "platform/Log.h"

namespace kh {

namespace {

std::string describe(const EventData& data) {
    if (!data.has_value()) return "nil";
    if (auto* s = std::any_cast<std::string>(&data)) return *s;
    if (auto* i = std::any_cast<int>(&data)) return std::to_string(*i);
    if (auto* d = std::any_cast<double>(&data)) return std::to_string(*d);
    if (auto* b = std::any_cast<bool>(&data)) return *b ? "true" : "false";
    return std::string("<") + data.type().name() + ">";
}

}  // namespace

EventManager::EventManager() : table_(std::in_place), tablePrinter_(describe) {}

void EventManager::addEventListener(std::string_view eventType, const Listener& listener) {
    if (!table_ || !listener) return;
    auto it = table_->find(eventType);
    if (it == table_->end()) it = table_->emplace(std::string(eventType), std::vector<Listener>{}).first;
    auto& list = it->second;
    if (std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
}

void EventManager::removeEventListener(std::string_view eventType, const Listener& listener) {
    if (!table_) return;
    auto it = table_->find(eventType);
    if (it == table_->end()) return;
    auto& list = it->second;
    auto pos = std::find(list.begin(), list.end(), listener);
    if (pos != list.end()) list.erase(pos);
    if (list.empty()) table_->erase(it);
}

void EventManager::removeEventListenerList(std::string_view eventType) {
    if (!table_) return;
    auto it = table_->find(eventType);
    if (it != table_->end()) table_->erase(it);
}

bool EventManager::hasEventListener(std::string_view eventType) const {
    if (!table_) return false;
    auto it = table_->find(eventType);
    return it != table_->end() && !it->second.empty();
}

void EventManager::destory() { table_.reset(); }

void EventManager::dispatchGameEvent(std::string_view eventType, const EventData& data) {
    if (!table_) {
        platform::logError("dispatchGameEvent(" + std::string(eventType) + ") after destory\n" + currentCallStack());
        return;
    }
    auto it = table_->find(eventType);
    if (it == table_->end()) return;
    const std::string key = it->first;
    // The listeners registered when the dispatch starts, in order. One added
    // during the dispatch is first called by the next one; one removed during
    // the dispatch is not called any more, and removing it does not make the
    // dispatch skip the listener behind it.
    const std::vector<Listener> snapshot = it->second;
    for (const Listener& listener : snapshot) {
        if (!table_) return;
        auto live = table_->find(key);
        if (live == table_->end() ||
            std::find(live->second.begin(), live->second.end(), listener) == live->second.end())
            continue;
        if (data.has_value() && tablePrinter_) (void)tablePrinter_(data);
        try {
            (*listener)(data);
        } catch (const std::exception& e) {
            platform::logError("listener of " + key + " failed: " + e.what() + "\n" + currentCallStack());
        } catch (...) {
            platform::logError("listener of " + key + " failed\n" + currentCallStack());
        }
    }
}

}  // namespace kh
