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

TEST_F(TextTest, WrapsAtSpacesCjkAndLongWords) {
    using L = std::vector<std::string>;
    EXPECT_EQ(lines("hello world", 0), L{"hello world"});
    EXPECT_EQ(lines("hello world", 60), (L{"hello", "world"}));
    EXPECT_EQ(lines("hello big world", 90), (L{"hello big", "world"}));
    EXPECT_EQ(lines("abcdefghij", 40), (L{"abcd", "efgh", "ij"}));          // no space: cut between characters
    EXPECT_EQ(lines("\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B", 30),  // four CJK characters
              (L{"\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89", "\xE5\x9B\x9B"}));
    EXPECT_EQ(lines("one\ntwo", 0), (L{"one", "two"}));
    EXPECT_EQ(lines("", 100), L{""});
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
