// Screens drawn with the placeholder art by the SDL2 backend (offscreen
// driver), compared with the committed reference images in data/: the
// general dialog through AlertFrame, a purchase dialog with its amount
// stepper, a set of event reward rows and a full-screen ranking with its rows.
// KH_UPDATE_REFERENCE=1 rewrites the references.
#include "KitNeedsFake.h"
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <initializer_list>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "app/kit/LayoutLoader.h"
#include "ScreenshotCompare.h"
#include "TempDir.h"
#include "app/kit/GlobalSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/Config.h"
#include "app/kit/AudioManager.h"
#include "app/kit/FileManager.h"
#include "app/kit/GuiManager.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/kit/BasePanel.h"
#include "app/kit/UiLayers.h"
#include "app/kit/AlertFrame.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sdl2Backend.h"
#include "platform/Files.h"
#include "TestPaths.h"

using namespace kh;

namespace {

// An SDL2 engine with the kit's modules and the placeholder atlas; shoot()
// draws what the builder put on the layers and compares it with the reference.
class ScreenshotRig {
public:
    // Builds the engine first, then the scene, then the modules that draw into it. If no backend
    // can be made, it returns before anything is set, so eng_, scene_ and modules_ all stay null;
    // callers must check ready() before using the rig.
    explicit ScreenshotRig(std::string& error) {
        engine::Sdl2Options opts;
        opts.hidden = true;
        opts.audio = false;
        auto backend = engine::Sdl2Backend::create(opts, error);
        if (!backend) return;
        eng_ = std::make_unique<engine::Engine>(std::move(backend));
        scene_ = engine::Scene::create();
        eng_->director().runWithScene(scene_);
        modules_ = std::make_unique<ModuleSet>();
        modules_->add<platform::Files>(tmp_.path() / "w", std::string(kh::test::sourceDir()) + "/res")
            .setSearchPaths({std::string(kh::test::sourceDir()) + "/res", std::string(kh::test::binaryDir()) + "/dev-res"});
        modules_->add<Config>();
        modules_->add<Config_LocaleText>();
        modules_->add<LayoutLoader>();
        test::KitNeedsFake::bindIn(*modules_);
        modules_->add<GlobalSystem>();
        modules_->add<UiLayers>();
        modules_->add<PanelStack>();
        modules_->add<GuiManager>();
        modules_->add<FileManager>();
        modules_->add<AudioManager>();
        modules_->add<AlertFrameData>();
        modules_->add<Alerts>();
        // Needs both the UiLayers module registered above and the live scene, because the tests
        // reach their layers through this same instance.
        UiLayers::instance().attach(scene_.get());
        modules_->addContract<AlertView, AlertFrameView>();
        GuiManager::initStart();
    }
    // Takes the modules down while the engine still exists, then the engine. Both resets do
    // nothing on a rig that failed to start. tmp_ is declared first and so destroyed last, which
    // keeps its directory in place until the modules and the engine are gone.
    ~ScreenshotRig() {
        modules_.reset();
        eng_.reset();
    }
    bool ready() const { return eng_ != nullptr; }

    // Call it last, once the layers are filled. For "alert_frame" the picture goes to
    // alert_frame.png in the temporary directory and is compared with the file of that name in
    // data/. A failed assertion returns from this function only, not from the calling test.
    void shoot(const std::string& name) {
        // One frame runs before the request, so the new nodes have been through a step; the second
        // step serves the request, and only after it is the result read.
        eng_->director().step(1.f / 30);
        std::string shot = (tmp_.path() / (name + ".png")).string();
        eng_->director().requestScreenshot(shot);
        eng_->director().step(1.f / 30);
        ASSERT_TRUE(eng_->director().lastScreenshotOk());

        kh::test::compareWithReference(shot, std::string(kh::test::sourceDir()) + "/tests/app/kit/data/" + name + ".png");
    }

private:
    kh::test::TempDir tmp_;
    std::unique_ptr<engine::Engine> eng_;
    std::shared_ptr<engine::Scene> scene_;
    std::unique_ptr<ModuleSet> modules_;
};

// A macro rather than a function because GTEST_SKIP returns from the function it is written in,
// which has to be the test body. It declares rigError and the rig in the caller's scope, so use it
// once per scope; the rig then lives until the test ends.
#define KH_SCREENSHOT_RIG(rig)                                \
    std::string rigError;                                     \
    ScreenshotRig rig(rigError);                              \
    if (!rig.ready()) GTEST_SKIP() << "no SDL2 window: " << rigError

// Uses EXPECT because ASSERT can't be used in a function that returns a value. A failed load is
// therefore recorded and null comes back, so callers assert on the result before touching it.
std::shared_ptr<LayoutNode> layout(const std::string& name) {
    auto root = LayoutLoader::load("normal/layout/" + name);
    EXPECT_TRUE(root) << name;
    return root;
}

// A path that finds nothing and a node that is not a Label both end as a null pointer here and
// fail with the path as message. Only this call is left: setTexts goes on with its remaining
// pairs.
void setText(LayoutNode& root, const std::string& path, const std::string& text) {
    auto* label = dynamic_cast<engine::Label*>(root.findPath(path).get());
    ASSERT_TRUE(label) << path;
    label->setString(text);
}

// Sets the captions of a built layout: pairs of node path and text.
void setTexts(LayoutNode& root, std::initializer_list<std::pair<const char*, std::string>> texts) {
    for (const auto& [path, text] : texts) setText(root, path, text);
}

}  // namespace

