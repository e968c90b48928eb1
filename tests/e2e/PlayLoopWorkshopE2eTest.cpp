// The fleet's workshop at level 140 against the local server, played as a
// player plays it: a ship's remould and a training passed on from the dock, a part's remould, a
// part's decomposition and a part's reduction from the parts screen, a precision piece's remould
// and its reduction, its decomposition, the composition of fragments, its fitting and taking off, its lock and a training's
// values kept or discarded, from the precision equipment the home port's
// notice leads to, a medal locked and freed from the medal list, and a locked medal picked for fitting. Each press goes through the engine's touch input; what the
// screen shows is read before the press and after it (the English a player
// reads), beside what the server keeps for the item pressed alone.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "PlayLoopE2eKit.h"
#include "app/campaign/screens/MainWorldCampaignUI.h"
#include "app/fleet/screens/DockPanel.h"
#include "app/fleet/screens/DecorationChangePanel.h"
#include "app/fleet/screens/DecorationListPanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/ShipChangePanel.h"
#include "app/fleet/screens/ShipScreens.h"
#include "app/fleet/screens/JingGongDetilPanel.h"
#include "app/fleet/screens/JingGongSJPanel.h"
#include "app/fleet/screens/JingGongGZPanel.h"
#include "app/fleet/screens/JingGongHCPanel.h"
#include "app/fleet/screens/JingGongKFPanel.h"
#include "app/fleet/screens/JingGongPanel.h"
#include "app/fleet/screens/JingGongRetiredPanel.h"
#include "app/fleet/screens/JingGongSJPanel.h"
#include "app/campaign/screens/FullAssaultPanel.h"
#include "app/services/screens/AdviserPanel.h"
#include "app/fleet/screens/PartScreens.h"
#include "app/fleet/screens/PartsPanel.h"
#include "app/fleet/screens/PaperPieceOutComePanel.h"
#include "app/home/BaseScene.h"
#include "app/kit/AlertFrame.h"
#include "app/models/ShipOptData.h"

using namespace kh;
using nlohmann::json;
using test::english;
using test::shownAt;

