/*
 * Keeps one book of channels for the whole process and reports on it. Marks reach it through
 * entry() and markInCode() before main, and seen() adds call sites as the program runs; problems()
 * and listing() then read both records. The book has no lock of its own.
 */
#include "platform/Channels.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <tuple>

namespace kh::channels {

// Compares the text of the file names, not their pointers, because one header's name can be a
// different literal in each source file that includes it.
bool Site::operator<(const Site& o) const {
    const int c = std::strcmp(file, o.file);
    return c != 0 ? c < 0 : line < o.line;
}

Book& Book::get() {
    // Made on first use, so that the marks' initialisers, which run before
    // main in no set order, all find it.
    static Book book;
    return book;
}

Channel& Book::entry(Kind kind, const std::type_info& type, std::string_view name) {
    // The prefix keeps a type used as both a place and an event in two channels. An existing entry
    // is left as it is, so the name given first stands.
    auto [it, made] = channels_.try_emplace(std::string(kind == Kind::Place ? "place " : "event ") + type.name());
    if (made) {
        it->second.kind = kind;
        it->second.name = std::string(name);
    }
    return it->second;
}

Channel& entry(Kind kind, const std::type_info& type, std::string_view name) {
    return Book::get().entry(kind, type, name);
}

bool markInCode(Channel& c, Role role) {
    c.inCode[static_cast<int>(role)] = true;
    return true;
}

void seen(Channel& c, Role role, const Where& at) {
    c.inCode[static_cast<int>(role)] = true;
    // The sites are a set, so a call repeated from the same line adds nothing.
    c.seen[static_cast<int>(role)].insert(Site{at.file, at.line});
}

namespace {

bool has(const Channel& c, Role r) { return c.inCode[static_cast<int>(r)]; }
bool ran(const Channel& c, Role r) { return !c.seen[static_cast<int>(r)].empty(); }

std::vector<const Channel*> byName() {
    std::vector<const Channel*> all;
    for (const auto& [key, c] : Book::get().channels()) all.push_back(&c);
    // The book is ordered by type key, so the report sorts again: places before events, as Kind
    // declares them, then by name. Channels that share a name stay in key order.
    std::stable_sort(all.begin(), all.end(), [](const Channel* a, const Channel* b) {
        return std::tie(a->kind, a->name) < std::tie(b->kind, b->name);
    });
    return all;
}

// A source file's path from the source tree's top (the build's paths are absolute).
std::string shortFile(const char* file) {
    std::string_view f(file);
    // The last match counts: "/home/src/game/src/ui/Dock.cpp" becomes "src/ui/Dock.cpp". The
    // folders are tried in this order, so "/src/" wins over "/tests/" when a path has both.
    for (std::string_view top : {"/src/", "/tests/", "/devserver/", "/tools/", "/bench/"})
        if (auto at = f.rfind(top); at != std::string_view::npos) return std::string(f.substr(at + 1));
    return std::string(f);
}

}  // namespace

std::vector<std::string> problems(const std::set<std::string>& allowed) {
    std::vector<std::string> out;
    for (const Channel* c : byName()) {
        if (allowed.contains(c->name)) continue;
        const std::string head = (c->kind == Kind::Place ? "place " : "event ") + c->name + ": ";
        if (c->kind == Kind::Place) {
            // Registration is the adders' work, done once the set is built.
            if (has(*c, Role::Open) && !ran(*c, Role::Register)) out.push_back(head + "opened, and nobody registers it");
            // Opening is judged by the mark alone, since a place may be registered long before the
            // player opens it.
            if (ran(*c, Role::Register) && !has(*c, Role::Open)) out.push_back(head + "registered, and no code opens it");
        } else {
            // Both event roles are judged by their marks, so the result does not depend on which
            // code has run.
            if (has(*c, Role::Tell) && !has(*c, Role::Hear)) out.push_back(head + "told, and no code hears it");
            if (has(*c, Role::Hear) && !has(*c, Role::Tell)) out.push_back(head + "heard, and no code tells it");
        }
    }
    return out;
}

std::string listing() {
    std::ostringstream out;
    for (const Channel* c : byName()) {
        const bool place = c->kind == Kind::Place;
        out << (place ? "place " : "event ") << c->name << '\n';
        const std::pair<Role, const char*> roles[] = {
            {place ? Role::Register : Role::Tell, place ? "  registered" : "  told"},
            {place ? Role::Open : Role::Hear, place ? "  opened" : "  heard"},
        };
        for (const auto& [role, label] : roles) {
            out << label << ':';
            const auto& sites = c->seen[static_cast<int>(role)];
            if (sites.empty()) out << (has(*c, role) ? " in the code, not yet run" : " nowhere");
            for (const Site& s : sites) out << ' ' << shortFile(s.file) << ':' << s.line;
            out << '\n';
        }
    }
    return out.str();
}

}  // namespace kh::channels
