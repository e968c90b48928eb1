#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "EnglishText.h"
#include "DrawnBoxes.h"
#include "UiFixture.h"
#include "app/kit/AlertFrame.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/utils/LocaleTextFiles.h"
#include "app/shell/managers/ConfigTable.h"
#include "engine/Button.h"
#include "engine/CheckBox.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/NodeDump.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "TestPaths.h"

using namespace kh;
using namespace kh::engine;
using kh::test::UiTest;

namespace {
std::string wrap(const std::string& children) {
    return "-- a test layout\n-- second comment\nlocal layout = {\n  children = {\n" + children + "\n  },\n}\nreturn layout\n";
}
}  // namespace

TEST(LayoutParse, ValuesOfEveryKind) {
    auto r = parseLayout(wrap(R"({ name = "a\230\143\144", type = "label", x = -55.00, y = 27.75, color = 0xff00A0Cc, },)"),
                         "t.lua");
    ASSERT_TRUE(r.layout) << r.error;
    const LayoutList* children = r.layout->list("children");
    ASSERT_EQ(children->size(), 1u);
    const LayoutEntry& e = *children->front();
    EXPECT_EQ(e.text("name"), "a\xE6\x8F\x90");
    EXPECT_EQ(e.number("x"), -55.0);
    EXPECT_EQ(e.number("y"), 27.75);
    EXPECT_EQ(e.number("color"), static_cast<double>(0xFF00A0CCu));
}

// Captions saved in a legacy encoding, a byte-order mark or a stray byte in a
// comment must not cost the whole layout.
TEST(LayoutParse, StrayBytesAreKept) {
    struct Case {
        std::string text, caption;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBF" + wrap(R"({ name = "a", type = "label", text = "ok" })"), "ok"},
        {wrap("{ name = \"a\", type = \"label\", text = \"\xC1\xEC\xC8\xA1\" }"), "\xC1\xEC\xC8\xA1"},
        {wrap(R"({ name = "a", type = "label", text = "\193\236\255" })"), "\xC1\xEC\xFF"},
        {"-- \xFF\xFE comment\n" + wrap(R"({ name = "a", type = "label", text = "x" })"), "x"},
    };
    for (const auto& c : cases) {
        auto r = parseLayout(c.text, "t.lua");
        ASSERT_TRUE(r.layout) << r.error;
        EXPECT_EQ(r.layout->list("children")->front()->text("text"), c.caption);
    }
}

TEST(LayoutParse, ErrorsNameFileLineAndColumn) {
    struct Case {
        std::string text, error;
    };
    const Case cases[] = {
        {"local layout = {\n  children = {\n    { name = \"a\" type = \"node\" },\n  }\n}\nreturn layout\n",
         "t.lua:3:18: expected ',' or '}'"},
        {"layout = { children = { { name = \"a } } }\nreturn layout", "t.lua:1:42: unterminated string"},
        {"local layout = { children = { { x = 0xZZ } } }\nreturn layout", "t.lua:1:39: bad hexadecimal number"},
        {"local layout = { children = { { x = \"\\300\" } } }\nreturn layout", "t.lua:1:42: byte escape above 255"},
        {"local layout = { children = { } }\n", "t.lua:2:1: expected 'return layout'"},
        {"local thing = { }\nreturn thing", "t.lua:1:12: expected 'layout = {'"},
        {"local layout = { children = { { = 1 } } }\nreturn layout", "t.lua:1:33: expected a key"},
    };
    for (const auto& c : cases) {
        auto r = parseLayout(c.text, "t.lua");
        EXPECT_FALSE(r.layout) << c.text;
        EXPECT_EQ(r.error, c.error) << c.text;
    }
}

// A table nested far deeper than any screen is refused instead of running the
// parser out of stack; the depth that real layouts use still parses.
TEST(LayoutParse, DeepNestingIsRefused) {
    auto nested = [](int levels) {
        std::string open, close;
        for (int i = 0; i < levels; ++i) {
            open += "{ children = { ";
            close += "} } ";
        }
        return "local layout = " + open + close + "\nreturn layout\n";
    };
    EXPECT_TRUE(parseLayout(nested(32), "t.lua").layout);
    auto r = parseLayout(nested(200000), "t.lua");
    EXPECT_FALSE(r.layout);
    EXPECT_NE(r.error.find("nested too deeply"), std::string::npos) << r.error;
}

class LayoutTest : public UiTest {
protected:
    std::shared_ptr<LayoutNode> build(const std::string& name, const std::string& children) {
        tmp.write("res/normal/layout/" + name + ".lua", wrap(children));
        return LayoutLoader::load("normal/layout/" + name);
    }
};

