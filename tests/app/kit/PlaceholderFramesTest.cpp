// Development placeholders: the list the build writes, frames drawn on
// demand and shared by name, real atlases first, and every image the
// layouts and the kit's code name covered.
#include "app/kit/PlaceholderFrames.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/Button.h"
#include "engine/PlistReader.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/DisabledLook.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "engine/Utf8.h"
#include "app/kit/ResourcePath.h"
#include "platform/Log.h"
#include "TempDir.h"
#include "TestPaths.h"

using namespace kh;
using namespace kh::engine;

namespace {

class PlaceholderTest : public kh::test::UiTest {
public:
    PlaceholderTest() : UiTest(false) {}
};

TEST(PlaceholderList, ReadsNameSizeAndKindAndSkipsWhatItCannotRead) {
    const auto list = PlaceholderFrames::parse(
        "# comment line\n"
        "a.png 150 56 button\n"
        "with space.png 20 30 plain\n"
        "\n"
        "short.png 10 10\n"           // no kind: skipped
        "bad.png ten 10 plain\n"      // not a number: skipped
        "zero.png 0 10 plain\n"       // no area: skipped
        "huge.png 9000 300 dark\n");  // capped
    struct Row {
        const char* name;
        bool present;
        int w, h;
        const char* kind;
    };
    const Row rows[] = {{"a.png", true, 150, 56, "button"},  {"with space.png", true, 20, 30, "plain"},
                        {"short.png", false, 0, 0, ""},      {"bad.png", false, 0, 0, ""},
                        {"zero.png", false, 0, 0, ""},       {"huge.png", true, 2048, 300, "dark"}};
    for (const Row& r : rows) {
        auto it = list.find(r.name);
        ASSERT_EQ(it != list.end(), r.present) << r.name;
        if (!r.present) continue;
        EXPECT_EQ(it->second.width, r.w) << r.name;
        EXPECT_EQ(it->second.height, r.h) << r.name;
        EXPECT_EQ(it->second.kind, r.kind) << r.name;
    }
    EXPECT_EQ(list.size(), 3u);
}

TEST_F(PlaceholderTest, FramesAreMadeWhenFirstAskedForAndSharedByName) {
    tmp.write("res/normal/dev/placeholders.txt", "a.png 40 30 plain\nb.png 300 200 dark\n");
    EXPECT_FALSE(frameLoaded("a.png"));
    ASSERT_TRUE(PlaceholderFrames::install());
    const std::size_t before = engine->frames().count();
    EXPECT_EQ(before, engine->frames().count());  // installing draws nothing

    auto first = Sprite::createWithSpriteFrameName("a.png");
    auto second = Sprite::create("#a.png");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getContentSize(), Size(40, 30));
    EXPECT_EQ(first->getSpriteFrame(), second->getSpriteFrame());
    EXPECT_EQ(engine->frames().count(), before + 1);  // only the name asked for
    EXPECT_FALSE(frameLoaded("unlisted.png"));
    // A one-colour frame keeps its listed size over its few texels.
    auto backdrop = Sprite::createWithSpriteFrameName("b.png");
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->getContentSize(), Size(300, 200));
}

// Frames that look alike (the same role and size, no picture or the same
// one) share one texture, each under its own name; a frame of another size
// or picture keeps its own, and nothing is kept once no frame shows it.
TEST_F(PlaceholderTest, FramesThatLookAlikeShareOneTextureWhileShown) {
    tmp.write("res/normal/dev/placeholders.txt",
              "a.png 40 30 plain\nb.png 40 30 plain\nc.png 50 30 plain\n"
              "ui_main_gold.png 40 30 plain\nui_main_gem.png 40 30 plain\nbtn_gold.png 40 30 plain\n");
    ASSERT_TRUE(PlaceholderFrames::install());
    auto frame = [&](const char* name) { return engine->frames().getSpriteFrameByName(name); };
    auto a = frame("a.png"), b = frame("b.png"), c = frame("c.png");
    auto gold = frame("ui_main_gold.png"), gem = frame("ui_main_gem.png"), alsoGold = frame("btn_gold.png");
    ASSERT_TRUE(a && b && c && gold && gem && alsoGold);
    EXPECT_EQ(a->texture, b->texture);
    EXPECT_EQ(gold->texture, alsoGold->texture);
    EXPECT_NE(c->texture, a->texture) << "another size";
    EXPECT_NE(gold->texture, a->texture) << "a picture";
    EXPECT_NE(gem->texture, gold->texture) << "another picture";
    // Each frame keeps its own name and size.
    EXPECT_NE(a, b);
    EXPECT_EQ(b->name, "b.png");
    EXPECT_EQ(b->originalSize, Size(40, 30));

    const std::weak_ptr<Texture> shared = a->texture;
    a.reset();
    EXPECT_TRUE(engine->frames().releaseFrameIfUnused("a.png"));
    EXPECT_FALSE(shared.expired()) << "b.png still shows it";
    b.reset();
    EXPECT_TRUE(engine->frames().releaseFrameIfUnused("b.png"));
    EXPECT_TRUE(shared.expired()) << "the shared texture outlived its frames";
    EXPECT_EQ(frame("a.png")->originalSize, Size(40, 30)) << "drawn again when asked again";
}

