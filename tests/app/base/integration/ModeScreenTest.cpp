// The mode screens' shared protocol: the live screen of a kind only between
// its construction and the scene switch that clears it, the module-level
// operations answering nothing afterwards, the once-a-second refresh from the
// main tick, the column of quick messages and the chat red flag.
#include <gtest/gtest.h>

#include "../../home/integration/SceneWorld.h"
#include "app/base/CanUseSystem.h"
#include "app/base/ModeScreen.h"
#include "app/home/BaseUI.h"
#include "app/ports/services/RadioMessage.h"
#include "engine/NodeDump.h"

namespace kh::test {
namespace {

// A screen on the plot board's layout (it has the marquee, the quick
// messages and the chat flag), counting what the protocol does to it.
class ProbeHud : public ModeScreen<ProbeHud> {
public:
    static inline int built = 0, cleared = 0, updates = 0;
    static inline bool currentDuringBuild = false;
    ProbeHud() : ModeScreen("ProbeHud", {"ui_dramaEncounter", {}, modescreen::kCorners, true}) {
        ++built;
        currentDuringBuild = SceneSystem::instance().currentUI != nullptr;
    }
    std::string className() const override { return "ProbeHud"; }
    void update() override { ++updates; }
    void clear() override {
        ++cleared;
        ModeScreen::clear();
    }
};

class ModeScreens : public ::testing::Test {
protected:
    ModeScreens() {
        ProbeHud::built = ProbeHud::cleared = ProbeHud::updates = 0;
        addSceneMakers({sceneMaker<ProbeHud>(SceneClass::DramaEncounterUI)});
    }
    std::size_t children(const char* layer) { return w.scenes().layer(layer)->getChildren().size(); }
    SceneWorld w;
};

TEST_F(ModeScreens, EachSwitchClearsTheOldScreenOnceAndTheKindAnswersOnlyWhileLive) {
    w.scenes().initDramaEncounterScene(false);
    EXPECT_FALSE(ProbeHud::currentDuringBuild);
    ASSERT_TRUE(ProbeHud::getInstance());
    EXPECT_EQ(ProbeHud::getInstance(), w.scenes().currentUI.get());
    EXPECT_TRUE(ProbeHud::getHuadong());
    w.scenes().initDramaEncounterScene(false);
    EXPECT_EQ(ProbeHud::built, 2);
    EXPECT_EQ(ProbeHud::cleared, 1);
    EXPECT_EQ(children("scene"), 1u);
    EXPECT_EQ(children("ui"), 1u);

    w.scenes().initBaseScene();
    EXPECT_EQ(ProbeHud::cleared, 2);
    EXPECT_FALSE(ProbeHud::getInstance());
    EXPECT_FALSE(ProbeHud::getHuadong());
    EXPECT_FALSE(ProbeHud::isOpen());
    // Late calls (delayed work of other modules) do nothing.
    ProbeHud::setQuickMsg("late");
    ProbeHud::ShowChatCanUse();
    EXPECT_EQ(w.scenes().currentUI->className(), "BaseUI");
}

TEST_F(ModeScreens, TheMainTickRefreshesTheCurrentScreenOnceASecond) {
    w.scenes().initDramaEncounterScene(false);
    MainSystem::instance().init();
    w.run(3.0);
    EXPECT_EQ(ProbeHud::updates, 3);
    // Leaving the mode stops its refresh.
    w.scenes().initBaseScene();
    w.run(2.0);
    EXPECT_EQ(ProbeHud::updates, 3);
}

// Clearing a screen that carries the marquee tells the broadcasts that
// their run on it is over, once per clear.
TEST_F(ModeScreens, ClearingAMarqueeScreenTellsItsMarqueeCleared) {
    int told = 0;
    Subscription heard;
    listen<MarqueeScreenCleared>(heard, [&told](const MarqueeScreenCleared&) { ++told; });
    w.scenes().initDramaEncounterScene(false);
    EXPECT_EQ(told, 0);
    w.scenes().initDramaEncounterScene(false);
    EXPECT_EQ(told, 1);
    w.scenes().initBaseScene();
    EXPECT_EQ(told, 2);
}

TEST_F(ModeScreens, FourQuickMessagesStayNewestOnTopFadingDownwards) {
    w.scenes().initDramaEncounterScene(false);
    for (const char* m : {"one", "two", "three", "four", "five"}) ProbeHud::setQuickMsg(m);
    const auto& lines = ProbeHud::getInstance()->quickMsgs().lines();
    ASSERT_EQ(lines.size(), 4u);
    auto* holder = ProbeHud::getInstance()->root()->findPath("topLeft/quickMsg").get();
    EXPECT_EQ(holder->getChildren().size(), 4u);
    struct Want {
        const char* text;
        float y;
        int opacity;
    };
    // Oldest first: "one" went.
    const Want want[] = {{"two", -215, 105}, {"three", -155, 155}, {"four", -95, 205}, {"five", -35, 255}};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* l = dynamic_cast<engine::Label*>(lines[i].get());
        ASSERT_TRUE(l);
        EXPECT_EQ(l->getString(), want[i].text);
        EXPECT_FLOAT_EQ(l->getPositionX(), 0);
        EXPECT_FLOAT_EQ(l->getPositionY(), want[i].y) << want[i].text;
        EXPECT_EQ(l->getOpacity(), want[i].opacity) << want[i].text;
    }
    // The next screen's column starts empty.
    w.scenes().initDramaEncounterScene(false);
    EXPECT_TRUE(ProbeHud::getInstance()->quickMsgs().lines().empty());
}

TEST_F(ModeScreens, TheChatFlagStartsHiddenAndFollowsTheChat) {
    w.scenes().initDramaEncounterScene(false);
    auto* flag = ProbeHud::getInstance()->root()->findPath("bottomLeft/chat_flag").get();
    ASSERT_TRUE(flag);
    EXPECT_FALSE(flag->isVisible());
    for (bool on : {true, false}) {
        CanUseSystem::instance().setChatUseFlag(on);
        ProbeHud::ShowChatCanUse();
        EXPECT_EQ(flag->isVisible(), on);
    }
}

TEST_F(ModeScreens, ReturnHomeEntersTheHomePort) {
    w.scenes().initDramaEncounterScene(false);
    ProbeHud::returnHome();
    EXPECT_EQ(w.scenes().currentUI->className(), "BaseUI");
    EXPECT_EQ(w.scenes().currentScene->className(), "BaseScene");
    EXPECT_FALSE(ProbeHud::getInstance());
}

TEST_F(ModeScreens, ABroadcastScrollsThroughTheMarqueeOfTheCurrentModeScreen) {
    w.scenes().initDramaEncounterScene(false);
    ports::RadioMessage r;
    r.type = 1;
    r.content = {"Convoy sighted"};
    auto* marquee = ProbeHud::getHuadong();
    ASSERT_TRUE(marquee);
    const float y = marquee->getPositionY();
    int crossed = 0;
    BaseUI::showRadio(r, [&crossed] { ++crossed; });
    auto* line = dynamic_cast<engine::Label*>(marquee->getChildByName("radio"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->getString(), "Convoy sighted");
    EXPECT_FLOAT_EQ(marquee->getPositionY(), y) << "the screen's marquee stays where its layout put it";
    w.run(20.2);
    EXPECT_EQ(marquee->getChildrenCount(), 0u);
    EXPECT_EQ(crossed, 1) << "the radio is told the pass has ended";
}

}  // namespace
}  // namespace kh::test
