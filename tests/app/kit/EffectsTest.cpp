// The kit's shared effects: frame and skeletal animations, damage digits and
// skill-name glyph rows, outlined labels, masks, snapshots and picture
// framings, on the headless engine (its draw records show what went into
// each offscreen texture).

#include <cmath>
#include <fstream>

#include "UiFixture.h"
#include "engine/Animation.h"
#include "engine/Armature.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "platform/Log.h"
#include "TestPaths.h"

namespace kh::test {
namespace {

using engine::Size;

// Without the placeholder frames, so a missing frame stays missing.
class Effects : public UiTest {
protected:
    Effects() : UiTest(false) {}

    // An atlas of frames of the given sizes, side by side on one texture.
    void atlasOfSizes(const std::string& base, const std::vector<std::pair<std::string, Size>>& frames) {
        // The frames lie in one row at y = 0, each starting where the last one ended: widths 20,
        // 30 and 20 give x = 0, 20 and 50.
        std::string plist =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
        int x = 0;
        for (const auto& [name, s] : frames) {
            // Whole numbers keep the rectangles short, since std::to_string would write a float 20
            // as 20.000000. A fraction in a given size is cut off.
            const int w = static_cast<int>(s.width), h = static_cast<int>(s.height);
            plist += "<key>" + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) + ",0},{" +
                     std::to_string(w) + "," + std::to_string(h) + "}}</string><key>offset</key><string>{0,0}</string>"
                     "<key>rotated</key><false/><key>sourceSize</key><string>{" + std::to_string(w) + "," +
                     std::to_string(h) + "}</string></dict>\n";
            x += w;
        }
        plist += "</dict>\n<key>metadata</key><dict><key>format</key><integer>2</integer></dict>\n</dict>\n</plist>\n";
        tmp.write("res/" + base + ".plist", plist);
        // The same picture serves for every atlas; the sizes come from the plist alone.
        // Overwriting lets a case write the same base name twice without the copy throwing.
        std::filesystem::copy_file(std::string(kh::test::sourceDir()) + "/tests/app/kit/data/atlas_texture.png",
                                   tmp.path() / ("res/" + base + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // An armature "flag" of one movement of 0.5 s over the frames of
    // normal/effect/flag.
    void flagArmature() {
        writeAtlas("normal/effect/flag", {"flag_1.png", "flag_2.png"});
        tmp.write("res/normal/effect/flag.json", R"({"armatures": {"flag": {"movements": {
            "wave": {"bones": [{"name": "cloth", "frames": [
                {"duration": 0.25, "display": "flag_1.png"}, {"duration": 0.25, "display": "flag_2.png"}]}]}}}}})");
    }

    // Copies the records of draws into offscreen textures and keeps their order, so a case can
    // tell by index which pass came first.
    std::vector<engine::HeadlessBackend::DrawRecord> offscreenDraws() const {
        std::vector<engine::HeadlessBackend::DrawRecord> out;
        for (const auto& d : backend->draws())
            if (d.offscreen) out.push_back(d);
        return out;
    }
};

TEST_F(Effects, FrameAnimationsTakeNumberedFramesAndShareTheTime) {
    std::vector<std::string> names;
    // Numbers are padded to three digits: 1 gives radar_001.png and 12 gives radar_012.png.
    for (int i = 1; i <= 12; ++i) names.push_back("radar_" + std::string(i < 10 ? "00" : "0") + std::to_string(i) + ".png");
    writeAtlas("normal/effect/radar", names);

    auto all = GlobalSystem::addAnimationByPics("normal/effect/radar.plist", "normal/effect/radar.png", 0, "radar_", 1,
                                                12, 1.2f);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->animation->frames.size(), 12u);
    // The time given is for the whole run and is shared out among the frames: 1.2 s over 12 frames
    // is 0.1 s each.
    EXPECT_FLOAT_EQ(all->animation->delayPerUnit, 0.1f);
    EXPECT_EQ(all->sprite->getSpriteFrame()->name, "radar_001.png");

    // The two numbers are the first frame and the count, not first and last: 10 and 3 take the
    // frames 010, 011 and 012.
    auto tail = GlobalSystem::addAnimationByPics("normal/effect/radar.plist", "normal/effect/radar.png", 0, "radar_", 10,
                                                 3, 0.6f);
    ASSERT_TRUE(tail);
    EXPECT_EQ(tail->sprite->getSpriteFrame()->name, "radar_010.png");
    EXPECT_EQ(tail->animation->frames.back()->name, "radar_012.png");

    platform::ScopedLogSink quiet([](platform::LogLevel, std::string_view) {});
    // One missing frame refuses the whole animation; it is not shortened to the frames that exist.
    // A count of zero, tried next, is refused as well.
    EXPECT_FALSE(GlobalSystem::addAnimationByPics("normal/effect/radar.plist", "normal/effect/radar.png", 0, "radar_",
                                                  12, 2, 1));  // radar_013 is missing
    EXPECT_FALSE(GlobalSystem::addAnimationByPics("normal/effect/radar.plist", "normal/effect/radar.png", 0, "radar_",
                                                  1, 0, 1));
}

