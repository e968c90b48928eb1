// The first-start demo end to end against the devserver, headless, every
// touch going through the engine's touch dispatcher: a level-1 account logs
// in, its title video is skipped (no native player on the desktop), the
// scripted battle plays with the narrator's lines, the prologue is skipped,
// the camp the server proposes opens the portrait-and-name screen, the role
// is named, and the first campaign battle leads back to the home port with
// the main tick running and nothing left waiting, where the guided tutorial
// points at its first block.

#include <gtest/gtest.h>

#include <algorithm>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "ActivityBarRun.h"
#include "login.pb.h"
#include "EnglishText.h"
#include "world/StateKit.h"
#include "app/base/ModeScreen.h"
#include "app/base/SceneSystem.h"
#include "app/base/TutorialManager.h"
#include "app/battle/BattleScene.h"
#include "../app/client/RunningBattle.h"
#include "app/protocol/BattleTypes.h"
#include "app/battle/view/ViewUnit.h"
#include "app/battle/view/ViewUnitTitle.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/campaign/screens/MainWorldCampaignUI.h"
#include "app/models/PlayerOptData.h"
#include "app/home/MainSystem.h"
#include "app/home/screens/ChoosePersonPanel.h"
#include "app/tutorial/DemoSystem.h"
#include "app/tutorial/TutorialSystem.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"

using namespace kh;

namespace {

bool narratorUp() {
    auto* demo = DemoSystem::find();
    return demo && demo->narrator() != nullptr;
}

struct DemoRun : test::DevRun {
    DemoRun() : DevRun({"--quiet", "--player-level", "1"}) {}
    // A touch anywhere on the screen, as a finger on the narrator gives it.
    // The touch goes once the narrator's layer would be offered it (its
    // listener on, no touch lock); false when it never is.
    bool touchScreen() {
        auto& touch = world.engine->touch();
        const engine::Vec2 p{100, 100};
        const bool offered = world.runUntil([&] {
            auto* layer = narratorUp() ? DemoSystem::instance().narrator() : nullptr;
            if (layer == nullptr || !touch.isEnabled()) return false;
            const auto asked = touch.candidatesAt(p);
            return std::any_of(asked.begin(), asked.end(), [&](const auto& c) { return c.get() == layer; });
        }, 30);
        if (!offered) return false;
        touch.touchBegan(p);
        touch.touchEnded(p);
        return true;
    }
    std::string state() {
        std::string locks;
        for (const auto& o : SceneSystem::instance().lockOwners()) locks += o + " ";
        return world.status() + " locks: " + locks;
    }
};

engine::Node* skipButton() {
    auto* demo = DemoSystem::find();
    auto* words = demo ? demo->prologue() : nullptr;
    auto* lines = words ? words->getChildByName("lines") : nullptr;
    return lines ? lines->getChildByName("btn_skip") : nullptr;
}

}  // namespace