namespace {

// A figure of a kept record list: `field` of each entry by its id.
std::map<std::string, long long> figures(const json& list, const std::string& field) {
    std::map<std::string, long long> out;
    for (const auto& e : list) out[e.value("id", "")] = e.value(field, 0LL);
    return out;
}

long long gold(test::LoopRun& run) {
    const json p = run.state()["player"];
    const auto& g = p["gold"];
    return g.is_string() ? std::stoll(g.get<std::string>()) : g.get<long long>();
}

json parts(test::LoopRun& run) { return run.state()["fleet"]["parts"]["parts"]["list"]; }
json pieces(test::LoopRun& run) { return run.state()["gear"]["seiko"]["Seiko"]["list"]; }
// The kept record of the precision piece `id`, or null.
json piece(test::LoopRun& run, const std::string& id) {
    for (const auto& p : pieces(run))
        if (p.value("id", "") == id) return p;
    return nullptr;
}
// The four precision slots of the fleet position `position` (1-based), as the server keeps them.
json precisionSlots(test::LoopRun& run, int position) {
    return run.state()["fleet"]["soldiers"]["soldierlist"][position - 1]["seikolist"];
}
// The node at `path` of the open screen is drawn.
template <class Panel>
bool shown(const std::string& path) {
    auto p = Panel::panel();
    auto* n = p ? test::at(*p, path) : nullptr;
    return n && n->isVisible();
}

// The parts screen from the home port's parts button.
::testing::AssertionResult openParts(test::LoopRun& run) {
    if (!run.homeSettled()) return ::testing::AssertionFailure() << "no home port: " << run.world.status();
    if (!run.tap([] { return test::LoopRun::home("bottomRight", "btn_science/btn_science"); }))
        return ::testing::AssertionFailure() << "the parts button takes no touch";
    if (!run.until([] { return PartsPanel::isOpen(); }))
        return ::testing::AssertionFailure() << "no parts screen: " << run.world.status();
    return ::testing::AssertionSuccess();
}

// The row of the parts screen that lists the part `id` ("list/part_N"), or "".
std::string partRow(const std::string& id) {
    auto p = PartsPanel::panel();
    if (!p) return "";
    for (std::size_t i = 0; i < p->listed.size() && i < PartsPanel::kRows; ++i)
        if (p->listed[i] == id) return "list/part_" + std::to_string(i + 1);
    return "";
}

// The part `id` chosen from its row of the parts screen.
::testing::AssertionResult pickPart(test::LoopRun& run, const std::string& id) {
    const std::string row = partRow(id);
    if (row.empty()) return ::testing::AssertionFailure() << id << " is not listed";
    if (!run.tapOn<PartsPanel>(row + "/btn_pick") || !run.until([&] { return PartsPanel::panel()->chosen == id; }))
        return ::testing::AssertionFailure() << id << " is not chosen: " << run.world.status();
    return ::testing::AssertionSuccess();
}

// The account's precision-equipment notice due at the next login, as the
// server announces it to a commander who reaches level 70 in play.
void precisionDue(json& s) { s["notices"]["firstTimeDue"] = json::array({"DseSeikoSysFirstFlag"}); }

// The precision equipment, from the notice the home port shows once the
// server announces it: its confirmation leads to the screen.
::testing::AssertionResult openPrecision(test::LoopRun& run) {
    if (!run.homeSettled()) return ::testing::AssertionFailure() << "no home port: " << run.world.status();
    // The announcement comes after the login's burst: the home port shows it
    // when it is built next, back from the campaign map.
    if (!run.until([] { return BaseUIState::instance().firstOpen[3] == false; }))
        return ::testing::AssertionFailure() << "no precision-equipment announcement";
    if (!run.tap([] { return test::LoopRun::home("bottomRight", "btn_campaign/btn_campaign"); }))
        return ::testing::AssertionFailure() << "the campaign button takes no touch";
    if (!run.until([] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI"); }))
        return ::testing::AssertionFailure() << "no campaign map: " << run.world.status();
    if (!run.tap([]() -> engine::Node* {
            auto* ui = dynamic_cast<MainWorldCampaignUI*>(SceneSystem::instance().currentUI.get());
            return ui ? ui->root()->findPath("topRight").get() : nullptr;
        }))
        return ::testing::AssertionFailure() << "the map's home button takes no touch";
    if (!run.homeSettled()) return ::testing::AssertionFailure() << "no home port again: " << run.world.status();
    const std::string notice = english("panel_atlas_main_panel_buff_txt_show_22");
    if (!run.until([&] { return AlertFrame::current() && test::shows(*AlertFrame::current()->layout, notice); }))
        return ::testing::AssertionFailure() << "no precision-equipment notice";
    if (!run.tap([] { return AlertFrame::current() ? test::at(*AlertFrame::current(), "btn_ok/btn_red") : nullptr; }))
        return ::testing::AssertionFailure() << "the notice's button takes no touch";
    if (!run.until([] { return JingGongPanel::isOpen(); }))
        return ::testing::AssertionFailure() << "no precision-equipment screen: " << run.world.status();
    return ::testing::AssertionSuccess();
}

// The detail of the piece whose row reads `level` on the precision screen.
::testing::AssertionResult openPiece(test::LoopRun& run, const std::string& level, const std::string& id) {
    if (!run.tap([&]() -> engine::Node* {
            auto p = JingGongPanel::panel();
            return p ? test::rowShowing(*p->layout, "txt_level", level, "btn_pick") : nullptr;
        }))
        return ::testing::AssertionFailure() << "no row reads " << level;
    if (!run.until([&] { return JingGongDetilPanel::isOpen() && JingGongDetilPanel::panel()->piece() == id; }))
        return ::testing::AssertionFailure() << "no detail of " << id << ": " << run.world.status();
    return ::testing::AssertionSuccess();
}

// The detail of the piece from the precision equipment the notice leads to.
::testing::AssertionResult openPieceFromNotice(test::LoopRun& run, const std::string& level, const std::string& id) {
    if (!run.seeded) return ::testing::AssertionFailure() << "the account was not seeded";
    auto opened = openPrecision(run);
    return opened ? openPiece(run, level, id) : opened;
}

// The blueprints of a line the server holds (id 1101: Nagato's).
long long blueprintsOf(test::LoopRun& run, int id) {
    long long n = 0;
    const json papers = run.state()["fleet"]["papers"]["paperlist"];
    for (const auto& p : papers)
        if (p.value("id", 0) == id) n += p.value("count", 0LL);
    return n;
}

// The dock, from its building at the home port.
::testing::AssertionResult openDock(test::LoopRun& run) {
    if (!run.homeSettled()) return ::testing::AssertionFailure() << "no home port: " << run.world.status();
    const auto at = test::pressPointOf(BUILD_YARD);
    if (!at) return ::testing::AssertionFailure() << "no dock building";
    test::tapAt(*at);
    if (!run.until([] { return DockPanel::isOpen(); })) return ::testing::AssertionFailure() << "no dock: " << run.world.status();
    return ::testing::AssertionSuccess();
}

// Nagato's card (s-1001) on the dock's first page, once the dock is open.
std::string nagatosCard(test::LoopRun& run) {
    const auto at = test::pressPointOf(BUILD_YARD);
    if (!at) return {};
    test::tapAt(*at);
    if (!run.until([] { return DockPanel::isOpen(); })) return {};
    const auto& list = ShipOptData::instance().getShipList();
    for (std::size_t i = 0; i < list.size() && i < static_cast<std::size_t>(DockPanel::kPerPage); ++i)
        if (list[i] && list[i]->id() == "s-1001") return "cards/card_" + std::to_string(i + 1);
    return {};
}

}  // namespace

// The precision piece's upgrade, remould and training and the dock's
// training and skills are dialogs over the screen they came from: that
// screen stays drawn around them, and their close returns to it.
TEST(PlayLoopWorkshopE2e, TheDialogsOfAPieceAndOfTheDockLeaveTheirScreenDrawnBeneath) {
    {
        SCOPED_TRACE("precision piece");
        test::LoopRun run(precisionDue);
        ASSERT_TRUE(openPieceFromNotice(run, "Lv.1 +0", "7003"));
        test::eachDialogLeavesItsScreenDrawn<JingGongDetilPanel>(
            run, {test::dialogOver<JingGongSJPanel>("btn_upgrade"),
                  test::dialogOver<JingGongGZPanel>("btn_remould"),
                  test::dialogOver<JingGongKFPanel>("btn_train")});
    }
    {
        SCOPED_TRACE("dock");
        test::LoopRun run;
        ASSERT_TRUE(openDock(run));
        test::eachDialogLeavesItsScreenDrawn<DockPanel>(
            run, {test::dialogOver<TrainPanel>("btn_train"), test::dialogOver<SkillPanel>("btn_skill")});
    }
}

// The dock's remould of Nagato (s-1001), with the two blueprints of its line
// its row asks: its card reads 100 more hit points and 10 more attack; the
// server keeps the next remould of its line for that ship alone and takes
// the remould's 1000 gold and two blueprints.
TEST(PlayLoopWorkshopE2e, TheDocksRemouldRaisesNagatosCard) {
    test::LoopRun run([](json& s) {
        for (auto& p : s["fleet"]["papers"]["paperlist"])
            if (p.value("id", 0) == 1101) p["count"] = 3;
    });
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    const std::string card = nagatosCard(run);
    ASSERT_FALSE(card.empty()) << "Nagato is on the dock's first page";
    const std::string hp = shownAt<DockPanel>(card + "/attribute/value_4");
    const std::string attack = shownAt<DockPanel>(card + "/attribute/value_1");
    EXPECT_EQ(hp, "1800");
    EXPECT_EQ(attack, "420");
    const json before = run.state()["fleet"]["ships"]["shiplist"];
    const long long goldBefore = gold(run);
    ASSERT_EQ(blueprintsOf(run, 1101), 3);

    ASSERT_TRUE(run.tapOn<DockPanel>(card + "/btn_red/btn_red"));
    ASSERT_TRUE(run.until([&] { return shownAt<DockPanel>(card + "/attribute/value_4") != hp; })) << run.world.status();
    EXPECT_EQ(shownAt<DockPanel>(card + "/attribute/value_4"), "1900");
    EXPECT_EQ(shownAt<DockPanel>(card + "/attribute/value_1"), "430");
    const json after = run.state()["fleet"]["ships"]["shiplist"];
    const auto shipids = figures(after, "shipid");
    EXPECT_EQ(shipids.at("s-1001"), 110101);
    for (const auto& [id, shipid] : figures(before, "shipid")) {
        if (id != "s-1001") {
            EXPECT_EQ(shipids.at(id), shipid) << id << " was not remoulded";
        }
    }
    EXPECT_EQ(gold(run), goldBefore - 1000);
    EXPECT_EQ(blueprintsOf(run, 1101), 1);
}

// Nagato's remould in the standard world, which holds one of the two
// blueprints its row asks: the player reads why, the screen of where the
// blueprint's pieces come from opens, and the server changed nothing.
TEST(PlayLoopWorkshopE2e, ARemouldShortOfBlueprintsShowsWhereTheyComeFrom) {
    test::LoopRun run;
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    const std::string card = nagatosCard(run);
    ASSERT_FALSE(card.empty()) << "Nagato is on the dock's first page";
    const json before = run.state()["fleet"];
    const long long goldBefore = gold(run);
    ASSERT_TRUE(run.tapOn<DockPanel>(card + "/btn_red/btn_red"));
    ASSERT_TRUE(run.until([] { return test::toasted("Not enough blueprints to remould"); })) << run.world.status();
    ASSERT_TRUE(run.until([] { return PaperPieceOutComePanel::isOpen(); })) << run.world.status();
    EXPECT_EQ(run.state()["fleet"]["ships"], before["ships"]);
    EXPECT_EQ(run.state()["fleet"]["papers"], before["papers"]);
    EXPECT_EQ(gold(run), goldBefore);
}

// Nagato's training (hp 120 in the standard world), trained once more on
// its training screen (opened from its card in the dock, which opens on
// Mutsu): while the offer waits it is not passed on, and the player reads
// why; kept (hp 135), it is passed on to the ship the screen offers: the
// player reads that it was passed on, the screen offers it no more, and the
// server moved the figures to that ship alone.
TEST(PlayLoopWorkshopE2e, ATrainingIsPassedOnToTheShipTheTrainingScreenOffers) {
    test::LoopRun run;
    ASSERT_TRUE(openDock(run));
    ASSERT_EQ(DockPanel::panel()->chosen, "s-1005");
    // Nagato's card, touched on its picture.
    auto nagatoCard = []() -> engine::Node* {
        const auto& list = ShipOptData::instance().getShipList();
        for (std::size_t i = 0; i < list.size() && i < static_cast<std::size_t>(DockPanel::kPerPage); ++i)
            if (list[i] && list[i]->id() == "s-1001") return test::at(*DockPanel::panel(), "cards/card_" + std::to_string(i + 1));
        return nullptr;
    };
    ASSERT_TRUE(run.until([&] {
        auto* card = nagatoCard();
        return card && test::takesTouchAt(card, card->convertToWorldSpace({0, 60}));
    })) << "Nagato's card takes no touch on its picture";
    test::tapAt(nagatoCard()->convertToWorldSpace({0, 60}));
    EXPECT_EQ(shownAt<DockPanel>("txt_selected"), "Nagato, Lv. 11");
    ASSERT_EQ(DockPanel::panel()->chosen, "s-1001");
    ASSERT_TRUE(run.tapOn<DockPanel>("btn_train"));
    ASSERT_TRUE(run.until([] { return TrainPanel::isOpen(); })) << run.world.status();
    const std::string line = "list/value_5/";
    EXPECT_EQ(shownAt<TrainPanel>(line + "txt_name"), english("panel_train_inherit_to"));
    auto trained = [&] {
        std::map<std::string, int> out;
        const json state = run.state();
        for (const auto& ship : state["fleet"]["ships"]["shiplist"])
            out[ship.value("name", "")] = ship.value("traindata", json::object()).value("hp", 0);
        return out;
    };
    ASSERT_EQ(trained().at("Nagato"), 120);

    // Trained once more: the offer waits, and is not passed on.
    ASSERT_TRUE(run.tapOn<TrainPanel>("btn_train_1"));
    ASSERT_TRUE(run.until([] { return shownAt<TrainPanel>("txt_offer") == english("panel_train_offer"); })) << run.world.status();
    const json offered = run.state()["fleet"]["ships"];
    ASSERT_TRUE(run.tapOn<TrainPanel>(line + "btn_b"));
    ASSERT_TRUE(run.until([] { return test::toasted(english("panel_train_inherit_offer_first")); })) << run.world.status();
    EXPECT_TRUE(test::received(run.control, "DceTrainInherit").empty());
    EXPECT_EQ(run.state()["fleet"]["ships"], offered);
    // Kept: the training is Nagato's own.
    ASSERT_TRUE(run.tapOn<TrainPanel>("btn_save"));
    ASSERT_TRUE(run.until([&] { return trained().at("Nagato") == 135 && shownAt<TrainPanel>("txt_offer").empty(); }))
        << run.world.status();
    const auto before = trained();

    // The next ship offered is another than the one first offered.
    const std::string first = shownAt<TrainPanel>(line + "txt_value");
    ASSERT_TRUE(before.count(first)) << first;
    ASSERT_TRUE(run.tapOn<TrainPanel>(line + "btn_a"));
    ASSERT_TRUE(run.until([&] { return shownAt<TrainPanel>(line + "txt_value") != first; }));
    const std::string heir = shownAt<TrainPanel>(line + "txt_value");
    ASSERT_TRUE(before.count(heir)) << heir;

    ASSERT_TRUE(run.tapOn<TrainPanel>(line + "btn_b"));
    ASSERT_TRUE(run.until([] { return test::toasted(english("panel_train_txt_windword_113")); })) << run.world.status();
    const auto after = trained();
    for (const auto& [name, hp] : before)
        EXPECT_EQ(after.at(name), name == "Nagato" ? 0 : name == heir ? hp + 135 : hp) << name;
    ASSERT_TRUE(run.until([&] { return shownAt<TrainPanel>(line + "txt_name") == "<none>"; })) << "nothing left to pass on";
}

// The remould of the free part p-4 from its detail: the remould screen reads
// its remould level one up, and the server raised that part alone.
TEST(PlayLoopWorkshopE2e, APartsRemouldRaisesItsLevelOnTheRemouldScreen) {
    test::LoopRun run;
    ASSERT_TRUE(openParts(run));
    ASSERT_TRUE(pickPart(run, "p-4"));
    ASSERT_TRUE(run.tapOn<PartsPanel>("btn_detail"));
    ASSERT_TRUE(run.until([] { return PartsDetailPanel::isOpen(); })) << run.world.status();
    ASSERT_TRUE(run.tapOn<PartsDetailPanel>("btn_transform"));
    ASSERT_TRUE(run.until([] { return PartsTransformPanel::isOpen(); })) << run.world.status();
    const std::string before = shownAt<PartsTransformPanel>("txt_line_1");
    EXPECT_EQ(before, english("panel_parts_remould_level", {0LL}));
    const auto levels = figures(parts(run), "remouldlevel");

    ASSERT_TRUE(run.tapOn<PartsTransformPanel>("btn_a"));
    ASSERT_TRUE(run.until([&] { return shownAt<PartsTransformPanel>("txt_line_1") != before; })) << run.world.status();
    EXPECT_EQ(shownAt<PartsTransformPanel>("txt_line_1"), english("panel_parts_remould_level", {1LL}));
    const auto after = figures(parts(run), "remouldlevel");
    EXPECT_EQ(after.at("p-4"), levels.at("p-4") + 1);
    for (const auto& [id, level] : levels) {
        if (id != "p-4") {
            EXPECT_EQ(after.at(id), level) << id << " was not remoulded";
        }
    }
}

// The decomposition of the chosen free part p-4: the parts screen lists it
// no more, and the server took that part alone.
TEST(PlayLoopWorkshopE2e, APartsDecompositionTakesItOffTheList) {
    test::LoopRun run;
    ASSERT_TRUE(openParts(run));
    const std::string row = partRow("p-4");
    ASSERT_FALSE(row.empty()) << "p-4 is listed";
    const std::string name = shownAt<PartsPanel>(row + "/txt_name");
    ASSERT_TRUE(run.tapOn<PartsPanel>(row + "/btn_pick"));
    ASSERT_TRUE(run.until([] { return PartsPanel::panel()->chosen == "p-4"; }));
    // The footer names the chosen part by its part-table row (p-4 is a Turbine), not its instance id.
    EXPECT_EQ(name, "Turbine");
    EXPECT_EQ(shownAt<PartsPanel>("txt_selected"), english("panel_parts_chosen_line", {std::string("Turbine")}));
    const auto held = figures(parts(run), "upgradelevel");

    ASSERT_TRUE(run.tapOn<PartsPanel>("btn_decompose"));
    ASSERT_TRUE(run.until([] { return partRow("p-4").empty(); })) << run.world.status();
    const auto after = figures(parts(run), "upgradelevel");
    EXPECT_EQ(after.count("p-4"), 0u);
    EXPECT_EQ(after.size(), held.size() - 1) << "the other parts stay";
    EXPECT_EQ(after.count("p-5"), 1u) << "the locked part stays";
    EXPECT_FALSE(test::shows(*PartsPanel::panel()->layout, name)) << name << " is listed no more";
}

// The reduction of the part p-3 (level 5) from the parts screen: the first
// press shows what it gives back and offers the confirmation; the second
// reduces it: the server took it back to level 1 alone and gave the gold the
// preview read, what its levels 2 to 5 cost (part 10104: quality 3, slot type
// 3, 90 gold a level in the upgrade table).
TEST(PlayLoopWorkshopE2e, APartsReductionShowsItsPreviewAndThenGivesItsGold) {
    test::LoopRun run;
    ASSERT_TRUE(openParts(run));
    ASSERT_TRUE(pickPart(run, "p-3"));
    EXPECT_EQ(shownAt<PartsPanel>("btn_restore_txt"), english("panel_parts_restore"));
    const auto levels = figures(parts(run), "upgradelevel");
    const long long goldBefore = gold(run);

    ASSERT_TRUE(run.tapOn<PartsPanel>("btn_restore"));
    const std::string preview = english("panel_parts_restore_preview", {std::string("1260"), 0LL});
    ASSERT_TRUE(run.until([&] { return shownAt<PartsPanel>("txt_selected") == preview; })) << run.world.status();
    EXPECT_EQ(shownAt<PartsPanel>("btn_restore_txt"), english("panel_parts_restore_confirm"));
    EXPECT_EQ(figures(parts(run), "upgradelevel"), levels) << "a preview changes nothing";

    ASSERT_TRUE(run.tapOn<PartsPanel>("btn_restore"));
    ASSERT_TRUE(run.until([] { return test::toasted(english("panel_parts_restore_res_0")); })) << run.world.status();
    const auto after = figures(parts(run), "upgradelevel");
    for (const auto& [id, level] : levels) EXPECT_EQ(after.at(id), id == "p-3" ? 1 : level) << id;
    EXPECT_EQ(gold(run), goldBefore + 1260);
    EXPECT_EQ(shownAt<PartsPanel>("btn_restore_txt"), english("panel_parts_restore"));
}

// A part at its first level has nothing to give back: the preview is
// refused with its text, no confirmation is offered, and nothing changed.
TEST(PlayLoopWorkshopE2e, AFirstLevelPartsReductionIsRefusedAtItsPreview) {
    test::LoopRun run;
    ASSERT_TRUE(openParts(run));
    ASSERT_TRUE(pickPart(run, "p-4"));
    const json before = run.state()["fleet"]["parts"];
    ASSERT_TRUE(run.tapOn<PartsPanel>("btn_restore"));
    ASSERT_TRUE(run.until([] { return test::toasted(english("panel_parts_restore_res_1")); })) << run.world.status();
    EXPECT_EQ(shownAt<PartsPanel>("btn_restore_txt"), english("panel_parts_restore"));
    EXPECT_EQ(run.state()["fleet"]["parts"], before);
}

// A precision piece's remould (7003, Lv.1 +0): the remould screen reads
// one remould level more, and the server raised that piece alone.
TEST(PlayLoopWorkshopE2e, APrecisionRemouldRaisesThePiecesRemouldLevel) {
    test::LoopRun run(precisionDue);
    ASSERT_TRUE(openPieceFromNotice(run, "Lv.1 +0", "7003"));
    ASSERT_TRUE(run.tapOn<JingGongDetilPanel>("btn_remould"));
    ASSERT_TRUE(run.until([] { return JingGongGZPanel::isOpen(); })) << run.world.status();
    const std::string before = shownAt<JingGongGZPanel>("txt_remould");
    EXPECT_EQ(before, english("panel_jinggong_remould_level", {0LL, 3LL}));
    const auto levels = figures(pieces(run), "remouldlevel");

    ASSERT_TRUE(run.tapOn<JingGongGZPanel>("btn_ok"));
    ASSERT_TRUE(run.until([] { return test::toasted(english("panel_jinggong_RemouldSeiko_show_txt_0")); })) << run.world.status();
    ASSERT_TRUE(run.until([&] { return shownAt<JingGongGZPanel>("txt_remould") != before; }));
    EXPECT_EQ(shownAt<JingGongGZPanel>("txt_remould"), english("panel_jinggong_remould_level", {1LL, 3LL}));
    const auto after = figures(pieces(run), "remouldlevel");
    EXPECT_EQ(after.at("7003"), levels.at("7003") + 1);
    for (const auto& [id, level] : levels) {
        if (id != "7003") {
            EXPECT_EQ(after.at(id), level) << id << " was not remoulded";
        }
    }
}

// A precision piece's upgrade (7003, Lv.1): the upgrade dialog reads the
// gold the next upgrade takes; confirmed, the account paid that gold, the
// piece rose one level and the dialog reads the cost of the one after.
TEST(PlayLoopWorkshopE2e, APrecisionUpgradeTakesTheGoldItsDialogReads) {
    test::LoopRun run(precisionDue);
    ASSERT_TRUE(openPieceFromNotice(run, "Lv.1 +0", "7003"));
    ASSERT_TRUE(run.tapOn<JingGongDetilPanel>("btn_upgrade"));
    ASSERT_TRUE(run.until([] { return JingGongSJPanel::isOpen(); })) << run.world.status();
    const std::string shown = shownAt<JingGongSJPanel>("txt_cost");
    const long long goldBefore = gold(run);
    const auto levels = figures(pieces(run), "upgradelevel");
    ASSERT_TRUE(run.tapOn<JingGongSJPanel>("btn_one"));
    ASSERT_TRUE(run.until([] { return test::toasted(english("panel_jinggong_sj_show_cur_txt_0")); })) << run.world.status();
    EXPECT_EQ(figures(pieces(run), "upgradelevel").at("7003"), levels.at("7003") + 1);
    EXPECT_EQ(shown, english("panel_jinggong_upgrade_cost_gold", {goldBefore - gold(run)})) << "the dialog read what was taken";
    EXPECT_GT(goldBefore - gold(run), 0);
    ASSERT_TRUE(run.until([] { return shownAt<JingGongSJPanel>("txt_level") == "Lv.2"; })) << shownAt<JingGongSJPanel>("txt_level");
    EXPECT_EQ(shownAt<JingGongSJPanel>("txt_cost"), shown) << "the next upgrade takes the same gold";
}

// A precision piece's reduction (7001, Lv.3): the preview reads the gold of
// its two upgrades; confirmed, the detail reads level 1, and the server
// restored that piece alone and gave the gold the preview promised.
TEST(PlayLoopWorkshopE2e, APrecisionReductionRestoresThePieceAndGivesThePreviewsGold) {
    test::LoopRun run(precisionDue);
    ASSERT_TRUE(openPieceFromNotice(run, "Lv.3 +0", "7001"));
    EXPECT_EQ(shownAt<JingGongDetilPanel>("txt_level"), "Lv.3");
    const auto levels = figures(pieces(run), "upgradelevel");
    ASSERT_TRUE(run.tapOn<JingGongDetilPanel>("btn_retire"));
    ASSERT_TRUE(run.until([] { return JingGongRetiredPanel::isOpen(); })) << run.world.status();
    const std::string promised = shownAt<JingGongRetiredPanel>("txt_gold");
    EXPECT_EQ(promised, english("panel_jinggong_reduce_gold", {600LL}));
    const long long goldBefore = gold(run);

    ASSERT_TRUE(run.tapOn<JingGongRetiredPanel>("btn_ok"));
    ASSERT_TRUE(run.until([] { return !JingGongRetiredPanel::isOpen() && shownAt<JingGongDetilPanel>("txt_level") == "Lv.1"; }))
        << shownAt<JingGongDetilPanel>("txt_level") << run.world.status();
    const auto after = figures(pieces(run), "upgradelevel");
    EXPECT_EQ(after.at("7001"), 1);
    for (const auto& [id, level] : levels) {
        if (id != "7001") {
            EXPECT_EQ(after.at(id), level) << id << " was not restored";
        }
    }
    EXPECT_EQ(gold(run), goldBefore + 600);
}

// The free precision piece 7003 (a slot 3 piece) fitted from its detail: the
// detail reads the flagship's position and offers to take it off, and the
// server put it in the flagship's slot 3; taken off, it reads free again and
// the slot is empty.
TEST(PlayLoopWorkshopE2e, APrecisionPieceIsFittedToTheFlagshipAndTakenOff) {
    test::LoopRun run(precisionDue);
    ASSERT_TRUE(openPieceFromNotice(run, "Lv.1 +0", "7003"));
    EXPECT_EQ(shownAt<JingGongDetilPanel>("txt_state"), english("panel_jinggong_free"));
    EXPECT_EQ(shownAt<JingGongDetilPanel>("txt_fit"), english("panel_jinggong_fit"));
    ASSERT_EQ(precisionSlots(run, 1), json::array({"0", "0", "0", "0"}));

    ASSERT_TRUE(run.tapOn<JingGongDetilPanel>("btn_fit"));
    const std::string fitted = english("panel_jinggong_fitted_at", {1LL});
    ASSERT_TRUE(run.until([&] { return shownAt<JingGongDetilPanel>("txt_state") == fitted; }))
        << shownAt<JingGongDetilPanel>("txt_state") << run.world.status();
    EXPECT_EQ(shownAt<JingGongDetilPanel>("txt_fit"), english("panel_jinggong_unfit"));
    EXPECT_EQ(precisionSlots(run, 1), json::array({"0", "0", "7003", "0"}));

    ASSERT_TRUE(run.tapOn<JingGongDetilPanel>("btn_fit"));
    ASSERT_TRUE(run.until([] { return shownAt<JingGongDetilPanel>("txt_state") == english("panel_jinggong_free"); }))
        << shownAt<JingGongDetilPanel>("txt_state") << run.world.status();
    EXPECT_EQ(precisionSlots(run, 1), json::array({"0", "0", "0", "0"}));
}

// The piece 7001 is made for battleships alone. With the cruiser Kongo in
// the first position and the flagship in the second, its fitting goes to
// the flagship; with no battleship placed it says that no ship can take it,
// and nothing is fitted.
TEST(PlayLoopWorkshopE2e, APrecisionPieceGoesOnlyToAShipOfATypeItIsMadeFor) {
    const struct {
        const char* what;
        const char* first;   // the ship of the first position
        const char* second;  // and of the second
        int fittedAt;        // 0: refused
    } cases[] = {
        {"the flagship second", "s-1002", "s-1001", 2},
        {"no battleship placed", "s-1002", "s-1003", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::LoopRun run([&](json& s) {
            precisionDue(s);
            auto& list = s["fleet"]["soldiers"]["soldierlist"];
            list[0]["shipid"] = c.first;
            list[1]["shipid"] = c.second;
            list[2]["shipid"] = "0";
        });
        ASSERT_TRUE(run.seeded);
        ASSERT_TRUE(openPieceFromNotice(run, "Lv.3 +0", "7001"));
        const json before = run.state()["fleet"]["soldiers"];
        ASSERT_TRUE(run.tapOn<JingGongDetilPanel>("btn_fit"));
        if (c.fittedAt == 0) {
            ASSERT_TRUE(run.until([] { return test::toasted(english("panel_jinggong_fit_no_ship")); })) << run.world.status();
            EXPECT_TRUE(test::received(run.control, "DceEquipSeiko").empty());
            EXPECT_EQ(run.state()["fleet"]["soldiers"], before);
            continue;
        }
        const std::string fitted = english("panel_jinggong_fitted_at", {static_cast<long long>(c.fittedAt)});
        ASSERT_TRUE(run.until([&] { return shownAt<JingGongDetilPanel>("txt_state") == fitted; }))
            << shownAt<JingGongDetilPanel>("txt_state") << run.world.status();
        EXPECT_EQ(precisionSlots(run, c.fittedAt), json::array({"7001", "0", "0", "0"}));
        EXPECT_EQ(precisionSlots(run, 1), json::array({"0", "0", "0", "0"}));
    }
}

// The lock of the precision piece 7002 from its detail: the detail reads it
// locked and offers the unlock, and the server locked that piece alone;
// pressed again, the piece is free of its lock.
TEST(PlayLoopWorkshopE2e, APrecisionPiecesLockIsSetAndClearedFromItsDetail) {
    test::LoopRun run(precisionDue);
    ASSERT_TRUE(openPieceFromNotice(run, "Lv.1 +1", "7002"));
    EXPECT_EQ(shownAt<JingGongDetilPanel>("txt_lock"), "");
    EXPECT_EQ(shownAt<JingGongDetilPanel>("txt_lock_btn"), english("panel_jinggong_lock"));

    ASSERT_TRUE(run.tapOn<JingGongDetilPanel>("btn_lock"));
    ASSERT_TRUE(run.until([] {
        return shownAt<JingGongDetilPanel>("txt_lock") == english("panel_jinggong_locked_mark") &&
               test::toasted(english("panel_jinggong_lock_wind_0"));
    })) << run.world.status();
    EXPECT_EQ(shownAt<JingGongDetilPanel>("txt_lock_btn"), english("panel_jinggong_unlock"));
    for (const auto& p : pieces(run)) EXPECT_EQ(p.value("islocked", false), p.value("id", "") == "7002") << p.dump();

    ASSERT_TRUE(run.tapOn<JingGongDetilPanel>("btn_lock"));
    ASSERT_TRUE(run.until([] { return shownAt<JingGongDetilPanel>("txt_lock") == ""; })) << run.world.status();
    EXPECT_FALSE(piece(run, "7002").value("islocked", false));
}

// A training of the precision piece 7002 (trained 2 / 0 / 0 / 0) offers new
// values, to keep or to discard, for the gold it took; kept, the piece
// carries them on the server; a second training's values discarded, it
// keeps the kept ones and may train again.
TEST(PlayLoopWorkshopE2e, APrecisionTrainingsValuesAreKeptOrDiscarded) {
    test::LoopRun run(precisionDue);
    ASSERT_TRUE(openPieceFromNotice(run, "Lv.1 +1", "7002"));
    ASSERT_TRUE(run.tapOn<JingGongDetilPanel>("btn_train"));
    ASSERT_TRUE(run.until([] { return JingGongKFPanel::isOpen(); })) << run.world.status();
    EXPECT_EQ(shownAt<JingGongKFPanel>("txt_now"), english("panel_jinggong_trained", {std::string("2 / 0 / 0 / 0")}));
    EXPECT_FALSE(shown<JingGongKFPanel>("btn_keep")) << "nothing to keep before a training";
    const long long goldBefore = gold(run);

    ASSERT_TRUE(run.tapOn<JingGongKFPanel>("btn_train"));
    ASSERT_TRUE(run.until([] { return shown<JingGongKFPanel>("btn_keep"); })) << run.world.status();
    EXPECT_TRUE(test::toasted(english("panel_jinggong_ForgeSeiko_show_txt_0")));
    const std::string offered = shownAt<JingGongKFPanel>("txt_last");
    EXPECT_EQ(offered, english("panel_jinggong_trained_last", {std::string("3 / 2 / 0 / 1")}));
    EXPECT_FALSE(shown<JingGongKFPanel>("btn_train")) << "a new training waits until these are settled";
    EXPECT_EQ(gold(run), goldBefore - 500) << "a forge costs 500 gold";

    ASSERT_TRUE(run.tapOn<JingGongKFPanel>("btn_keep"));
    ASSERT_TRUE(run.until([] { return !shown<JingGongKFPanel>("btn_keep"); })) << run.world.status();
    EXPECT_EQ(shownAt<JingGongKFPanel>("txt_now"), english("panel_jinggong_trained", {std::string("3 / 2 / 0 / 1")}));
    EXPECT_EQ(piece(run, "7002")["buffvaluelist"], json::array({3, 2, 0, 1}));

    ASSERT_TRUE(run.tapOn<JingGongKFPanel>("btn_train"));
    ASSERT_TRUE(run.until([] { return shown<JingGongKFPanel>("btn_discard"); })) << run.world.status();
    ASSERT_TRUE(run.tapOn<JingGongKFPanel>("btn_discard"));
    ASSERT_TRUE(run.until([] { return shown<JingGongKFPanel>("btn_train"); })) << run.world.status();
    EXPECT_EQ(shownAt<JingGongKFPanel>("txt_now"), english("panel_jinggong_trained", {std::string("3 / 2 / 0 / 1")}));
    EXPECT_EQ(shownAt<JingGongKFPanel>("txt_last"), "");
    const json kept = piece(run, "7002");
    EXPECT_EQ(kept["buffvaluelist"], json::array({3, 2, 0, 1}));
    EXPECT_TRUE(kept.value("lastbuffvaluelist", json::array()).empty()) << kept.dump();
}

// The precision training the full assault's training task and the adviser's
// advice (under its own tab, after the research tab's advice) lead to: the precision screen opens with the training of its first
// piece over it, the piece the screen's first row reads; a training there is
// the task's, which the server counts.
TEST(PlayLoopWorkshopE2e, TheAssaultsTaskAndTheAdvisersAdviceOpenThePrecisionTraining) {
    struct Way {
        const char* name;
        std::function<::testing::AssertionResult(test::LoopRun&)> go;
    };
    const auto assault = [](test::LoopRun& run) -> ::testing::AssertionResult {
        if (!run.tap([] { return test::LoopRun::home("bottomLeft", "btn_assault/btn_adviser"); }) ||
            !run.until([] { return FullAssaultPanel::isOpen(); }))
            return ::testing::AssertionFailure() << "no full assault board: " << run.world.status();
        if (shownAt<FullAssaultPanel>("txt_task") != "Train a precision piece")
            return ::testing::AssertionFailure() << "the board reads " << shownAt<FullAssaultPanel>("txt_task");
        if (!run.tapOn<FullAssaultPanel>("btn_go/btn_red")) return ::testing::AssertionFailure() << "its Go takes no touch";
        return ::testing::AssertionSuccess();
    };
    const auto adviser = [](test::LoopRun& run) -> ::testing::AssertionResult {
        if (!run.tap([] { return test::LoopRun::home("bottomLeft", "btn_adviser/btn_adviser"); }) ||
            !run.until([] { return AdviserPanel::isOpen(); }))
            return ::testing::AssertionFailure() << "no adviser: " << run.world.status();
        auto p = AdviserPanel::panel();
        // Each tab shows its own advice: research, then the precision equipment's.
        if (!run.tap([&] { return test::rowShowing(*p->layout, "type_txt_name", "Research", "btn_type"); }) ||
            !run.until([&] { return test::rowShowing(*p->layout, "item_txt_name", "Research at the academy", "btn_go/btn_red"); }))
            return ::testing::AssertionFailure() << "no research advice under its tab";
        if (!run.tap([&] { return test::rowShowing(*p->layout, "type_txt_name", "Precision equipment", "btn_type"); }) ||
            !run.until([&] { return test::rowShowing(*p->layout, "item_txt_name", "Train your precision equipment", "btn_go/btn_red"); }))
            return ::testing::AssertionFailure() << "no precision advice under its tab";
        if (!run.tap([&] { return test::rowShowing(*p->layout, "item_txt_name", "Train your precision equipment", "btn_go/btn_red"); }))
            return ::testing::AssertionFailure() << "its Go takes no touch";
        return ::testing::AssertionSuccess();
    };
    const Way ways[] = {{"the full assault's task", assault}, {"the adviser's advice", adviser}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        test::LoopRun run([](json& s) {
            s["pve"]["fullAssault"]["task_id"] = 6;
            s["pve"]["fullAssault"]["progress"] = 0;
        });
        ASSERT_TRUE(run.homeSettled()) << run.world.status();
        ASSERT_TRUE(way.go(run));
        ASSERT_TRUE(run.until([] { return JingGongPanel::isOpen() && JingGongKFPanel::isOpen(); })) << run.world.status();
        EXPECT_TRUE(test::drawnWhole<JingGongPanel>()) << "the training stands over the precision screen";
        const std::string first = shownAt<JingGongPanel>("row_1/txt_name");
        EXPECT_NE(first, "<none>");
        EXPECT_EQ(shownAt<JingGongKFPanel>("txt_name"), first) << "the training is the first piece's";
        const std::string id = JingGongKFPanel::panel()->piece();
        ASSERT_TRUE(run.tapOn<JingGongKFPanel>("btn_train"));
        ASSERT_TRUE(run.until([] { return shown<JingGongKFPanel>("btn_keep"); })) << run.world.status();
        EXPECT_FALSE(piece(run, id).value("lastbuffvaluelist", json::array()).empty()) << "the server trained " << id;
        EXPECT_EQ(run.state()["pve"]["fullAssault"].value("progress", 0), 1) << "the task counts the training";
    }
}

// The decomposition of the free precision piece 7003 (a slot 3 piece, whose
// decomposition gives 30 remould material) from its detail: the preview
// reads that material; confirmed, the detail closes, the list counts one
// piece less, and the server took that piece alone and gave the material.
TEST(PlayLoopWorkshopE2e, APrecisionDecompositionTakesThePieceAndGivesThePreviewsMaterial) {
    test::LoopRun run(precisionDue);
    ASSERT_TRUE(openPieceFromNotice(run, "Lv.1 +0", "7003"));
    const auto held = figures(pieces(run), "upgradelevel");
    const long long material = run.state()["player"].value("remouldmaterial", 0LL);
    ASSERT_TRUE(run.tapOn<JingGongDetilPanel>("btn_decompose"));
    ASSERT_TRUE(run.until([] { return JingGongRetiredPanel::isOpen(); })) << run.world.status();
    EXPECT_EQ(shownAt<JingGongRetiredPanel>("txt_title"), english("panel_jinggong_decompose_title"));
    EXPECT_EQ(shownAt<JingGongRetiredPanel>("txt_material"), english("panel_jinggong_reduce_material", {30LL}));

    ASSERT_TRUE(run.tapOn<JingGongRetiredPanel>("btn_ok"));
    ASSERT_TRUE(run.until([] { return !JingGongRetiredPanel::isOpen() && !JingGongDetilPanel::isOpen(); })) << run.world.status();
    const auto after = figures(pieces(run), "upgradelevel");
    EXPECT_EQ(after.count("7003"), 0u);
    EXPECT_EQ(after.size(), held.size() - 1) << "the other pieces stay";
    EXPECT_EQ(run.state()["player"].value("remouldmaterial", 0LL), material + 30);
    EXPECT_TRUE(JingGongPanel::isOpen());
    EXPECT_EQ(shownAt<JingGongPanel>("txt_count"), english("panel_jinggong_count", {static_cast<long long>(after.size())}));
}

// A fitted or a locked precision piece cannot be decomposed: its detail
// says why, nothing goes to the server, and nothing changed.
TEST(PlayLoopWorkshopE2e, AFittedOrLockedPrecisionPieceIsNotDecomposed) {
    const struct {
        const char* what;
        const char* press;  // the detail's control that holds the piece
        std::string held;   // the caption it then reads
    } cases[] = {
        {"fitted", "btn_fit", english("panel_jinggong_unfit")},
        {"locked", "btn_lock", english("panel_jinggong_unlock")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::LoopRun run(precisionDue);
        ASSERT_TRUE(openPieceFromNotice(run, "Lv.1 +0", "7003"));
        ASSERT_TRUE(run.tapOn<JingGongDetilPanel>(c.press));
        const std::string caption = std::string(c.press) == "btn_fit" ? "txt_fit" : "txt_lock_btn";
        ASSERT_TRUE(run.until([&] { return shownAt<JingGongDetilPanel>(caption) == c.held; })) << run.world.status();
        const json before = run.state();
        ASSERT_TRUE(run.tapOn<JingGongDetilPanel>("btn_decompose"));
        ASSERT_TRUE(run.until([] { return test::toasted(english("panel_jinggong_decompose_free_first")); }));
        EXPECT_FALSE(JingGongRetiredPanel::isOpen());
        EXPECT_TRUE(test::received(run.control, "DceReductionSeikoInfo").empty());
        EXPECT_TRUE(test::received(run.control, "DceDecomposeSeiko").empty());
        EXPECT_EQ(run.state()["gear"], before["gear"]);
        EXPECT_EQ(run.state()["player"], before["player"]);
    }
}

// The composition of precision pieces from 25 fragments of the first kind
// (ten make a slot 1 piece): the result reads the two made, the list counts
// two pieces more and five fragments, and the server took twenty fragments
// and holds two more slot 1 pieces.
TEST(PlayLoopWorkshopE2e, PrecisionFragmentsComposeAsManyPiecesAsTheyMake) {
    test::LoopRun run([](json& s) {
        precisionDue(s);
        s["gear"]["seikoPieces"]["seikopiecelist"] = json::array({json{{"id", 1}, {"count", 25}}});
    });
    ASSERT_TRUE(run.seeded);
    ASSERT_TRUE(openPrecision(run));
    EXPECT_EQ(shownAt<JingGongPanel>("txt_fragments"), english("panel_jinggong_fragments", {25LL}));
    const auto held = pieces(run).size();
    auto slotOnes = [&] {
        int n = 0;
        for (const auto& p : pieces(run)) n += p.value("seikoid", 0) == 1;
        return n;
    };
    const int before = slotOnes();

    ASSERT_TRUE(run.tapOn<JingGongPanel>("btn_compose"));
    ASSERT_TRUE(run.until([] { return JingGongHCPanel::isOpen(); })) << run.world.status();
    EXPECT_EQ(shownAt<JingGongHCPanel>("txt_title"), english("panel_jinggong_composed", {2LL}));
    EXPECT_EQ(pieces(run).size(), held + 2);
    EXPECT_EQ(slotOnes(), before + 2);
    EXPECT_EQ(run.state()["gear"]["seikoPieces"]["seikopiecelist"][0].value("count", 0), 5);
    EXPECT_EQ(shownAt<JingGongPanel>("txt_count"), english("panel_jinggong_count", {static_cast<long long>(held + 2)}));
    EXPECT_EQ(shownAt<JingGongPanel>("txt_fragments"), english("panel_jinggong_fragments", {5LL}));
}

// Too few fragments of every kind (the standard world's four of ten): the
// press says so, and nothing goes to the server.
TEST(PlayLoopWorkshopE2e, TooFewPrecisionFragmentsComposeNothing) {
    test::LoopRun run(precisionDue);
    ASSERT_TRUE(run.seeded);
    ASSERT_TRUE(openPrecision(run));
    const json before = run.state()["gear"];
    ASSERT_TRUE(run.tapOn<JingGongPanel>("btn_compose"));
    ASSERT_TRUE(run.until([] { return test::toasted(english("panel_jinggong_compose_none")); }));
    EXPECT_FALSE(JingGongHCPanel::isOpen());
    EXPECT_EQ(run.state()["gear"], before);
}

// The medal fitting of the flagship's slot 4 with the locked medal 5004: its
// row reads the lock where the free ones offer the fitting; picked, the
// server refuses it, the player reads why, and the slot reads empty when the
// fitting screen is opened again; the server fitted nothing.
TEST(PlayLoopWorkshopE2e, ALockedMedalPickedForFittingIsRefusedWithItsText) {
    test::LoopRun run;
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    ASSERT_TRUE(run.tap([] { return test::LoopRun::home("bottomRight", "btn_marine/btn_marine"); }));
    ASSERT_TRUE(run.until([] { return MarinePanel::isOpen(); })) << run.world.status();
    ASSERT_TRUE(run.tapOn<MarinePanel>("middle/positions/pos_1/btn_change"));
    ASSERT_TRUE(run.until([] { return ShipChangePanel::isOpen(); }));
    ASSERT_TRUE(run.tapOn<ShipChangePanel>("btn_medals"));
    ASSERT_TRUE(run.until([] { return DecorationChangePanel::isOpen(); })) << run.world.status();
    EXPECT_EQ(shownAt<DecorationChangePanel>("slot_4/txt_name"), english("panel_dec_slot_empty"));
    ASSERT_TRUE(run.tapOn<DecorationChangePanel>("slot_4/btn"));
    const auto offered = DecorationChangePanel::panel()->candidates();
    int row = 0;
    for (std::size_t i = 0; i < offered.size() && i < 8 && row == 0; ++i)
        if (offered[i] == "5004") row = static_cast<int>(i) + 1;
    ASSERT_GT(row, 0) << "the locked medal is offered";
    const std::string line = "row_" + std::to_string(row) + "/";
    EXPECT_EQ(shownAt<DecorationChangePanel>(line + "txt_state"), english("panel_dec_locked")) << "its row reads the lock";
    for (std::size_t i = 0; i < offered.size() && i < 8; ++i) {
        if (offered[i] == "5004") continue;
        EXPECT_EQ(shownAt<DecorationChangePanel>("row_" + std::to_string(i + 1) + "/txt_state"), english("panel_dec_btn_fit"))
            << offered[i];
    }
    const json before = run.state();

    ASSERT_TRUE(run.tapOn<DecorationChangePanel>(line + "btn_pick"));
    ASSERT_TRUE(run.until([] { return test::toasted(english("panel_dec_equip_res_1")); })) << run.world.status();
    EXPECT_FALSE(test::toasted(english("panel_dec_equip_res_0")));
    const json after = run.state();
    EXPECT_EQ(after["fleet"]["soldiers"], before["fleet"]["soldiers"]) << "nothing was fitted";
    EXPECT_EQ(after["medal"], before["medal"]) << "5004 is worn by no ship";
    ASSERT_TRUE(run.until([] { return !DecorationChangePanel::isOpen(); }));
    ASSERT_TRUE(run.tapOn<ShipChangePanel>("btn_medals"));
    ASSERT_TRUE(run.until([] { return DecorationChangePanel::isOpen(); })) << run.world.status();
    EXPECT_EQ(shownAt<DecorationChangePanel>("slot_4/txt_name"), english("panel_dec_slot_empty"));
}

// The medal list from the home port's drawer: the third row's medal (5003,
// free) is locked from its row, which then offers the unlock, and the server
// locked that medal alone; the fourth (5004, locked) is freed of its lock.
TEST(PlayLoopWorkshopE2e, AMedalsLockIsSetAndClearedFromItsRowOfTheMedalList) {
    test::LoopRun run;
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    auto* closed = test::LoopRun::home("bottomRight", "sys_btn/open_btn/img");
    if (closed && closed->isVisible()) {
        ASSERT_TRUE(run.tap([] { return test::LoopRun::home("bottomRight", "sys_btn/open_btn/btn"); })) << "the drawer opens";
    }
    ASSERT_TRUE(run.tap([] { return test::LoopRun::home("bottomRight", "sys_btn/btn_dec/btn"); }));
    ASSERT_TRUE(run.until([] { return DecorationListPanel::isOpen(); })) << run.world.status();
    auto locks = [&] {
        std::map<std::string, bool> out;
        const json state = run.state();
        for (const auto& m : state["medal"]["store"]["soul"]["list"]) out[m.value("id", "")] = m.value("islocked", false);
        return out;
    };
    const auto before = locks();
    ASSERT_FALSE(before.at("5003"));
    ASSERT_TRUE(before.at("5004"));
    EXPECT_EQ(shownAt<DecorationListPanel>("rows/row_3/txt_lock"), english("panel_dec_lock"));
    EXPECT_EQ(shownAt<DecorationListPanel>("rows/row_4/txt_lock"), english("panel_dec_unlock"));

    ASSERT_TRUE(run.tapOn<DecorationListPanel>("rows/row_3/btn_lock"));
    ASSERT_TRUE(run.until([] {
        return shownAt<DecorationListPanel>("rows/row_3/txt_lock") == english("panel_dec_unlock") &&
               test::toasted(english("panel_dec_lock_wind_0"));
    })) << run.world.status();
    auto after = locks();
    for (const auto& [id, locked] : before) EXPECT_EQ(after.at(id), id == "5003" ? true : locked) << id;

    ASSERT_TRUE(run.tapOn<DecorationListPanel>("rows/row_4/btn_lock"));
    ASSERT_TRUE(run.until([] { return shownAt<DecorationListPanel>("rows/row_4/txt_lock") == english("panel_dec_lock"); }))
        << run.world.status();
    EXPECT_FALSE(locks().at("5004"));
}