TEST_F(PlaceholderTest, RealAtlasFramesWinAndThePlaceholderComesBackAfterThem) {
    tmp.write("res/normal/dev/placeholders.txt", "a.png 40 30 plain\n");
    ASSERT_TRUE(PlaceholderFrames::install());
    ASSERT_EQ(engine->frames().getSpriteFrameByName("a.png")->originalSize, Size(40, 30));
    writeAtlas("normal/ui/a/a", {"a.png"});
    GuiManager::addResource({"normal/ui/a/a"});
    EXPECT_EQ(engine->frames().getSpriteFrameByName("a.png")->originalSize, Size(10, 10));
    GuiManager::removeResourceCache({"normal/ui/a/a"});
    EXPECT_EQ(engine->frames().getSpriteFrameByName("a.png")->originalSize, Size(40, 30));
}

// A disabled button without an image of its own for that state shows the
// dimmed copy of its placeholder, and its normal frame again once enabled;
// its own disabled image, or real art, keeps its own look.
TEST_F(PlaceholderTest, ADisabledButtonShowsItsPlaceholderDimmed) {
    tmp.write("res/normal/dev/placeholders.txt",
              "btn.png 150 56 button\nbtn_press.png 150 56 button\nbtn_grey.png 150 56 button\nreal.png 40 30 button\n");
    ASSERT_TRUE(PlaceholderFrames::install());
    writeAtlas("normal/ui/r/r", {"real.png", "real_press.png"});
    GuiManager::addResource({"normal/ui/r/r"});
    struct Case {
        const char* normal;
        const char* pressed;
        const char* disabled;
        const char* shownDisabled;
    };
    const Case cases[] = {
        {"btn.png", "btn_press.png", "", "btn.png|disabled"},
        {"#btn.png", "#btn_press.png", "", "btn.png|disabled"},
        {"btn.png", "btn_press.png", "btn_grey.png", "btn_grey.png"},
        {"real.png", "real_press.png", "", "real.png"},  // real art: no dimmed copy
        {"unlisted.png", "unlisted.png", "", ""},         // nothing to show either way
    };
    for (const auto& c : cases) {
        auto b = Button::create(c.normal, c.pressed, c.disabled);
        auto shown = [&] {
            auto f = b->getRenderer()->getSpriteFrame();
            return f ? f->name : std::string();
        };
        const std::string normal = shown();
        b->setEnabled(false);
        EXPECT_EQ(shown(), c.shownDisabled) << c.normal << " / " << c.disabled;
        b->setEnabled(true);
        EXPECT_EQ(shown(), normal) << c.normal << ": enabled again";
    }
    // The dimmed copy has the frame's size and is shared by name like any frame.
    auto dimmed = engine->frames().getSpriteFrameByName(disabledLookOf("btn.png"));
    ASSERT_TRUE(dimmed);
    EXPECT_EQ(dimmed->originalSize, Size(150, 56));
    EXPECT_EQ(engine->frames().getSpriteFrameByName(disabledLookOf("#btn.png")), dimmed);
    EXPECT_FALSE(engine->frames().getSpriteFrameByName(disabledLookOf("unlisted.png")));
    EXPECT_EQ(disabledLookOf(""), "");
}

TEST_F(PlaceholderTest, WithoutAListNothingIsInstalled) {
    platform::Files::instance().setSearchPaths({tmp.path() / "res", std::string(kh::test::sourceDir()) + "/res"});
    EXPECT_FALSE(PlaceholderFrames::install());
    EXPECT_FALSE(frameLoaded("Close-button_03.png"));
}

// A backend that draws: text comes back as a solid block of its colour; it
// keeps what it was last asked to draw.
class DrawingBackend : public HeadlessBackend {
public:
    bool isHeadless() const override { return false; }
    bool rasterizeTextLine(const std::string& text, const FontSpec& font, Color4B c, ImageData& out) override {
        lastText = text;
        lastFont = font.file;
        out.width = 4;
        out.height = 3;
        out.rgba.clear();
        for (int i = 0; i < 12; ++i) out.rgba.insert(out.rgba.end(), {c.r, c.g, c.b, c.a});
        return true;
    }
    std::string lastText, lastFont;
};

// The icon font stands in as any file that is there: the drawing backend
// above does not read it.
class IconFontPresent {
public:
    IconFontPresent() {
        std::ofstream(dir / "icons.ttf") << "font";
        PlaceholderFrames::setIconFont((dir / "icons.ttf").string());
    }
    ~IconFontPresent() { PlaceholderFrames::setIconFont(""); }
    kh::test::TempDir dir;
};

