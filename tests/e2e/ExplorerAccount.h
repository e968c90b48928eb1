#pragma once
// What the explorer (Explorer.h) holds a press to: the prizes, prices and
// results a player reads against what the account gets, and the texts a
// layout or a world leaves where a name or a figure belongs.
//
// Before each press the walk notes what the press is shown to give and to
// take: the figures of the control's own caption and of its row (a list's
// row, else the group the control stands in), read by the names the client
// gives what an account holds (a drop's name from the shipped tables, the
// amounts' words: "Speed-up (1 h) x2", "Gold 20000", "20 gems",
// "Price: 100 gems"); and the account's holdings, read from the server's
// state by the ledger's reader (tests/devserver/Ledger.h). After the answer
// it reads the holdings again and what the player is shown: the toasts, the
// screen the answer opened, the counts redrawn. How a figure is judged
// follows what the control's caption says it does:
// - a claim (Claim, Take, Open, Sign in, ...) gives the prizes its row
//   shows, each as many as shown, and takes nothing;
// - a purchase (Buy, Recover, Worship, ...) gives its row's goods and takes
//   the price tied to it (its caption's, its row's single price, the one
//   price label of its group or screen nearest to it);
// - a draw (Draw, Explore, Recruit, Spin, ...) gives one of several prizes:
//   the price it shows is judged, and what its result names must be given;
// - an exchange gives one side for the other: what its answer names is
//   judged, and a price it shows in a currency.
// What a toast or a result says was given must be given: each figure as
// many as it says (a result list, whose rows beyond its window are not
// drawn, at least as many); where an untold price in the same currency may
// have been paid (a draw's gems), that currency is not judged. A success
// told ("Claimed!", "Bought.", "Exchanged.") with no holding changed is a
// "done" that did nothing. A figure read as a change on a result screen
// ("Gold +500", "Honour +0") must be the account's change since the press
// that started it. A balance shown before the press ("Gems: 15570") that
// still reads the same after the account's figure moved was not redrawn.
// Figures of what an account keeps no count of (experience, points, score,
// a free build) are not judged; nor is a press whose answer refused it
// (a failure told and nothing changed).
//
// The texts: a label still showing its layout's placeholder (a run of X,
// 999..., 1234..., the same figure of its layout in every row of a list), a
// world's sample name ("Rival 1", "Captain 3", "Red 2"), and a cell of a
// prize whose name or count does not fit (cut with an ellipsis, or wider
// or taller than its box).

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ExplorerJudge.h"

