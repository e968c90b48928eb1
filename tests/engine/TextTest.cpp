#include "engine/Label.h"

#include "EngineFixture.h"
#include "engine/TextLayout.h"

namespace kh::engine::test {
namespace {

// Every character 10 units wide, lines 20 high.
class TenUnits : public TextMetrics {
public:
    float lineWidth(std::string_view utf8, const FontSpec&) override {
        return 10.0f * static_cast<float>(utf8Count(utf8));
    }
    float lineHeight(const FontSpec&) override { return 20; }
    static std::size_t utf8Count(std::string_view s) {
        std::size_t n = 0;
        for (unsigned char c : s) n += (c & 0xC0) != 0x80;
        return n;
    }
};

class TextTest : public EngineTest {
protected:
    TextTest() { backend->setTextMetrics(std::make_unique<TenUnits>()); }
    std::vector<std::string> lines(const std::string& text, float width) {
        std::vector<std::string> out;
        TenUnits m;
        for (const auto& l : layoutText(text, {"", 20}, width, m).lines) out.push_back(l.text);
        return out;
    }
};

// Half the font size per character (10 at size 20), so a smaller size gives
// narrower words; counts what the layout asks it to measure.
class CountingMetrics : public FixedTextMetrics {
public:
    float lineWidth(std::string_view utf8, const FontSpec& font) override {
        ++calls;
        bytes += utf8.size();
        return FixedTextMetrics::lineWidth(utf8, font);
    }
    std::size_t calls = 0, bytes = 0;
};

const std::string kEllipsis = "\xE2\x80\xA6";

TEST(TextLayoutTest, BreaksAtSpacesAndNeverInsideAWord) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
        float size;  // the font size the lines are drawn in
    };
    const std::string cjk = "\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B";  // four, 20 wide each
    const Case cases[] = {
        {"hello world", 0, {"hello world"}, 20},
        {"hello world", 60, {"hello", "world"}, 20},
        {"hello big world", 90, {"hello big", "world"}, 20},
        {"Collect supplies", 100, {"Collect", "supplies"}, 20},
        {"Online Experience", 60, {"Online", "Experie" + kEllipsis}, 14},
        {"flee t", 0, {"flee t"}, 20},
        {"fleet", 50, {"fleet"}, 20},                        // exactly its width
        {"Experience", 80, {"Experience"}, 16},              // a little smaller, whole
        {"abcdefghij", 40, {"abcd" + kEllipsis}, 14},        // smaller is not enough: cut
        {"go abcdefghijkl on", 60, {"go", "abcdefg" + kEllipsis, "on"}, 14},
        {"  indented", 0, {"  indented"}, 20},
        {cjk, 60, {cjk.substr(0, 9), cjk.substr(9)}, 20},
        {"one\ntwo", 0, {"one", "two"}, 20},
        {"one\n", 0, {"one", ""}, 20},
        {"", 100, {""}, 20},
    };
    for (const auto& c : cases) {
        CountingMetrics m;
        const TextLayout l = layoutText(c.text, {"", 20}, c.width, m);
        std::vector<std::string> got;
        for (const auto& line : l.lines) {
            got.push_back(line.text);
            if (c.width > 0) {
                EXPECT_LE(line.width, c.width) << c.text;
            }
        }
        EXPECT_EQ(got, c.lines) << c.text << " at " << c.width;
        EXPECT_EQ(l.font.size, c.size) << c.text << " at " << c.width;
    }
}

// A text bound by a box's height as well as its width (a caption on its
// button, a name under its icon): as it is where its lines fit, else a point
// smaller at a time until they do, else at the smallest size the lines the
// height holds (one at least), the last cut with an ellipsis.
TEST(TextLayoutTest, ATextBoundByAHeightGetsSmallerThenKeepsTheLinesThatFit) {
    struct Case {
        std::string text;
        float width, height;
        std::vector<std::string> lines;
        float size;
        bool truncated;
    };
    const std::string spin = "Premium spin (500 gems)";
    const Case cases[] = {
        {spin, 120, 50, {"Premium spin", "(500 gems)"}, 20, false},           // two lines of 25: as it is
        {spin, 120, 40, {"Premium spin", "(500 gems)"}, 16, false},           // two lines of 20
        {"Exchange pieces", 142, 40, {"Exchange pieces"}, 18, false},         // smaller, it takes one line
        {spin, 120, 20, {"Premium spin (50" + kEllipsis}, 14, true},          // one line of 17.5 at the smallest
        {spin, 120, 5, {"Premium spin (50" + kEllipsis}, 14, true},           // lower than a line: still one
        {spin, 0, 20, {spin}, 20, false},                                     // no width: one line, unbound
        {"abcdefghij", 40, 40, {"abcd" + kEllipsis}, 14, true},               // the width's own rule first
    };
    for (const auto& c : cases) {
        CountingMetrics m;
        const TextLayout l = layoutText(c.text, {"", 20}, c.width, m, c.height);
        std::vector<std::string> got;
        for (const auto& line : l.lines) got.push_back(line.text);
        EXPECT_EQ(got, c.lines) << c.text << " in " << c.width << " x " << c.height;
        EXPECT_EQ(l.font.size, c.size) << c.text << " in " << c.width << " x " << c.height;
        EXPECT_EQ(l.truncated, c.truncated) << c.text << " in " << c.width << " x " << c.height;
        if (c.width > 0 && c.lines.size() > 1) {
            EXPECT_LE(l.size.height, c.height) << c.text;
        }
    }
}

