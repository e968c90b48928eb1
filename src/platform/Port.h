#pragma once
// Ports: typed calls from one module into another that it may not include: a
// module of a higher layer, another feature, or a feature not built yet.
//
// A port is a member of the calling side's ports module, declared with the
// operation's real signature, its name "Owner.operation" and its least
// behaviour: what the call does while no owner has bound it (nothing, a
// fallback answer, or a default function given where the port is declared).
// The owner binds the port when the composition root registers the owner;
// `bound()` is true only then, so the least behaviour never counts as a
// binding.
//
// Every port made while a module set is alive joins that set's list of ports
// (ModuleSet::ports), which is how the wiring test and the development build
// find the ports that nobody binds. Every call, bound or not, is noted in
// PortCalls when a test adds that module (unless the port is declared
// `unnoted`), so tests see what a module asked of the modules around it
// without building them.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ModuleSet.h"

namespace kh {

// The record of port calls; only tests add it to their set.
class PortCalls : public Module<PortCalls> {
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

namespace porttext {

inline std::string argText(bool v) { return v ? "true" : "false"; }
inline std::string argText(const std::string& v) { return '"' + v + '"'; }
inline std::string argText(std::string_view v) { return argText(std::string(v)); }
inline std::string argText(const char* v) { return argText(std::string(v)); }
// A wire message shows its own name.
template <class T>
    requires requires(const T& m) { m.GetDescriptor()->name(); }
std::string argText(const T& m) {
    return std::string(m.GetDescriptor()->name());
}
template <class T>
    requires std::is_arithmetic_v<T>
std::string argText(const T& v) {
    return std::to_string(v);
}
template <class T>
    requires std::is_enum_v<T>
std::string argText(const T& v) {
    return std::to_string(static_cast<long long>(v));
}
// An argument the caller may leave out shows as "none" when it did.
template <class T>
std::string argText(const std::optional<T>& v) {
    return v ? argText(*v) : "none";
}
template <class T>
std::string argText(const std::vector<T>& list) {
    return "[" + std::to_string(list.size()) + "]";
}
// Any other argument (a callback, a record) shows as its kind only.
template <class T>
std::string argText(const T&) {
    return "...";
}

// "Name" for a call without arguments, "Name(a, b)" otherwise.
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

}  // namespace porttext

// What every port has, whatever its signature: the name, and its place in the
// live set's list of ports.
class PortBase {
public:
    PortBase(const PortBase&) = delete;
    PortBase& operator=(const PortBase&) = delete;

    const std::string& name() const { return name_; }
    virtual bool bound() const = 0;

protected:
    explicit PortBase(std::string name);
    ~PortBase();

    template <class... A>
    void noteCall(const A&... args) const {
        if (PortCalls::exists()) PortCalls::instance().note(porttext::callText(name_, args...));
    }

private:
    friend class ModuleSet;
    std::string name_;
    ModuleSet* set_ = nullptr;
};

// Marks a port whose calls PortCalls does not note: a read made over and
// over while screens draw (a table row), which would bury the operations a
// test looks for among them.
struct UnnotedTag {};
inline constexpr UnnotedTag unnoted{};

template <class Sig>
class Port;

template <class R, class... A>
class Port<R(A...)> final : public PortBase {
public:
    using Fn = std::function<R(A...)>;
    struct Nothing {};
    using Fallback = std::conditional_t<std::is_void_v<R>, Nothing, R>;

    // Least behaviour: answer `fallback` (void ports: do nothing).
    explicit Port(std::string name) : PortBase(std::move(name)) {}
    Port(std::string name, Fallback fallback)
        requires(!std::is_void_v<R>)
        : PortBase(std::move(name)), fallback_(std::move(fallback)) {}
    // Least behaviour: `least`, the caller's own stand-in for the owner.
    Port(std::string name, Fn least) : PortBase(std::move(name)), least_(std::move(least)) {}
    // The same, without notes in PortCalls.
    Port(std::string name, UnnotedTag) : PortBase(std::move(name)), noted_(false) {}
    Port(std::string name, Fallback fallback, UnnotedTag)
        requires(!std::is_void_v<R>)
        : PortBase(std::move(name)), fallback_(std::move(fallback)), noted_(false) {}

    R operator()(const A&... args) const {
        if (noted_) noteCall(args...);
        if (fn_) return fn_(args...);
        if (least_) return least_(args...);
        if constexpr (!std::is_void_v<R>) return fallback_;
    }

    // The owner's binding; a second bind replaces the first.
    void bind(Fn fn) { fn_ = std::move(fn); }
    // Replaces the least behaviour (the caller's stand-in for an owner that
    // is not built yet); an owner's binding still takes precedence.
    void standIn(Fn least) { least_ = std::move(least); }
    void unbind() { fn_ = nullptr; }
    bool bound() const override { return static_cast<bool>(fn_); }

private:
    [[no_unique_address]] Fallback fallback_{};
    bool noted_ = true;
    Fn least_;
    Fn fn_;
};

}  // namespace kh
