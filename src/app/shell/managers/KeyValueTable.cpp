/*
 * Stores texts by appending them to one character block and moving only small offset entries
 * about. The writes of parse, set and merge all end in put, which overwrites an entry of the
 * sorted part or appends one behind it. The lookups call settle first, which sorts that tail in,
 * so a run of sets costs one sort at the next lookup. A replaced or erased text stays in the
 * block, unreferenced, until merge builds a new block.
 */
#include "app/shell/managers/KeyValueTable.h"

#include <algorithm>
#include <limits>

#include "platform/Log.h"

namespace kh {

namespace {

// A row not yet stored. Its views point into the parsed text or another table's block, which must
// stay unchanged until put has copied them.
struct Row {
    std::string_view key;
    std::string_view text;
    bool list;
};

// The top bit of textSize_ marks a list, so a text must be shorter than 2 GiB. The block as a
// whole must fit 32 bits because at_ is an offset into it.
bool fits(std::size_t blockSize, std::size_t keySize, std::size_t textSize) {
    constexpr std::size_t kMost = std::numeric_limits<std::uint32_t>::max();
    return textSize < 0x80000000u && keySize <= kMost && blockSize + keySize + textSize <= kMost;
}

}  // namespace

KeyValueTable KeyValueTable::parse(std::string_view input) {
    // The views in rows may point into this string, so it has to outlive them.
    std::string storage;
    const std::string_view text = withoutCarriageReturns(input, storage);
    std::vector<Row> rows;
    forEachConfigLine(text, [&](const std::vector<std::string_view>& fields, int) {
        if (fields.size() < 2) return;
        rows.push_back({fields[0], fields[1], !fields[1].empty() && fields[1].front() == '|'});
    });
    // A later row of a key stands: the last of each run of equal keys.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
    // Compacts in place; kept never passes i. Rows b=1, a=2, b=3 sort to a=2, b=1, b=3; b=1 is
    // skipped because b follows it, leaving a=2, b=3 with kept at 2.
    std::size_t kept = 0, bytes = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i + 1 < rows.size() && rows[i + 1].key == rows[i].key) continue;
        rows[kept++] = rows[i];
        bytes += rows[i].key.size() + rows[i].text.size();
    }
    rows.resize(kept);
    KeyValueTable table;
    table.block_.reserve(bytes);
    table.entries_.reserve(kept);
    for (const Row& r : rows) table.put(r.key, r.text, r.list);
    // With sorted_ still 0, put appended each row. They came in key order without repeats, so all
    // of them count as sorted.
    table.sorted_ = table.entries_.size();
    return table;
}

// Sorts the tail alone and then merges it in, which is cheaper than sorting everything after a few
// sets. The sort must be stable: entries of one key keep the order they were set in, so the last
// of a run is the newest.
void KeyValueTable::settle() const {
    if (sorted_ == entries_.size()) return;
    const auto less = [this](const Entry& a, const Entry& b) { return key(a) < key(b); };
    const auto tail = entries_.begin() + static_cast<std::ptrdiff_t>(sorted_);
    std::stable_sort(tail, entries_.end(), less);
    // Of a key set more than once since, the last stands.
    auto out = tail;
    for (auto it = tail; it != entries_.end(); ++it) {
        if (it + 1 != entries_.end() && key(it[1]) == key(*it)) continue;
        *out++ = *it;
    }
    entries_.erase(out, entries_.end());
    // A key of the sorted part is set in its place (put), so the two parts
    // share none.
    std::inplace_merge(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(sorted_), entries_.end(),
                       less);
    sorted_ = entries_.size();
}

const KeyValueTable::Entry* KeyValueTable::find(std::string_view k) const {
    settle();
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), k,
                                     [this](const Entry& e, std::string_view v) { return key(e) < v; });
    // lower_bound gives the first key not less than k, which may be a different key or the end.
    return it != entries_.end() && key(*it) == k ? &*it : nullptr;
}

std::size_t KeyValueTable::size() const {
    settle();
    return entries_.size();
}

std::span<const KeyValueTable::Entry> KeyValueTable::entries() const {
    settle();
    return entries_;
}