TEST_F(Effects, SkeletalAnimationsEndByTheirKeepRule) {
    flagArmature();
    // For each keep setting, the case says whether the armature is still on its parent after the
    // movement and how often onEnd has run.
    struct Case {
        const char* what;
        bool keep;
        bool staysInPlace;
        int ends;
    };
    for (const Case c : {Case{"removes itself, then tells", false, false, 1},
                         Case{"kept: stays and never tells", true, true, 0}}) {
        int ends = 0;
        // Starts as true, so the value means something only after onEnd has run. That is why the
        // check below is made only for a case that expects an end.
        bool parentWhenTold = true;
        // Declared before the handler, which captures it by reference. It is filled only when
        // addAnimationByBone() returns, so the handler must not run during that call, or it would
        // follow a null pointer.
        std::shared_ptr<engine::Armature> flag;
        auto onEnd = [&] {
            ++ends;
            parentWhenTold = flag->getParent() != nullptr;
        };
        flag = GlobalSystem::addAnimationByBone("normal/effect/flag.png", "normal/effect/flag.plist",
                                                "normal/effect/flag.json", "flag", c.keep, onEnd);
        ASSERT_NE(flag, nullptr) << c.what;
        scene->addChild(flag);
        ASSERT_TRUE(flag->getAnimation().play("wave")) << c.what;
        // The movement lasts 0.5 s: at 0.3 s it is still running, and at 0.3 + 0.4 = 0.7 s it is
        // past its end.
        advance(0.3);
        EXPECT_EQ(ends, 0) << c.what;
        advance(0.4);
        EXPECT_EQ(ends, c.ends) << c.what;
        EXPECT_EQ(flag->getParent() != nullptr, c.staysInPlace) << c.what;
        if (c.ends > 0) {
            EXPECT_EQ(parentWhenTold, c.staysInPlace) << c.what << ": removed before onEnd";
        }
        // The kept flag is still on the scene and is taken off here, so it does not run on into
        // whatever follows.
        flag->removeFromParent();
    }
}

TEST_F(Effects, AMissingParticleFileGivesNoEmitter) {
    platform::ScopedLogSink quiet([](platform::LogLevel, std::string_view) {});
    // The result is a null pointer and not an idle emitter, so a caller has to test it before
    // adding it to a node.
    EXPECT_EQ(GlobalSystem::addParticial("no_such_smoke"), nullptr);
}

TEST_F(Effects, DamageDigitsAndTheMinusSign) {
    std::vector<std::string> frames = {"battle_damage_number_negative.png", "battle_damage_cri_number_negative.png"};
    for (int d = 0; d <= 9; ++d) {
        frames.push_back("battle_damage_number_" + std::to_string(d) + ".png");
        frames.push_back("battle_damage_cri_number_" + std::to_string(d) + ".png");
    }
    const std::string effects = Config::instance().RES_BATTLE_EFFECT_PATH;
    // Both atlases list all 22 frames, so this case checks which frame is picked and not which of
    // the two files it came from.
    writeAtlas(effects + "battle_damage_number", frames);
    writeAtlas(effects + "battle_damage_cri_number", frames);
    struct Case {
        int digit;
        const char* frame;
        const char* critical;
    };
    // Anything outside 0 to 9 shows the minus sign. That covers -1 and also 10 and 12, so a caller
    // must split a number into its digits first.
    for (const Case c : {Case{7, "battle_damage_number_7.png", "battle_damage_cri_number_7.png"},
                         Case{0, "battle_damage_number_0.png", "battle_damage_cri_number_0.png"},
                         Case{-1, "battle_damage_number_negative.png", "battle_damage_cri_number_negative.png"},
                         Case{10, "battle_damage_number_negative.png", "battle_damage_cri_number_negative.png"},
                         Case{12, "battle_damage_number_negative.png", "battle_damage_cri_number_negative.png"}}) {
        auto plain = GlobalSystem::getNumberSprite(c.digit);
        auto critical = GlobalSystem::getNumberCriSprite(c.digit);
        // The frame is tested along with the sprite, because a missing frame still gives a sprite
        // and reading the name would then follow a null pointer.
        ASSERT_TRUE(plain && plain->getSpriteFrame()) << c.digit;
        ASSERT_TRUE(critical && critical->getSpriteFrame()) << c.digit;
        EXPECT_EQ(plain->getSpriteFrame()->name, c.frame) << c.digit;
        EXPECT_EQ(critical->getSpriteFrame()->name, c.critical) << c.digit;
    }
}

