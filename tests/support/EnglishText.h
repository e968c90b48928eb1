#pragma once
// What an English player reads for a text key: the shipped text (the screens'
// texts, then the data tables' texts, as the client loads them), processed as
// the client shows it, with its arguments filled. A key the shipped tables
// have no text for fails the test that asks for it: a player would read the
// bare key, so the expected value must never be the key itself.

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "TestPaths.h"
#include "app/shell/managers/ConfigTable.h"
#include "app/shell/utils/Config_LocaleText.h"

namespace kh::test {

// Every shipped English text by key, read once; a later file wins for a key
// in more than one, as in the client.
inline const std::map<std::string, std::string, std::less<>>& shippedEnglish() {
    static const auto texts = [] {
        std::map<std::string, std::string, std::less<>> out;
        for (const char* file : {"localText.txt", "configLocalText.txt"}) {
            std::ifstream in(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/" + file);
            const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (auto& row : parseConfigTable(body))
                if (row.size() >= 2) out[fieldText(row[0])] = fieldText(row[1]);
        }
        return out;
    }();
    return texts;
}

// The shipped screen texts (not the data tables' texts, which a world with
// tables of its own names itself), put into the running Config_LocaleText:
// a test world's screens and toasts read what an English player reads.
inline void loadShippedScreenTexts() {
    std::ifstream in(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/localText.txt");
    const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto& data = Config_LocaleText::instance().data;
    for (auto& row : parseConfigTable(body))
        if (row.size() >= 2) data[fieldText(row[0])] = std::move(row[1]);
}

// Whether the shipped tables hold an English text for the key.
inline bool hasEnglish(std::string_view key) { return shippedEnglish().contains(key); }

// The English text of a key with its arguments, as the player reads it; fails
// the calling test when the key has no text.
inline std::string english(std::string_view key, std::initializer_list<LangArg> args = {}) {
    const auto& texts = shippedEnglish();
    const auto it = texts.find(key);
    if (it == texts.end()) {
        ADD_FAILURE() << "no English text for \"" << key << "\": a player would read the key";
        return "<no text: " + std::string(key) + ">";
    }
    return Config_LocaleText::process(it->second, args);
}

}  // namespace kh::test