namespace kh::test::judge {

// Holdings by name, as the ledger names them ("gold", "item 1004").
using Amounts = std::map<std::string, long long>;

inline long long amountOf(const Amounts& a, const std::string& key) {
    const auto it = a.find(key);
    return it == a.end() ? 0 : it->second;
}
// What moved from `before` to `after`, by holding (the holdings that moved only).
inline Amounts change(const Amounts& before, const Amounts& after) {
    Amounts out;
    for (const auto& [k, v] : after)
        if (const long long d = v - amountOf(before, k); d != 0) out[k] = d;
    for (const auto& [k, v] : before)
        if (!after.contains(k) && v != 0) out[k] = -v;
    return out;
}
// The change an end-to-end case holds to what a screen showed (`shown`):
// every holding's but those that run on by themselves while it waits (oil
// and electricity regenerate on the client's clock), unless `shown` names them.
inline Amounts changeAgainst(const Amounts& before, const Amounts& after, const Amounts& shown) {
    Amounts out = change(before, after);
    for (const char* running : {"oil", "electricity"})
        if (!shown.contains(running)) out.erase(running);
    return out;
}
inline std::string amountsText(const Amounts& a) {
    if (a.empty()) return "nothing";
    std::string out;
    for (const auto& [k, v] : a) out += (out.empty() ? "" : ", ") + k + " " + (v > 0 ? "+" : "") + std::to_string(v);
    return out;
}

// What a press may pay without a text telling it: a draw's gems or gold,
// a fight's oil or electricity.
inline bool payable(const std::string& key) { return key == "gold" || key == "gems" || key == "oil" || key == "electricity"; }
// The currencies a price is paid in: a figure of one of them beside a
// control that buys is its price.
inline bool currency(const std::string& key) {
    return key == "gold" || key == "gems" || key == "oil" || key == "electricity" || key == "honour" ||
           key == "reputation" || key == "prestige" || key == "merit" || key == "science points" ||
           key == "precision points" || key == "ladder honour" || key == "rank honour";
}

// A number as a player reads it: "20000", "20,000", "1.25M", "70K".
inline std::optional<long long> numberText(std::string_view s) {
    static const std::regex shape(R"(^(\d{1,3}(?:,\d{3})+|\d+)(?:\.(\d+))?\s*([KkMm])?$)");
    std::match_results<std::string_view::const_iterator> m;
    if (!std::regex_match(s.begin(), s.end(), m, shape)) return std::nullopt;
    std::string whole = m[1].str();
    whole.erase(std::remove(whole.begin(), whole.end(), ','), whole.end());
    if (whole.size() > 15) return std::nullopt;
    const std::string fraction = m[2].str();
    long long scale = 1;
    if (m[3].matched) scale = (m[3].str() == "K" || m[3].str() == "k") ? 1000 : 1000000;
    if (!fraction.empty() && scale == 1) return std::nullopt;  // "1.5" alone is no count
    long long v = std::stoll(whole) * scale;
    if (!fraction.empty()) {
        const std::string digits = fraction.substr(0, 6);
        long long ten = 1;
        for (std::size_t i = 0; i < digits.size(); ++i) ten *= 10;
        v += std::stoll(digits) * scale / ten;
    }
    return v;
}
// A count standing alone in a cell: "2", "x2", "X 2", "×2", "20,000".
inline std::optional<long long> countText(std::string_view raw) {
    std::string s = trimmed(raw);
    if (s.rfind("\xC3\x97", 0) == 0) s = trimmed(s.substr(2));
    else if (!s.empty() && (s[0] == 'x' || s[0] == 'X')) s = trimmed(s.substr(1));
    return numberText(s);
}

// A figure a player reads: an amount of one holding ("Speed-up (1 h) x2" is
// item 1004, 2), or the holding alone where its cell shows no amount.
struct Figure {
    std::string key;
    std::optional<long long> amount;
    std::string text;  // the words it was read from
    // The other holdings its name stands for ("Prestige": the commander's
    // prestige or the reputation a drop gives): the one the account's change
    // moved is the one meant (resolve).
    std::vector<std::string> also;
    // What is given instead where the account holds it already (an owned
    // captain's pieces): moved, it is what was given, in an amount of its own.
    std::vector<std::string> instead;
    bool plus = false;  // its amount is written as a change ("Gold +500")
};

// The names a player reads for what an account holds.
class HoldingNames {
public:
    // `name` as a text shows it names the holding `key`.
    void add(const std::string& name, const std::string& key) {
        const std::string n = trimmed(name);
        if (n.size() < 2 || key.empty()) return;
        keys_[n].insert(key);
        sorted_.clear();
    }
    // `name` stands for `key` given instead where the account holds it already.
    void addInstead(const std::string& name, const std::string& key) { instead_[trimmed(name)].insert(key); }
    // Each name "X Piece" (or "X piece": a blueprint's pieces are written
    // so) of a whole thing named X: its pieces come instead of it, as a
    // held captain's do and as a blueprint's row sells them.
    void addPiecesInstead() {
        static constexpr std::string_view kPiece = " piece";
        auto endsInPiece = [](const std::string& name) {
            if (name.size() <= kPiece.size()) return false;
            const std::string tail = name.substr(name.size() - kPiece.size());
            return std::equal(tail.begin(), tail.end(), kPiece.begin(), kPiece.end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            });
        };
        for (const auto& [name, keys] : keys_)
            if (endsInPiece(name))
                if (keys_.contains(name.substr(0, name.size() - kPiece.size())))
                    for (const auto& k : keys) addInstead(name.substr(0, name.size() - kPiece.size()), k);
    }
    bool empty() const { return keys_.empty(); }
    const std::set<std::string>* insteadOf(std::string_view name) const {
        const auto it = instead_.find(trimmed(name));
        return it == instead_.end() ? nullptr : &it->second;
    }
    // The holdings a whole text names (a cell's name label), if it is a name.
    const std::set<std::string>* named(std::string_view text) const {
        const auto it = keys_.find(trimmed(text));
        return it == keys_.end() ? nullptr : &it->second;
    }
    // The figures a text reads: each name it holds, longest first where
    // names overlap, with the amount after it ("x2", " 2", ": 2", " +2") or
    // before it ("20 gems"); a name with no amount beside it is a figure
    // without amount.
    std::vector<Figure> figures(std::string_view text) const {
        const std::string t(text);
        std::vector<std::pair<std::size_t, std::size_t>> taken;
        struct Hit {
            std::size_t at, end;
            const std::set<std::string>* keys;
        };
        std::vector<Hit> hits;
        for (const auto* entry : sortedNames()) {
            const std::string& name = entry->first;
            for (std::size_t at = t.find(name); at != std::string::npos; at = t.find(name, at + 1)) {
                const std::size_t end = at + name.size();
                if (!wordEdge(t, at, end)) continue;
                const bool overlaps = std::any_of(taken.begin(), taken.end(),
                                                  [&](const auto& r) { return at < r.second && end > r.first; });
                if (overlaps) continue;
                taken.push_back({at, end});
                hits.push_back({at, end, &entry->second});
            }
        }
        std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.at < b.at; });
        std::vector<Figure> out;
        bool previousTookAfter = false;
        for (std::size_t i = 0; i < hits.size(); ++i) {
            const auto& h = hits[i];
            const std::size_t next = i + 1 < hits.size() ? hits[i + 1].at : t.size();
            const std::size_t prev = i > 0 ? hits[i - 1].end : 0;
            bool plus = false;
            auto amount = amountAfter(t.substr(h.end, next - h.end), &plus);
            const bool tookAfter = amount.has_value();
            // The amount before a name is its own unless the name before took it.
            if (!amount && !previousTookAfter) amount = amountBefore(t.substr(prev, h.at - prev));
            previousTookAfter = tookAfter;
            Figure f{*h.keys->begin(), amount, t, {std::next(h.keys->begin()), h.keys->end()}, {}, plus};
            if (const auto* other = insteadOf(t.substr(h.at, h.end - h.at))) f.instead.assign(other->begin(), other->end());
            out.push_back(std::move(f));
        }
        return out;
    }

