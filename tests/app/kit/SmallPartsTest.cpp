// Bit operations, time formats, name translation, screen limits, rich-text
// labels and toasts.
#include "KitNeedsFake.h"
#include <cmath>
#include <functional>
#include <map>
#include <cstdlib>

#include "UiFixture.h"
#include "platform/KeyValueStore.h"
#include "app/kit/BitSystem.h"
#include "app/kit/ColorLabel.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "engine/Label.h"

using namespace kh;
using namespace kh::engine;
using kh::test::UiTest;

TEST(BitSystem, OperationsOnSixtyFourBits) {
    EXPECT_EQ(BitSystem::_and(12, 10), 8);
    EXPECT_EQ(BitSystem::_and(-1, 255), 0);
    EXPECT_EQ(BitSystem::_rshift(1, 64), 0);
    EXPECT_EQ(BitSystem::_rshift(7.9, 1), 3);
    EXPECT_EQ(BitSystem::print(BitSystem::d2b(5)), std::string(61, '0') + "101");
    EXPECT_EQ(GetRegionByUid(std::to_string(5ULL * (1ULL << 32) + 7)), 5);
    EXPECT_EQ(GetRegionByUid(std::to_string(((1ULL << 16) + 3) * (1ULL << 32) + 5)), 3);
    EXPECT_EQ(GetRegionByUid(std::to_string(123456789ULL)), 0);
    EXPECT_EQ(GetRegionByUid(5.0 * std::ldexp(1.0, 32) + 7), 5);
}

TEST(TimeFormats, DurationsAndZones) {
    const std::pair<long long, const char*> durations[] = {{0, "00:00:00"},     {59, "00:00:59"},
                                                           {61, "00:01:01"},    {3600, "01:00:00"},
                                                           {36000, "10:00:00"}, {360000, "100:00:00"},
                                                           {-1, "00:00:00"}};
    for (auto [s, text] : durations) EXPECT_EQ(GlobalSystem::formatDate(s), text) << s;
    EXPECT_EQ(GlobalSystem::formatDate(125, 1), "02:05");
    EXPECT_EQ(GlobalSystem::formatDate(3725, 1), "02:05");
}

TEST(TimeFormats, ZoneShiftOnADeviceInAnotherZone) {
    const char* old = std::getenv("TZ");
    std::string saved = old ? old : "";
    setenv("TZ", "EST5", 1);  // zone -5, no daylight saving
    tzset();
    ModuleSet set;
    set.add<GlobalSystem>();
    set.add<ServerClock>();
    set.add<PlayerOptData>().setTimeZone(8);  // the server's zone, from the player's data
    EXPECT_EQ(GlobalSystem::timeZoneChange(0), 46800);
    setenv("TZ", "CST-8", 1);
    tzset();
    EXPECT_EQ(GlobalSystem::timeZoneChange(1000), 1000);  // same zone as the server
    EXPECT_EQ(GlobalSystem::getTimeStrByForm("2016-05-01-10:30:00"), 1462069800);  // 02:30 UTC
    if (old) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

TEST(ResourceNames, CacheAndFileModes) {
    // A desktop build's pictures are PNG files.
    ModuleSet set;
    set.add<Config>(TargetPlatform::Linux);
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"", true, ""},           {"", false, ""},          {"a/b/c.jpg", true, "#c.png"},
        {"c.png", true, "#c.png"}, {"#c.png", true, "#c.png"}, {"res/ship/a.pvr.ccz", true, "#a.png"},
        {"#abc.pkm", true, "#abc.png"}, {"a/b/c.jpg", false, "a/b/c.png"}, {"a/b/c.plist", false, "a/b/c.plist"},
    };
    for (auto [in, cache, out] : cases) EXPECT_EQ(GlobalSystem::translatePicResType(in, cache), out) << in;
}

class KitTest : public UiTest {};