TEST_F(LayoutTest, LookupRules) {
    auto root = build("lookups", R"(
    { name = "background", type = "sprite", img = "ui_common/common_btn_blue.png", x = 1 },
    { name = "background", type = "sprite", img = "ui_common/common_btn_blue.png", x = 2 },
    { name = "outer", type = "node", children = {
        { name = "deep", type = "node", children = { { name = "both", type = "label", text = "in deep", size = 20, color = 0xFFFFFFFF, width = 10, height = 10 } } },
        { name = "both", type = "label", text = "in outer", size = 20, color = 0xFFFFFFFF, width = 10, height = 10 },
        { name = "background", type = "sprite", img = "ui_common/common_btn_blue.png", x = 3 },
        { name = "background", type = "sprite", img = "ui_common/common_btn_blue.png", x = 4 },
    } },
    { name = "other", type = "node", children = { { name = "both", type = "label", text = "in other", size = 20, color = 0xFFFFFFFF, width = 10, height = 10 } } },
    { name = "odd", type = "widget", children = { { name = "lost", type = "node" } } },
    { type = "sprite", img = "ui_common/common_btn_blue.png" },
    )");
    ASSERT_TRUE(root);
    // The later of two siblings wins, on the root and on a nested container.
    EXPECT_EQ(root->getChild("background")->getPositionX(), 2);
    EXPECT_EQ(root->getNode("outer")->getChild("background")->getPositionX(), 4);
    // A name only inside containers: found from the root, in build order where a
    // container's descendants come first; not found from a non-parent container.
    EXPECT_EQ(root->getChildAs<Label>("both")->getString(), "in deep");
    EXPECT_EQ(root->getNode("outer")->getChildAs<Label>("both")->getString(), "in outer");
    EXPECT_FALSE(root->getNode("outer")->getChild("deep") == nullptr);
    EXPECT_EQ(root->getNode("other")->getChild("deep"), nullptr);
    EXPECT_EQ(root->getChild("nothing"), nullptr);
    // Paths walk one container at a time; a step through a leaf finds nothing.
    EXPECT_EQ(root->findPath("outer/deep/both"), root->getChild("both"));
    EXPECT_EQ(root->findPath("outer/both")->getParent()->getName(), "outer");
    EXPECT_EQ(root->findPath("other/deep"), nullptr);
    EXPECT_EQ(root->findPath("outer/both/x"), nullptr);
    // An unknown type is skipped with what lies below it; unnamed nodes are built.
    EXPECT_EQ(root->getChild("odd"), nullptr);
    EXPECT_EQ(root->getChild("lost"), nullptr);
    EXPECT_EQ(root->getChildrenCount(), 5u);
    EXPECT_EQ(root->getChild("background")->getName(), "background");
}