TEST_F(Effects, AMissingDigitFrameIsAnEmptySpriteAndALine) {
    std::vector<std::string> lines;
    // Each line is copied into a string, since the view need not outlive the call.
    platform::ScopedLogSink capture([&](platform::LogLevel, std::string_view t) { lines.emplace_back(t); });
    // No digit atlas is written in this case and the fixture has no placeholders, so the lookup
    // has to fail.
    auto s = GlobalSystem::getNumberSprite(3);
    ASSERT_NE(s, nullptr);
    // The sprite exists but has no width, so calling code can place it like any other digit
    // without a null check.
    EXPECT_EQ(s->getContentSize().width, 0);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "##########Error:BattleEffFrame is not Found, name:#battle_damage_number_3.png"),
              lines.end());
}

TEST_F(Effects, SkillNameGlyphsSitSideBySideCentredOnTheOrigin) {
    atlasOfSizes(Config::instance().LOCALLIZE_PATH + "skill_name",
                 {{"skill_a.png", {20, 16}}, {"skill_b.png", {30, 16}}, {"skill_c.png", {20, 16}}});
    // The names are given without an extension; the frames in the atlas carry .png.
    auto row = GlobalSystem::getSkillNameSprite({"skill_a", "skill_b", "skill_c"});
    ASSERT_EQ(row->getChildrenCount(), 3u);
    std::vector<float> centres;
    for (const auto& g : row->getChildren()) {
        centres.push_back(g->getPositionX());
        EXPECT_EQ(g->getPositionY(), 0);
    }
    // The widths add up to 70, so the row starts at -35. The centres are -35 + 10 = -25, -15 + 15
    // = 0 and 15 + 10 = 25.
    EXPECT_EQ(centres, (std::vector<float>{-25, 0, 25}));
}

TEST_F(Effects, OutlinedLabelsDrawNinePassesIntoATextureThreeTimesTheirSize) {
    auto outlined = GlobalSystem::createStrokeTTF({"Fleet", "", 20, engine::Color3B::white(), engine::TextHAlign::Center,
                                                   40.f, 30.f});
    const Size label = outlined->getContentSize();
    ASSERT_GT(label.width, 0);
    EXPECT_EQ(outlined->getPosition(), (engine::Vec2{40, 30}));
    EXPECT_FLOAT_EQ(outlined->lastTextureSize().width, label.width * 3);
    EXPECT_FLOAT_EQ(outlined->lastTextureSize().height, label.height * 3);
    ASSERT_EQ(outlined->lastOffsets().size(), 9u);
    float widest = 0, tallest = 0;
    for (const auto& o : outlined->lastOffsets()) {
        // The small slack allows for rounding in the computed offsets.
        EXPECT_LE(std::abs(o.x), 1.0f + 1e-4f);
        EXPECT_LE(std::abs(o.y), 2.0f + 1e-4f);
        widest = std::max(widest, std::abs(o.x));
        tallest = std::max(tallest, std::abs(o.y));
    }
    // The loop above sets only an upper limit, which nine offsets of zero would also meet. These
    // two checks make sure the limit is reached on both axes.
    EXPECT_NEAR(widest, 1, 1e-4);
    EXPECT_NEAR(tallest, 2, 1e-4);
    ASSERT_NE(outlined->outline(), nullptr);
    // The low order draws the outline behind the label. Its content size is the label's own,
    // although the texture is three times as large.
    EXPECT_EQ(outlined->outline()->getLocalZOrder(), -100);
    EXPECT_EQ(outlined->outline()->getContentSize(), label);

    // Fading fades label and outline, not the container; a new text redraws
    // the outline at the container's own opacity.
    outlined->setOpacity(128);
    EXPECT_EQ(outlined->label()->getOpacity(), 128);
    EXPECT_EQ(outlined->outline()->getOpacity(), 128);
    EXPECT_EQ(outlined->getOpacity(), 255);
    // Kept for comparison only: setString() drops the old outline, so this pointer must not be
    // followed afterwards.
    auto* before = outlined->outline();
    outlined->setString("Fleet of the line");
    EXPECT_NE(outlined->outline(), before);
    // The fade to 128 was never stored on the container, which is still at 255, so a new text
    // comes back fully opaque. Code that changes the text during a fade has to set the opacity
    // again.
    EXPECT_EQ(outlined->label()->getOpacity(), 255);
    EXPECT_EQ(outlined->outline()->getOpacity(), 255);
    EXPECT_EQ(outlined->getChildrenCount(), 2u);  // the old outline is gone
    // The right side uses the size copied before the text changed, so the longer text must give a
    // wider texture.
    EXPECT_GT(outlined->lastTextureSize().width, label.width * 3);
}

