/*
 * Checks the lookup of display texts by key, from loading to the finished string. The fixture
 * serves three small files from memory, which init merges into one table: captions first, then the
 * local texts, then the config texts, a later file winning. Looking up a text strips its tags,
 * turns "{n}" into line breaks and fills "#0#", "#1#" with the arguments, while an unknown key
 * comes back as itself.
 */
#include "app/shell/utils/Config_LocaleText.h"

#include <gtest/gtest.h>

#include "app/shell/core/Config.h"
#include "app/shell/managers/LibraryManager.h"

using namespace kh;

namespace {

struct Texts : ::testing::Test {
    ModuleSet set;
    Texts() {
        set.add<Config>();
        // The texts come through the second reader, the one behind loadTable, so the first can be
        // null. Any other path reads as empty.
        set.add<LibraryManager>(nullptr, [](const std::string& path) {
            if (path == "normal/localization/en/localText.txt")
                return std::string("k\tv\nk\tv\nlevel\tLevel #0#\ntwo\t#0# and #1#\nboth\tlocal\n"
                                   "tagged\t<c=red>word</c>\nlist\t|<b>a{n}|b\nbreak\ta{n}b\nonly\t{n}\n"
                                   "open\ta < b\nzero\t#00#!\nshared\tlocal\n");
            // The layouts' captions, keyed by the caption; the screens' texts win over them.
            if (path == "normal/localization/en/captionLocalText.txt")
                return std::string("k\tv\nk\tv\n\xE5\x90\x8D\xE5\xAD\x97\tName\nboth\tcaption\nshared\tcaption\n");
            if (path == "normal/localization/en/configLocalText.txt")
                return std::string("k\tv\nk\tv\nboth\tconfig\n");
            return std::string();
        });
        // init reads the files, so the library manager with its reader must already be in the set.
        set.add<Config_LocaleText>().init();
    }
    std::string lang(std::string_view key, std::initializer_list<LangArg> args = {}) {
        return Config_LocaleText::instance().lang(key, args);
    }
};

}  // namespace

TEST_F(Texts, Lookups) {
    EXPECT_EQ(lang(""), "");
    EXPECT_EQ(lang("no_such_key"), "no_such_key");
    EXPECT_EQ(lang("both"), "config");
    EXPECT_EQ(lang("shared"), "local");
    EXPECT_EQ(lang("\xE5\x90\x8D\xE5\xAD\x97"), "Name");
    // A list asked for as text comes back raw, with its bars, tags and "{n}" untouched.
    EXPECT_EQ(lang("list"), "|<b>a{n}|b");
    EXPECT_EQ(Config_LocaleText::instance().langList("list"), (ConfigList{"<b>a{n}", "b"}));
}

TEST_F(Texts, PlaceholdersTagsAndLineBreaks) {
    EXPECT_EQ(lang("level", {12LL}), "Level 12");
    EXPECT_EQ(lang("level", {2.5}), "Level 2.5");
    EXPECT_EQ(lang("level", {0LL}), "Level 0");
    EXPECT_EQ(lang("level", {std::string()}), "Level ");
    EXPECT_EQ(lang("two", {std::string("x")}), "x and #1#");
    // An absent or false argument ends the filling: "#1#" stays although "y" was passed for it.
    // Zero and the empty string above do count as values.
    EXPECT_EQ(lang("two", {std::monostate{}, std::string("y")}), "#0# and #1#");
    EXPECT_EQ(lang("two", {false, std::string("y")}), "#0# and #1#");
    // The digits are read as a number, so "#00#" is place 0 as well.
    EXPECT_EQ(lang("zero", {std::string("z")}), "z!");
    EXPECT_EQ(lang("tagged"), "word");
    EXPECT_EQ(lang("open"), "a < b");
    // A text that contains "{n}" also gets one line feed at its end, which is why "{n}" alone
    // yields two.
    EXPECT_EQ(lang("break"), "a\nb\n");
    EXPECT_EQ(lang("only"), "\n\n");
    // Arguments are never rewritten: a chat text keeps its brackets and "{n}".
    EXPECT_EQ(lang("level", {std::string("<i>9</i>{n}")}), "Level <i>9</i>{n}");
    EXPECT_EQ(lang("tagged", {std::string("x")}), "word");
}

TEST_F(Texts, ConfigCellKeys) {
    // The column is counted from 1 in the call and from 0 in the key, so 3 becomes 2.
    EXPECT_EQ(Config_LocaleText::getKey("shipData", 3, 1001LL), "Config_shipData_2_1001");
    EXPECT_EQ(Config_LocaleText::instance().transConfig("building", 2, "101"), "Config_building_1_101");
}

// A test's own texts stand over the files'; an erased key shows as itself.
TEST_F(Texts, TextsSetOverTheFilesAndErased) {
    auto& texts = Config_LocaleText::instance();
    texts.data.set("both", "set");
    texts.data.set("fresh", "Level #0#{n}");
    texts.data.set("pieces", ConfigList{"a", "b"});
    texts.data.erase("level");
    EXPECT_EQ(lang("both"), "set");
    EXPECT_EQ(lang("fresh", {3LL}), "Level 3\n\n");
    EXPECT_EQ(lang("level", {1LL}), "level");
    // Pieces set as a list read as text with a bar before each one.
    EXPECT_EQ(lang("pieces"), "|a|b");
    EXPECT_EQ(texts.langList("pieces"), (ConfigList{"a", "b"}));
    EXPECT_EQ(texts.langList("both"), ConfigList{});
    ASSERT_NE(texts.entry("tagged"), nullptr);
    // Tags are already gone from the stored entry, not only from what lang returns.
    EXPECT_EQ(texts.text(*texts.entry("tagged")), "word");
    EXPECT_EQ(texts.text(*texts.entry("list")), "|<b>a{n}|b");
    EXPECT_EQ(texts.entry("level"), nullptr);
}
