#pragma once
// The combat-mode hub's cards. Each mode brings its card as a record
// (`ports::addHubCard`), added in its feature's adder; the hub builds
// its two lists from them, open cards first and each group by `order`, and
// names no mode.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Types.h"

namespace kh {
class LayoutNode;
}

namespace kh::ports {

enum class HubList;  // HubList.h

// The colours that carry a meaning on a card: a count above 0 and at 0 or
// below, and the highlight that every second piece of a description takes.
inline constexpr engine::Color3B kCountLeft{92, 237, 47};
inline constexpr engine::Color3B kCountNone{255, 0, 0};
inline constexpr engine::Color3B kHighlight{255, 128, 51};

// One piece of a card's line in its colour.
struct CardPiece {
    std::string text;
    engine::Color3B color = engine::Color3B::white();
};

// A line of a card (its counter line, its description): pieces read one
// after the other, each in its own colour. A plain text is one white piece.
struct CardLine {
    std::vector<CardPiece> pieces;
    CardLine() = default;
    CardLine(std::string text) {  // NOLINT: a plain text is a white line
        if (!text.empty()) pieces.push_back({std::move(text)});
    }
    CardLine(std::vector<CardPiece> p) : pieces(std::move(p)) {}  // NOLINT
    // The line as one text.
    std::string text() const {
        std::string out;
        for (const auto& p : pieces) out += p.text;
        return out;
    }
};

// A count as a card draws it: green above 0, red otherwise.
inline CardPiece countPiece(long long n) { return {std::to_string(n), n > 0 ? kCountLeft : kCountNone}; }

// A mode's daily time on its card, "hour:minute" from a table's two items
// (none: empty); the tables write a whole hour's minute as "0", which a clock
// reads "00".
inline std::string cardClock(const std::vector<std::string>& at) {
    if (at.size() < 2) return {};
    const std::string& minute = at[1];
    const bool oneDigit = minute.size() == 1 && minute[0] >= '0' && minute[0] <= '9';
    return at[0] + ":" + (oneDigit ? "0" + minute : minute);
}

// What a card looks like at this moment, computed each time the hub builds.
struct HubCardGate {
    bool open = true;     // sorts among the open cards, before the closed ones
    bool locked = false;  // drawn grey with the lock reason
    int lockLevel = 0;    // the level the lock reason names (0: none)
    // A card with its own lock: the counter line's key with its number, and
    // the toast a tap shows instead of running the opener (empty: it runs).
    std::string lockLine = {};
    int lockArg = 0;
    std::string refusal = {};
    bool ribbon = false;  // the double-reward corner ribbon
};

struct HubCard {
    std::string key;  // the mode's short name, also the card node's name
    HubList list{};  // the first list, HubList::Pve
    int order = 0;        // the sort number within its group
    std::string title;    // localisation key
    std::string picture;  // picture name
    // The card's state; none: open.
    std::function<HubCardGate()> gate;
    // The counter line of a card that is not locked (none: empty); it may
    // draw the card's own further lines on `card`.
    std::function<CardLine(LayoutNode& card)> counter;
    // Runs on a tap of a card without a refusal.
    std::function<void()> open;
    // The title as it reads now, for a card whose title is not a fixed key
    // (none: the text of `title`).
    std::function<std::string()> shownTitle = {};
    // The card's description below its counter line (none: empty).
    std::function<CardLine()> description = {};
    // A versus card with golden corner ornaments (otherwise they are hidden).
    bool golden = false;
    // Draws the card's badge over its picture (none: no badge), on a locked
    // card as on an open one, when the card is built and when it is redrawn.
    std::function<void(LayoutNode& card)> badge = {};
    // A mode whose data reply opens the hub: runs as the hub is asked for on
    // its list, before the hub's requests go out, so the mode's reply to
    // them opens the hub (none: the mode's reply opens nothing).
    std::function<void()> opensOnReply = {};
};

// A description of texts read one after the other, white and the highlight
// in turn, beginning with white.
inline CardLine alternating(const std::vector<std::string>& texts) {
    CardLine line;
    for (std::size_t i = 0; i < texts.size(); ++i)
        line.pieces.push_back({texts[i], i % 2 == 0 ? engine::Color3B::white() : kHighlight});
    return line;
}

// A description made of localised pieces, each looked up by `text` when the
// card is built.
template <class Text>
std::function<CardLine()> pieces(Text text, std::vector<std::string> keys) {
    return [text, keys = std::move(keys)] {
        std::vector<std::string> texts;
        for (const auto& k : keys) texts.push_back(text(k));
        return alternating(texts);
    };
}

// The gate of a mode that opens at a level: closed and named below it.
inline HubCardGate levelGate(int level, int needed) {
    return {level >= needed, level < needed, needed};
}

// The gate of a mode that waits for the server's age, then for a level: the
// counter line names the days left or the level; a tap says not yet, or
// names the level.
inline HubCardGate ageLevelGate(long long daysLeft, int level, int needed) {
    HubCardGate g;
    if (daysLeft > 0) {
        g.lockLine = "panel_active_game_campBattle_desc_2_1";
        g.lockArg = static_cast<int>(daysLeft);
        g.refusal = "panel_active_game_txt_comment_1";
    } else if (level < needed) {
        g.lockLine = "panel_active_game_campBattle_desc_2_2";
        g.lockArg = needed;
        g.refusal = "ui_main_function_scientific";
    }
    g.locked = !g.refusal.empty();
    g.open = !g.locked;
    return g;
}

// The gate of a mode with its own gate (open, its text): grey with the text
// while it refuses; with `tapShows`, a tap shows the text instead of opening.
inline HubCardGate textGate(const std::pair<bool, std::string>& gate, bool tapShows) {
    HubCardGate g{gate.first, !gate.first, 0, gate.second};
    if (tapShows) g.refusal = gate.second;
    return g;
}

// Adds a card (a later card of one key replaces the earlier one).
void addHubCard(HubCard card);
// The card of `key`, or nullptr.
const HubCard* hubCard(const std::string& key);
// Every card, by rising order.
const std::vector<HubCard>& hubCards();

}  // namespace kh::ports