// The loader keeps every layout it has read: once built, each node of the
// kept record holds its fields in a list no longer than they are, the
// defaults written back at the first build included, and later builds add
// nothing to it.
TEST_F(LayoutTest, AKeptLayoutsNodesHoldNoRoomBeyondTheirFields) {
    ASSERT_TRUE(build("kept", R"(
    { name = "plain", type = "node" },
    { name = "placed", type = "node", x = 4, y = 5, alpha = 100, width = 10, height = 10 },
    { name = "box", type = "node", x = 1, children = {
        { name = "icon", type = "sprite", img = "ui_common/common_btn_blue.png", y = 2 },
        { name = "caption", type = "label", text = "a caption", size = 20, color = 0xFFFFFFFF, width = 10, height = 10, align = "left" },
    } },
    )"));
    ASSERT_TRUE(LayoutLoader::load("normal/layout/kept"));
    auto record = LayoutLoader::instance().record("normal/layout/kept");
    ASSERT_TRUE(record);
    int nodes = 0;
    std::function<void(const LayoutEntry&)> visit = [&](const LayoutEntry& e) {
        ++nodes;
        EXPECT_EQ(e.fields.capacity(), e.fields.size()) << "the node of line " << e.line;
        if (const auto* children = e.list("children"))
            for (const auto& child : *children) visit(*child);
    };
    visit(*record);
    EXPECT_EQ(nodes, 6);
    const auto* children = record->list("children");
    ASSERT_NE(children, nullptr);
    EXPECT_EQ((*children)[0]->number("alpha"), 255.0);
    EXPECT_EQ((*children)[1]->number("alpha"), 100.0);
}

TEST_F(LayoutTest, SpecialFramesAndCloseButtons) {
    auto [left, right] = GlobalSystem::getLeftAndRight();
    auto [top, bottom] = GlobalSystem::getTopAndBottom();
    auto root = build("frames", R"(
    { name = "early_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 5, y = 6 },
    { name = "dropped", type = "sprite", img = "ui_frames/Interface-frame.png" },
    { name = "bg", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 40, y = 50, width = 10, height = 10 },
    { name = "close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 5, y = 6 },
    { name = "inner", type = "node", children = {
        { name = "bar", type = "sprite", img = "common_bg_bar.png", x = 7, y = 8 },
        { name = "close2", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "x.png" },
        { name = "tall", type = "node", children = {
            { name = "tallbg", type = "sprite", img = "ui_common/common_bg_2.png", x = 9, y = 9 },
            { name = "close3", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "x.png" } } },
    } },
    { name = "close4", type = "btn", img_normal = "a/common_btn_close.png", img_down = "x.png" },
    { name = "big", type = "sprite", img = "The-background.png", x = 3, y = 4 },
    { name = "down", type = "sprite", img = "ui_full_frame_bg_down.png" },
    { name = "up", type = "sprite", img = "ui_full_frame_bg_up.png" },
    )");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getChild("dropped"), nullptr);
    EXPECT_EQ(root->getChild("early_close")->getPosition(), Vec2(5, 6));
    EXPECT_EQ(root->getChild("bg")->getPosition(), Vec2(0, 0));
    EXPECT_EQ(root->getChild("bg")->getContentSize(), Size(1386, 380));
    EXPECT_EQ(root->getChild("close")->getPosition(), Vec2(right - 27, 156));
    EXPECT_EQ(root->getChild("bar")->getPositionY(), top - 27.5f);
    EXPECT_EQ(root->getChild("bar")->getContentSize(), Size(1386, 55));
    // At the top edge: all of the close button inside the screen.
    const float closeHalf = root->getChild("close2")->getContentSize().height / 2;
    EXPECT_EQ(root->getChild("close2")->getPosition(), Vec2(right - 27, top - closeHalf));
    EXPECT_EQ(root->getChild("close3")->getPosition(), Vec2(262, top - closeHalf));
    EXPECT_EQ(root->getChild("tallbg")->getPosition(), Vec2(0, 0));
    // The window type of the inner list does not flow back out.
    EXPECT_EQ(root->getChild("close4")->getPosition(), Vec2(right - 27, 156));
    EXPECT_EQ(root->getChild("big")->getContentSize(), Size(1386, 852));
    EXPECT_EQ(root->getChild("big")->getPosition(), Vec2(3, 4));
    EXPECT_EQ(root->getChild("down")->getPositionY(), bottom + 27.5f);
    EXPECT_EQ(root->getChild("up")->getContentSize(), Size(1386, 65));
    (void)left;

    // The corrections are written back: a second build has the same geometry
    // and the file is read once.
    int reads = LayoutLoader::instance().filesRead();
    auto again = LayoutLoader::load("normal/layout/frames");
    EXPECT_EQ(LayoutLoader::instance().filesRead(), reads);
    ASSERT_TRUE(again);
    EXPECT_NE(again.get(), root.get());
    EXPECT_EQ(dumpNodeTree(*again, false), dumpNodeTree(*root, false));
}

TEST_F(LayoutTest, NodeKindsAndTheirAttributes) {
    auto root = build("kinds", R"(
    { name = "anchor", type = "node" },
    { name = "box", type = "node", x = 10, y = 20, width = 30, height = 40, alpha = 128 },
    { name = "nine", type = "sprite", img = "ui_common/common_btn_blue.png", scale9 = 1, width = 200, height = 50, maxw = 200, maxh = 50, x = -100 },
    { name = "missing", type = "sprite", img = "ui_common/no_such_frame.png" },
    { name = "plain", type = "label", text = "hello", size = 18, color = 0x10203040, width = 100, height = 30, x = 5, y = 6 },
    { name = "right", type = "label", text = "hi", size = 18, color = 0xFFFFFFFF, align = "right", shadow = 1, width = 100, height = 30, x = 5, y = 6 },
    { name = "centre", type = "label", text = "hi", size = 18, color = 0xFFFFFFFF, align = "center", shadow = 1, width = 100, height = 30, x = 5, y = 6 },
    { name = "check", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png" },
    { name = "scroll", type = "list", x = 15, y = 25, width = 300, height = 200, children = { { name = "row", type = "node" } } },
    )");
    ASSERT_TRUE(root);
    layer(UiLayers::Ui)->addChild(root);
    frame();
    auto anchor = root->getNode("anchor");
    EXPECT_EQ(anchor->getContentSize(), Size(0, 0));
    EXPECT_EQ(anchor->getChildrenCount(), 0u);
    auto box = root->getChild("box");
    EXPECT_EQ(box->getPosition(), Vec2(10, 20));
    EXPECT_EQ(box->getContentSize(), Size(30, 40));
    EXPECT_EQ(box->getOpacity(), 128);

    auto nine = root->getChildAs<Scale9Sprite>("nine");
    ASSERT_TRUE(nine);
    EXPECT_EQ(nine->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(nine->getContentSize(), Size(200, 50));
    EXPECT_EQ(nine->getNumberProperty("maxw"), 200);
    // A frame that no atlas holds still gives a named node that draws nothing.
    auto missing = root->getChildAs<Sprite>("missing");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->getSpriteFrame());

    auto plain = root->getChildAs<Label>("plain");
    EXPECT_EQ(plain->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(plain->getPosition(), Vec2(5, 6));
    EXPECT_EQ(plain->getColor(), (Color3B{0x10, 0x20, 0x30}));
    EXPECT_EQ(plain->getChildrenCount(), 0u);
    // Shadowed labels keep their box from x to x + width, with a black copy 2 lower.
    for (const char* name : {"right", "centre"}) {
        auto l = root->getChildAs<Label>(name);
        Rect r = l->getBoundingBox();
        EXPECT_FLOAT_EQ(r.getMinX(), 5) << name;
        EXPECT_FLOAT_EQ(r.getMaxX(), 105) << name;
        ASSERT_EQ(l->getChildrenCount(), 1u);
        auto* shadow = static_cast<Label*>(l->getChildren().front().get());
        EXPECT_EQ(shadow->getColor(), Color3B::black());
        EXPECT_FLOAT_EQ(shadow->getPositionY(), 15 - 2);
        l->setString("changed");
        frame();
        EXPECT_EQ(shadow->getString(), "changed");
    }

    auto check = root->getChildAs<CheckBox>("check");
    EXPECT_FALSE(check->isSelected());
    check->setEnabled(false);
    EXPECT_EQ(check->currentImage(), "#common_select_flag.png");
    check->setEnabled(true);
    tap(centreOf(*check));
    EXPECT_TRUE(check->isSelected());

    // A list names its content container; its parent is the clipping node.
    auto content = root->getChild("scroll");
    ASSERT_TRUE(content);
    EXPECT_EQ(content->getChildrenCount(), 0u);
    EXPECT_EQ(content->getContentSize(), Size(300, 200));
    auto* clip = dynamic_cast<ClippingNode*>(content->getParent());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->getPosition(), Vec2(15, 25));
    EXPECT_EQ(clip->getRectProperty("clippingRegion"), (Rect{-150, -100, 300, 200}));
    EXPECT_EQ(root->getChild("row"), nullptr);
}

// A caption written as a shipped text key shows its text; placeholders and
// written-out captions stand as they are.
TEST_F(LayoutTest, ACaptionWrittenAsATextKeyShowsItsText) {
    Config_LocaleText::instance().data.set("panel_rename_title", std::string("Rename"));
    auto root = build("captions", R"(
    { name = "key", type = "label", text = "panel_rename_title" },
    { name = "unknown", type = "label", text = "panel_not_shipped" },
    { name = "written", type = "label", text = "\230\148\185\229\144\141" },
    { name = "placeholder", type = "label", text = "XXX" },
    )");
    ASSERT_TRUE(root);
    auto caption = [&](const char* n) { return root->getChildAs<Label>(n)->getString(); };
    EXPECT_EQ(caption("key"), "Rename");
    EXPECT_EQ(caption("unknown"), "panel_not_shipped");
    EXPECT_EQ(caption("written"), "\xE6\x94\xB9\xE5\x90\x8D");
    EXPECT_EQ(caption("placeholder"), "XXX");
}

// A default caption in another script shows its English text where the
// tables have one and stands as written where they do not; the lookup is made
// each time a label is built, so the cached table keeps the caption itself.
TEST_F(LayoutTest, ADefaultCaptionShowsItsEnglishTextWhereTheTablesHaveOne) {
    auto& texts = Config_LocaleText::instance().data;
    texts.set("\xE5\xB7\xB2\xE9\xA2\x86\xE5\x8F\x96", std::string("Claimed"));
    texts.set("\xE7\xAC\xAC#0#\xE5\xA4\xA9", std::string("Day #0#"));
    const std::string children = R"(
    { name = "claimed", type = "label", text = "\229\183\178\233\162\134\229\143\150" },
    { name = "shadowed", type = "label", text = "\229\183\178\233\162\134\229\143\150", shadow = 1, width = 100, height = 30 },
    { name = "marker", type = "label", text = "\231\172\172#0#\229\164\169" },
    { name = "untranslated", type = "label", text = "\230\148\185\229\144\141" },
    )";
    struct Case {
        const char* name;
        const char* shown;
    };
    const Case cases[] = {
        {"claimed", "Claimed"},
        {"shadowed", "Claimed"},
        {"marker", "Day #0#"},
        {"untranslated", "\xE6\x94\xB9\xE5\x90\x8D"},
    };
    auto root = build("default_captions", children);
    ASSERT_TRUE(root);
    layer(UiLayers::Ui)->addChild(root);
    frame();
    for (const auto& c : cases) EXPECT_EQ(root->getChildAs<Label>(c.name)->getString(), c.shown) << c.name;
    // The shadow copy drawn behind the label shows the same English text.
    auto shadowed = root->getChildAs<Label>("shadowed");
    ASSERT_EQ(shadowed->getChildrenCount(), 1u);
    EXPECT_EQ(static_cast<Label*>(shadowed->getChildren().front().get())->getString(), "Claimed");

    // A later build of the same layout looks the caption up again.
    texts.erase("\xE5\xB7\xB2\xE9\xA2\x86\xE5\x8F\x96");
    auto again = LayoutLoader::load("normal/layout/default_captions");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getChildAs<Label>("claimed")->getString(), "\xE5\xB7\xB2\xE9\xA2\x86\xE5\x8F\x96");
}

TEST_F(LayoutTest, ButtonsPlayTheSoundOfTheirType) {
    auto root = build("buttons", R"(
    { name = "plain", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -300 },
    { name = "close", type = "btn", img_normal = "ui_common/Close-button_03.png", img_down = "ui_common/common_btn_blue_press.png", x = -100 },
    { name = "ghost", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "x.png", alpha = 0, x = 100 },
    { name = "full", type = "btn", img_normal = "QuanPing_BG.png", img_down = "x.png", x = 300 },
    )");
    ASSERT_TRUE(root);
    layer(UiLayers::Ui)->addChild(root);
    frame();
    auto press = [&](const char* name) {
        audio().clearLog();
        auto b = root->getChildAs<Button>(name);
        b->setScale(1.2f);
        b->onTouchBegan(centreOf(*b));
        b->onTouchEnded(centreOf(*b));
        EXPECT_EQ(b->getScale(), std::string(name) == "plain" || std::string(name) == "close" ? 1.f : 1.2f) << name;
        return audio().log().empty() ? std::string() : audio().log().back().path;
    };
    EXPECT_NE(press("plain").find("UI_dianjianniu.mp3"), std::string::npos);
    EXPECT_EQ(getButtonType(*root->getChild("close")), 1);
    EXPECT_NE(press("close").find("UI_guanbianniu.mp3"), std::string::npos);
    setButtonType(*root->getChild("plain"), 2);
    EXPECT_NE(press("plain").find("UI_dianjizhandou.mp3"), std::string::npos);
    EXPECT_EQ(press("ghost"), "");
    EXPECT_EQ(press("full"), "");
}

// A button reacts across the whole box its table gives it (its image is that
// large): the shipped tables' buttons with a width and a height, each
// pressed near its four corners through the engine's touch input.
TEST_F(LayoutTest, AButtonReactsAcrossTheBoxItsTableGivesIt) {
    struct Case {
        const char* layout;
        const char* path;
        float width, height;
    };
    const Case cases[] = {
        {"panel_active_game_lite", "btn_card", 154, 480},
        {"panel_cz98_select", "touch", 140, 140},
        {"panel_activity_blind", "close", 56, 56},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        auto root = LayoutLoader::load(Config::instance().LAYOUT_PATH + c.layout);
        ASSERT_TRUE(root);
        layer(UiLayers::Ui)->addChild(root);
        frame();
        auto b = std::dynamic_pointer_cast<Button>(root->findPath(c.path));
        ASSERT_TRUE(b);
        const Vec2 middle = centreOf(*b);
        int clicks = 0;
        b->addEventListener([&clicks](Button&, Button::Event e) { clicks += e == Button::Event::Click; });
        const float dx = c.width / 2 - 4, dy = c.height / 2 - 4;
        for (const Vec2 corner : {Vec2{-dx, -dy}, Vec2{dx, -dy}, Vec2{-dx, dy}, Vec2{dx, dy}}) {
            const Vec2 at{middle.x + corner.x, middle.y + corner.y};
            engine->touch().touchBegan(at);
            EXPECT_TRUE(b->isHighlighted()) << c.path << " at " << corner.x << ", " << corner.y;
            engine->touch().touchEnded(at);
        }
        EXPECT_EQ(clicks, 4);
        root->removeFromParent();
    }
}

// A caption on a button keeps its text on the button, whatever box its table
// gives it and however long the text a screen writes there: a box wider than
// the button is narrowed to it, and a text of more lines than the button's
// height holds is made smaller, then cut. A caption
// without a box, and texts beside a button rather than on it, are left as
// their tables give them.
TEST_F(LayoutTest, ACaptionKeepsItsTextOnItsButton) {
    auto root = build("captions", R"(
    { name = "wide", type = "node", x = -300, y = 0, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -100, y = 0, width = 200, height = 40 },
    } },
    { name = "tall", type = "node", x = 0, y = 0, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -60, y = 0, width = 140, height = 90 },
    } },
    { name = "unboxed", type = "node", x = 300, y = 0, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Go", size = 22, align = "center", color = 0xFFFFFFFF, x = 0, y = 0 },
    } },
    { name = "beside", type = "node", x = 0, y = -200, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = 90, y = 0, width = 200, height = 40 },
    } },
    )");
    ASSERT_TRUE(root);
    layer(UiLayers::Ui)->addChild(root);
    struct Case {
        const char* group;
        bool onButton;  // the text is held on the button
    };
    for (const Case& c : {Case{"wide", true}, Case{"tall", true}, Case{"beside", false}}) {
        SCOPED_TRACE(c.group);
        auto group = root->getNode(c.group);
        ASSERT_TRUE(group);
        auto button = group->getChild("btn");
        auto caption = group->getChildAs<Label>("txt_name");
        ASSERT_TRUE(button && caption);
        caption->setString("Premium spin (500 gems)");
        const Rect b = test::drawn::contentBox(*button);
        bool inside = true;
        for (const Rect& line : test::drawn::lines(*caption))
            inside = inside && line.getMinX() >= b.getMinX() && line.getMaxX() <= b.getMaxX() &&
                     line.getMinY() >= b.getMinY() && line.getMaxY() <= b.getMaxY();
        EXPECT_EQ(inside, c.onButton) << test::drawn::describe(b);
        EXPECT_EQ(caption->fitHeight() > 0, c.onButton);
        if (c.onButton) {
            EXPECT_GE(caption->layout().lines.size(), 2u) << "it wraps on the button";
            EXPECT_LT(caption->layout().font.size, 22.0f);
        }
    }
    auto unboxed = root->getNode("unboxed")->getChildAs<Label>("txt_name");
    EXPECT_EQ(unboxed->fitHeight(), 0.0f);
    EXPECT_EQ(unboxed->getDimensions(), (Size{0, 0}));
    root->removeFromParent();
}