// A label that fits its box lays its text out in the box's height; one that
// does not lets it run on below.
TEST_F(TextTest, ALabelThatFitsItsBoxKeepsItsLinesInIt) {
    auto label = Label::create("one two three four", "", 20, {50, 40}, TextHAlign::Center, TextVAlign::Center);
    EXPECT_EQ(label->layout().lines.size(), 4u);  // 80 high in a box of 40
    label->setFitsBox(true);
    EXPECT_LE(label->layout().size.height, 40.0f);
    EXPECT_TRUE(label->layout().truncated);
    label->setFitsBox(false);
    EXPECT_EQ(label->layout().lines.size(), 4u);
}

TEST(TextLayoutTest, AHugeTextCostsWhatALabelCanDraw) {
    std::string words;
    while (words.size() < 10'000'000) words += "sailor ";
    const std::string oneWord(10'000'000, 'x');
    std::string manyLines;
    while (manyLines.size() < 10'000'000) manyLines += "ahoy\n";
    struct Case {
        const char* what;
        const std::string& text;
        float width;
    };
    for (const Case& c : {Case{"words", words, 300}, Case{"one word", oneWord, 300}, Case{"unwrapped", words, 0},
                          Case{"lines", manyLines, 300}}) {
        CountingMetrics m;
        const TextLayout l = layoutText(c.text, {"", 20}, c.width, m);
        EXPECT_LT(m.bytes, 100'000u) << c.what;  // a drawn screenful, not the 10 MB
        EXPECT_LE(l.size.height, kMaxLayoutHeight) << c.what;
        EXPECT_LE(l.size.width, c.width > 0 ? c.width : kMaxLineWidth) << c.what;
        EXPECT_TRUE(l.truncated) << c.what;
        ASSERT_FALSE(l.lines.empty()) << c.what;
        EXPECT_TRUE(l.lines.back().text.ends_with(kEllipsis)) << c.what << ": " << l.lines.back().text;
    }
}

TEST_F(TextTest, ContentSizeAfterLayoutAndMeasure) {
    auto free = Label::create("abc", "", 20);
    EXPECT_EQ(free->getContentSize(), Size(30, 20));
    auto boxed = Label::create("hello world", "", 20, {60, 100}, TextHAlign::Center, TextVAlign::Center);
    EXPECT_EQ(boxed->getContentSize(), Size(60, 100));
    EXPECT_EQ(boxed->layout().lines.size(), 2u);
    auto autoHeight = Label::create("hello world", "", 20, {60, 0});
    EXPECT_EQ(autoHeight->getContentSize(), Size(60, 40));
    autoHeight->setString("hi");
    EXPECT_EQ(autoHeight->getString(), "hi");
    EXPECT_EQ(autoHeight->getContentSize(), Size(60, 20));
    EXPECT_EQ(Label::measure("hello world", "", 20, 60), Size(50, 40));
}

TEST_F(TextTest, AlignmentPlacesLinesInTheBox) {
    struct Case {
        TextHAlign align;
        float expectedX;
    };
    for (auto c : {Case{TextHAlign::Left, 0}, Case{TextHAlign::Center, 35}, Case{TextHAlign::Right, 70}}) {
        scene->removeAllChildren();
        auto l = Label::create("abc", "", 20, {100, 60}, c.align, TextVAlign::Center);
        l->setAnchorPoint({0, 0});
        scene->addChild(l);
        frame();
        ASSERT_EQ(backend->draws().size(), 1u);
        EXPECT_EQ(backend->draws()[0].bounds, Rect(c.expectedX, 20, 30, 20));  // vertically centred
    }
}

}  // namespace
}  // namespace kh::engine::test