TEST(Screenshot, AlertFrameWithPlaceholderArt) {
    KH_SCREENSHOT_RIG(rig);
    AlertFrame::open("The fleet is back in port.\nSail again?", "Sail", "Stay", nullptr, nullptr, "Harbour");
    rig.shoot("alert_frame");
}

TEST(Screenshot, PurchaseDialogWithItsStepper) {
    KH_SCREENSHOT_RIG(rig);
    auto root = layout("alert_shop_buy");
    ASSERT_TRUE(root);
    setTexts(*root, {{"middle/txt_title", "Buy supplies"},
                     {"middle/txt_introduce", "How many crates of fuel?"},
                     {"middle/txt_price_comment", "Total:"},
                     {"middle/txt_price", "120"},
                     {"txt_quantity", "12"},
                     {"btn_cancel/txt_name", "Cancel"},
                     {"btn_buy/txt_name", "Buy"}});
    UiLayers::instance().layer(UiLayers::Win)->addChild(root);
    rig.shoot("alert_shop_buy");
}

TEST(Screenshot, EventRewardRows) {
    KH_SCREENSHOT_RIG(rig);
    const char* titles[] = {"Day 1", "Day 2", "Day 3"};
    for (int i = 0; i < 3; ++i) {
        auto row = layout("ActivityItem");
        ASSERT_TRUE(row);
        setText(*row, "title", titles[i]);
        setText(*row, "btn/txt_name", "Claim");
        for (int c = 1; c <= 4; ++c) setText(*row, "item_" + std::to_string(c) + "/item_name", "Cell " + std::to_string(c));
        // Row 0 hides its button and rows 1 and 2 hide "hav_flag", so one picture covers both
        // states.
        row->getChild(i == 0 ? "btn" : "hav_flag")->setVisible(false);
        // Gives y = 200, 0 and -200 for the three rows.
        row->setPosition(0, 200 - 200.f * i);
        UiLayers::instance().layer(UiLayers::Ui)->addChild(row);
    }
    rig.shoot("ActivityItem");
}

TEST(Screenshot, RankingScreenWithRows) {
    KH_SCREENSHOT_RIG(rig);
    auto screen = layout("guard_oilfield_rank");
    ASSERT_TRUE(screen);
    setTexts(*screen, {{"comment_1", "Rank:"}, {"comment_2", "12"}, {"comment_3", "Waves held: 40"}, {"btn/txt_name", "Rewards"}});
    // The rows become children of this node, so their positions are relative to it and not to the
    // screen.
    auto list = screen->getChild("huadong");
    ASSERT_TRUE(list);
    for (int i = 0; i < 4; ++i) {
        auto row = layout("guard_oilfield_rank_today_item");
        ASSERT_TRUE(row);
        // Row 0 reads rank 1, level 60 and 50 waves; row 3 reads rank 4, level 57 and 41 waves.
        setTexts(*row, {{"level_comment", std::to_string(i + 1)},
                        {"player_name", "Captain " + std::to_string(i + 1)},
                        {"player_level", "Level " + std::to_string(60 - i)},
                        {"guild", "[ Harbour Watch ]"},
                        {"stage", "Waves"},
                        {"stageV", std::to_string(50 - 3 * i)}});
        // Rows from the top of the 886 x 480 viewport (its content's origin is
        // the viewport's centre), one row height apart, as the list lays them.
        row->setPosition(0, 240 - 56.5f - 113.f * i);
        // The four y values are 183.5, 70.5, -42.5 and -155.5. Half a row below the last is -212,
        // still above the viewport's bottom at -240, so all four rows fit.
        list->addChild(row);
    }
    UiLayers::instance().layer(UiLayers::Win)->addChild(screen);
    rig.shoot("guard_oilfield_rank");
}
