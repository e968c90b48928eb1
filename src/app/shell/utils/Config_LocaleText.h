#pragma once
// Every text the client shows, by locale key, from the texts files of
// kLocaleTextFiles (a later file wins for a key in more than one). `lang` fills the
// placeholders "#0#", "#1#", ... with its arguments, removes tags in angle
// brackets and turns "{n}" into line breaks; a missing key shows as the key.
// The texts stand in one compact table (KeyValueTable: one block of text);
// a test sets its own with data.set(key, text).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/shell/managers/ConfigTable.h"
#include "app/shell/managers/KeyValueTable.h"
#include "platform/ModuleSet.h"

namespace kh {

// An argument of lang: a text or a number; std::monostate and false stand for
// "no argument", which leaves its placeholder in the text.
using LangArg = std::variant<std::monostate, bool, long long, double, std::string>;

class Config_LocaleText : public Module<Config_LocaleText> {
public:
    // Loads the texts files from the localisation folder through LibraryManager.
    // A file that gives no text (missing, or cut to its headers) is logged
    // and named in problems(): its screens would show bare keys.
    void init();
    // The texts files that gave no text, as a notice names them
    // (platform::Files::nameForPlayer).
    const std::vector<std::string>& problems() const { return problems_; }

    std::string lang(std::string_view key, std::initializer_list<LangArg> args = {}) const;
    // The list value of a key whose text began with "|"; empty for other keys.
    ConfigList langList(std::string_view key) const;

    // The entry of a key, or null.
    const KeyValueTable::Entry* entry(std::string_view key) const { return data.find(key); }
    // The text lang gives for an entry, without arguments.
    std::string text(const KeyValueTable::Entry& entry) const;

    static std::string getKey(std::string_view tableName, int column, std::string_view rowId);
    // getKey written into `out` (a buffer reused from key to key).
    static void getKeyInto(std::string& out, std::string_view tableName, int column, std::string_view rowId);
    static std::string getKey(std::string_view tableName, int column, long long rowId) {
        return getKey(tableName, column, std::to_string(rowId));
    }
    std::string transConfig(std::string_view tableName, int column, std::string_view rowId) const {
        return lang(getKey(tableName, column, rowId));
    }
    std::string transConfig(std::string_view tableName, int column, long long rowId) const {
        return lang(getKey(tableName, column, rowId));
    }

    KeyValueTable data;

    // The text steps of lang, on a given text.
    static std::string process(std::string text, std::initializer_list<LangArg> args);

private:
    std::vector<std::string> problems_;
};

}  // namespace kh
