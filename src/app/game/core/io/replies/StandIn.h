#pragma once
// Calls from the reply handlers into modules that are not built yet (screens,
// feature controllers, channel adapters). Each such operation is a StandIn
// named after its owner and operation ("MainSystem.init"): the owning module
// binds it when it exists; until then the call does its least behaviour (the
// fallback answer, or a default binding made where the port is declared).
// Every call, bound or not, is noted in the StandInCalls module when that
// module is in the set, so that tests see what a handler asked of the modules
// around it without building them.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>

#include "platform/ModuleSet.h"

namespace kh {

// The record of stand-in calls; only tests add it to their set.
class StandInCalls : public Module<StandInCalls> {
public:
    void note(std::string call) { calls_.push_back(std::move(call)); }
    const std::vector<std::string>& calls() const { return calls_; }
    // Number of calls whose text is `call` or starts with `call` followed by "(".
    int count(std::string_view call) const;
    bool has(std::string_view call) const { return count(call) > 0; }
    void clear() { calls_.clear(); }

private:
    std::vector<std::string> calls_;
};

namespace standin {

inline std::string argText(bool v) { return v ? "true" : "false"; }
inline std::string argText(const std::string& v) { return '"' + v + '"'; }
inline std::string argText(const char* v) { return argText(std::string(v)); }
inline std::string argText(const google::protobuf::Message& m) { return m.GetDescriptor()->name(); }
template <class T>
    requires std::is_arithmetic_v<T>
std::string argText(T v) {
    return std::to_string(v);
}
template <class T>
std::string argText(const std::vector<T>& list) {
    return "[" + std::to_string(list.size()) + "]";
}

template <class... A>
std::string callText(std::string_view name, const A&... args) {
    std::string out(name);
    if constexpr (sizeof...(A) > 0) {
        out += '(';
        bool first = true;
        ((out += (first ? "" : ", ") + argText(args), first = false), ...);
        out += ')';
    }
    return out;
}

}  // namespace standin

template <class Sig>
class StandIn;

template <class R, class... A>
class StandIn<R(A...)> {
public:
    using Fn = std::function<R(A...)>;

    explicit StandIn(std::string name, R fallback = R{}) : name_(std::move(name)), fallback_(std::move(fallback)) {}
    StandIn(std::string name, Fn fn, R fallback = R{})
        : name_(std::move(name)), fallback_(std::move(fallback)), fn_(std::move(fn)) {}

    R operator()(const A&... args) const {
        if (StandInCalls::exists()) StandInCalls::instance().note(standin::callText(name_, args...));
        return fn_ ? fn_(args...) : fallback_;
    }
    void bind(Fn fn) { fn_ = std::move(fn); }
    bool bound() const { return static_cast<bool>(fn_); }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    R fallback_;
    Fn fn_;
};

template <class... A>
class StandIn<void(A...)> {
public:
    using Fn = std::function<void(A...)>;

    explicit StandIn(std::string name, Fn fn = {}) : name_(std::move(name)), fn_(std::move(fn)) {}

    void operator()(const A&... args) const {
        if (StandInCalls::exists()) StandInCalls::instance().note(standin::callText(name_, args...));
        if (fn_) fn_(args...);
    }
    void bind(Fn fn) { fn_ = std::move(fn); }
    bool bound() const { return static_cast<bool>(fn_); }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    Fn fn_;
};

}  // namespace kh