// A layout this build lacks gives nothing; one that is there but does not
// parse or holds no node gives nothing either, and the player is told once,
// with the file's name, that its screen cannot be shown; the dialog offers to
// quit, as its screen may have held the only way on.
TEST_F(LayoutTest, MissingOrBrokenLayoutGivesNothing) {
    test::loadShippedTexts({"alert_"});
    EXPECT_EQ(LayoutLoader::load("normal/layout/no_such_layout"), nullptr);
    EXPECT_FALSE(Alerts::instance().dialogOpen());
    const std::pair<std::string, std::string> cases[] = {
        {"broken", "local layout = { children = { { name = } } }\nreturn layout\n"},
        {"empty", "local layout = { children = { } }\nreturn layout\n"},
    };
    for (const auto& [name, text] : cases) {
        tmp.write("res/normal/layout/" + name + ".lua", text);
        EXPECT_EQ(LayoutLoader::load("normal/layout/" + name), nullptr) << name;
        const std::string file = (tmp.path() / "res/normal/layout" / (name + ".lua")).string();
        ASSERT_TRUE(Alerts::instance().dialogOpen()) << name;
        EXPECT_EQ(Alerts::instance().openRequest()->text, test::english("alert_layout_unread", {file}));
        const std::size_t asked = Alerts::instance().dialogsAsked();
        EXPECT_EQ(LayoutLoader::load("normal/layout/" + name), nullptr);
        EXPECT_EQ(Alerts::instance().dialogsAsked(), asked) << "told once";
        auto dialog = AlertFrame::current();
        ASSERT_NE(dialog, nullptr);
        const bool quit = name == "empty";
        auto button = dialog->layout->findPath(quit ? "btn_cancel/btn_blue" : "btn_ok/btn_red");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(dialog->layout->getNode(quit ? "btn_cancel" : "btn_ok")->getChildAs<Label>("txt_name")->getString(),
                  test::english(quit ? "alert_quit" : "alert_ok"));
        frame();
        tap(centreOf(*button));
        EXPECT_EQ(engine->director().isEnded(), quit);
        EXPECT_FALSE(Alerts::instance().dialogOpen());
    }
}

