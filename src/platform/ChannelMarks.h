#pragma once
// The marks the adders' templates leave in the channels' book (Channels.h):
// a place's `add` and `open` (Places.h), an event's `listen` and
// `dispatch` (the shell's EventManager) each name a mark of their type and
// role, and pass where they were called. What the book keeps of them, and
// how the development start checks it, is in Channels.h and Channels.cpp.

#include <cstdint>
#include <string_view>
#include <typeinfo>

namespace kh::channels {

// Where a call was made: a defaulted argument of this type is made at the
// caller's line (the compilers' own builtins, as std::source_location does
// where the standard library has it).
struct Where {
    const char* file;
    unsigned line;
    constexpr Where(const char* f = __builtin_FILE(), unsigned l = __builtin_LINE()) : file(f), line(l) {}
};

enum class Kind : std::uint8_t { Place, Event };
// A place is registered and opened; an event is heard and told.
enum class Role : std::uint8_t { Register = 0, Open = 1, Hear = 2, Tell = 3 };

struct Channel;

// The channel of a type, made on its first mention.
Channel& entry(Kind kind, const std::type_info& type, std::string_view name);
// Writes that the role is in the program's code; true.
bool markInCode(Channel& c, Role role);
// Writes where the role was taken (and that it is in the code).
void seen(Channel& c, Role role, const Where& at);

template <class T, Kind K>
constexpr std::string_view nameOf() {
    if constexpr (K == Kind::Place) return T::kPlace;
    else return T::kName;
}

// Names T's role in the book before main runs, so that a role some code takes
// is known to be in the program though that code never ran: a template that
// takes the role reads `InCode<T, K, R>::mark`.
template <class T, Kind K, Role R>
struct InCode {
    static inline const bool mark = markInCode(entry(K, typeid(T), nameOf<T, K>()), R);
};

template <class T, Kind K, Role R>
void taken(const Where& at) {
    (void)InCode<T, K, R>::mark;
    static Channel& channel = entry(K, typeid(T), nameOf<T, K>());
    seen(channel, R, at);
}

}  // namespace kh::channels
