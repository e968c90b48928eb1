/*
 * Turns table text into rows that own their strings, and fields back into text. The scanning
 * itself is done by the header's templates; this code decides whether each field is a text or a
 * list.
 */
#include "app/shell/managers/ConfigTable.h"

#include <algorithm>

namespace kh {

namespace {

ConfigField makeField(std::string_view raw) {
    if (raw.empty() || raw.front() != '|') return std::string(raw);
    ConfigList list;
    // "|a||b" gives "a", an empty text and "b"; a lone "|" gives one empty text.
    forEachListPiece(raw, [&](std::string_view piece) { list.emplace_back(piece); });
    return list;
}

}  // namespace

std::string_view withoutCarriageReturns(std::string_view text, std::string& storage) {
    if (text.empty() || std::memchr(text.data(), '\r', text.size()) == nullptr) return text;
    storage.clear();
    storage.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(storage), [](char c) { return c != '\r'; });
    // The view now points into storage, which must outlive it unchanged.
    return storage;
}

std::vector<ConfigRow> parseConfigTable(std::string_view input) {
    std::vector<ConfigRow> rows;
    forEachConfigLine(input, [&](const std::vector<std::string_view>& fields, int) {
        ConfigRow row;
        row.reserve(fields.size());
        // Copies the text, since the views end with the callback.
        for (auto f : fields) row.push_back(makeField(f));
        rows.push_back(std::move(row));
    });
    return rows;
}

std::string fieldText(const ConfigField& field) {
    if (const auto* s = std::get_if<std::string>(&field)) return *s;
    std::string out;
    for (const auto& piece : std::get<ConfigList>(field)) {
        // A bar before each piece restores the original field, empty pieces included.
        out += '|';
        out += piece;
    }
    return out;
}

}  // namespace kh