// A hot-updated copy of the home port's layout that does not parse (or is
// zero-filled) gives way to the packaged copy, and the log names the broken
// file and what is wrong with it, rather than the home port staying empty.
TEST_F(LayoutTest, ABrokenUpdatedLayoutGivesWayToThePackagedOne) {
    const std::pair<std::string, std::string> cases[] = {
        {"ui_main", "local layout = { children = { { name = } } }\nreturn layout\n"},
        {"atlas_main_panel", std::string(64, '\0')},
    };
    for (const auto& [layout, broken] : cases) {
        tmp.write("res/normal/layout/" + layout + ".lua", broken);
        std::vector<std::string> lines;
        platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view t) { lines.emplace_back(t); });
        auto root = LayoutLoader::load("normal/layout/" + layout);
        ASSERT_TRUE(root) << layout;
        EXPECT_GT(root->getChildrenCount(), 0u) << layout;
        const std::string copy = (tmp.path() / "res/normal/layout" / (layout + ".lua")).string();
        bool named = false;
        for (const auto& l : lines) named = named || (l.find(copy) != std::string::npos && l.find("instead") != std::string::npos);
        EXPECT_TRUE(named) << layout << ": the log names the broken copy";
    }
}

// A caption that is not valid UTF-8 still builds and draws.
TEST_F(LayoutTest, InvalidUtf8CaptionDraws) {
    auto root = build("stray", "{ name = \"t\", type = \"label\", text = \"\xC1\xEC\xC8\xA1 ok\", shadow = 1, width = 100, height = 30 },");
    ASSERT_TRUE(root);
    layer(UiLayers::Ui)->addChild(root);
    frame();
    auto label = root->getChildAs<Label>("t");
    ASSERT_TRUE(label);
    EXPECT_GT(label->getContentSize().width, 0);
}