// A listed family of names ("*" for any text) frames every name of it; a
// name of its own line keeps that line.
TEST(PlaceholderList, AFamilyOfNamesFramesEachOfItsNames) {
    const auto list = PlaceholderFrames::parse(
        "Picture-*.png 80 80 plain\n"
        "Picture-7.png 40 40 button\n"
        "common_btn_close.png 52 52 button\n");
    struct Row {
        const char* name;
        int w;  // 0: not listed
    };
    const Row rows[] = {{"Picture-101.png", 80}, {"Picture-0.png", 80}, {"Picture-7.png", 40},
                        {"Picture-.png", 0},     {"Picture-3.jpg", 0},  {"xPicture-3.png", 0},
                        {"Close-button_03.png", 0}};
    for (const Row& r : rows) {
        const auto* shape = PlaceholderFrames::find(list, r.name);
        ASSERT_EQ(shape != nullptr, r.w != 0) << r.name;
        if (shape) {
            EXPECT_EQ(shape->width, r.w) << r.name;
        }
    }
}

TEST(PlaceholderPixels, EachRoleHasItsNeutralLookAndOnlyIconsCarryAPicture) {
    IconFontPresent font;
    DrawingBackend backend;
    auto pixel = [](const ImageData& img, int x, int y) {
        const std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    const ImageData clear = PlaceholderFrames::draw("c.png", {20, 20, "clear"}, backend);
    EXPECT_EQ(pixel(clear, 3, 3), (std::vector<int>{0, 0, 0, 0}));
    const ImageData dark = PlaceholderFrames::draw("d.png", {1386, 852, "dark"}, backend);
    EXPECT_EQ(pixel(dark, 2, 2), (std::vector<int>{0, 0, 0, 150}));
    EXPECT_EQ(dark.rgba.size(), 4u * 4 * 4);  // a few texels, stretched over the frame

    struct Case {
        const char* name;
        PlaceholderFrames::FrameShape shape;
        const char* role;
        std::vector<int> border, inner;
    };
    const Case cases[] = {
        {"common_bg_panel.png", {512, 512, "plain"}, "panel", {120, 132, 150, 255}, {40, 46, 58, 255}},
        {"common_bg_bar.png", {1386, 55, "plain"}, "bar", {100, 110, 125, 255}, {58, 64, 76, 255}},
        {"stat_bar.png", {300, 16, "plain"}, "bar", {100, 110, 125, 255}, {58, 64, 76, 255}},
        {"common_item_bg.png", {96, 96, "plain"}, "icon", {150, 160, 175, 255}, {78, 86, 100, 255}},
        {"ui_main_gold.png", {96, 96, "plain"}, "icon", {150, 160, 175, 255}, {78, 86, 100, 255}},
        {"common_btn_blue.png", {150, 56, "button"}, "button", {175, 190, 210, 255}, {66, 88, 120, 255}},
        {"suo_open.png", {42, 40, "button"}, "icon-button", {175, 190, 210, 255}, {66, 88, 120, 255}},
        // A plate the screen puts a picture and a number on: no icon of its own under them.
        {"ui_main_vip_btn.png", {60, 36, "button"}, "button", {175, 190, 210, 255}, {66, 88, 120, 255}},
    };
    const std::map<std::string, std::vector<int>> pictures = {
        {"ui_main_gold.png", {250, 205, 70, 255}},  // a gold coin
        {"suo_open.png", {235, 238, 245, 255}},     // a lock
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceholderFrames::roleOf(c.name, c.shape), c.role) << c.name;
        backend.lastText.clear();
        const ImageData img = PlaceholderFrames::draw(c.name, c.shape, backend);
        ASSERT_EQ(img.rgba.size(), static_cast<std::size_t>(c.shape.width) * c.shape.height * 4) << c.name;
        EXPECT_EQ(pixel(img, 0, c.shape.height - 1), c.border) << c.name;
        EXPECT_EQ(pixel(img, 3, 3), c.inner) << c.name << ": no file name in the corner";
        EXPECT_EQ(pixel(img, 3, 3)[3], 255) << c.name << ": opaque, nothing shows through";
        const auto picture = pictures.find(c.name);
        EXPECT_EQ(pixel(img, c.shape.width / 2, c.shape.height / 2),
                  picture != pictures.end() ? picture->second : c.inner)
            << c.name << ": only icons of a known control carry a picture in their middle";
        // Nothing but the icon set's own glyph is drawn: no word of the name.
        if (!backend.lastText.empty()) {
            EXPECT_EQ(backend.lastFont, PlaceholderFrames::iconFont()) << c.name;
        }
    }
    // With the developer setting, the file name sits in the top-left corner.
    EXPECT_EQ(pixel(PlaceholderFrames::draw("common_bg_panel.png", {512, 512, "plain"}, backend, true), 4, 3),
              (std::vector<int>{250, 250, 200, 255}));
    // Stars: lit ones gold, empty ones grey, clear around their points.
    const ImageData lit = PlaceholderFrames::draw("battle_over_star.png", {64, 64, "plain"}, backend);
    const ImageData empty = PlaceholderFrames::draw("battle_over_star_dark.png", {64, 64, "plain"}, backend);
    EXPECT_EQ(pixel(lit, 32, 32), (std::vector<int>{240, 200, 70, 255}));
    EXPECT_EQ(pixel(empty, 32, 32), (std::vector<int>{95, 100, 112, 255}));
    EXPECT_EQ(pixel(lit, 1, 1)[3], 0);
    // The arrow kind: a bright pointer with its tip at the left, clear in
    // the corners, whatever its name says.
    const PlaceholderFrames::FrameShape arrowShape{60, 40, "arrow"};
    EXPECT_EQ(PlaceholderFrames::roleOf("tutorial_arrow.png", arrowShape), "arrow");
    const ImageData arrow = PlaceholderFrames::draw("tutorial_arrow.png", arrowShape, backend);
    const std::vector<int> bright{255, 170, 40, 255};
    EXPECT_EQ(pixel(arrow, 1, 20), bright) << "the tip";
    EXPECT_EQ(pixel(arrow, 26, 1), bright) << "the head's back edge";
    EXPECT_EQ(pixel(arrow, 59, 20), bright) << "the shaft's end";
    for (auto [x, y] : {std::pair{0, 0}, std::pair{59, 0}, std::pair{0, 39}, std::pair{59, 39}})
        EXPECT_EQ(pixel(arrow, x, y)[3], 0) << x << "," << y;
    // The dot kind: a round red dot, clear in its corners, without a mark
    // (the name's words would otherwise be drawn over it).
    const PlaceholderFrames::FrameShape dotShape{24, 24, "dot"};
    EXPECT_EQ(PlaceholderFrames::roleOf("common_red_point.png", dotShape), "dot");
    const ImageData dot = PlaceholderFrames::draw("common_red_point.png", dotShape, backend);
    ASSERT_EQ(dot.rgba.size(), 24u * 24 * 4);
    const std::vector<int> red{220, 40, 40, 255};
    for (auto [x, y] : {std::pair{12, 12}, std::pair{1, 12}, std::pair{12, 22}})
        EXPECT_EQ(pixel(dot, x, y), red) << x << "," << y;
    for (auto [x, y] : {std::pair{0, 0}, std::pair{23, 0}, std::pair{0, 23}, std::pair{23, 23}, std::pair{3, 3}})
        EXPECT_EQ(pixel(dot, x, y)[3], 0) << x << "," << y;
    // The outline kind: a gold rim on every side and clear inside, so a row's
    // texts or a map show through; a full-screen one is a small texture the
    // frame stretches.
    const std::vector<int> gold{250, 215, 110, 255};
    for (const PlaceholderFrames::FrameShape& shape : {PlaceholderFrames::FrameShape{384, 76, "outline"},
                                                       PlaceholderFrames::FrameShape{1136, 640, "outline"}}) {
        EXPECT_EQ(PlaceholderFrames::roleOf("stage_item_select.png", shape), "outline");
        const ImageData frame = PlaceholderFrames::draw("stage_item_select.png", shape, backend);
        EXPECT_LE(frame.width, 256) << shape.width;
        EXPECT_NEAR(double(frame.width) / frame.height, double(shape.width) / shape.height, 0.1) << shape.width;
        for (auto [x, y] : {std::pair{0, frame.height / 2}, std::pair{frame.width - 1, frame.height / 2},
                            std::pair{frame.width / 2, 0}, std::pair{frame.width / 2, frame.height - 1}})
            EXPECT_EQ(pixel(frame, x, y), gold) << shape.width << ": " << x << "," << y;
        EXPECT_EQ(pixel(frame, frame.width / 2, frame.height / 2)[3], 0) << shape.width;
    }
}


