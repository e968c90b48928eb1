#pragma once
// What the explorer (Explorer.h) judges a text by, and the lists it reads.
//
// A text a player cannot read: a localisation key (one that a shipped text
// table holds, or a word_with_underscores shape), Han characters on the
// English build (except the literal texts the game prescribes), a number
// where a name belongs ("0 x50": a table's name missing), a placeholder left
// in ("#0#"), a duration over a year, or epoch seconds where a time of day
// belongs.
//
// The lists (tests/e2e/data/):
// - explorer_known.txt: the faults of the game that a walk finds and a later
//   fix mends, "invariant | worlds | screen | what | feature (#issue): why" a line;
//   `worlds` is a comma-separated list of "world" or "world@level", each
//   with a "?" where the walk meets the fault only on some of its paths. A
//   walk fails on a finding not listed and on a listed line of its world
//   (without "?") that no longer happens where the walk reached its case.
// - explorer_inert.txt: controls for which doing nothing is right,
//   "screen | control | why" a line, no wildcards.
// - explorer_han.txt: the literal texts in Han characters that the game
//   prescribes on the English build, "text | why" a line.
// - explorer_overlaps.txt: the texts meant to lie over each other (a
//   caption over its picture's own text), "screen | pair | why" a line, the
//   pair as a finding names it (pairName).

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "TestPaths.h"
#include "engine/Types.h"

namespace kh::test::judge {

// The invariants a walk holds, by the names the known list uses.
namespace invariant {
inline constexpr const char* kKey = "text-key";            // a localisation key shown
inline constexpr const char* kHan = "text-han";            // Han characters on the English build
inline constexpr const char* kNameless = "text-nameless";  // a number where a name belongs, a placeholder left in
inline constexpr const char* kDuration = "text-duration";  // a duration over a year
inline constexpr const char* kEpoch = "text-epoch";        // epoch seconds as a time
inline constexpr const char* kComesBack = "comes-back";    // a screen or scene back by itself after it was left
inline constexpr const char* kNoWayOut = "no-way-out";     // no control of its own leaves it
inline constexpr const char* kSilentWait = "wait-without-request";  // a wait raised by a tap that sent nothing
inline constexpr const char* kDeadEnd = "dead-end";        // every live control leads nowhere under an overlay
inline constexpr const char* kNothing = "does-nothing";    // a control that did nothing, not listed as inert
inline constexpr const char* kStillWaiting = "still-waiting";  // a wait that outlived its limit
inline constexpr const char* kGuard = "guard";             // a failure caught by an engine guard
inline constexpr const char* kFirstNotMet = "first-not-met";  // a control the world names first, never within reach
inline constexpr const char* kWrongRow = "wrong-row";       // a tap on a list's row acted on another row
inline constexpr const char* kTextOverText = "text-over-text";    // two texts drawn over each other
inline constexpr const char* kTextOffWindow = "text-off-window";  // a text drawn past the window's edge
inline constexpr const char* kTextOffPanel = "text-off-panel";    // a text drawn past its screen's frame
inline constexpr const char* kAfterLeaving = "request-after-leaving";  // a war's request after it was left or refused
inline constexpr const char* kComesAgain = "comes-again";  // a toast or screen shown again and again by itself
// What a player reads against what the account gets (ExplorerAccount.h).
inline constexpr const char* kGainDiffers = "gain-differs";        // a prize, a toast or a result shows another gain than the account's
inline constexpr const char* kPriceDiffers = "price-differs";      // a price shown is not what the account paid
inline constexpr const char* kDoneUnchanged = "done-unchanged";    // a success told, no holding changed
inline constexpr const char* kResultDiffers = "result-differs";    // a result's "+N" is not the account's change
inline constexpr const char* kNotRedrawn = "count-not-redrawn";    // a balance shown that still reads what the account held before
inline constexpr const char* kPlaceholder = "text-placeholder";    // a layout's placeholder left on view
inline constexpr const char* kSampleName = "text-sample-name";     // a world's sample name where a name belongs
inline constexpr const char* kCellCut = "cell-cut";                // a prize cell's name or count that does not fit
}  // namespace invariant

// ---- where texts are drawn ----

// How far two drawn lines of text may lie over each other, or a line past
// its window or frame, before it shows: the boxes of lines hold the font's
// ascent and descent, which neighbouring lines share without their letters
// touching.
inline constexpr float kOverlapPoints = 3;
inline constexpr float kOverlapOfLineHeight = 0.3f;

// Whether two drawn lines (world boxes) lie over each other beyond the
// tolerance: across more than a few points, and down more than a share of
// the lower line's height.
inline bool linesOverlap(const engine::Rect& a, const engine::Rect& b) {
    const auto both = a.intersection(b);
    const float lower = std::min(a.size.height, b.size.height);
    return both.size.width > kOverlapPoints && both.size.height > std::max(kOverlapPoints, kOverlapOfLineHeight * lower);
}
// Whether a drawn line runs past the edge of `frame` beyond the tolerance.
inline bool lineOutside(const engine::Rect& line, const engine::Rect& frame) {
    return line.getMinX() < frame.getMinX() - kOverlapPoints || line.getMaxX() > frame.getMaxX() + kOverlapPoints ||
           line.getMinY() < frame.getMinY() - kOverlapPoints || line.getMaxY() > frame.getMaxY() + kOverlapPoints;
}
// A label as a finding of where it is drawn names it: its path below the
// screen with each run of digits as "N", so the rows of one list, the cards
// of one row or the entries of one bar are one finding.
inline std::string labelName(const std::string& path) {
    static const std::regex digits(R"(\d+)");
    return std::regex_replace(path, digits, "N");
}
// Two labels as a finding names them: their names, in order.
inline std::string pairName(const std::string& a, const std::string& b) {
    std::string x = labelName(a), y = labelName(b);
    if (y < x) std::swap(x, y);
    return x + " & " + y;
}

// ---- the map wars ----

// A war of the map: its scene, the request that enters it, and the requests
// of its own (names or their beginnings) that it must not send once the
// player has left it or was refused.
struct War {
    const char* name;
    const char* scene;
    const char* entry;
    std::vector<std::string> requests;
    bool owns(const std::string& request) const {
        return std::any_of(requests.begin(), requests.end(), [&](const std::string& r) { return request.rfind(r, 0) == 0; });
    }
};
inline const std::vector<War>& wars() {
    static const std::vector<War> all = {
        {"the camp war", "CampBattleScene", "DceEnterCampBattle", {"DceCampBattle"}},
        {"the cross-server camp war", "GlobalCampBattleScene", "DceEnterCenterCampBattle",
         {"DceCenterCampBattle", "DceClearCenterCampBattleCD"}},
        {"the guild war", "GuildBattleScene", "DceGuildBattleEnter",
         {"DceGuildBattleData", "DceGuildBattleResult", "DceGuildBattleMove", "DceGuildBattleBuy", "DceGuildBattleAuto",
          "DceClearGuildBattleCD"}},
    };
    return all;
}

// Code points of the UTF-8 text (a broken sequence counts as one U+FFFD).
inline std::vector<char32_t> codePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

inline bool hasHan(std::string_view s) {
    for (char32_t c : codePoints(s))
        if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
            (c >= 0x20000 && c <= 0x2FFFF))
            return true;
    return false;
}