TEST_F(LayoutTest, ClippingNodeKeepsItsRegion) {
    auto clip = clippingNode({-10, -20, 30, 40});
    EXPECT_EQ(clip->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(clip->getContentSize(), Size(30, 40));
    EXPECT_EQ(clip->getRectProperty("clippingRegion"), (Rect{-10, -20, 30, 40}));
}

// Every layout of res/normal/layout builds headless, and every name the code
// looks up in it exists. The names are those of the "-- names:" line of each
// layout file, which the panel that opens it relies on.
TEST_F(LayoutTest, EveryLayoutBuildsAndHoldsTheNamesItsCodeUses) {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(kh::test::sourceDir()) / "res/normal/layout";
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".lua") continue;
        std::string rel = fs::relative(entry.path(), dir).replace_extension("").string();
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = parseLayout(text.str(), entry.path().string());
        ASSERT_TRUE(parsed.layout) << parsed.error;
        auto root = LayoutLoader::load("normal/layout/" + rel);
        ASSERT_TRUE(root) << rel;
        ++count;
        // "-- names: a b/c d": names looked up from the root, or through a parent path.
        std::smatch m;
        std::string s = text.str();
        if (!std::regex_search(s, m, std::regex("-- names:([^\n]*)"))) {
            ADD_FAILURE() << rel << " has no '-- names:' line";
            continue;
        }
        std::istringstream names(m[1].str());
        std::string path;
        while (names >> path) EXPECT_TRUE(root->findPath(path)) << rel << ": " << path;
    }
    EXPECT_GE(count, 1);
}

