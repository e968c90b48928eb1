#pragma once
// Records: what a feature brings to a hub. A hub (the battle's way back, the
// main tick, the home port's controls, the combat-mode hub's cards, the
// activity bar, the jump targets, the tutorial's anchors) keeps a registry of
// records and names none of the features that fill it. Each feature adds its
// records in its adder (src/app/client/ModuleOrder.cpp); an absent feature
// leaves none, and the hub shows nothing for it.
//
// A record type is a plain struct. Two optional members shape its registry:
//   - `key`: one record per key; a later record of a key replaces the
//     earlier one (logged), and `find(key)` looks it up;
//   - `order`: `all()` lists the records by rising order (ties in the order
//     they were added), so the order a hub needs is data of its records.
// The registries are modules added with the ports (`addPortModules`), before
// every feature, and they outlive every module whose records they hold.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/ModuleSet.h"

namespace kh::ports {

template <class R>
concept KeyedRecord = requires(const R& r) { r.key; };
template <class R>
concept OrderedRecord = requires(const R& r) { r.order; };

template <class R>
class Records : public Module<Records<R>> {
public:
    // Adds a record; with a key already present, the new one replaces it.
    void add(R record) {
        if constexpr (KeyedRecord<R>) {
            for (auto it = records_.begin(); it != records_.end(); ++it) {
                if (it->key == record.key) {
                    platform::logWarning(std::string("Records: a second record for one key replaces the first (") +
                                         keyText(record.key) + ")");
                    if constexpr (!OrderedRecord<R>) {
                        *it = std::move(record);
                        return;
                    }
                    records_.erase(it);
                    break;
                }
            }
        }
        if constexpr (OrderedRecord<R>) {
            auto at = std::upper_bound(records_.begin(), records_.end(), record,
                                       [](const R& a, const R& b) { return a.order < b.order; });
            records_.insert(at, std::move(record));
        } else {
            records_.push_back(std::move(record));
        }
    }

    // Every record, by rising `order` where the type has one.
    const std::vector<R>& all() const { return records_; }

    // The record of `key`, or nullptr.
    template <class K>
        requires KeyedRecord<R>
    const R* find(const K& key) const {
        for (const auto& r : records_)
            if (r.key == key) return &r;
        return nullptr;
    }

    std::size_t size() const { return records_.size(); }

private:
    template <class K>
    static std::string keyText(const K& key) {
        if constexpr (requires { std::to_string(key); })
            return std::to_string(key);
        else if constexpr (requires { std::string(key); })
            return std::string(key);
        else
            return "...";
    }

    std::vector<R> records_;
};

// The live registry of R: it exists whenever the ports do.
template <class R>
Records<R>& records() {
    return Records<R>::instance();
}

// Adds records to their live registry.
template <class R>
void addRecords(std::initializer_list<R> list) {
    for (const R& r : list) records<R>().add(r);
}

}  // namespace kh::ports