// The disabled look: grey, darker and a little see-through, so a disabled
// button reads apart from an enabled one of the same frame.
TEST(PlaceholderPixels, TheDisabledLookIsAGreyDarkerCopy) {
    DrawingBackend backend;
    for (const auto& [name, shape] : {std::pair{"common_btn_blue.png", PlaceholderFrames::FrameShape{150, 56, "button"}},
                                      std::pair{"suo_open.png", PlaceholderFrames::FrameShape{42, 40, "button"}}}) {
        const ImageData normal = PlaceholderFrames::draw(name, shape, backend);
        ImageData dimmed = normal;
        PlaceholderFrames::dim(dimmed);
        ASSERT_EQ(dimmed.rgba.size(), normal.rgba.size()) << name;
        for (auto [x, y] : {std::pair{0, 0}, std::pair{3, 3}, std::pair{shape.width / 2, shape.height / 2}}) {
            const std::size_t i = (static_cast<std::size_t>(y) * normal.width + x) * 4;
            const std::uint8_t* n = &normal.rgba[i];
            const std::uint8_t* d = &dimmed.rgba[i];
            EXPECT_TRUE(d[0] == d[1] && d[1] == d[2]) << name << " " << x << "," << y << ": grey";
            EXPECT_LT(d[0] + d[1] + d[2], n[0] + n[1] + n[2]) << name << " " << x << "," << y << ": darker";
            EXPECT_LT(d[3], n[3]) << name << " " << x << "," << y << ": less opaque";
            EXPECT_GT(d[3], 0) << name << " " << x << "," << y << ": still there";
        }
    }
}

