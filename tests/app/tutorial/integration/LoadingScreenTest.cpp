// The loading screen on the production adder: the paced bar and its caption
// through both phases, the login scene at the sixth refresh and not before,
// a second loading screen of the run handing over at its first refresh, and
// a switch away from the loading scene stopping the clock.

#include <gtest/gtest.h>

#include "TutorialTestWorld.h"
#include "app/tutorial/LoadingSystem.h"
#include "app/tutorial/LoadingUI.h"
#include "engine/Label.h"

namespace kh::test {
namespace {

std::string caption() {
    auto* l = dynamic_cast<engine::Label*>(LoadingUI::getInstance()->root()->findPath("txt_loading").get());
    return l ? l->getString() : "<none>";
}

float barScale() {
    auto holder = LoadingUI::getInstance()->root()->findPath("loading_exp");
    return holder->getChildByName("bar")->getScaleX();
}

TEST(LoadingScreen, TheBarFillsTwiceAndTheLoginSceneOpensAtTheSixthRefresh) {
    TutorialTestWorld w;
    w.scenes().initLoadingScene();
    ASSERT_TRUE(LoadingUI::getInstance());
    EXPECT_EQ(w.scenes().currentScene->className(), "LoginScene");
    EXPECT_FLOAT_EQ(barScale(), 0) << "the bar starts empty";
    struct Second {
        int flag;
        const char* caption;
        float bar;  // after the second's 1 s animation
    };
    const Second seconds[] = {
        {LoadingUI::LOADING_UPDATE, "panel_loading_txt_gengxin", 0.6f},
        {LoadingUI::LOADING_UPDATE, "panel_loading_txt_gengxin", 1.0f},
        {LoadingUI::LOADING_LOAD, "panel_loading_txt_gengxin", 1.0f},  // the switch keeps the full look
        {LoadingUI::LOADING_LOAD, "panel_loading_txt_jiazai", 0.6f},
        {LoadingUI::LOADING_LOAD, "panel_loading_txt_jiazai", 1.0f},
    };
    // Each check falls just before the next refresh, with the bar's 1 s move done.
    w.run(0.98);
    for (std::size_t i = 0; i < std::size(seconds); ++i) {
        w.run(1.0);
        ASSERT_TRUE(LoadingUI::getInstance()) << "second " << i + 1;
        EXPECT_EQ(LoadingUI::getLoadingFlag(), seconds[i].flag) << "second " << i + 1;
        EXPECT_EQ(caption(), seconds[i].caption) << "second " << i + 1;
        EXPECT_NEAR(barScale(), seconds[i].bar, 0.05) << "second " << i + 1;
    }
    w.run(1.0);
    EXPECT_FALSE(LoadingUI::getInstance());
    EXPECT_EQ(w.scenes().currentUI->className(), "LoginUI");
    EXPECT_FALSE(LoadingSystem::instance().running());

    // A second loading screen in the same run goes on from the finished state.
    w.scenes().initLoadingScene();
    ASSERT_TRUE(LoadingUI::getInstance());
    w.run(1.0);
    EXPECT_EQ(w.scenes().currentUI->className(), "LoginUI");
}

TEST(LoadingScreen, LeavingTheLoadingSceneStopsTheClock) {
    TutorialTestWorld w;
    w.scenes().initLoadingScene();
    w.run(1.5);
    ASSERT_TRUE(LoadingSystem::instance().running());
    w.scenes().initBaseScene();
    EXPECT_FALSE(LoadingSystem::instance().running());
    const double value = LoadingSystem::instance().getExpValue();
    w.run(3.0);
    EXPECT_EQ(LoadingSystem::instance().getExpValue(), value) << "no refresh reaches a removed screen";
    EXPECT_EQ(w.scenes().currentUI->className(), "BaseUI");
}

TEST(LoadingScreen, TheBarShowsAtMostAFullBar) {
    for (auto [value, share] : {std::pair{0.0, 0.f}, {60.0, 0.6f}, {100.0, 1.f}, {180.0, 1.f}, {-5.0, 0.f}})
        EXPECT_FLOAT_EQ(LoadingUI::barShare(value), share) << value;
}

}  // namespace
}  // namespace kh::test
