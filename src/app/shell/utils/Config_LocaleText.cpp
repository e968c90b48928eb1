/*
 * Merges the texts files into one key table and turns its templates into the text shown. lang
 * looks a key up and passes the template, or the key itself when there is none, to process, which
 * strips tags, breaks lines and then fills placeholders. List values go round process and come
 * back as stored. getKey builds the keys under which texts of data tables are looked up, and
 * transConfig joins it with lang.
 */
#include "app/shell/utils/Config_LocaleText.h"

#include <charconv>
#include <cstdio>

#include "app/shell/core/Config.h"
#include "app/shell/managers/LibraryManager.h"
#include "app/shell/utils/LocaleTextFiles.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace kh {

namespace {

// Only monostate and false count as absent; 0 and an empty string are real arguments and get
// filled in.
bool present(const LangArg& a) {
    if (std::holds_alternative<std::monostate>(a)) return false;
    if (auto* b = std::get_if<bool>(&a)) return *b;
    return true;
}

// Callers check present first, so the last return stands for a bool that is true. "%.14g" drops a
// needless fraction: 2.0 becomes "2".
std::string argText(const LangArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* n = std::get_if<long long>(&a)) return std::to_string(*n);
    if (auto* d = std::get_if<double>(&a)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.14g", *d);
        return buf;
    }
    return "true";
}

// Placeholders count from 0: "#0# of #1#" with 3 and 10 gives "3 of 10". One whose argument is
// absent or out of range is copied with its hashes, and a lone "#" is an ordinary character.
std::string fillPlaceholders(const std::string& text, std::initializer_list<LangArg> args) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '#') {
            std::size_t j = i + 1;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
            if (j > i + 1 && j < text.size() && text[j] == '#') {
                std::size_t n = 0;
                // Remembered apart from n, because a long run of digits could overflow n and wrap
                // it back into the valid range.
                bool tooBig = false;
                for (std::size_t k = i + 1; k < j; ++k) {
                    n = n * 10 + static_cast<std::size_t>(text[k] - '0');
                    if (n > args.size()) tooBig = true;
                }
                if (!tooBig && n < args.size() && present(*(args.begin() + n))) {
                    out += argText(*(args.begin() + n));
                } else {
                    out.append(text, i, j + 1 - i);
                }
                // Goes on behind the closing hash of the template, so an argument that itself
                // contains "#1#" is not expanded.
                i = j + 1;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

// Drops everything from "<" to the next ">": "<b>Hi</b>" gives "Hi". A "<" that is never closed
// stays in the text.
std::string removeTags(const std::string& text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i + 1);
            if (close != std::string::npos) {
                i = close + 1;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

// Every piece is followed by a line break, the last one included: "a{n}b" gives "a\nb\n". A text
// without "{n}" is returned unchanged.
std::string makeLineBreaks(const std::string& text) {
    if (text.find("{n}") == std::string::npos) return text;
    std::string out;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find("{n}", start);
        out.append(text, start, at == std::string::npos ? std::string::npos : at - start);
        out.push_back('\n');
        if (at == std::string::npos) break;
        start = at + 3;
    }
    return out;
}

}  // namespace

void Config_LocaleText::init() {
    auto& libs = LibraryManager::instance();
    // A repeated init starts its problem list afresh, while the texts are merged over those
    // already in data.
    problems_.clear();
    const std::string& dir = Config::instance().LOCALLIZE_PATH;
    for (const char* file : kLocaleTextFiles) {
        auto table = libs.loadTable(dir, file);
        // A texts file with no sound copy is told too: its damage may leave
        // keys in the place of texts (bytes that are not text, a cut).
        if (table.empty() || libs.wasDamaged(dir + file)) {
            const auto* files = platform::Files::find();
            const auto path = files ? files->fullPathFor(dir + file) : std::nullopt;
            platform::logError("Config_LocaleText: " + (path ? path->string() : dir + file) +
                               (table.empty() ? " gives no text; its keys show as they stand"
                                              : " is damaged; keys may show in the place of its texts"));
            // path can only be set when files is not null, so the call through files is covered by
            // the same test.
            problems_.push_back(path ? files->nameForPlayer(*path) : dir + file);
        }
        // A later file's text of a key takes the place of an earlier one.
        data.merge(table);
    }
}

std::string Config_LocaleText::process(std::string text, std::initializer_list<LangArg> args) {
    // The first argument decides for all: if it is absent, no placeholder is filled, even when
    // later arguments are given.
    const bool filled = args.size() > 0 && present(*args.begin());
    // Most texts have no markup, no line break and no argument: as they stand.
    if (!filled && text.find('<') == std::string::npos && text.find("{n}") == std::string::npos) return text;
    // The template's markup and line breaks are processed first, so that an
    // argument (a player's name, a chat text) reaches the player unchanged.
    text = makeLineBreaks(removeTags(text));
    if (filled) text = fillPlaceholders(text, args);
    return text;
}

std::string Config_LocaleText::lang(std::string_view key, std::initializer_list<LangArg> args) const {
    if (key.empty()) return {};
    const KeyValueTable::Entry* e = data.find(key);
    // The missing key is treated as a template too, so tags and placeholders inside it are
    // processed like those of a stored text.
    if (e == nullptr) return process(std::string(key), args);
    if (e->isList()) return std::string(data.text(*e));
    return process(std::string(data.text(*e)), args);
}

std::string Config_LocaleText::text(const KeyValueTable::Entry& entry) const {
    if (entry.isList()) return std::string(data.text(entry));
    return process(std::string(data.text(entry)), {});
}

ConfigList Config_LocaleText::langList(std::string_view key) const {
    const KeyValueTable::Entry* e = data.find(key);
    return e != nullptr ? data.list(*e) : ConfigList{};
}

std::string Config_LocaleText::getKey(std::string_view tableName, int column, std::string_view rowId) {
    std::string key;
    getKeyInto(key, tableName, column, rowId);
    return key;
}

// The column in the key is one lower than the argument: table "Item", column 3, row "12" gives
// "Config_Item_2_12".
void Config_LocaleText::getKeyInto(std::string& out, std::string_view tableName, int column, std::string_view rowId) {
    char number[16];
    const auto [end, ec] = std::to_chars(number, number + sizeof number, column - 1);
    // assign discards the previous key; the appends that follow rely on that when a buffer is
    // reused.
    out.assign("Config_");
    out.append(tableName);
    out.push_back('_');
    out.append(number, ec == std::errc{} ? end : number);
    out.push_back('_');
    out.append(rowId);
}

}  // namespace kh