// What a control is decides its picture: the name's most telling word, in
// English or the art's pinyin; backings and names that say nothing get none.
TEST(PlaceholderPixels, IconsAreChosenByWhatTheControlIs) {
    const std::pair<const char*, char32_t> cases[] = {
        {"common_btn_close.png", 0xF156},       {"Close-button_03.png", 0xF156},
        {"common_btn_arrow_left_press.png", 0xF141}, {"campaign_arrow_right.png", 0xF142},
        {"ui_main_gold.png", 0xF178},           {"ui_main_gem.png", 0xF1C8},
        {"ui_main_oil.png", 0xF3C7},            {"ui_main_vip.png", 0xF1A5},
        {"ui_main_richang.png", 0xF0F0},        {"ui_main_limt.png", 0xF0ED},
        {"ui_main_kf.png", 0xF1E7},             {"ui_main_paihang.png", 0xF128},
        {"ui_main_tujian.png", 0xF0BA},         {"ui_main_drawer_closed.png", 0xF13D},
        {"ui_main_drawer_open.png", 0xF13E},    {"ui_main_cursor.png", 0xF2A1},
        {"ui_main_fleet.png", 0xF213},          {"ui_main_arena.png", 0xF4E5},
        {"ui_main_mail.png", 0xF1EE},           {"ui_main_bag.png", 0xF0D6},
        {"ui_main_shop.png", 0xF110},           {"ui_main_settings.png", 0xF493},
        {"ui_main_chat.png", 0xF369},           {"common_btn_upgrade.png", 0xF05E},
        {"common_btn_claim.png", 0xF2A1},       {"ui_common/suo_open.png", 0xF33E},
        {"Picture-101.png", 0xF004},            {"skip_demo_btn.png", 0xF4AD},
        {"ui_main/ui_main_pacific.png", 0xF23B}, {"ui_main/Justice-insets.png", 0xF23B},
        {"Iron-insets.png", 0xF23B},            {"Glory-insets.png", 0xF23B},
        // A guild's emblem is the guild's shield, not a plate without a word.
        {"panel_guildJoin/badge_3.png", 0xF498},
        // The home port's entry to the island war between guilds.
        {"ui_main/ui_main_guildbattle.png", 0xF498}, {"ui_main/ui_main_guildbattle_press.png", 0xF498},
    };
    for (const auto& [name, glyph] : cases) {
        const auto icon = PlaceholderFrames::iconOf(name);
        ASSERT_TRUE(icon) << name;
        EXPECT_EQ(static_cast<std::uint32_t>(icon->glyph), static_cast<std::uint32_t>(glyph)) << name;
    }
    // The three camps' emblems tell the camps apart by colour.
    const auto blue = PlaceholderFrames::iconOf("Justice-insets.png"), red = PlaceholderFrames::iconOf("Iron-insets.png"),
               green = PlaceholderFrames::iconOf("Glory-insets.png");
    ASSERT_TRUE(blue && red && green);
    EXPECT_GT(blue->b, blue->r);
    EXPECT_GT(red->r, red->g);
    EXPECT_GT(green->g, green->r);
    for (const char* name : {"common_item_bg.png", "battle_over_grade_1.png", "Indication-marks_03.png", "insets.png", "bench.png"})
        EXPECT_FALSE(PlaceholderFrames::iconOf(name)) << name;
}

// Without the icon font at run time an icon is its neutral frame: nothing
// is drawn in its middle, neither a picture nor a word.
TEST(PlaceholderPixels, WithoutTheIconFontAnIconIsItsNeutralFrame) {
    DrawingBackend backend;
    PlaceholderFrames::setIconFont("/nonexistent/icons.ttf");
    const ImageData img = PlaceholderFrames::draw("ui_main_gold.png", {96, 96, "plain"}, backend);
    PlaceholderFrames::setIconFont("");
    const std::uint8_t* middle = &img.rgba[(static_cast<std::size_t>(48) * img.width + 48) * 4];
    EXPECT_EQ((std::vector<int>{middle[0], middle[1], middle[2], middle[3]}), (std::vector<int>{78, 86, 100, 255}));
    EXPECT_EQ(backend.lastText, "");
}

// The red dot on buttons with something new has a small size of its own in
// the build's list, whatever size the layouts would guess for it, so it sits
// on a button's corner without covering the caption.
TEST_F(PlaceholderTest, TheRedDotIsASmallFrameOfItsOwn) {
    ASSERT_TRUE(PlaceholderFrames::install()) << "the build writes dev-res/normal/dev/placeholders.txt";
    auto dot = engine->frames().getSpriteFrameByName("common_red_point.png");
    ASSERT_TRUE(dot);
    EXPECT_LE(dot->originalSize.width, 32);
    EXPECT_LE(dot->originalSize.height, 32);
    EXPECT_EQ(dot->originalSize.width, dot->originalSize.height) << "round";
}