TEST_F(KitTest, ScreenLimitsAndPlacement) {
    auto [left, right] = GlobalSystem::getLeftAndRight();
    EXPECT_EQ(left, -568);
    EXPECT_EQ(right, 568);
    auto& st = GlobalSystem::instance().settings;
    st.CONFIG_SIDE_BORDER = 10;
    st.CONFIG_RES_WIDTH = 1200;
    EXPECT_EQ(GlobalSystem::getLeftAndRight().second, 600);
    st.CONFIG_RES_WIDTH = 1600;
    EXPECT_EQ(GlobalSystem::getLeftAndRight().second, 640);
    st = {};
    auto n = Node::create();
    GlobalSystem::resetCloseBtn(n.get());
    EXPECT_EQ(n->getPosition(), Vec2(568 - 27, 320 - 12));
    // A button larger than the corner's margins keeps all of itself inside the window.
    auto button = Node::create();
    button->setContentSize({52, 52});
    button->setAnchorPoint({0.5f, 0.5f});
    GlobalSystem::resetCloseBtn(button.get());
    EXPECT_EQ(button->getPosition(), Vec2(568 - 27, 320 - 26));
    GlobalSystem::resetCloseBtn(nullptr);
    st.CONFIG_HEIGHT_DIFF = 0;
    GlobalSystem::resetTopList({n.get()});
    EXPECT_EQ(n->getPositionY(), 308);
    tmp.write("res/normal/layout/corners.lua",
              "local layout = { children = { { name = \"bottomRight\", type = \"node\", width = 100, height = 60 } } }\nreturn layout\n");
    auto root = LayoutLoader::load("normal/layout/corners");
    GlobalSystem::setUIFromFreeSizeWindow(root.get());
    EXPECT_EQ(root->getChild("bottomRight")->getPosition(), Vec2(568 - 50, -320 + 30));
}

TEST_F(KitTest, ToastsStackAndFade) {
    GlobalSystem::Wind_Words(nullptr, "one", 255, 0, 0);
    advance(0.4);
    GlobalSystem::Wind_Words(nullptr, "two", 0, 255, 0, 12, 300, true);
    advance(0.4);
    GlobalSystem::Wind_Words(nullptr, "three");
    auto& stack = GlobalSystem::instance().toastStack();
    ASSERT_EQ(stack.size(), 3u);
    EXPECT_EQ(stack[0].lock()->getPositionY(), 183);
    EXPECT_EQ(stack[1].lock()->getPositionY(), 122);
    EXPECT_EQ(stack[1].lock()->getPositionX(), 12);
    EXPECT_EQ(stack[2].lock()->getPositionY(), 61);
    auto label = [&](std::size_t i) { return static_cast<Label*>(stack[i].lock()->getChildren().back().get()); };
    EXPECT_EQ(label(0)->getColor(), Color3B::white());
    EXPECT_EQ(label(1)->getColor(), (Color3B{0, 255, 0}));
    EXPECT_EQ(label(0)->getFont().size, 24);
    advance(2.8);  // the first is 3.6 s old: gone
    EXPECT_EQ(stack.size(), 2u);
    GlobalSystem::Wind_Words(nullptr, "four");
    ASSERT_EQ(stack.size(), 3u);
    EXPECT_EQ(stack[0].lock()->getPositionY(), 183);
    EXPECT_EQ(stack[2].lock()->getPositionY(), 61);
    advance(4);
    EXPECT_TRUE(stack.empty());
    EXPECT_EQ(layer(UiLayers::Alert)->getChildrenCount(), 0u);

    GlobalSystem::showOneLineWords("first", 255, 255, 255, 0, 0);
    advance(1);
    GlobalSystem::showOneLineWords("second", 255, 255, 255, 0, 0);
    advance(2.9);
    ASSERT_EQ(layer(UiLayers::Alert)->getChildrenCount(), 1u);
    Node* slot = layer(UiLayers::Alert)->getChildren().front().get();
    EXPECT_EQ(static_cast<Label*>(slot->getChildren().front().get())->getString(), "second");
    advance(0.2);
    EXPECT_EQ(slot->getChildrenCount(), 0u);

    auto num = GlobalSystem::Add_NumForPart(nullptr, "+5", {0, 255, 0}, 0, 0);
    advance(2.1);
    EXPECT_EQ(num->getPosition(), Vec2(0, 200));
    EXPECT_EQ(num->getParent(), nullptr);
}