private:
    static bool wordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
    static bool wordEdge(const std::string& t, std::size_t at, std::size_t end) {
        return (at == 0 || !wordChar(t[at - 1]) || !wordChar(t[at])) &&
               (end >= t.size() || !wordChar(t[end]) || !wordChar(t[end - 1]));
    }
    // "x2", " X 2", " ×2", ": 2", " 2", " +2" at the start of what follows a name.
    static std::optional<long long> amountAfter(const std::string& s, bool* plus) {
        static const std::regex after(
            R"(^\s*(?:[xX]|\xC3\x97)?\s*:?\s*(\+?)\s*(\d{1,3}(?:,\d{3})+|\d+(?:\.\d+)?\s*[KM]?)(?![\d.,]*\s*(?:h\b|%|/)))");
        std::smatch m;
        if (!std::regex_search(s, m, after)) return std::nullopt;
        *plus = m[1].length() > 0;
        return numberText(trimmed(m[2].str()));
    }
    // "20 " or "+20 " right before a name.
    static std::optional<long long> amountBefore(const std::string& s) {
        static const std::regex before(R"((?:^|[\s(+,:])(\d{1,3}(?:,\d{3})+|\d+)\s*$)");
        std::smatch m;
        if (!std::regex_search(s, m, before)) return std::nullopt;
        return numberText(m[1].str());
    }
    const std::vector<const std::pair<const std::string, std::set<std::string>>*>& sortedNames() const {
        if (sorted_.empty()) {
            for (const auto& e : keys_) sorted_.push_back(&e);
            std::stable_sort(sorted_.begin(), sorted_.end(),
                             [](const auto* a, const auto* b) { return a->first.size() > b->first.size(); });
        }
        return sorted_;
    }
    std::map<std::string, std::set<std::string>> keys_, instead_;
    mutable std::vector<const std::pair<const std::string, std::set<std::string>>*> sorted_;
};