// The gear screens' plates and chosen frame are backings: in the build's list
// they are drawn as plain bands, never as an icon that carries a word
// ("plate", "frame") over the refit and alloy screens.
TEST(PlaceholderList, TheGearScreensBackingsCarryNoMark) {
    std::ifstream in(std::filesystem::path(kh::test::sourceDir()) / "tools/placeholder-atlas/code_frames.txt");
    std::stringstream text;
    text << in.rdbuf();
    const auto list = PlaceholderFrames::parse(text.str());
    for (const char* name : {"gear_plate.png", "gear_chosen_frame.png"}) {
        const auto it = list.find(name);
        ASSERT_NE(it, list.end()) << name;
        const std::string role = PlaceholderFrames::roleOf(name, it->second);
        EXPECT_NE(role, "icon") << name;
        EXPECT_NE(role, "icon-button") << name;
    }
}

// A bar that a share fills is drawn apart from its track: in the build's list
// the filled part and the track under it have looks of their own, so that a
// ship's share of the damage reads at a glance on the result screen.
TEST(PlaceholderList, ABarsFilledPartStandsApartFromItsTrack) {
    std::ifstream in(std::filesystem::path(kh::test::sourceDir()) / "tools/placeholder-atlas/code_frames.txt");
    std::stringstream text;
    text << in.rdbuf();
    const auto list = PlaceholderFrames::parse(text.str());
    DrawingBackend backend;
    auto middle = [&](const char* name) {
        const auto* shape = PlaceholderFrames::find(list, name);
        if (shape == nullptr) return std::vector<int>{};
        const ImageData img = PlaceholderFrames::draw(name, *shape, backend);
        const std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(img.height / 2) * img.width + img.width / 2) * 4];
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    const std::pair<const char*, const char*> bars[] = {{"battle_over_stat_bar.png", "battle_over_stat_bar_bg.png"}};
    for (const auto& [fill, track] : bars) {
        const auto filled = middle(fill), under = middle(track);
        ASSERT_FALSE(filled.empty()) << fill << ": not in the list";
        ASSERT_FALSE(under.empty()) << track << ": not in the list";
        int apart = 0;
        for (int c = 0; c < 3; ++c) apart += std::abs(filled[c] - under[c]);
        EXPECT_GT(apart, 120) << fill << " over " << track << ": " << testing::PrintToString(filled) << " against "
                              << testing::PrintToString(under);
    }
}

// The home port's rank control draws the pictures of the shipped rank table:
// each rank's picture and title image are framed with the rank's icon, never
// the missing-image frame (a close cross, read as "close").
TEST(PlaceholderList, EveryMilitaryRankPictureHasItsFrame) {
    namespace fs = std::filesystem;
    std::ifstream in(fs::path(kh::test::sourceDir()) / "tools/placeholder-atlas/code_frames.txt");
    std::stringstream text;
    text << in.rdbuf();
    const auto list = PlaceholderFrames::parse(text.str());
    std::ifstream table(fs::path(kh::test::sourceDir()) / "res/config/MilitaryRank.txt");
    int rows = 0;
    for (std::string line; std::getline(table, line);) {
        std::vector<std::string> cells;
        std::stringstream cut(line);
        for (std::string cell; std::getline(cut, cell, '\t');) cells.push_back(cell);
        if (cells.size() < 7 || cells[0].empty() || !std::isdigit(static_cast<unsigned char>(cells[0][0]))) continue;
        ++rows;
        for (const std::string& picture : {cells[4], cells[6]}) {
            const std::string name = picture + ".png";
            const auto* shape = PlaceholderFrames::find(list, name);
            ASSERT_NE(shape, nullptr) << name;
            EXPECT_EQ(PlaceholderFrames::roleOf(name, *shape), "icon") << name;
            const auto icon = PlaceholderFrames::iconOf(name);
            ASSERT_TRUE(icon) << name;
            EXPECT_EQ(icon->glyph, PlaceholderFrames::iconOf("ranking.png")->glyph) << name;
        }
    }
    EXPECT_GT(rows, 0);
}