TEST_F(KitTest, ColorLabelRunsWrapAndMeasure) {
    EXPECT_EQ(ColorLabel::getStrWidth("\xE4\xB8\x80", 20), 22);  // one three-byte character
    auto a = ColorLabel::create(100, 20, 17);
    auto b = ColorLabel::create(100, 20, 17);
    EXPECT_FALSE(a->addString("", "", Color3B::white()));
    a->addString("\xE4\xB8\x80\xE4\xB8\x80", "", Color3B::white(), false, std::nullopt, false);
    EXPECT_EQ(a->width, 38);  // 2 + 18 + 18
    EXPECT_EQ(a->labelList.size(), 1u);
    EXPECT_EQ(a->rt->getChildrenCount(), 1u);  // plain: no shadow copy
    b->addString("ab", "", Color3B::white());
    EXPECT_EQ(b->rt->getChildrenCount(), 2u);  // shadowed
    EXPECT_FLOAT_EQ(b->width, 17);             // two half-size characters
    // A text longer than the width wraps between characters; the wrap is reported
    // by the run placed after it.
    bool wrapped = a->addString("abcdefghijklmnop", "", Color3B::white());
    EXPECT_TRUE(a->isNewLine);
    EXPECT_TRUE(wrapped);
    EXPECT_FALSE(b->isNewLine);
    // Broken bytes do not stop the walk.
    auto c = ColorLabel::create(200, 20, 20);
    c->addString(std::string("a\xFF\x80z"), "", Color3B::white());
    EXPECT_EQ(c->labelList.size(), 1u);
    EXPECT_EQ(c->labelList[0]->getString(), std::string("a\xFF\x80z"));
    // A strike-through has the run's bytes minus one dashes, at least one.
    const std::string dash = "\xE2\x80\x94";
    for (auto [text, dashes] : {std::pair<std::string, int>{"a", 1}, {"ab", 1}, {"abcd", 3}, {"\xE4\xB8\x80", 2}}) {
        auto d = ColorLabel::create(200, 20, 20);
        d->addString(text, "", Color3B::white(), false, std::nullopt, false, true);
        auto* strike = dynamic_cast<Label*>(d->rt->getChildByName("strike"));
        ASSERT_NE(strike, nullptr) << text;
        std::string expected;
        for (int k = 0; k < dashes; ++k) expected += dash;
        EXPECT_EQ(strike->getString(), expected) << text;
    }
}

// A text of several runs is one paragraph: it breaks between words, a word
// that does not fit after what stands on the line starts the next one, each
// line of a run is one label drawn on one line as wide as its text, and the
// label's box grows to hold every line. (Headless metrics: a character is
// half the font size wide, so 20 characters fill this label's line.)
TEST_F(KitTest, ColorLabelRunsWrapAsOneParagraphBetweenWords) {
    const Color3B green{0, 255, 0};
    auto l = ColorLabel::create(200, 20, 20);
    l->addString("The fleet is at", "", Color3B::white(), false, std::nullopt, false);
    l->addString(" waiting for orders. Open the", "", green, false, std::nullopt, false);
    l->addString(" shop.", "", Color3B::white(), false, std::nullopt, false);
    // The lines as a player reads them: the runs that share a height, left
    // to right.
    std::map<float, std::string, std::greater<>> byHeight;
    for (const auto& run : l->labelList) byHeight[run->getPositionY()] += run->getString();
    std::vector<std::string> lines;
    for (const auto& [y, text] : byHeight) lines.push_back(text);
    EXPECT_EQ(lines, (std::vector<std::string>{"The fleet is at", "waiting for orders.", "Open the shop."}))
        << "the text must break between words, as one paragraph across its runs";
    struct Run {
        std::string text;
        Color3B colour;
        int line;
    };
    const std::vector<Run> expected{{"The fleet is at", Color3B::white(), 0}, {"waiting for orders.", green, 1},
                                    {"Open the", green, 2}, {" shop.", Color3B::white(), 2}};
    ASSERT_EQ(l->labelList.size(), expected.size());
    const float top = l->labelList[0]->getPositionY();
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const auto& run = *l->labelList[k];
        SCOPED_TRACE(expected[k].text);
        EXPECT_EQ(run.getString(), expected[k].text);
        EXPECT_EQ(run.getColor(), expected[k].colour);
        EXPECT_FLOAT_EQ(run.getPositionY(), top - 25.0f * static_cast<float>(expected[k].line));
        EXPECT_EQ(run.layout().lines.size(), 1u) << "a run is never broken again inside its box";
        EXPECT_LE(run.getPositionX() + run.getContentSize().width, 200.0f);
    }
    // The box holds the three lines, its top where the area's top was.
    EXPECT_FLOAT_EQ(l->layer->getContentSize().height, l->textHeight());
    EXPECT_GT(l->textHeight(), 3 * 20.0f);
    const Rect box = l->layer->getCascadeBoundingBox();
    for (const auto& run : l->labelList) {
        const Rect r = run->getCascadeBoundingBox();
        EXPECT_GE(r.getMinY(), box.getMinY() - 0.01f) << run->getString();
        EXPECT_LE(r.getMaxY(), box.getMaxY() + 0.01f) << run->getString();
    }
}