inline std::string trimmed(std::string_view s) {
    const auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string_view::npos) return {};
    const auto b = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(a, b - a + 1));
}

// A key's shape: words of letters and digits joined by underscores, at least
// one underscore, no spaces ("battleResult_5", "ui_campBattle_optError4").
inline bool keyShape(std::string_view text) {
    static const std::regex shape("[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+");
    const std::string t = trimmed(text);
    return std::regex_match(t, shape);
}

// The longest duration the text reads, in seconds: "4038d", "4038 days",
// "96912h", "96912:04:05"; none when it reads none.
inline std::optional<long long> longestDuration(std::string_view text) {
    static const std::regex days(R"((\d+)\s*(d|day|days)\b)", std::regex::icase);
    static const std::regex hours(R"((\d+)\s*(h|hours?)\b)", std::regex::icase);
    static const std::regex clock(R"((\d+):[0-5]\d:[0-5]\d)");
    std::optional<long long> longest;
    const std::string t(text);
    auto scan = [&](const std::regex& re, long long unit) {
        for (auto it = std::sregex_iterator(t.begin(), t.end(), re); it != std::sregex_iterator(); ++it) {
            const std::string digits = (*it)[1].str();
            if (digits.size() > 12) continue;
            const long long v = std::stoll(digits) * unit;
            if (!longest || v > *longest) longest = v;
        }
    };
    scan(days, 86400);
    scan(hours, 3600);
    scan(clock, 3600);
    return longest;
}
inline constexpr long long kYear = 366LL * 86400;

