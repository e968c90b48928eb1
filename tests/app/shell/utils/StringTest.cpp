/*
 * Checks that the string helpers count in UTF-8 characters and not in bytes, which is why most
 * tests mix in the two-byte character \xc3\xa9. The rest fix the edge results of slicing,
 * searching, splitting and measuring.
 */
#include "app/shell/utils/String.h"

#include <gtest/gtest.h>

using namespace kh;

TEST(String, CountsAndSlicesCharacters) {
    const std::string three = "\xc3\xa9\xc3\xa9\xc3\xa9";  // three two-byte characters
    EXPECT_EQ(String::length(three), 3);
    EXPECT_EQ(String::utfStrlen(three), 3);
    EXPECT_EQ(String::utfStrlen("\xe4\xb8"), 1);  // ends inside a character
    EXPECT_EQ(String::slice("abc", -2), "bc");
    // An end before the start gives an empty piece; the two ends are not swapped.
    EXPECT_EQ(String::slice("abc", 2, 1), "");
    EXPECT_EQ(String::slice("a\xc3\xa9z", 1, 2), "\xc3\xa9");
    EXPECT_EQ(String::charAt("a\xc3\xa9z", 1), "\xc3\xa9");
    EXPECT_EQ(String::charAt("abc", 5), "");
    EXPECT_EQ(String::charAt("abc", -1), "");
}

TEST(String, SearchesByCharacterPosition) {
    // The y is at byte 3 but at character 2.
    EXPECT_EQ(String::indexOf("\xc3\xa9xy", "y"), 2);
    EXPECT_EQ(String::indexOf("abcabc", "c", 3), 5);
    EXPECT_EQ(String::indexOf("abc", "z"), -1);
    EXPECT_EQ(String::indexOf("abc", "c", -1), 2);
    EXPECT_EQ(String::lastIndexOf("aaa", "aa"), 1);  // occurrences may overlap
    EXPECT_EQ(String::lastIndexOf("a.b.c", "."), 3);
    EXPECT_EQ(String::replace("a.b[c]", ".", "-"), "a-b[c]");
    // Matches are taken from the left without overlap: the first two letters become b and the last
    // a stays.
    EXPECT_EQ(String::replace("aaa", "aa", "b"), "ba");
}

TEST(String, Split) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    // An empty piece is kept at the front and in the middle but dropped at the end, yet empty text
    // still gives one empty piece.
    const Case cases[] = {
        {",a,b", {"", "a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b"}},
        {"", {""}},
        {"\xc3\xa9,\xc3\xa9,", {"\xc3\xa9", "\xc3\xa9"}},
    };
    for (const auto& c : cases) EXPECT_EQ(String::split(c.text, ","), c.pieces) << c.text;
}

TEST(String, CaseAndTextSize) {
    EXPECT_EQ(String::toUpperCase("ab\xc3\xa9Z"), "AB\xc3\xa9Z");
    EXPECT_EQ(String::toLowerCase("AbC"), "abc");
    EXPECT_EQ(String::getTextHeight("one\ntwo", 20), 40);
    EXPECT_EQ(String::getTextHeight("one", 20), 20);
    // The longest line decides: three characters x 10. Counting bytes would give 60.
    EXPECT_EQ(String::getTextWidth("ab\n\xc3\xa9\xc3\xa9\xc3\xa9", 10), 30);
}
