#include "app/shell/managers/EventManager.h"

#include <algorithm>

#include "app/shell/utils/CallStack.h"
#include "platform/Log.h"

namespace kh {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        table_ = std::move(other.table_);
        type_ = other.type_;
        entry_ = std::move(other.entry_);
    }
    return *this;
}

void Subscription::reset() {
    if (!entry_) return;
    entry_->live = false;
    if (auto table = table_.lock()) {
        auto it = table->find(type_);
        if (it != table->end()) {
            auto& list = it->second;
            list.erase(std::remove(list.begin(), list.end(), entry_), list.end());
            if (list.empty()) table->erase(it);
        }
    }
    entry_.reset();
    table_.reset();
}

Subscription::operator bool() const { return entry_ && entry_->live && !table_.expired(); }

EventManager::EventManager() : table_(std::make_shared<eventbus::Table>()) {}

void EventManager::destory() {
    if (!table_) return;
    for (auto& [type, list] : *table_)
        for (auto& e : list) e->live = false;
    table_.reset();
}

void EventManager::insert(std::type_index type, const std::shared_ptr<eventbus::Entry>& entry) {
    auto& entries = (*table_)[type];
    // After every listener of its place or an earlier one.
    const auto at = std::upper_bound(entries.begin(), entries.end(), entry->place,
                                     [](int place, const std::shared_ptr<eventbus::Entry>& e) { return place < e->place; });
    entries.insert(at, entry);
}

void EventManager::dispatchErased(std::type_index type, std::string_view name, const void* event) {
    if (!table_) {
        platform::logError("dispatch(" + std::string(name) + ") after destory\n" + currentCallStack());
        return;
    }
    auto it = table_->find(type);
    if (it == table_->end()) return;
    // The listeners registered when the dispatch starts, in order. One added
    // during the dispatch is first called by the next one; one removed during
    // the dispatch is not called any more, and removing it does not make the
    // dispatch skip the listener behind it.
    const std::vector<std::shared_ptr<eventbus::Entry>> snapshot = it->second;
    for (const auto& entry : snapshot) {
        if (!entry->live) continue;
        try {
            entry->call(event);
        } catch (const std::exception& e) {
            platform::logError("listener of " + std::string(name) + " failed: " + e.what() + "\n" + currentCallStack());
        } catch (...) {
            platform::logError("listener of " + std::string(name) + " failed\n" + currentCallStack());
        }
    }
}

}  // namespace kh