// Seconds or milliseconds since 1970 shown as they are (a whole number of
// the years 2001 to 2033 standing alone; ids from 2,000,000,000 up are no time).
inline bool epochNumber(std::string_view text) {
    static const std::regex number(R"((^|[^\d.,:])(\d{10}|\d{13})($|[^\d.,:]))");
    const std::string t(text);
    for (auto it = std::sregex_iterator(t.begin(), t.end(), number); it != std::sregex_iterator(); ++it) {
        const std::string digits = (*it)[2].str();
        const long long v = std::stoll(digits.substr(0, 10));
        if (v >= 978307200 && v < 2000000000) return true;
    }
    return false;
}

// A number where a name belongs ("0 x50", "1005 x3", "Got: 0 x50"), or a
// placeholder of a text left unfilled ("#0#", "%s", "{1}").
inline bool nameless(std::string_view text) {
    static const std::regex idCount(R"((^|[:,]\s*|^\s*)\d+ x\d+\b)");
    static const std::regex placeholder(R"(#\d+#|%[sd]|\{\d\})");
    const std::string t(text);
    return std::regex_search(t, idCount) || std::regex_search(t, placeholder);
}

// The shipped text tables of the English build: every key and its text.
struct TextTables {
    std::set<std::string> keys;
    // Keys whose text is the key itself (a caption that reads as its key is no fault).
    std::set<std::string> selfTexts;

    static const TextTables& shipped() {
        static const TextTables tables = [] {
            TextTables t;
            for (const char* file : {"localText.txt", "captionLocalText.txt", "configLocalText.txt"}) {
                std::ifstream in(sourceDir() + "/res/normal/localization/en/" + file);
                int line = 0;
                for (std::string row; std::getline(in, row);) {
                    if (++line <= 2) continue;  // the header and the types
                    const auto tab = row.find('\t');
                    if (tab == std::string::npos || tab == 0) continue;
                    const std::string key = row.substr(0, tab);
                    t.keys.insert(key);
                    if (trimmed(row.substr(tab + 1)) == key) t.selfTexts.insert(key);
                }
            }
            return t;
        }();
        return tables;
    }
};

// A text on one line (each line break as a backslash and an n).
inline std::string oneLine(std::string_view text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

// A finding's text as the known list names it: on one line, and for the
// invariants that read figures (a count where a name belongs, a duration, a
// time) with each run of digits as "N", so a clock that moves on or a count
// that grows is the same finding.
inline std::string shownAs(const std::string& invariantName, const std::string& text) {
    std::string t = oneLine(trimmed(text));
    if (invariantName != invariant::kNameless && invariantName != invariant::kDuration && invariantName != invariant::kEpoch)
        return t;
    static const std::regex digits(R"(\d+)");
    return std::regex_replace(t, digits, "N");
}

// What a text cannot be read for (an invariant's name), or none when it reads.
// `allowedHan`: the prescribed literal texts in Han characters.
inline std::optional<std::string> unreadable(const std::string& shown, const TextTables& tables,
                                             const std::set<std::string>& allowedHan) {
    const std::string t = trimmed(shown);
    if (t.empty()) return std::nullopt;
    if ((tables.keys.contains(t) && !tables.selfTexts.contains(t)) || keyShape(t)) return invariant::kKey;
    if (hasHan(t) && !allowedHan.contains(t)) return invariant::kHan;
    if (nameless(t)) return invariant::kNameless;
    // A time left (not an age: "1257 days ago" is an old mail's).
    if (const auto d = longestDuration(t); d && *d > kYear && t.find(" ago") == std::string::npos)
        return invariant::kDuration;
    if (epochNumber(t)) return invariant::kEpoch;
    return std::nullopt;
}

// The screen a change of the stack closed: the topmost of `before` that
// `after` holds fewer of (the top, or one beneath it that a tap on the top
// closed); the top of `before` when none is fewer.
inline std::string closedScreen(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    for (auto it = before.rbegin(); it != before.rend(); ++it)
        if (std::count(after.begin(), after.end(), *it) < std::count(before.begin(), before.end(), *it)) return *it;
    return before.empty() ? std::string() : before.back();
}

// ---- the lists ----

inline std::vector<std::string> fields(const std::string& line, std::size_t count) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (out.size() + 1 < count) {
        const auto bar = line.find(" | ", at);
        if (bar == std::string::npos) break;
        out.push_back(trimmed(line.substr(at, bar - at)));
        at = bar + 3;
    }
    out.push_back(trimmed(line.substr(at)));
    return out;
}