// The pictures the player meets where a picture stands (the advisor and the
// player beside a tutorial line, the role choice's figures, the home's side
// menu, the combat hub's corners and cards, a sweep's experience and drops, a
// row's notice mark and pick control): in the build's list each is drawn as a
// picture of its kind, never as an empty frame.
TEST_F(PlaceholderTest, ThePicturesAPlayerMeetsAreDrawnAsPictures) {
    ASSERT_TRUE(PlaceholderFrames::install()) << "the build writes dev-res/normal/dev/placeholders.txt";
    const auto path = resolveResource(PlaceholderFrames::listName());
    ASSERT_TRUE(path);
    std::ifstream in(*path);
    std::stringstream text;
    text << in.rdbuf();
    const auto list = PlaceholderFrames::parse(text.str());
    IconFontPresent font;
    DrawingBackend backend;
    struct Case {
        const char* name;
        const char* role;
        char32_t glyph;  // 0: a red dot
    };
    const Case cases[] = {
        {"tutorial_1.png", "portrait", 0xF004},        {"tutorial_2.png", "portrait", 0xF004},
        {"tutorial_3.png", "portrait", 0xF004},        {"tutorial_4.png", "portrait", 0xF004},
        {"person-1.png", "portrait", 0xF004},          {"person-4.png", "portrait", 0xF004},
        {"ui_main_dec.png", "icon-button", 0xF3D8},    {"ui_main_kf_active.png", "icon-button", 0xF1E7},
        {"mai_golden.png", "icon", 0xF4CE},            {"globalCampbattle_icon.png", "icon", 0xF23B},
        {"icon_exp.png", "icon", 0xF535},              {"icon_item_oil.png", "icon", 0xF3C7},
        {"Indication-marks_03.png", "dot", 0},         {"parts_row_pick.png", "icon-button", 0xF5E1},
    };
    for (const Case& c : cases) {
        const auto* shape = PlaceholderFrames::find(list, c.name);
        if (shape == nullptr) {
            ADD_FAILURE() << c.name << ": not in the list";
            continue;
        }
        EXPECT_EQ(PlaceholderFrames::roleOf(c.name, *shape), c.role) << c.name;
        backend.lastText.clear();
        const ImageData img = PlaceholderFrames::draw(c.name, *shape, backend);
        const std::uint8_t* middle = &img.rgba[(static_cast<std::size_t>(img.height / 2) * img.width + img.width / 2) * 4];
        if (c.glyph == 0) {
            EXPECT_EQ((std::vector<int>{middle[0], middle[1], middle[2]}), (std::vector<int>{220, 40, 40})) << c.name;
            continue;
        }
        std::string glyph;
        engine::appendUtf8(glyph, c.glyph);
        EXPECT_EQ(backend.lastText, glyph) << c.name << ": its picture";
        EXPECT_NE((std::vector<int>{middle[0], middle[1], middle[2]}), (std::vector<int>{78, 86, 100})) << c.name;
    }
}

// The build's list covers every image the layouts and the kit's code name:
// with placeholders installed, every layout builds without a missing frame,
// and every frame the code asks for by name is there.
TEST_F(PlaceholderTest, TheBuildsListCoversTheLayoutsAndTheCodesFrames) {
    ASSERT_TRUE(PlaceholderFrames::install()) << "the build writes dev-res/normal/dev/placeholders.txt";
    std::vector<std::string> missing;
    platform::ScopedLogSink sink{[&](platform::LogLevel, std::string_view t) {
        if (t.find("frame not found") != std::string_view::npos) missing.emplace_back(t);
    }};
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(kh::test::sourceDir()) / "res/normal/layout";
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".lua") continue;
        const std::string rel = fs::relative(entry.path(), dir).replace_extension("").string();
        EXPECT_TRUE(LayoutLoader::load("normal/layout/" + rel)) << rel;
    }
    EXPECT_EQ(missing, std::vector<std::string>{});

    std::ifstream in(fs::path(kh::test::sourceDir()) / "tools/placeholder-atlas/code_frames.txt");
    std::string line;
    int names = 0;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string name;
        if (line.empty() || line[0] == '#' || !(ls >> name)) continue;
        ++names;
        EXPECT_TRUE(frameLoaded(name)) << name;
    }
    EXPECT_GT(names, 0);
}

// The home port's sample atlas as the build draws it (tools/sea-art): its
// texture keeps no room that no frame uses above a frame.
struct AtlasBox {
    std::string name;
    float x, y, w, h;
};

// Every frame lies as high as it fits: moved up by one row, with the two
// rows of padding kept between frames, it would overlap another frame.
// (Shelves of frames left such room below the short frames of a shelf; the
// texture was then taller than its frames need, and each row of it is a
// copy the graphics driver keeps.)
TEST(DevArtAtlas, EveryFrameOfTheHomePortAtlasLiesAsHighAsItFits) {
    nlohmann::json plist;
    std::string error;
    ASSERT_TRUE(kh::engine::readPlistFile(kh::test::binaryDir() + "/dev-res/normal/base/base.plist", plist, error)) << error;
    std::vector<AtlasBox> boxes;
    for (const auto& [name, entry] : plist["frames"].items()) {
        float r[4];
        ASSERT_TRUE(kh::engine::parsePlistNumbers(entry["frame"].get<std::string>(), r, 4)) << name;
        boxes.push_back({name, r[0], r[1], r[2], r[3]});
    }
    ASSERT_GE(boxes.size(), 10u);
    constexpr float kPad = 2;
    for (const AtlasBox& f : boxes) {
        if (f.y == 0) continue;
        const float y = f.y - 1;
        bool blocked = false;
        for (const AtlasBox& g : boxes)
            if (&g != &f && f.x < g.x + g.w + kPad && g.x < f.x + f.w + kPad && y < g.y + g.h + kPad && g.y < y + f.h + kPad)
                blocked = true;
        EXPECT_TRUE(blocked) << f.name << " at " << f.x << "," << f.y << " could lie higher";
    }
}

}  // namespace