// Label colours are written 0xRRGGBBAA with a full alpha byte (the loader
// takes red, green and blue from the three high bytes and the opacity from
// `alpha`). A low byte other than 0xFF means the value was written alpha
// first (0xAARRGGBB), which draws the wrong colour.
namespace {

// Calls f(entry, layout file) for every node entry of every shipped layout,
// nested ones included; gives the number of layouts read.
int forEachShippedEntry(const std::function<void(const LayoutEntry&, const std::string&)>& f) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(kh::test::sourceDir()) / "res/normal/layout";
    std::function<void(const LayoutList&, const std::string&)> walk = [&](const LayoutList& nodes,
                                                                         const std::string& rel) {
        for (const auto& e : nodes) {
            f(*e, rel);
            if (auto* children = e->list("children")) walk(*children, rel);
        }
    };
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".lua") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = parseLayout(text.str(), entry.path().string());
        EXPECT_TRUE(parsed.layout) << parsed.error;
        if (!parsed.layout) continue;
        if (auto* children = parsed.layout->list("children")) walk(*children, fs::relative(entry.path(), dir).string());
        ++count;
    }
    return count;
}

}  // namespace

TEST(LayoutParse, EveryShippedColourIsRedGreenBlueThenFullAlpha) {
    std::vector<std::string> wrong;
    const int count = forEachShippedEntry([&](const LayoutEntry& e, const std::string& rel) {
        if (auto c = e.number("color")) {
            auto v = static_cast<std::uint64_t>(*c);
            if (v > 0xFFFFFFFFu || (v & 0xFF) != 0xFF) {
                std::ostringstream out;
                out << rel << ":" << e.line << " 0x" << std::hex << std::uppercase << v;
                wrong.push_back(out.str());
            }
        }
    });
    EXPECT_GE(count, 1);
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

// Every default caption of a shipped label that is not plain ASCII has an
// English text in the localisation tables (keyed by the caption itself), so
// an English player never sees a layout's own caption in another script.
TEST(LayoutParse, EveryShippedCaptionInAnotherScriptHasAnEnglishText) {
    auto ascii = [](const std::string& t) {
        return std::all_of(t.begin(), t.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
    };
    std::map<std::string, std::string, std::less<>> english;
    for (const char* file : kLocaleTextFiles) {
        std::ifstream in(std::filesystem::path(kh::test::sourceDir()) / "res/normal/localization/en" / file);
        std::stringstream text;
        text << in.rdbuf();
        for (auto& row : parseConfigTable(text.str()))
            if (row.size() >= 2) english[fieldText(row[0])] = fieldText(row[1]);
    }
    std::set<std::string> missing;
    const int count = forEachShippedEntry([&](const LayoutEntry& e, const std::string& rel) {
        const std::string caption = e.text("type") == "label" ? e.text("text").value_or("") : "";
        if (ascii(caption)) return;
        auto it = english.find(caption);
        if (it == english.end() || !ascii(it->second)) missing.insert(rel + ":" + std::to_string(e.line) + " " + caption);
    });
    EXPECT_GE(count, 1);
    EXPECT_TRUE(missing.empty()) << missing.size() << " captions without English text: " << ::testing::PrintToString(missing);
}

namespace {

// What the geometry check finds in one layout: "<layout> <kind> <path>", the
// kinds being "outside" (a label beyond the box of the group that holds it;
// a group's box is centred on its position), "overlap" (two labels of one
// group whose boxes cover each other, by more than 2 units each way) and
// "offscreen" (a button beyond the 1136 x 640 design screen around the
// layout's centre; a close button goes to the window's corner on load).
void geometryIssues(const std::string& rel, const engine::Node& layoutRoot, const engine::Node& parent,
                    const std::string& path, std::vector<std::string>& out) {
    const auto size = parent.getContentSize();
    const bool boxed = !path.empty() && parent.typeName() == "Node" && size.width > 0 && size.height > 0;
    std::vector<std::pair<std::string, engine::Rect>> labels;
    for (const auto& k : parent.getChildren()) {
        const std::string name = path.empty() ? k->getName() : path + "/" + k->getName();
        const auto b = k->getBoundingBox();
        const bool label = k->typeName() == "Label";
        if (boxed && label) {
            const float hw = size.width / 2 + 2, hh = size.height / 2 + 2;
            if (b.getMinX() < -hw || b.getMaxX() > hw || b.getMinY() < -hh || b.getMaxY() > hh)
                out.push_back(rel + " outside " + name);
        }
        if (label && b.size.width > 0 && b.size.height > 0) {
            for (const auto& [other, ob] : labels) {
                const float ix = std::min(b.getMaxX(), ob.getMaxX()) - std::max(b.getMinX(), ob.getMinX());
                const float iy = std::min(b.getMaxY(), ob.getMaxY()) - std::max(b.getMinY(), ob.getMinY());
                if (ix > 2 && iy > 2) out.push_back(rel + " overlap " + other + " " + name);
            }
            labels.emplace_back(name, b);
        }
        // The loader itself moves a close button to the window's corner.
        if (k->typeName() == "Button" && k->getName() != "btn_close") {
            const auto low = parent.convertToWorldSpace(b.origin) - layoutRoot.convertToWorldSpace({0, 0});
            const auto high = parent.convertToWorldSpace({b.getMaxX(), b.getMaxY()}) - layoutRoot.convertToWorldSpace({0, 0});
            if (low.x < -570 || high.x > 570 || low.y < -322 || high.y > 322) out.push_back(rel + " offscreen " + name);
        }
        geometryIssues(rel, layoutRoot, *k, name, out);
    }
}

}  // namespace

// Every layout keeps its labels inside the groups that hold them, apart from
// each other, and its buttons on the screen, except where the allow-list
// (data/layout_geometry_allowed.txt, each group with its reason) says the
// layout means it. A line of the list that no longer matches fails too, so
// the list stays exact.
TEST_F(LayoutTest, EveryLayoutKeepsLabelsApartInsideTheirGroupsAndButtonsOnTheScreen) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(kh::test::sourceDir()) / "res/normal/layout";
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".lua") continue;
        const std::string rel = fs::relative(entry.path(), dir).replace_extension("").generic_string();
        auto root = LayoutLoader::load("normal/layout/" + rel);
        ASSERT_TRUE(root) << rel;
        geometryIssues(rel, *root, *root, "", found);
    }
    std::set<std::string> allowed;
    std::ifstream list(fs::path(kh::test::sourceDir()) / "tests/app/kit/data/layout_geometry_allowed.txt");
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#') allowed.insert(line);
    ASSERT_FALSE(allowed.empty()) << "the allow-list is read";
    std::set<std::string> seen;
    for (const auto& f : found) {
        seen.insert(f);
        EXPECT_TRUE(allowed.count(f)) << "res/normal/layout/" << f;
    }
    for (const auto& a : allowed) EXPECT_TRUE(seen.count(a)) << "allowed but not found (remove the line): " << a;
}