inline std::vector<std::string> dataLines(const std::string& file) {
    std::vector<std::string> out;
    std::ifstream in(sourceDir() + "/tests/e2e/data/" + file);
    for (std::string line; std::getline(in, line);)
        if (!trimmed(line).empty() && line[0] != '#') out.push_back(line);
    return out;
}

// A fault of the game the walks find, on the known list.
struct Known {
    std::string invariant, screen, what, why;
    std::set<std::string> worlds;  // "world" or "world@level"
    std::set<std::string> sometimes;  // of those, the ones met only on some paths ("world?")
    std::string line;
    bool covers(const std::string& world, int level) const { return named(worlds, world, level); }
    // Its walks there must meet it wherever they reach its case.
    bool firm(const std::string& world, int level) const { return covers(world, level) && !named(sometimes, world, level); }

private:
    static bool named(const std::set<std::string>& in, const std::string& world, int level) {
        return in.contains(world) || in.contains(world + "@" + std::to_string(level));
    }
};

// The known list; `problems` gets each line that is not of the form (a
// wildcard included: every line names one screen and one control or text;
// and the issue whose fix mends it, "feature (#N): why").
inline std::vector<Known> knownList(std::vector<std::string>* problems = nullptr) {
    static const std::regex mendedBy(R"(^[^:]*\(#\d+\): \S)");
    std::vector<Known> out;
    for (const auto& line : dataLines("explorer_known.txt")) {
        const auto f = fields(line, 5);
        const bool wild = line.find('*') != std::string::npos;
        if (f.size() != 5 || !std::regex_search(f[4], mendedBy) || wild) {
            if (problems) problems->push_back(line);
            continue;
        }
        Known k{f[0], f[2], f[3], f[4], {}, {}, line};
        std::istringstream worlds(f[1]);
        for (std::string w; std::getline(worlds, w, ',');) {
            std::string name = trimmed(w);
            if (name.empty()) continue;
            const bool sometimes = name.back() == '?';
            if (sometimes) name.pop_back();
            k.worlds.insert(name);
            if (sometimes) k.sometimes.insert(name);
        }
        out.push_back(std::move(k));
    }
    return out;
}

// A control for which doing nothing is right.
struct Inert {
    std::string screen, control, why;
};
inline std::vector<Inert> inertList(std::vector<std::string>* problems = nullptr) {
    std::vector<Inert> out;
    for (const auto& line : dataLines("explorer_inert.txt")) {
        const auto f = fields(line, 3);
        if (f.size() != 3 || line.find('*') != std::string::npos || f[2].empty()) {
            if (problems) problems->push_back(line);
            continue;
        }
        out.push_back({f[0], f[1], f[2]});
    }
    return out;
}
// Whether doing nothing is right for the control on the screen: the screen
// as the walk names it, with its case where one class serves several
// ("BattleOverPanel (battle type 14)").
inline bool isInert(const std::vector<Inert>& list, const std::string& screen, const std::string& control) {
    return std::any_of(list.begin(), list.end(), [&](const Inert& i) { return i.screen == screen && i.control == control; });
}

// The prescribed literal texts in Han characters.
inline std::set<std::string> allowedHan(std::vector<std::string>* problems = nullptr) {
    std::set<std::string> out;
    for (const auto& line : dataLines("explorer_han.txt")) {
        const auto f = fields(line, 2);
        if (f.size() != 2 || f[1].empty()) {
            if (problems) problems->push_back(line);
            continue;
        }
        out.insert(f[0]);
    }
    return out;
}

// The pairs of texts meant to lie over each other, by screen.
struct MeantOverlap {
    std::string screen, pair, why;
};
inline std::vector<MeantOverlap> meantOverlaps(std::vector<std::string>* problems = nullptr) {
    std::vector<MeantOverlap> out;
    for (const auto& line : dataLines("explorer_overlaps.txt")) {
        const auto f = fields(line, 3);
        if (f.size() != 3 || f[1].find(" & ") == std::string::npos || f[2].empty() || line.find('*') != std::string::npos) {
            if (problems) problems->push_back(line);
            continue;
        }
        out.push_back({f[0], f[1], f[2]});
    }
    return out;
}

}  // namespace kh::test::judge