namespace {

// A drawing backend that keeps the pixels of each texture it makes.
class KeepingBackend : public DrawingBackend {
public:
    std::unique_ptr<TextureHandle> createTexture(const ImageData& image) override {
        auto t = HeadlessBackend::createTexture(image);
        made[t.get()] = image;
        return t;
    }
    std::map<const TextureHandle*, ImageData> made;
};

// The whole picture that kept texels stand for (TextureSlices.h).
ImageData wholeOf(const ImageData& kept, const TextureSlices& s) {
    auto index = [](const SliceAxis& a, int i) { return a.edge == 0 || i <= a.edge ? i : i <= a.whole - a.edge - 1 ? a.edge : i - a.whole + a.kept(); };
    ImageData out;
    out.width = s.across.whole;
    out.height = s.down.whole;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const std::uint8_t* p = &kept.rgba[(static_cast<std::size_t>(index(s.down, y)) * kept.width + index(s.across, x)) * 4];
            out.rgba.insert(out.rgba.end(), p, p + 4);
        }
    return out;
}

}  // namespace

// A rim around a fill (a panel, bar, button, plain tile, the chosen tab, an
// outline) is one small texture for every frame of its look, whatever their
// sizes: its edges and one texel of its middle, which stand for the picture
// the frame had of its own (the engine draws them as it would that picture);
// its disabled look likewise. A picture whose middle is not alike all across
// (a glyph on a tile, a star) keeps its own full texture.
TEST(PlaceholderSlices, FramesOfOneLookShareOneSmallTextureWhateverTheirSizes) {
    IconFontPresent font;
    kh::test::TempDir tmp;
    auto owned = std::make_unique<KeepingBackend>();
    KeepingBackend& backend = *owned;
    Engine engine(std::move(owned));
    ModuleSet modules;
    auto& files = modules.add<platform::Files>(tmp.path() / "writable", (tmp.path() / "res").string());
    files.setSearchPaths({tmp.path() / "res"});
    modules.add<Config>();
    struct Case {
        const char* kind;
        const char* a;  // two frames of one look
        const char* b;
        bool sliced;
    };
    const Case cases[] = {
        {"panel", "p1.png 420 160 plain", "p2.png 735 185 plain", true},
        {"bar", "b1.png 400 34 plain", "b2.png 596 20 plain", true},
        {"button", "k1.png 150 56 button", "k2.png 220 80 button", true},
        {"icon-button without a picture", "i1_bg.png 60 60 button", "i2_bg.png 74 70 button", true},
        {"icon without a picture", "t1_bg.png 96 96 plain", "t2_bg.png 80 70 plain", true},
        {"selected", "s1.png 120 40 selected", "s2.png 200 60 selected", true},
        {"outline", "o1.png 300 200 outline", "o2.png 700 400 outline", true},
        {"icon with a picture", "ui_main_gold.png 80 80 plain", "btn_gold.png 80 80 plain", false},
        {"star", "star_1.png 40 40 plain", "star_2.png 40 40 plain", false},
    };
    std::string list;
    for (const Case& c : cases) list += std::string(c.a) + "\n" + c.b + "\n";
    tmp.write("res/normal/dev/placeholders.txt", list);
    ASSERT_TRUE(PlaceholderFrames::install());
    const auto parsed = PlaceholderFrames::parse(list);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        for (const std::string& mark : {std::string(), std::string(kDisabledLookMark)}) {
            std::vector<std::shared_ptr<SpriteFrame>> frames;
            for (const char* line : {c.a, c.b}) {
                const std::string name = std::string(line).substr(0, std::string(line).find(' '));
                frames.push_back(engine.frames().getSpriteFrameByName(name));
                ASSERT_TRUE(frames.back());
                frames.push_back(engine.frames().getSpriteFrameByName(name + mark));
                ASSERT_TRUE(frames.back());
                const auto& frame = frames.back();
                const Texture& texture = *frame->texture;
                const auto shape = parsed.at(name);
                EXPECT_EQ(texture.pixelSize(), Size(shape.width, shape.height)) << name << mark;
                ImageData want = PlaceholderFrames::draw(name, shape, backend);
                if (!mark.empty()) PlaceholderFrames::dim(want);
                const ImageData& held = backend.made.at(texture.handle());
                ASSERT_EQ(texture.slices().any(), c.sliced) << name << mark;
                const ImageData got = c.sliced ? wholeOf(held, texture.slices()) : held;
                EXPECT_EQ(got.width, want.width) << name << mark;
                EXPECT_EQ(got.height, want.height) << name << mark;
                EXPECT_TRUE(got.rgba == want.rgba) << name << mark << ": not the picture the frame had of its own";
                if (c.sliced) {
                    EXPECT_LE(held.width * held.height, 81) << name << mark;
                }
            }
            if (c.sliced) {
                EXPECT_EQ(frames[1]->texture->handle(), frames[3]->texture->handle()) << "one texture for both sizes";
            }
        }
    }
}