TEST(DemoE2e, ALevelOneAccountGoesThroughTheDemoToTheHomePort) {
    DemoRun run;
    auto& w = run.world;

    // The scripted battle: its narrator speaks at the end of the introduction.
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BattleScene") && narratorUp(); }, 30)) << run.state();
    EXPECT_EQ(PlayerOptData::instance().getLevel(), 1);
    EXPECT_TRUE(TutorialManager::instance().first);
    EXPECT_EQ(test::battleType(), BattleTypes::BATTLE_TYPE_VIRTUAL);
    EXPECT_TRUE(MainSystem::instance().started()) << "the main tick runs from the scripted battle on";
    // The two sides' names on the battle's top bar: the player's fleet and the enemy's.
    auto sideName = [](const char* path) {
        auto* ui = dynamic_cast<ModeScreenCore*>(SceneSystem::instance().currentUI.get());
        auto* l = ui && ui->root() ? dynamic_cast<engine::Label*>(ui->root()->findPath(path).get()) : nullptr;
        return l ? l->getString() : std::string("<none>");
    };
    EXPECT_TRUE(w.runUntil([&] { return sideName("top/txt_name") == "Allied fleet"; }, 5)) << sideName("top/txt_name");
    EXPECT_EQ(sideName("top/txt_name_r"), "Enemy fleet");
    test::hurryBattle();
    // Each narrator line is dismissed by a touch, until the prologue starts.
    for (int i = 0; i < 10 && !DemoSystem::instance().prologue(); ++i) {
        ASSERT_TRUE(w.runUntil([] { return narratorUp() || DemoSystem::instance().prologue(); }, 90)) << run.state();
        if (narratorUp()) {
            ASSERT_TRUE(run.touchScreen()) << run.state();
        }
    }
    ASSERT_NE(DemoSystem::instance().prologue(), nullptr) << run.state();

    // The prologue's skip button, once it shows.
    ASSERT_TRUE(w.runUntil([] { return skipButton() != nullptr; }, 5));
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << run.state() << test::settled().message();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return skipButton(); }));

    // The server proposes its weakest camp; the portrait-and-name screen opens for it.
    ASSERT_TRUE(w.runUntil([] { return ChoosePersonPanel::isOpen(); }, 10)) << run.state();
    EXPECT_EQ(test::received(run.control, "DceGetWeakCamp").size(), 1u);
    auto person = ChoosePersonPanel::panel();
    EXPECT_EQ(person->camp, 2);
    EXPECT_TRUE(person->randomflag);
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 5)) << run.state();
    // A tap beside the screen leaves it open: a role has to be made.
    {
        const auto box = person->layout->getCascadeBoundingBox();
        ASSERT_GT(box.getMinX(), 10.0f) << "no room beside the screen";
        test::tapAt({box.getMinX() / 2, box.getMidY()});
        w.advance(0.5);
        EXPECT_TRUE(ChoosePersonPanel::isOpen()) << "a tap beside the screen closed it";
    }
    // A card is chosen by a touch anywhere on it, near its top corner too.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*person, "cards/card_201/btn_choose"); }));
    EXPECT_EQ(person->chosen, 201);
    auto* card = test::at(*person, "cards/card_202/bg_red");
    ASSERT_NE(card, nullptr);
    const auto box = card->getCascadeBoundingBox();
    test::tapAt({box.getMinX() + 6, box.getMaxY() - 6});
    EXPECT_EQ(person->chosen, 202) << "a touch on the card's top corner chooses it";
    auto* edit = dynamic_cast<engine::EditBox*>(test::at(*person, "txt_name/edit_name"));
    ASSERT_NE(edit, nullptr);
    // A name is checked as its entry ends; one the server refuses is told.
    auto typeName = [&](const std::string& name) { test::typeInto(*edit, name); };
    typeName("Tidewatch");
    ASSERT_TRUE(w.runUntil([] { return test::toasted("This name cannot be used. Please choose another."); }, 10))
        << run.state();
    EXPECT_EQ(test::received(run.control, "DceCheckPlayerName").size(), 1u);
    // Role creation refuses it by the same rule, with the same words, and the screen stays.
    const auto toastsBefore = Alerts::instance().toastsShown();
    ASSERT_TRUE(test::press(test::at(*person, "btn_ok")));
    ASSERT_TRUE(w.runUntil([&] { return Alerts::instance().toastsShown() > toastsBefore; }, 10)) << run.state();
    EXPECT_EQ(Alerts::instance().toasts().back(), "This name cannot be used. Please choose another.");
    EXPECT_EQ(test::received(run.control, "DceSetRole").size(), 1u);
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 5)) << run.state() << test::settled().message();
    EXPECT_TRUE(ChoosePersonPanel::isOpen());
    typeName("Halyard");
    EXPECT_EQ(person->name, "Halyard");
    ASSERT_TRUE(w.runUntil([&] { return test::received(run.control, "DceCheckPlayerName").size() == 2; }, 10));
    ASSERT_TRUE(test::press(test::at(*person, "btn_ok")));

    // The role is stored, the screen closes and the first stage starts.
    ASSERT_TRUE(w.runUntil([] { return !ChoosePersonPanel::isOpen(); }, 10)) << run.state();
    EXPECT_EQ(PlayerOptData::instance().getName(), "Halyard");
    EXPECT_TRUE(PlayerOptData::instance().hasHead());
    // The server keeps the role in the commander's record.
    const auto state = run.control.Get("/control/state?uid=10001");
    ASSERT_TRUE(state);
    const auto record = nlohmann::json::parse(state->body, nullptr, false);
    EXPECT_EQ(record["player"].value("name", ""), "Halyard") << state->body;
    EXPECT_EQ(record["player"].value("head", 0), 202) << state->body;
    EXPECT_EQ(record["player"].value("camp", 0), 2) << state->body;
    EXPECT_EQ(PlayerOptData::instance().getCamp(), 2);
    const auto roles = test::received(run.control, "DceSetRole");
    ASSERT_EQ(roles.size(), 2u) << "the refused name, then the accepted one";
    EXPECT_NE(roles[1].find("byweak: true"), std::string::npos) << roles[1];
    EXPECT_TRUE(DemoSystem::instance().RUNNING);
    // The first stage goes out with checkpoint 15 in one combined request, which the server keeps.
    EXPECT_TRUE(w.runUntil([&] { return !test::received(run.control, "DceCombineProto").empty(); }, 10))
        << "the first stage's battle start went out as checkpoint 15";
    EXPECT_TRUE(w.runUntil(
        [&] {
            auto s = run.control.Get("/control/state?uid=10001");
            const auto j = s ? nlohmann::json::parse(s->body, nullptr, false) : nlohmann::json();
            return j.is_object() && j.contains("player") && j["player"].value("guidestep", 0) == 15;
        },
        10))
        << "the server stored guide step 15";

    // The first real battle: its narrator ends the demo.
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BattleScene") && narratorUp(); }, 30)) << run.state();
    EXPECT_EQ(test::battleType(), BattleTypes::BATTLE_TYPE_MAIN_PVE);
    // The player's ships float under their own names, each ship once.
    {
        std::vector<std::string> names;
        for (const auto& v : BattleScene::current()->mine) {
            auto t = BattleScene::current()->titlePool.find(v->optData->serverData.id());
            if (t != BattleScene::current()->titlePool.end()) names.push_back(t->second->nameText());
        }
        std::sort(names.begin(), names.end());
        const std::vector<std::string> eight = {"Bismarck", "Fubuki", "Kongo",  "Missouri",
                                                "Musashi",  "Mutsu",  "Yamato", "[Flagship] Nagato"};
        EXPECT_EQ(names, eight);
    }
    ASSERT_TRUE(run.touchScreen()) << run.state();
    EXPECT_FALSE(DemoSystem::instance().RUNNING);
    EXPECT_FALSE(DemoSystem::instance().listening()) << "the demo's step machine is off";
    test::hurryBattle();
    ASSERT_TRUE(w.runUntil([] { return !battleover::openName().empty(); }, 90)) << run.state();
    auto result = BattleOverPanel::panel();
    ASSERT_NE(result, nullptr);
    // What the first battle paid, as its result reads it.
    auto* paid = dynamic_cast<engine::Label*>(result->layout->findPath("result/txt_gold").get());
    ASSERT_NE(paid, nullptr);
    const std::string paidText = paid->getString();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return result->layout->findPath("btn_ok").get(); }));

    // Back in the home port (through the campaign map while the tutorial
    // does not send the first-run player home itself).
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI") ||
                                       test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI"); },
                           30))
        << run.state();
    if (!test::sceneIs("BaseScene", "BaseUI")) {
        ASSERT_TRUE(w.runUntil([] { return !SceneSystem::instance().checkSceneIsLock(); }, 15)) << run.state();
        auto* ui = dynamic_cast<MainWorldCampaignUI*>(SceneSystem::instance().currentUI.get());
        ASSERT_NE(ui, nullptr);
        // The player leaves by the map's own way back, with no screen left over it.
        auto panelsOpen = [] {
            std::string open;
            for (const auto& e : PanelStack::instance().Panel_Stack)
                if (e.instance) open += e.instance->panelName() + " ";
            return open;
        };
        ASSERT_TRUE(w.runUntil([&] { return panelsOpen().empty(); }, 15)) << "screens over the map: " << panelsOpen();
        ASSERT_TRUE(test::pressWhenReady(w, [&] { return ui->root()->findPath("btn_close/btn").get(); }));
        ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 30)) << run.state();
    }
    EXPECT_TRUE(MainSystem::instance().started());
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 15)) << run.state();
    EXPECT_TRUE(test::settled());
    // A newcomer's holdings: 20,000 gold before the battle's pay and 100
    // gems on the server, which the home port's bar reads; his power that of
    // his level-1 fleet, below the standard level-12 commander's 3745.
    {
        const auto got = run.control.Get("/control/state?uid=10001");
        ASSERT_TRUE(got);
        const auto account = nlohmann::json::parse(got->body, nullptr, false);
        EXPECT_EQ("+" + std::to_string(devserver::world::playerFigure(account, "gold") - 20000), paidText);
        EXPECT_EQ(devserver::world::playerFigure(account, "cash"), 100);
        EXPECT_EQ(test::topBarText("txt_gem"), "100");
        const long long power = devserver::world::playerRecord(account).power();
        EXPECT_EQ(test::topBarText("txt_fighting_capacity"), test::english("ui_main_power", {power}));
        EXPECT_LT(power, 3745);
    }
    // The guided tutorial takes over at its first block: the shop button.
    EXPECT_TRUE(w.runUntil([] {
        const auto& shown = TutorialSystem::instance().shown;
        return !shown.empty() && shown.back() == "onStep16" && TutorialSystem::instance().current();
    }, 5)) << run.state();
}
