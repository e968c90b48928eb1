#pragma once
// The book of the channels between the parts of the client: the places
// (Places.h: registered by their owner, opened by anyone) and the
// events of the event bus (shell's EventManager: heard by their listeners,
// told by whoever dispatches them).
//
// Two things are written in it:
// - that a role is in the program at all: the adders' templates (a place's
//   `add` and `open`, an event's `listen` and `dispatch`) name a mark of
//   their type and role, whose initialiser writes it before main runs. So an
//   event some code tells is known to be told though that code never ran;
// - where a role was taken as the program runs (its file and line, from the
//   defaulted `Where` of the caller): the adders register and listen at the
//   start, the rest as the player goes.
//
// The marks themselves, what every adder's template takes, are in
// ChannelMarks.h; this header is the book that the marks fill, read by the
// development start's check and `--list-channels`.
//
// `problems()` lists the channels that cannot work: a place opened that
// nobody registered (once the adders have run), a place registered that no
// code opens, an event told that no code hears, an event heard that no code
// tells. A development start fails on them and the wiring test holds the
// program to none; `--list-channels` prints the whole book.

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/ChannelMarks.h"

namespace kh::channels {

struct Site {
    const char* file = "";
    unsigned line = 0;
    bool operator<(const Site& o) const;
};

struct Channel {
    Kind kind = Kind::Event;
    std::string name;
    std::array<bool, 4> inCode{};
    std::array<std::set<Site>, 4> seen;
};

class Book {
public:
    static Book& get();

    // The channel of a type, made on its first mention (a map's entries stay put).
    Channel& entry(Kind kind, const std::type_info& type, std::string_view name);

    // Keyed by the channel's type (two types may share a display name).
    const std::map<std::string, Channel>& channels() const { return channels_; }

private:
    std::map<std::string, Channel> channels_;
};

// "place DockTab: opened, and nobody registers it", one a line, in the
// order of the channels' names. A name in `allowed` is left out.
std::vector<std::string> problems(const std::set<std::string>& allowed = {});

// The whole book: each channel with where it is registered and opened (a
// place) or heard and told (an event); "in the code" for a role whose code
// has not run yet.
std::string listing();

}  // namespace kh::channels
