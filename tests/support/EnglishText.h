#pragma once
// What an English player reads for a text key: the shipped texts files, read
// by the client's own loader in the client's order, processed as the client
// shows them, with their arguments filled. A key the shipped files have no
// text for fails the test that asks for it: a player would read the bare
// key, so the expected value must never be the key itself.
//
// The test worlds that show shipped texts take them from here too
// (loadShippedScreenTexts, loadShippedTexts, loadShippedCaptions), so that a
// world's screens and a test's expected value read one and the same entry.

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "TestPaths.h"
#include "app/shell/managers/LibraryManager.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/shell/utils/LocaleTextFiles.h"

namespace kh::test {

using ShippedTextFile = KeyValueTable;

// The entries of one shipped English texts file (one of kLocaleTextFiles), as
// the client's loader reads them; read once.
inline const ShippedTextFile& shippedTextFile(std::string_view file) {
    static std::map<std::string, ShippedTextFile, std::less<>> files;
    if (auto it = files.find(file); it != files.end()) return it->second;
    const LibraryManager reader(nullptr, [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    });
    const std::string dir = std::string(kh::test::sourceDir()) + "/res/normal/localization/en/";
    return files.emplace(std::string(file), reader.loadTable(dir, std::string(file))).first->second;
}

// Every shipped English text, as the running client holds them: the files in
// the client's order, a later file winning for a key in more than one.
inline const Config_LocaleText& shippedEnglish() {
    static const Config_LocaleText texts = [] {
        Config_LocaleText t;
        for (const char* file : kLocaleTextFiles) t.data.merge(shippedTextFile(file));
        return t;
    }();
    return texts;
}

// Puts the shipped entries of `file` (those whose key begins with one of
// `prefixes`, or all of them) into the running Config_LocaleText.
inline void loadShippedFile(std::string_view file, std::initializer_list<std::string> prefixes = {}) {
    auto& data = Config_LocaleText::instance().data;
    const KeyValueTable& shipped = shippedTextFile(file);
    if (prefixes.size() == 0) return data.merge(shipped);
    for (const auto& p : prefixes)
        for (const auto& entry : shipped.withPrefix(p)) data.set(shipped.key(entry), shipped.field(entry));
}

// Every shipped English text, put into the running Config_LocaleText as the
// client loads them: a world's screens and toasts read what english(key) gives.
inline void loadShippedEnglish() {
    for (const char* file : kLocaleTextFiles) loadShippedFile(file);
}

// The shipped screen texts (not the data tables' texts, which a world with
// tables of its own names itself), put into the running Config_LocaleText:
// a test world's screens and toasts read what an English player reads.
inline void loadShippedScreenTexts() { loadShippedFile("localText.txt"); }

// The English texts of the layouts' default captions: a world that loads the
// shipped screen texts loads these too, so that its screens show what an
// English player sees.
inline void loadShippedCaptions() { loadShippedFile("captionLocalText.txt"); }

// The shipped texts, screens' and tables', of the keys that begin with one of
// the prefixes: a test that reads a toast or a label reads what an English
// player reads, without loading every text.
inline void loadShippedTexts(std::initializer_list<std::string> prefixes) {
    loadShippedFile("localText.txt", prefixes);
    loadShippedFile("configLocalText.txt", prefixes);
}

// Whether the shipped files hold an English text for the key.
inline bool hasEnglish(std::string_view key) { return shippedEnglish().entry(key) != nullptr; }

// The English text of a key with its arguments, as the player reads it; fails
// the calling test when the key has no text.
inline std::string english(std::string_view key, std::initializer_list<LangArg> args = {}) {
    if (!hasEnglish(key)) {
        ADD_FAILURE() << "no English text for \"" << key << "\": a player would read the key";
        return "<no text: " + std::string(key) + ">";
    }
    return shippedEnglish().lang(key, args);
}

// The English texts of keys, in their order (a case's expected toasts).
inline std::vector<std::string> englishTexts(const std::vector<std::string>& keys) {
    std::vector<std::string> out;
    for (const auto& k : keys) out.push_back(english(k));
    return out;
}

}  // namespace kh::test
