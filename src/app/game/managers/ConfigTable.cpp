/*
 * Turns the text of a table into rows of owned strings, and turns a single field back into its
 * text. Carriage returns go first, then lines are cut at line feeds and fields at tabs, and
 * makeField decides between text and list. The rows do not depend on the input once parsing
 * returns.
 */
#include "app/game/managers/ConfigTable.h"

namespace kh {

namespace {

// "|a|b" gives the list "a", "b" and a lone "|" a list of one empty text, while "a|b" stays a text
// because its first character is no bar.
ConfigField makeField(std::string_view raw) {
    if (raw.empty() || raw.front() != '|') return std::string(raw);
    ConfigList list;
    std::size_t start = 1;
    for (;;) {
        std::size_t bar = raw.find('|', start);
        list.emplace_back(raw.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return list;
}

}  // namespace

std::vector<ConfigRow> parseConfigTable(std::string_view input) {
    std::string text;
    text.reserve(input.size());
    for (char c : input)
        if (c != '\r') text.push_back(c);

    std::vector<ConfigRow> rows;
    std::size_t pos = 0;
    int lineNo = 0;
    for (;;) {
        if (pos >= text.size()) break;
        std::size_t end = text.find('\n', pos);
        // A last line without a line feed is still a row.
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + pos, end - pos);
        pos = end + 1;
        // Counted before the empty-line test, so a blank header line does not end the table.
        if (++lineNo <= 2) continue;
        if (line.empty()) break;
        if (line.front() == '#') continue;
        ConfigRow row;
        std::size_t start = 0;
        for (;;) {
            std::size_t tab = line.find('\t', start);
            row.push_back(makeField(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start)));
            // Tested after the push, so a trailing tab yields a last empty field: "a", tab, tab
            // gives three fields.
            if (tab == std::string_view::npos) break;
            start = tab + 1;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string fieldText(const ConfigField& field) {
    if (const auto* s = std::get_if<std::string>(&field)) return *s;
    std::string out;
    for (const auto& piece : std::get<ConfigList>(field)) {
        out += '|';
        out += piece;
    }
    return out;
}

}  // namespace kh