TEST_F(Effects, OutlineSpritesSitByTheLabelsAlignment) {
    struct Case {
        engine::TextHAlign align;
        float sign;
    };
    for (const Case c : {Case{engine::TextHAlign::Left, 1}, Case{engine::TextHAlign::Right, -1},
                         Case{engine::TextHAlign::Center, 0}}) {
        auto outlined = GlobalSystem::createStrokeTTF({"Harbour", "", 20, engine::Color3B::white(), c.align, {}, {}},
                                                      engine::Color3B{10, 20, 30}, 1);
        // Half the width is rounded to a whole number: a width of 51 gives floor(25.5 + 0.5) = 26,
        // and 50 gives 25.
        const float half = std::floor(outlined->getContentSize().width / 2 + 0.5f);
        // A left-aligned label has its outline half a width to the right, a right-aligned one half
        // a width to the left, and a centred one at x = 0. The height is the same for all three.
        EXPECT_EQ(outlined->outline()->getPosition(), (engine::Vec2{c.sign * half, -1.5f}));
        EXPECT_EQ(outlined->getPosition(), (engine::Vec2{0, 0}));  // no x and y given
        // With 1 as the last argument the texture is twice as wide as the label, against three
        // times with the defaults.
        EXPECT_FLOAT_EQ(outlined->lastTextureSize().width, outlined->getContentSize().width * 2);
    }
}

TEST_F(Effects, AMaskIsStretchedOverTheSourceAndCutsItByItsAlpha) {
    // The mask is a file image: its own one-frame atlas.
    atlasOfSizes("normal/ui/ship_mask", {{"ship_mask.png", {50, 50}}});
    atlasOfSizes("normal/ui/mask_test", {{"ship_pic.png", {200, 100}}});
    // The source is made from a frame name, so its atlas must be loaded first. The mask is named
    // by its file path and is not loaded here.
    ASSERT_TRUE(FileManager::loadAtlas("normal/ui/mask_test.plist", "normal/ui/mask_test.png"));
    auto source = engine::Sprite::createWithSpriteFrameName("ship_pic.png");
    ASSERT_NE(source, nullptr);
    auto cut = GlobalSystem::createMaskBySprite(*source, "normal/ui/ship_mask.png");
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->getContentSize(), (Size{200, 100}));
    auto draws = offscreenDraws();
    // The mask goes in first and replaces what the texture held. The source is then multiplied by
    // the alpha already there: where the mask's alpha is 0 nothing remains, and where it is full
    // the source stays whole.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].bounds.size, (Size{200, 100}));  // the 50 x 50 mask, stretched
    EXPECT_EQ(draws[0].blend, engine::kBlendReplace);
    EXPECT_EQ(draws[1].bounds.size, (Size{200, 100}));
    EXPECT_EQ(draws[1].blend.src, engine::BlendFactor::DstAlpha);
    EXPECT_EQ(draws[1].blend.dst, engine::BlendFactor::Zero);
    // The source belongs to the caller and may be on screen. Left with the masking blend, it would
    // be drawn wrongly from then on.
    EXPECT_EQ(source->getBlendFunc(), engine::kBlendAlpha);  // given back
}

TEST_F(Effects, ASnapshotCoversTheNodesBoundingBox) {
    auto tree = engine::Node::create();
    auto a = engine::Sprite::create(Size{120, 40});
    a->setPosition(60, 20);
    auto b = engine::Sprite::create(Size{30, 90});
    b->setPosition(150, 45);
    tree->addChild(a);
    tree->addChild(b);
    auto picture = GlobalSystem::createMaskByScene(*tree);
    ASSERT_NE(picture, nullptr);
    // The sprites are placed by their centres: a covers x 0 to 120 and y 0 to 40, b covers x 135
    // to 165 and y 0 to 90. Together that is 165 x 90, with the gap between them included. The
    // tree has no parent, so a snapshot does not need one.
    EXPECT_EQ(picture->getContentSize(), (Size{165, 90}));
    EXPECT_EQ(picture->getName(), "scenePicture");
}

}  // namespace
}  // namespace kh::test