// A prefix sorts before every longer key that begins with it, so the matches form one run starting
// at its lower bound. Among a, ab, abc, b the prefix ab gives ab and abc; an empty prefix gives
// all entries.
std::span<const KeyValueTable::Entry> KeyValueTable::withPrefix(std::string_view prefix) const {
    settle();
    const auto first = std::lower_bound(entries_.begin(), entries_.end(), prefix,
                                        [this](const Entry& e, std::string_view v) { return key(e) < v; });
    const auto last =
        std::partition_point(first, entries_.end(), [&](const Entry& e) { return key(e).starts_with(prefix); });
    return {first, last};
}

ConfigList KeyValueTable::list(const Entry& e) const {
    ConfigList out;
    const std::string_view t = text(e);
    // A list set with no pieces has no text; one read from a file or set
    // with pieces begins with its bar.
    if (!e.isList() || t.empty()) return out;
    forEachListPiece(t, [&](std::string_view piece) { out.emplace_back(piece); });
    return out;
}

ConfigField KeyValueTable::field(const Entry& e) const {
    if (e.isList()) return list(e);
    return std::string(text(e));
}

void KeyValueTable::set(std::string_view k, const ConfigField& value) {
    if (const auto* s = std::get_if<std::string>(&value)) put(k, *s, false);
    else put(k, fieldText(value), true);
}

void KeyValueTable::put(std::string_view k, std::string_view t, bool list) {
    if (!fits(block_.size(), k.size(), t.size())) {
        platform::logError("KeyValueTable: over 4 GiB of texts; the text of " + std::string(k.substr(0, 64)) +
                           " is left out");
        return;
    }
    Entry e;
    // Taken before the key is appended, as this is where the key will begin.
    e.at_ = static_cast<std::uint32_t>(block_.size());
    e.keySize_ = static_cast<std::uint32_t>(k.size());
    e.textSize_ = static_cast<std::uint32_t>(t.size()) | (list ? Entry::kListBit : 0u);
    block_.insert(block_.end(), k.begin(), k.end());
    block_.insert(block_.end(), t.begin(), t.end());
    // Only the sorted part can be searched. A key that is still in the tail gets a second entry,
    // and settle keeps the later one.
    const auto sortedEnd = entries_.begin() + static_cast<std::ptrdiff_t>(sorted_);
    const auto it = std::lower_bound(entries_.begin(), sortedEnd, k,
                                     [this](const Entry& x, std::string_view v) { return key(x) < v; });
    if (it != sortedEnd && key(*it) == k) *it = e;
    else entries_.push_back(e);
}

void KeyValueTable::erase(std::string_view k) {
    if (const Entry* e = find(k)) {
        entries_.erase(entries_.begin() + (e - entries_.data()));
        // find has settled the table, so what remains is sorted throughout; a count left one too
        // high would reach past the end.
        sorted_ = entries_.size();
    }
}

// Walks both sorted tables side by side. With keys a, c here and b, c in later, it takes a, then
// b, then the c of later. The rows view both old blocks, so the new table is complete before this
// one is replaced.
void KeyValueTable::merge(const KeyValueTable& later) {
    settle();
    later.settle();
    std::vector<Row> rows;
    rows.reserve(entries_.size() + later.entries_.size());
    std::size_t bytes = 0;
    auto a = entries_.begin();
    auto b = later.entries_.begin();
    const auto take = [&](const KeyValueTable& from, const Entry& e) {
        rows.push_back({from.key(e), from.text(e), e.isList()});
        // The list bit is masked off, or each list would add 2 GiB to the reservation.
        bytes += e.keySize_ + (e.textSize_ & ~Entry::kListBit);
    };
    while (a != entries_.end() || b != later.entries_.end()) {
        if (b == later.entries_.end() || (a != entries_.end() && key(*a) < later.key(*b))) {
            take(*this, *a++);
        } else {
            if (a != entries_.end() && key(*a) == later.key(*b)) ++a;
            take(later, *b++);
        }
    }
    KeyValueTable out;
    out.block_.reserve(bytes);
    out.entries_.reserve(rows.size());
    for (const Row& r : rows) out.put(r.key, r.text, r.list);
    out.sorted_ = out.entries_.size();
    *this = std::move(out);
}

}  // namespace kh