// The headless metric, counting the bytes the rich text asks it to measure.
class CountingMetrics : public FixedTextMetrics {
public:
    float lineWidth(std::string_view utf8, const FontSpec& font) override {
        bytes += utf8.size();
        return FixedTextMetrics::lineWidth(utf8, font);
    }
    std::size_t bytes = 0;
};

// A broadcast of any length costs the chat's one-line rich text what it can
// show: its width is measured once, not once per character, and no line is
// laid out below the tallest a label draws.
TEST_F(KitTest, AHugeTextCostsTheRichTextWhatItShows) {
    auto owned = std::make_unique<CountingMetrics>();
    CountingMetrics* m = owned.get();
    backend->setTextMetrics(std::move(owned));
    const std::string text(20'000, 'a');
    const float width = ColorLabel::getStrWidth(text, 20);
    EXPECT_GT(width, 4000);  // as wide as a line is ever drawn, no wider
    EXPECT_LE(width, kMaxLineWidth);
    EXPECT_LE(m->bytes, 2 * text.size());

    m->bytes = 0;
    std::string broadcast;
    while (broadcast.size() < 1'000'000) broadcast += "The fleet sails at dawn. ";
    auto line = ColorLabel::create(1800, 16, 20);
    line->addString(broadcast, "", Color3B::white(), false, std::nullopt, false);
    EXPECT_LE(line->labelList.size(), 100u);
    EXPECT_LT(m->bytes, 200'000u);
}

TEST_F(KitTest, ColorLabelAlwaysAdvancesWhereNothingFitsALine) {
    // Widths where nothing fits a line still place every character and end.
    auto all = [](const ColorLabel& l) {
        std::string out;
        for (const auto& label : l.labelList) out += label->getString();
        return out;
    };
    for (const float width : {100.0f, -5.0f, 0.0f}) {
        auto p = ColorLabel::create(width, 20, 20);
        p->addString("abcdef", "", Color3B::white());
        EXPECT_EQ(all(*p), "abcdef") << width;
    }
}

TEST(Lookups, NamesPortraitsAndNumbers) {
    EXPECT_EQ(GlobalSystem::getShipNameLevel("Keel+12"), 12);
    EXPECT_EQ(GlobalSystem::getShipNameLevel("Keel"), 0);
    auto [name, rest] = GlobalSystem::getShipName("+3");
    EXPECT_EQ(name, "");
    EXPECT_EQ(rest, "+3");
    EXPECT_EQ(GlobalSystem::getShipName("Keel").second, std::nullopt);
    EXPECT_EQ(GlobalSystem::getShipType(9), std::nullopt);
    const std::pair<int, int> heads[] = {{1, 101}, {4, 104}, {101, 105}, {104, 108}, {201, 109},
                                         {304, 116}, {117, 121}, {105, 105}, {116, 116}, {0, 100}};
    for (auto [in, out] : heads) EXPECT_EQ(GlobalSystem::getChangeHead(in), out) << in;
    EXPECT_EQ(GlobalSystem::getRGBBy16("ff8000"), 0xff8000);
    EXPECT_EQ(GlobalSystem::getRGBBy16("nothex"), 0);
}

TEST(Beacons, StepAddressWithEncodedValues) {
    test::TempDir tmp;
    ModuleSet set;
    set.add<platform::KeyValueStore>(tmp.path() / "store.sqlite");
    auto& g = set.add<GlobalSystem>();
    g.SERVER_ADDRESS = "http://127.0.0.1/";
    g.LOGIN_CHANNEL = 302;
    g.platform = TargetPlatform::Android;
    auto& needs = test::KitNeedsFake::bindIn(set);
    needs.device = "Pixel 7&x";
    needs.code = "u1";
    GlobalSystem::checkLoadVersionFail();
    GlobalSystem::checkEnterGame();
    EXPECT_EQ(needs.calls, (std::vector<std::string>{
                               "postBeacon(\"http://127.0.0.1/loss?channel=302&deviceType=Pixel%207%26x&uniqueCode=u1&openid=&step=loadVersionFileFail\")",
                               "postBeacon(\"http://127.0.0.1/loss?channel=302&deviceType=Pixel%207%26x&uniqueCode=u1&openid=&step=enterGame\")",
                               "customerSupportReport"}));
    EXPECT_EQ(GlobalSystem::getCurUSATargetPlatform(), GlobalSystem::PLATFORM_ANDROID);
    g.platform = TargetPlatform::Linux;
    EXPECT_EQ(GlobalSystem::getCurUSATargetPlatform(), 0);
}