// What a control's caption says a press does.
enum class Deed { Claim, Buy, Draw, Exchange, Fight, Replay, Other };

inline Deed deedOf(const std::string& caption) {
    std::string c = trimmed(caption);
    std::transform(c.begin(), c.end(), c.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    auto starts = [&](std::initializer_list<const char*> words) {
        for (const char* w : words) {
            const std::string word(w);
            if (c.rfind(word, 0) == 0 && (c.size() == word.size() || !std::isalpha(static_cast<unsigned char>(c[word.size()]))))
                return true;
        }
        return false;
    };
    // A free draw is a draw: its prize is one of several; so are draws
    // told by their number first ("Ten spins", "10 draws").
    if (starts({"draw", "explore", "recruit", "spin", "wish", "dig", "build", "scout", "free draw", "free wish",
                "free exploration", "free recruitment", "turn", "roll", "lottery", "again"}))
        return Deed::Draw;
    static const std::regex counted(
        R"(^(\d+|ten|fifty|a hundred|hundred)\s+(spins|draws|wishes|explorations|recruitments|rolls|digs)\b.*)");
    if (std::regex_match(c, counted)) return Deed::Draw;
    if (starts({"claim", "take", "open", "receive", "collect", "sign in", "get", "accept"})) return Deed::Claim;
    if (starts({"buy", "purchase", "recover", "worship", "dispatch", "salute"})) return Deed::Buy;
    if (starts({"exchange", "redeem", "convert", "swap"})) return Deed::Exchange;
    // A fight: its result's changes ("Gold +500"), when it comes, are what it brought.
    if (starts({"fight", "attack", "challenge", "match", "raid", "spar"})) return Deed::Fight;
    // A replay shows a fight kept: its result reads what that fight brought
    // then, and the account changes in nothing.
    if (starts({"replay", "watch"})) return Deed::Replay;
    return Deed::Other;
}

// What a toast says of the press: a success told, a refusal, or neither.
enum class Told { Success, Refusal, Neither };

inline Told toldBy(const std::string& toast) {
    static const std::regex refusal(
        R"(\b(not|no|cannot|can't|could not|couldn't|already|fail|failed|failure|unable|insufficient|need|needs|only|too|full|invalid|expired|closed|ended|all been)\b)",
        std::regex::icase);
    static const std::regex success(
        R"(\b(claimed|bought|purchased|exchanged|received|obtained|collected|redeemed|granted|recovered|you got|you won|returned)\b)",
        std::regex::icase);
    if (std::regex_search(toast, refusal)) return Told::Refusal;
    if (std::regex_search(toast, success)) return Told::Success;
    return Told::Neither;
}

// Whether a text states a condition or a standing, not a prize or a price
// ("Spend 60 gems", "Recharged: 60", "Held 16/3", "1 roses or 10 gems").
inline bool condition(const std::string& text) {
    static const std::regex words(
        R"(\b(spend|spent|recharge|recharged|held|need|needs|needed|left|owned|have|has|reach|reached|score|points?|level|lv|rank|ranking|today|times|or|for|won|last|prize pool|pool|power)\b)",
        std::regex::icase);
    return std::regex_search(text, words);
}
// Whether a text names a price ("Price: 100 gems", "Cost: 50", "Package price: 0 gems").
inline bool priceWords(const std::string& text) {
    static const std::regex words(R"(\b(price|cost|costs|pay|for)\b)", std::regex::icase);
    return std::regex_search(text, words);
}

// Whether a card's text says the account holds its thing already and gets
// nothing of it ("Owned already"), as against what comes instead ("Owned:
// ... instead").
inline bool keptAsHeld(const std::string& text) {
    static const std::regex words(R"(\b(owned|held) already\b)", std::regex::icase);
    return std::regex_search(text, words);
}

// A price read as nothing to pay ("Free").
inline bool freeText(const std::string& text) {
    std::string t = trimmed(text);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return t == "free";
}

// What one press was shown and what followed it.
struct Exchange {
    std::string caption;
    Deed deed = Deed::Other;
    std::vector<Figure> prizes;  // what its row shows it gives
    std::vector<Figure> prices;  // the price tied to it
    Amounts before, after;       // the account's holdings
    bool stateChanged = false;   // anything of the account's state, holdings or not
    std::vector<std::string> toasts;
    std::vector<Figure> toastFigures;  // what the toasts name
    std::vector<Figure> resultFigures; // what a screen the answer opened names
    bool resultIsList = false;         // that screen lists its figures in a list (rows beyond its window not drawn)
    // The balances the screen showed before the press that read the same after it.
    std::vector<Figure> unredrawn;
    bool free = false;  // its row reads its price as free
};

// A finding of the account's judge: its invariant and what happened.
struct AccountFinding {
    std::string invariant;
    std::string detail;
};

// Each figure whose name stands for several holdings as the one the
// account's change moved (the first named, when none or several moved).
inline std::vector<Figure> resolve(std::vector<Figure> figures, const Amounts& moved) {
    for (auto& f : figures) {
        if (moved.contains(f.key)) continue;
        const auto also = std::find_if(f.also.begin(), f.also.end(), [&](const std::string& k) { return moved.contains(k); });
        if (also != f.also.end()) {
            f.key = *also;
            continue;
        }
        // What came instead comes in an amount of its own.
        const auto other = std::find_if(f.instead.begin(), f.instead.end(), [&](const std::string& k) { return moved.contains(k); });
        if (other != f.instead.end()) {
            f.key = *other;
            f.amount.reset();
        }
    }
    return figures;
}

inline std::string figuresText(const std::vector<Figure>& figures) {
    std::string out;
    for (const auto& f : figures)
        out += (out.empty() ? "" : ", ") + f.key + (f.amount ? " " + std::to_string(*f.amount) : std::string(" (no amount)"));
    return out;
}

// The sum of the figures by holding; holdings with a figure of no amount among them as `some`.
inline Amounts sumOf(const std::vector<Figure>& figures, std::set<std::string>* some = nullptr) {
    Amounts out;
    for (const auto& f : figures) {
        if (f.amount) out[f.key] += *f.amount;
        else if (some) some->insert(f.key);
    }
    return out;
}

// Judges one press (see the top of this file); none when it reads true.
inline std::vector<AccountFinding> judgeExchange(const Exchange& shownAs) {
    std::vector<AccountFinding> out;
    const Amounts moved = change(shownAs.before, shownAs.after);
    Exchange e = shownAs;
    for (auto* figures : {&e.prizes, &e.prices, &e.toastFigures, &e.resultFigures}) *figures = resolve(*figures, moved);
    bool refused = false, succeeded = false;
    for (const auto& t : e.toasts) {
        const Told told = toldBy(t);
        refused = refused || told == Told::Refusal;
        succeeded = succeeded || told == Told::Success;
    }
    // A refusal told with nothing changed is no exchange; nor is a press
    // that changed nothing and told nothing (a list looked at). A result
    // shown or a gain told is an answer, whatever the account kept.
    if (refused && moved.empty()) return out;
    if (moved.empty() && !e.stateChanged && !succeeded && e.resultFigures.empty() && e.toastFigures.empty()) return out;
    // An exchange whose row names nothing it trades, that changed nothing of
    // the account's state and told nothing, only opened its shop: the screen
    // it shows lists what may be had, not what was given. A row that names
    // its goods is held to them below.
    if (e.deed == Deed::Exchange && e.prizes.empty() && moved.empty() && !e.stateChanged && !succeeded &&
        e.toastFigures.empty())
        return out;
    // A card that reads a thing the account holds already and keeps ("Owned
    // already") names no gain: nothing of it is given.
    std::erase_if(e.resultFigures, [](const Figure& f) { return !f.amount && keptAsHeld(f.text); });
    const Amounts price = sumOf(e.prices);
    const std::string shownPrice = e.prices.empty() ? std::string() : " for " + figuresText(e.prices);
    // What the account got of a holding, its price paid back in.
    auto got = [&](const std::string& key) { return amountOf(moved, key) + amountOf(price, key); };
    // Where a price may have been paid in a currency that no text told, that
    // currency's gains cannot be told from its price.
    auto untold = [&](const std::string& key) { return payable(key) && !price.contains(key) && e.deed != Deed::Claim; };
    const bool rowPromises = e.deed == Deed::Claim || e.deed == Deed::Buy;
    // The prizes a claim's row shows, the goods a purchase's row shows;
    // where the answer's own result names what was given, and one of the
    // row's holdings among it, the result says what the row meant (a row
    // of two gifts, one of them claimed).
    const bool resultNamesRow = std::any_of(e.resultFigures.begin(), e.resultFigures.end(), [&](const Figure& r) {
        return r.amount && std::any_of(e.prizes.begin(), e.prizes.end(), [&](const Figure& p) { return p.key == r.key; });
    });
    if (rowPromises && !resultNamesRow) {
        std::set<std::string> some;
        const Amounts prizes = sumOf(e.prizes, &some);
        bool differs = false;
        for (const auto& [key, n] : prizes) differs = differs || got(key) != n;
        for (const auto& key : some) differs = differs || (!prizes.contains(key) && got(key) <= 0);
        if (differs)
            out.push_back({invariant::kGainDiffers,
                           "the row shows " + figuresText(e.prizes) + shownPrice + "; the account got " + amountsText(moved)});
    }
    // An exchange whose row names what it trades and that moved nothing of
    // the account at all, neither what it gives nor what it takes.
    if (e.deed == Deed::Exchange && moved.empty() && !e.prizes.empty())
        out.push_back({invariant::kGainDiffers, "the row shows " + figuresText(e.prizes) + "; the account changed in nothing"});
    // What a toast says was given.
    const Amounts toasted = sumOf(e.toastFigures);
    for (const auto& [key, n] : toasted)
        if (!untold(key) && got(key) != n) {
            out.push_back({invariant::kGainDiffers, "the toast reads \"" + oneLine(e.toastFigures.front().text) +
                                                        "\"; the account got " + amountsText(moved)});
            break;
        }
    // What a result screen says was given: at least that much (rows of a
    // list beyond its window are not drawn), exactly that outside a list.
    std::set<std::string> resultedSome;
    const Amounts resulted = sumOf(e.resultFigures, &resultedSome);
    bool resultDiffers = false;
    for (const auto& [key, n] : resulted)
        resultDiffers = resultDiffers || (!untold(key) && (got(key) < n || (!e.resultIsList && got(key) != n)));
    for (const auto& key : resultedSome) resultDiffers = resultDiffers || (!untold(key) && !resulted.contains(key) && got(key) <= 0);
    if (resultDiffers)
        out.push_back({invariant::kGainDiffers,
                       "the result shows " + figuresText(e.resultFigures) + "; the account got " + amountsText(moved)});
    // A price shown is taken, as much as shown: the holding's change is what
    // was given of it (as shown) less the price.
    // A draw whose answer names nothing of what it gave may have given back
    // what it took (a spin's gems): only a price taken beyond the one shown
    // tells against it.
    const Amounts promised = rowPromises ? sumOf(e.prizes) : Amounts{};
    const bool toldGiven = !e.toastFigures.empty() || !e.resultFigures.empty();
    // Prices of several texts beside one control (a gold and a gems
    // worship) are a choice: one of them is taken.
    std::set<std::string> priceTexts;
    for (const auto& p : e.prices) priceTexts.insert(p.text);
    auto paid = [&](const Amounts& asked) {
        for (const auto& [key, n] : asked) {
            const long long given = std::max({amountOf(promised, key), amountOf(toasted, key), amountOf(resulted, key)});
            const long long taken = given - amountOf(moved, key);
            // A result that tells less than was given of the currency paid
            // (fifty draws' result listing ten) hides what came back of it.
            const bool givenUntold = (e.deed == Deed::Draw && !toldGiven) || (resultDiffers && resulted.contains(key));
            if (givenUntold ? taken > n : taken != n) return false;
        }
        return true;
    };
    // A purchase its row reads as free takes no currency.
    if (e.deed == Deed::Buy && e.free && price.empty())
        for (const auto& [key, n] : moved)
            if (currency(key) && n < 0 && amountOf(promised, key) <= 0) {
                out.push_back({invariant::kPriceDiffers, "the row reads its price as free; the account changed by " + amountsText(moved)});
                break;
            }
    bool pricePaid = price.empty() || paid(price);
    if (!pricePaid && priceTexts.size() > 1)
        for (const auto& p : e.prices) pricePaid = pricePaid || paid(sumOf({p}));
    if (!pricePaid)
        out.push_back({invariant::kPriceDiffers,
                       "the price shown is " + figuresText(e.prices) + "; the account changed by " + amountsText(moved)});
    // A success told with no holding changed, where nothing above says
    // more: of a holding the toast or the row names, or told bare ("Claimed!",
    // "Rebate claimed.": a thing of no other kind named).
    static const std::regex bare(R"(^[\w' ]*\b(claimed|bought|purchased|exchanged)[.!]?$)", std::regex::icase);
    const bool ofHoldings = !e.toastFigures.empty() || !e.prizes.empty();
    // A purchase its row reads as free that names no holding (a buff for the
    // stage at hand) takes nothing and gives nothing the account counts.
    const bool freeOfNothing = e.deed == Deed::Buy && e.free && !ofHoldings && e.prices.empty();
    if (out.empty() && succeeded && moved.empty() && !freeOfNothing)
        for (const auto& t : e.toasts)
            if (toldBy(t) == Told::Success && (ofHoldings || std::regex_match(trimmed(t), bare))) {
                out.push_back({invariant::kDoneUnchanged, "the toast reads \"" + oneLine(t) + "\" and no holding of the account changed"});
                break;
            }
    for (const auto& f : e.unredrawn)
        out.push_back({invariant::kNotRedrawn, "\"" + oneLine(f.text) + "\" still reads " + std::to_string(f.amount.value_or(0)) +
                                                   " of " + f.key + "; the account holds " + std::to_string(amountOf(e.after, f.key))});
    return out;
}

// The figures read as a change on a result screen ("Gold +500", "Honour +0",
// a name's label followed by a "+500" label), against the account's change
// since the press that started what it shows.
struct ResultChange {
    std::string key;
    long long amount = 0;
    std::string text;
    std::vector<std::string> also;  // as Figure::also
};
inline std::optional<long long> plusFigure(std::string_view raw) {
    static const std::regex plus(R"(^\+\s*(\d{1,3}(?:,\d{3})+|\d+)$)");
    const std::string s = trimmed(raw);
    std::smatch m;
    if (!std::regex_match(s, m, plus)) return std::nullopt;
    return numberText(m[1].str());
}
inline std::vector<AccountFinding> judgeResult(const std::vector<ResultChange>& shown, const Amounts& moved) {
    std::vector<AccountFinding> out;
    Amounts sums;
    std::string texts;
    for (const auto& r : shown) {
        std::string key = r.key;
        if (!moved.contains(key))
            for (const auto& k : r.also)
                if (moved.contains(k)) key = k;
        sums[key] += r.amount;
        texts += (texts.empty() ? "\"" : ", \"") + oneLine(r.text) + "\"";
    }
    for (const auto& [key, n] : sums)
        if (amountOf(moved, key) != n) {
            out.push_back({invariant::kResultDiffers, "the result reads " + texts + "; the account changed by " + amountsText(moved)});
            break;
        }
    return out;
}

// ---- texts a layout or a world left ----

// A layout's own text that is a placeholder of a figure or a name: a run of
// X ("XXX", "39XXXXXX", "Name:XXX"), a run of nines ("999", "Points +9999"),
// a counting run ("1234", "123456").
inline bool placeholderShape(const std::string& text) {
    static const std::regex shape(R"((XX|9{3,}|1234))");
    return std::regex_search(text, shape);
}

// A sample name of the local world's: a word and a number where a name belongs.
inline bool sampleName(const std::string& text) {
    static const std::regex shape(
        R"(^(Rival|Captain|Red|Blue|Science|Squadron|Patrol|Ship|Garrison of camp) \d+(-\d+)?$)");
    return std::regex_match(trimmed(text), shape);
}

}  // namespace kh::test::judge
