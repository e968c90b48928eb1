#pragma once
// A key-value table of the config-table text format (what loadTable reads):
// the first field of each row to its second, a text or a "|" list. A row with
// one field adds nothing; a later row of the same key replaces the earlier.
//
// The table is held compactly, as the texts files hold thousands of short
// texts: every key and text stands in one block of characters (a key, then its
// text), found through entries of offsets sorted by key. A list is kept as the
// file writes it ("|a|b") and split when asked for. Views into the table last
// until the next set, erase or merge.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell/managers/ConfigTable.h"

namespace kh {

class KeyValueTable {
public:
    // Where one key and its text stand in the block.
    class Entry {
    public:
        bool isList() const { return (textSize_ & kListBit) != 0; }

    private:
        friend class KeyValueTable;
        static constexpr std::uint32_t kListBit = 0x80000000u;
        std::uint32_t at_ = 0;
        std::uint32_t keySize_ = 0;
        std::uint32_t textSize_ = 0;  // kListBit marks a list
    };

    KeyValueTable() = default;
    // The table of the text of a file in the config-table format.
    static KeyValueTable parse(std::string_view text);

    // The entry of a key, or null.
    const Entry* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    // Every entry, in key order.
    std::span<const Entry> entries() const;
    // The entries whose keys begin with `prefix`, in key order.
    std::span<const Entry> withPrefix(std::string_view prefix) const;

    std::string_view key(const Entry& e) const { return {block_.data() + e.at_, e.keySize_}; }
    // The text as the file wrote it: a list gives its pieces, each after a
    // bar (the fieldText of the list).
    std::string_view text(const Entry& e) const {
        return {block_.data() + e.at_ + e.keySize_, e.textSize_ & ~Entry::kListBit};
    }
    // The pieces of a list entry (empty for a text).
    ConfigList list(const Entry& e) const;
    // The value as a field: a text, or the list.
    ConfigField field(const Entry& e) const;

    // Sets the value of a key, in place of any earlier one (a test's texts,
    // one at a time).
    void set(std::string_view key, const ConfigField& value);
    void set(std::string_view key, std::string_view text) { put(key, text, false); }
    void set(std::string_view key, const std::string& text) { put(key, text, false); }
    void set(std::string_view key, const char* text) { put(key, text, false); }
    void erase(std::string_view key);
    // Copies every entry of `later` in, in place of an earlier entry of the
    // same key. The block is made anew, holding only what stands.
    void merge(const KeyValueTable& later);

private:
    void put(std::string_view key, std::string_view text, bool list);
    // Sorts the entries set since the last lookup in among the others.
    void settle() const;

    std::vector<char> block_;
    mutable std::vector<Entry> entries_;
    // entries_[0, sorted_) are sorted by key, with no key twice; those after
    // were set since and are sorted in at the next lookup.
    mutable std::size_t sorted_ = 0;
};

}  // namespace kh
