// The fleet controllers' decisions: the ship-type vocabulary, the opening of
// the dock and the shipyard (once per arming, the special and combine forms),
// the tutorial checkpoints, the quality grades, the equip-for masks, the
// fleet screen's burst, limits and hints, the blueprint screens' flags and
// the atlas's collection sets and their toasts.

#include "../FleetWorld.h"
#include "EnglishText.h"
#include "../../client/ProductionReplies.h"
#include "app/base/QualitySystem.h"
#include "app/campaign/ZonghengSystem.h"
#include "app/fleet/screens/AtlasMainPanel.h"
#include "app/fleet/screens/DockPanel.h"
#include "app/fleet/screens/FormationPanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/PaperPanel.h"
#include "app/fleet/screens/PaperPieceFromPanel.h"
#include "app/fleet/screens/PaperPieceOutComePanel.h"
#include "app/fleet/screens/ShipyardPanel.h"
#include "app/models/EVENT_MAIN_UI_FALG.h"
#include "app/ports/Fleet.h"
#include "platform/Places.h"
#include "app/ports/fleet/LineUp.h"
#include "engine/TouchDispatcher.h"
#include "equipment.pb.h"

namespace kh::test {
namespace {

// Values on both sides of the range are tried, 0 and 9, and a negative one. A type outside 1 to 8
// gives an empty optional, not an empty string, so a caller has to test for it. The code and the
// localised name come from two controllers that must agree on which types exist.
TEST(ShipTypes, ShortCodesAndLocalisedNamesForTypesOneToEightOnly) {
    FleetWorld w;
    struct Case {
        int type;
        std::optional<std::string> code;
    };
    for (const auto& c : {Case{1, "BB"}, Case{2, "CB"}, Case{3, "CV"}, Case{4, "CVL"}, Case{5, "CA"}, Case{6, "CL"},
                          Case{7, "DD"}, Case{8, "SS"}, Case{9, std::nullopt}, Case{0, std::nullopt}, Case{-3, std::nullopt}}) {
        EXPECT_EQ(ShipSystem::getShipTypeStrByType(c.type), c.code) << c.type;
        EXPECT_EQ(PartsSystem::getShipType(c.type).has_value(), c.code.has_value()) << c.type;
    }
    EXPECT_EQ(PartsSystem::getShipType(3), "Carrier");
}

// Ship type n owns the bit worth 2 to the power n-1, and the list is read from the top bit down.
// Mask 5 is 1 + 4, so types 1 and 3, printed as CV then BB. Mask 256 lies beyond the eighth type,
// and -1 yields nothing although all its bits are set.
TEST(EquipForMask, TypesComeFromTheHighestBitDown) {
    FleetWorld w;
    struct Case {
        int mask;
        std::optional<std::string> codes;
        int count;
    };
    for (const auto& c : {Case{255, "SS,DD,CL,CA,CVL,CV,CB,BB", 8}, Case{5, "CV,BB", 2}, Case{0, std::nullopt, 0},
                          Case{12, "CVL,CV", 2}, Case{128, "SS", 1}, Case{256, std::nullopt, 0}, Case{-1, std::nullopt, 0}}) {
        EXPECT_EQ(PartsSystem::getEquipfor(c.mask), c.codes) << c.mask;
        EXPECT_EQ(PartsSystem::getEquipList(c.mask).first, c.count) << c.mask;
    }
    EXPECT_EQ(PartsSystem::getEquipList(12).second, "Light carrier,Carrier");
    // Mask 8 is the bit of type 4, while the carrier is type 3 with the bit worth 4. A shift that
    // is off by one would swap the results of this check and the next.
    EXPECT_FALSE(PartsSystem::fits(8, ShipSystem::SHIP_TYPE_CV)) << "a carrier does not fit a light-carrier part";
    EXPECT_TRUE(PartsSystem::fits(4, ShipSystem::SHIP_TYPE_CV));
    EXPECT_FALSE(PartsSystem::fits(255, ShipSystem::SHIP_TYPE_CANNON)) << "cannon units have no bit";
}

TEST(QualityGrades, LettersColoursAndBackgroundNames) {
    FleetWorld w;
    // A grade may come as text or as a number. One that is unknown or not numeric gives an empty
    // optional rather than a substitute colour, whereas the call without a grade below falls back
    // to grade 5.
    EXPECT_EQ(QualitySystem::getColorByQuality("4"), (QualitySystem::Rgb{184, 37, 232}));
    EXPECT_EQ(QualitySystem::getColorByQuality(7), std::nullopt);
    EXPECT_EQ(QualitySystem::getColorByQuality("x"), std::nullopt);
    EXPECT_EQ(QualitySystem::getCCC3ByQuality(), (engine::Color3B{255, 170, 49})) << "no grade is grade 5";
    EXPECT_EQ(QualitySystem::getStrByQuality(6), "SS");
    EXPECT_EQ(QualitySystem::getStrByQuality(0), "");
    using B = QualitySystem::Back;
    // Grade 0 and no grade both land on the first background, so an item without a grade still
    // gets one.
    EXPECT_EQ(QualitySystem::backImageName(B::ItemSmall, 0), "#itemBack_item_sml_1.png");
    EXPECT_EQ(QualitySystem::backImageName(B::ItemSmall, std::nullopt), "#itemBack_item_sml_1.png");
    EXPECT_EQ(QualitySystem::backImageName(B::ShipBig, 3), "#itemBack_ship_big_3.png");
    EXPECT_EQ(QualitySystem::backImageName(B::JGSmall, 2), "itemBack_item_sml_2.png") << "asked by plain name";
    EXPECT_EQ(QualitySystem::backImageName(B::Paper, 4), "boat_bg_purple.png");
    EXPECT_EQ(QualitySystem::backImageName(B::Paper, 6), "boat_bg_orange.png") << "no red blueprint background";
    EXPECT_EQ(QualitySystem::marineShipBackName(2, false), QualitySystem::marineShipBackName(2, std::nullopt));
    EXPECT_EQ(QualitySystem::marineShipBackName(2, true), "#panel_marine_ship_bg_choose_2.png");
    // Stars stand 27.25 apart and are centred on zero, so star i of n sits at (i - (n + 1) / 2) *
    // 27.25. Star 1 of 3 gives -1 * 27.25, and star 1 of 2 gives -0.5 * 27.25 = -13.625.
    EXPECT_FLOAT_EQ(QualitySystem::alloyStarX(1, 3), -27.25f);
    EXPECT_FLOAT_EQ(QualitySystem::alloyStarX(2, 3), 0.0f);
    EXPECT_FLOAT_EQ(QualitySystem::alloyStarX(3, 3), 27.25f);
    EXPECT_FLOAT_EQ(QualitySystem::alloyStarX(1, 2), -13.625f);
    auto node = QualitySystem::getAlloySmallBack(3, 2);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getChildren().size(), 3u) << "background and two stars";
    // A negative star count adds no stars and leaves the background alone in the node.
    EXPECT_EQ(QualitySystem::getAlloySmallBack(3, -1)->getChildren().size(), 1u);
}

TEST(ShipScreens, OneArmingOpensOneScreenOnTheFirstListAndClearsTheMode) {
    FleetWorld w;
    auto& ships = ShipSystem::instance();
    // Arming sets a mode that the next list consumes. It has to be cleared by the first list to
    // arrive, or the soldier list that follows could open another dock.
    ships.SetShipSystem_Open(SHIPSYSTEM_DOCK);
    ASSERT_TRUE(w.deliverText("DseShipList", fleetworld::kShips));
    EXPECT_TRUE(DockPanel::isOpen());
    EXPECT_TRUE(ships.Dock_Open);
    EXPECT_FALSE(ships.ShipSystem_Open);
    // The count is taken with the dock already up, so it would show a second opening that isOpen
    // cannot tell from the first.
    const int panels = BasePanel::getPanelCount();
    ASSERT_TRUE(w.deliverText("DseSoldierList", ""));
    EXPECT_EQ(BasePanel::getPanelCount(), panels) << "the second list of the burst opens nothing";

    // Arming the shipyard while it is open: no second one, and the mode is cleared.
    ships.SetShipSystem_Open(SHIPSYSTEM_SHIPYARD);
    w.deliverText("DseShipList", fleetworld::kShips);
    EXPECT_TRUE(ShipyardPanel::isOpen());
    ships.SetShipSystem_Open(SHIPSYSTEM_SHIPYARD);
    const int withShipyard = BasePanel::getPanelCount();
    w.deliverText("DseShipList", fleetworld::kShips);
    EXPECT_EQ(BasePanel::getPanelCount(), withShipyard);
    // The mode is consumed even though nothing opened. Were it left set, the first list after
    // closing the shipyard would open it again.
    EXPECT_FALSE(ships.ShipSystem_Open);

    // Closing reports back, so the next arming opens again.
    ShipyardPanel::close();
    // These flags hold back a second opening, so a screen that closed without resetting its own
    // could not be opened by a later arming.
    EXPECT_FALSE(ships.Shipyard_Open);
    DockPanel::close();
    EXPECT_FALSE(ships.Dock_Open);
}

TEST(ShipScreens, TheSpecialFormWinsOverACombineTypeWhichWaitsForTheNextOpening) {
    FleetWorld w;
    auto& ships = ShipSystem::instance();
    struct Case {
        bool hssr;
        std::optional<int> combine;
        int tab;
        std::optional<int> combineAfter;
        bool hasPosition;
    };
    // With neither setting the shipyard opens on tab 1; with a combine type it opens on tab 2 and
    // the type is used up. With both, the special form takes tab 3 without a position, and combine
    // type 2 is left in place for the next opening.
    for (const auto& c : {Case{false, std::nullopt, 1, std::nullopt, true}, Case{false, 3, 2, std::nullopt, true},
                          Case{true, 2, 3, 2, false}}) {
        ships.setIsFromHSSR(c.hssr);
        ships.setCombineType(c.combine);
        ships.SetShipSystem_Open(SHIPSYSTEM_SHIPYARD);
        w.deliverText("DseShipList", "");
        auto p = ShipyardPanel::panel();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->how.tab, c.tab);
        EXPECT_EQ(p->how.position.has_value(), c.hasPosition);
        EXPECT_EQ(p->how.final, c.hssr);
        EXPECT_EQ(ships.combineType, c.combineAfter);
        // The special-form flag serves one opening. Left set, it would send the next plain opening
        // to tab 3.
        EXPECT_FALSE(ships.isFromHSSR);
        ShipyardPanel::close();
        // The cases share one world, and the special form leaves its combine type behind, so the
        // type is cleared before another arming could pick it up.
        ships.setCombineType(std::nullopt);
    }
}

TEST(FleetScreen, TheBurstAsksTwelveListsInOrderAndTheSoldierListOpensTheScreenOnce) {
    FleetWorld w;
    w.setPlayer(30);
    auto& m = MarineSystem::instance();
    w.clearSent();
    m.SetMarineSystem_Open(true, std::nullopt, 2);
    // The order counts: the soldier list goes last and its reply opens the screen, so the other
    // lists have been asked for before the screen can appear.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceCaptainList", "DceCaptainPieceList", "DceCaptainData",
                                                  "DceSeikoList", "DceShipFormationInfo", "DceSoulList", "DceShipList",
                                                  "DcePartsList", "DcePaperList", "DceGetTactic", "DceAlloyPartsList",
                                                  "DceSoldierList"}));
    w.deliverText("DseShipList", fleetworld::kShips);
    EXPECT_FALSE(MarinePanel::isOpen()) << "the ship list does not open the fleet screen";
    w.deliverText("DseSoldierList", "soldierlist { shipid: 's-1001' } captionid: 's-1001'");
    auto p = MarinePanel::panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->tag, 2) << "a number tag is handed over";
    // The opening clears the arming, so the empty soldier list below is taken as a plain update
    // and the panel count stays put.
    EXPECT_FALSE(m.MarineSystem_Open);
    const int panels = BasePanel::getPanelCount();
    w.deliverText("DseSoldierList", "");
    EXPECT_EQ(BasePanel::getPanelCount(), panels);
    MarinePanel::close();

    // A tag of true is dropped.
    m.SetMarineSystem_Open(true, std::nullopt, true);
    w.deliverText("DseSoldierList", "");
    ASSERT_TRUE(MarinePanel::isOpen());
    // The tag argument takes a number or a flag, and a flag does not count as a tag, so the panel
    // sees none rather than 1.
    EXPECT_EQ(MarinePanel::panel()->tag, std::nullopt);
}

TEST(FleetScreen, TheStageTowerFormSkipsThePlainLineupAndOpensTheFormationScreenOnItsOwn) {
    FleetWorld w;
    w.set.add<ZonghengSystem>();  // the stage tower, which keeps the line-up its reply brings
    auto& m = MarineSystem::instance();
    w.clearSent();
    // The first argument is false, so the fleet screen itself is not armed; the fourth turns the
    // burst into the tower's. Its last request is the tower's line-up in place of the plain one,
    // and the reply to that opens the formation screen.
    m.SetMarineSystem_Open(false, false, {}, true);
    const auto s = w.sent();
    EXPECT_EQ(w.sentCount("DceGetTactic"), 0);
    EXPECT_EQ(s.back(), "DceGetTacticForStageTower");
    EXPECT_TRUE(m.FormationPanel_Open);
    w.deliverText("DseGetTacticForStageTower", "tactic { captionid: 's-1001' }");
    auto f = FormationPanel::panel();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->zongHeng);
    // The arming and the tower mark are both dropped with the opening. A mark left behind could
    // turn the next plain line-up into the tower's.
    EXPECT_FALSE(m.FormationPanel_Open);
    EXPECT_FALSE(m.isZH_Open);
}

// The tower asks for its line-up through the fleet's port, as its sweep prompt
// does; the formation screen then stores the tower's line-up, not the plain one.
TEST(FleetScreen, TheTowerLineupReachedThroughThePortIsStoredAsTheTowers) {
    FleetWorld w;
    w.set.add<ZonghengSystem>();  // the stage tower, which keeps the line-up its reply brings
    w.clearSent();
    places::open(ports::LineUp{.open = false, .tower = true});
    ASSERT_FALSE(w.sent().empty());
    EXPECT_EQ(w.sent().back(), "DceGetTacticForStageTower");
    EXPECT_EQ(w.sentCount("DceGetTactic"), 0);
    w.deliverText("DseGetTacticForStageTower", "tactic { captionid: 's-1001' }");
    auto f = FormationPanel::panel();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->zongHeng);
    w.clearSent();
    // Saving reveals which line-up the screen takes itself to hold: the tower form must write with
    // the tower's own request, or the save would go to the plain line-up.
    press(f, "btn_save");
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceSetTacticForStageTower"});
    FormationPanel::close();
    // The plain line-up keeps its own request.
    places::open(ports::LineUp{});
    // The counts run from the clearSent before the save, so the tower request of the first opening
    // is not among them.
    EXPECT_EQ(w.sentCount("DceGetTacticForStageTower"), 0);
    EXPECT_EQ(w.sentCount("DceGetTactic"), 1);
}

TEST(FleetScreen, AMissingSoldierListDisarmsTheScreenAndTakesTheFrameDown) {
    FleetWorld w;
    auto& m = MarineSystem::instance();
    // The frame is put up by hand, which lets the test see the watchdog take it down together with
    // the arming.
    w.loading().LoadingFrame_SetCallback_falg(1);
    w.loading().LoadingFrame_Show();
    m.SetMarineSystem_Open(true);
    w.timers.tick(static_cast<int>(MarineSystem::kBurstWatchdog) + 1);
    EXPECT_FALSE(m.MarineSystem_Open);
    EXPECT_FALSE((w.loading().shown() != LoadingFrame::Kind::None));
    w.deliverText("DseSoldierList", "");
    EXPECT_FALSE(MarinePanel::isOpen()) << "a late list opens nothing";

    // An answered burst: the screen is up and the frame down, and the watchdog then does nothing.
    w.loading().LoadingFrame_Show();
    m.SetMarineSystem_Open(true);
    w.deliverText("DseSoldierList", "");
    EXPECT_TRUE(MarinePanel::isOpen());
    EXPECT_FALSE((w.loading().shown() != LoadingFrame::Kind::None));
    // The watchdog's time passes again, this time after the answer. It must find nothing armed,
    // since acting now would disturb a screen already in use.
    w.timers.tick(static_cast<int>(MarineSystem::kBurstWatchdog) + 1);
    EXPECT_TRUE(MarinePanel::isOpen());
}

// A fleet of one soldier with two parts; the player at level 30.
void partsFleet(FleetWorld& w, int partLevel) {
    // The soldier list comes last because it refers to the ship and the parts by id. Its four
    // slots hold two owned parts, an empty slot written as '0', and an id that matches no owned
    // part. Part p-9 is owned but sits in no slot, which makes it the free part of the hint test.
    w.setPlayer(30);
    w.deliverText("DseShipList", "shiplist { id: 's-1' shipid: 110100 level: 30 }");
    w.deliverText("DsePartsList", "parts { list { id: 'p-1' partsid: 10101 upgradelevel: " + std::to_string(partLevel) +
                                      " } list { id: 'p-2' partsid: 10102 upgradelevel: 90 } list { id: 'p-9' partsid: 10103 } }");
    w.deliverText("DseSoldierList", "soldierlist { shipid: 's-1' partslist: ['p-1', 'p-2', '0', 'p-missing'] }");
}

TEST(FleetScreen, LimitsOfTheAllUpgradeChecks) {
    {
        FleetWorld w;
        w.setPlayer(30);
        EXPECT_TRUE(MarineSystem::IsMaxAllShipUpgrade()) << "an empty fleet is at its limits";
        EXPECT_TRUE(MarineSystem::IsMaxAllPartsUpgrade());
        EXPECT_TRUE(MarineSystem::IsMaxAllSeikoUpgrade());
        EXPECT_TRUE(MarineSystem::IsMaxAllCaptainUpgrade());
        MarineSystem::instance().InitDataForAllShipUpgrade();
        EXPECT_TRUE(MarineSystem::instance().AllShipUpgrade.empty());
    }
    // The limit for parts is 90 with the player at 30. The second part is fixed at 90, so the
    // first decides: 89 keeps the check false and 90 makes it true, while the two slots without a
    // part do not hold it back.
    for (auto [level, atMax] : {std::pair{89, false}, std::pair{90, true}}) {
        FleetWorld w;
        partsFleet(w, level);
        EXPECT_EQ(MarineSystem::IsMaxAllPartsUpgrade(), atMax) << level;
        EXPECT_TRUE(MarineSystem::IsMaxAllShipUpgrade()) << "the ship is at the player's level";
        auto& m = MarineSystem::instance();
        m.InitDataForAllPartsUpgrade();
        ASSERT_EQ(m.AllPartsUpgrade.size(), 1u);
        // There is one row per soldier with one level per slot, in slot order. Filling the slots
        // without a part with 0 instead of leaving them out keeps each level at its slot's index.
        EXPECT_EQ(m.AllPartsUpgrade[0].lvllist, (std::vector<int>{level, 90, 0, 0})) << "a missing part counts as 0";
        m.InitDataForAllSeikoUpgrade();
        EXPECT_FALSE(m.isHaveSeiKo());
    }
}

TEST(FleetScreen, FreePartHintsAndUpgradeReadiness) {
    FleetWorld w;
    partsFleet(w, 10);
    auto ship = ShipOptData::instance().getShipDataByServerId("s-1");
    ASSERT_NE(ship, nullptr);
    // 10103 is free (the fire control, type 2, fits everything at grade 3);
    // the guns 10101 and 10102 (type 1) are equipped.
    EXPECT_TRUE(MarineSystem::checkHasPart(2, *ship));
    // The third argument is a grade the free part has to beat, not merely match: the fire control
    // is grade 3, so 3 refuses it and 2 lets it through.
    EXPECT_FALSE(MarineSystem::checkHasPart(2, *ship, 3)) << "nothing free above grade 3";
    EXPECT_TRUE(MarineSystem::checkHasPart(2, *ship, 2));
    EXPECT_FALSE(MarineSystem::checkHasPart(1, *ship)) << "both guns are fitted";

    EXPECT_FALSE(MarineSystem::checkIfCanUpgrade(*ship)) << "level 30 of 30";
    w.deliverText("DseShipList", "shiplist { id: 's-1' shipid: 110100 level: 5 }");
    // The ship list was delivered again, so the ship is looked up afresh instead of relying on the
    // pointer taken from the earlier list.
    ship = ShipOptData::instance().getShipDataByServerId("s-1");
    EXPECT_TRUE(MarineSystem::checkIfCanUpgrade(*ship));
    // From here the ship stays at level 5 and the player alone changes. Without gold the check
    // fails, and at player level 80 it fails too, although the ship has plenty of room to rise.
    w.setPlayer(30, "0");
    EXPECT_FALSE(MarineSystem::checkIfCanUpgrade(*ship)) << "the gold does not reach the cost";
    w.setPlayer(80);
    EXPECT_FALSE(MarineSystem::checkIfCanUpgrade(*ship)) << "level 80 and above";
    EXPECT_FALSE(MarineSystem::checkIfCanTransform(*ship));
}

// A placed ship's cell on the fleet screen carries the red dot while the
// ship has something to do: here, a level to rise (the player is at 30).
TEST(FleetScreen, APlacedShipsCellShowsItsDotWhileItCanRise) {
    for (const auto& [level, dot] : {std::pair{30, false}, std::pair{5, true}}) {
        FleetWorld w;
        partsFleet(w, 10);
        // This list sends the ship of partsFleet again under the same id, so the soldier still
        // refers to it and just the level differs. Level 30 equals the player's and shows no dot;
        // level 5 leaves room and shows it.
        w.deliverText("DseShipList", "shiplist { id: 's-1' shipid: 110100 level: " + std::to_string(level) + " }");
        auto p = MarinePanel::open();
        ASSERT_NE(p, nullptr);
        auto* flag = FleetWorld::find(*p, "positions/pos_1/flag");
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->isVisible(), dot) << "ship level " << level;
    }
}

// Remould readiness. 110100 is a grade-S ship whose remoulded form 110101 is
// in the table; it takes two blueprints 1101 and 1000 gold. 110111 is the
// last form of its line.
TEST(FleetScreen, RemouldReadiness) {
    struct Case {
        const char* what;
        int level;
        int shipid;
        int papers;
        const char* gold;
        bool ready;
    };
    // Each refusal is the first row with one condition broken. The row for the last form changes
    // the gold as well, but upwards, so money cannot be the cause there.
    const Case cases[] = {
        {"everything at hand", 30, 110100, 2, "1000", true},
        {"level 80 and above", 80, 110100, 2, "1000", false},
        {"no remoulded form in the table", 30, 110111, 2, "100000", false},
        {"one blueprint short", 30, 110100, 1, "1000", false},
        {"no blueprint owned", 30, 110100, 0, "1000", false},
        {"one gold short", 30, 110100, 2, "999", false},
    };
    for (const Case& c : cases) {
        FleetWorld w;
        w.setPlayer(c.level, c.gold);
        w.deliverText("DseShipList", "shiplist { id: 's-1' shipid: " + std::to_string(c.shipid) + " level: 5 }");
        // Zero blueprints is sent as an empty list, so the check meets a ship whose blueprint has
        // no entry at all, not an entry with a count of 0.
        w.deliverText("DsePaperList", c.papers ? "paperlist { id: 1101 count: " + std::to_string(c.papers) + " }" : "");
        auto ship = ShipOptData::instance().getShipDataByServerId("s-1");
        ASSERT_NE(ship, nullptr) << c.what;
        EXPECT_EQ(MarineSystem::checkIfCanTransform(*ship), c.ready) << c.what;
    }
}

TEST(Blueprints, WhileTheFlagIsSetPieceListsOpenTheScreenOnceAndRefreshItAfter) {
    FleetWorld w;
    auto& paper = PaperSystem::instance();
    w.deliverText("DsePaperPieceList", "paperpiecelist { id: 110101 count: 3 }");
    EXPECT_FALSE(PaperPanel::isOpen()) << "no flag, no screen";
    // Two states are involved: PaperSystem_Open is the wish to show the screen, and open says that
    // it is up. With the first set, a piece list opens the screen if it is not up and refreshes it
    // otherwise. Unlike the dock's mode, the flag is not consumed by the opening but lasts until
    // the screen closes.
    paper.SetOpen(true);
    w.deliverText("DsePaperPieceList", "paperpiecelist { id: 110101 count: 3 }");
    ASSERT_TRUE(PaperPanel::isOpen());
    EXPECT_TRUE(paper.open);
    const int panels = BasePanel::getPanelCount();
    w.deliverText("DsePaperPieceList", "paperpiecelist { id: 110101 count: 15 }");
    EXPECT_EQ(BasePanel::getPanelCount(), panels) << "a later list refreshes the open screen";
    // The panel count would also hold if the list were ignored. The label proves the redraw, since
    // 15 comes from the latest list and the first one had 3.
    EXPECT_EQ(FleetWorld::label(*PaperPanel::panel(), "list/piece_1/txt_pieces"), "Pieces 15/20");
    EXPECT_TRUE(paper.PaperSystem_Open) << "the flag stays set while the screen is open";
    PaperPanel::close();
    EXPECT_FALSE(paper.PaperSystem_Open) << "closing clears it";
    w.deliverText("DsePaperPieceList", "");
    EXPECT_FALSE(PaperPanel::isOpen());
}

TEST(Blueprints, SourceScreensWaitForTheCampaignAndOpenTogetherSourceFirst) {
    FleetWorld w;
    auto& paper = PaperSystem::instance();
    w.clearSent();
    // The captain form asks the campaign alone, while the outcome form also sends the piece list
    // request, which accounts for the counts of 0 and then 1. Neither screen opens yet; both stay
    // armed.
    paper.showCaptainPicecFromPanel(501);
    EXPECT_EQ(w.campaign->count("PieceStageLists"), 1) << "the campaign entry";
    EXPECT_EQ(w.sentCount("DcePaperPieceList"), 0) << "no piece list for a captain";
    EXPECT_TRUE(w.campaign->called("PieceStageLists"));
    paper.showPieceOutComePanel(1101, nullptr);
    EXPECT_EQ(w.sentCount("DcePaperPieceList"), 1);
    EXPECT_EQ(w.campaign->count("PieceStageLists"), 2);
    // Of the kinds tried, 2 alone serves the waiting screens; a reply of another kind must leave
    // them armed.
    for (int kind : {3, 4, 40, 5, 6}) EXPECT_FALSE(PaperSystem::servesWaitingScreens(kind)) << kind;
    EXPECT_TRUE(PaperSystem::servesWaitingScreens(2));
    w.clearSent();
    paper.openPieceFromPanel();
    // The shown id is the last armed, and arming the outcome screen leaves the captain kind.
    auto source = PaperPieceFromPanel::getPanel();
    auto outcome = PaperPieceOutComePanel::getPanel();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(outcome, nullptr);
    // The two armings share one id, so the outcome's 1101 has replaced the captain's 501, while
    // the captain mark set by the first arming is not reset by the second.
    EXPECT_EQ(source->id, 1101);
    EXPECT_TRUE(source->captain);
    EXPECT_EQ(outcome->paperId, 1101);
    EXPECT_EQ(BasePanel::topPanelLayout(), static_cast<engine::Node*>(outcome->layout.get()))
        << "the source screen opens first, the outcome over it";
    EXPECT_FALSE(paper.getPiecePanelIsOpen());
    EXPECT_FALSE(paper.getPieceOutPanelIsOpen());
}

TEST(Atlas, KindsOneToThreeOpenAtOnceAndKindFourOnTheReply) {
    FleetWorld w;
    auto& a = AtlasSystem::instance();
    // Kind 3 shows the atlas before its data is in. The reply then drops the flag and fills the
    // open screen, where the single captain paper it lists makes the count 1/1.
    a.OpenTuJianSocket(3);
    EXPECT_TRUE(AtlasMainPanel::isOpen());
    w.deliverText("DseOwnedPaper", "ownedcaptainpaper: [501]");
    EXPECT_FALSE(a.getAtlasPanelFlag());
    EXPECT_EQ(FleetWorld::label(*AtlasMainPanel::panel(), "txt_count"), "Collected 1/1");
    AtlasMainPanel::close();
    // Kind 4 shows nothing until the reply, which both opens the screen and puts it on page 4.
    a.OpenTuJianSocket(4);
    EXPECT_FALSE(AtlasMainPanel::isOpen());
    w.deliverText("DseOwnedPaper", "ownedairplanepaper: [7, 8]");
    ASSERT_TRUE(AtlasMainPanel::isOpen());
    EXPECT_EQ(AtlasMainPanel::panel()->page, 4);
}

TEST(Atlas, SetListsRebuildTheMapAndEachResultHasItsToast) {
    FleetWorld w;
    auto& a = AtlasSystem::instance();
    EXPECT_EQ(a.getLevelById(1), 0) << "before the first list every set is inactive";
    // Ship sets and captain sets arrive in separate lists, but their levels are looked up by id
    // through one call. Both lists hold an active set. The reset marks differ: ship set 1 at level
    // 1 leaves nothing to reset, while captain set 9 at level 2 does.
    w.deliverText("DseCollectionSuitOp", "op_type: 0 suits { ship_suits { id: 1 level: 1 } captain_suits { id: 9 level: 2 } }");
    EXPECT_TRUE(a.ifActiveAny);
    EXPECT_TRUE(a.ifActiveAnyCap);
    EXPECT_FALSE(a.ifHaveCanReset);
    EXPECT_TRUE(a.ifHaveCanResetCap);
    EXPECT_EQ(a.getLevelById(9), 2);
    EXPECT_EQ(a.getLevelById(4), 0);
    EXPECT_TRUE(a.checkIfActive(1));
    struct Case {
        std::string text;
        std::vector<std::string> toasts;
    };
    // The text depends on op_type and res together. Under operations 1 and 2 the codes 6 and 8
    // have no text and stay silent, while under 4 such a code falls back to a general one.
    const Case cases[] = {
        {"op_type: 1 res: 0", {"The collection set is active"}},
        {"op_type: 1 res: 5", {kh::test::english("panel_atlas_collection_active_not_pre")}},
        {"op_type: 1 res: 6", {}},
        {"op_type: 2 res: 3", {"The collection set is at its highest level"}},
        {"op_type: 2 res: 4", {"Not enough currency for the upgrade"}},
        {"op_type: 2 res: 8", {}},
        // A reset refused with a code of no text of its own reads as the reset's general refusal.
        {"op_type: 4 res: 2", {kh::test::english("panel_atlas_collection_4_default")}},
    };
    for (const auto& c : cases) {
        // Each case compares the whole toast list, so what the case before it showed must be gone
        // first.
        w.clearSent();
        w.deliverText("DseCollectionSuitOp", c.text);
        EXPECT_EQ(w.toasts(), c.toasts) << c.text;
    }
    // The red-dot probe tells the home port whatever its result.
    int flags = 0;
    Subscription l;
    listen<EventDefines::EVENT_MAIN_UI_FALG>(l, [&](const EventDefines::EVENT_MAIN_UI_FALG&) { ++flags; });
    w.deliverText("DseCollectionSuitOp", "op_type: 3 res: 0 can_act_ship: true can_act_cap: true");
    w.deliverText("DseCollectionSuitOp", "op_type: 3 res: 1 can_act_ship: true");
    EXPECT_EQ(flags, 2);
    l.reset();
    // The reply below names no set, so the id is kept from the request until the successful reply,
    // which clears it.
    a.RequestUpgradeCollection(1);
    EXPECT_EQ(a.upgradeId, 1);
    w.deliverText("DseCollectionSuitOp", "op_type: 2 res: 0");
    EXPECT_FALSE(a.upgradeId.has_value());
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

TEST(StagePointer, StandsBesideTheTargetAndTheFirstTouchRemovesItAndStillReachesTheTarget) {
    FleetWorld w;
    // A target on the screen that counts its presses.
    auto target = engine::Node::create();
    target->setContentSize({120, 100});
    target->setPosition(-100, 50);
    UiLayers::instance().layer(UiLayers::Win)->addChild(target);
    int presses = 0;
    engine::TouchListener l;
    l.onBegan = [&](const engine::Touch&) {
        ++presses;
        // Returning true claims the touch for the target. The count would stay at 0 if the pointer
        // above swallowed the touch instead.
        return true;
    };
    target->addTouchListener(std::move(l));
    w.frame();

    auto pointer = PaperSystem::onStepSpecialStage(*target);
    ASSERT_NE(pointer, nullptr);
    // The pointer hangs in the alert layer, apart from its target in the window layer, so its
    // place has to be worked out in world coordinates.
    EXPECT_EQ(pointer->getParent(), UiLayers::instance().layer(UiLayers::Alert));
    const engine::Vec2 at = target->convertToWorldSpace({0, 0});
    auto* frames = pointer->getChildByTag(PaperSystem::kFrameTag);
    ASSERT_NE(frames, nullptr);
    EXPECT_FLOAT_EQ(frames->getPositionX(), at.x);
    // The frames are stretched to the target's size plus 8, over a base of 100: 120 + 8 gives 1.28
    // across and 100 + 8 gives 1.08 up.
    EXPECT_FLOAT_EQ(frames->getScaleX(), 128.0f / 100);
    EXPECT_FLOAT_EQ(frames->getScaleY(), 108.0f / 100);
    w.frame();

    // This is half of 120 by 100, so the press lands in the middle of the target wherever the
    // layer puts it.
    const engine::Vec2 press = target->convertToWorldSpace({60, 50});
    w.engine->touch().touchBegan(press);
    w.engine->touch().touchEnded(press);
    EXPECT_EQ(presses, 1) << "the touch reaches the target below";
    w.frame();
    // The test still holds the pointer, so it can be asked for its parent after it has left the
    // layer; null means it was taken off.
    EXPECT_EQ(pointer->getParent(), nullptr) << "the pointer is gone";
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

TEST(ShipActions, EachActionSendsItsRequestUnderItsLoadingFrame) {
    struct Case {
        const char* action;
        std::vector<std::string> sent;
        std::vector<std::string> frame;  // the loading frame's history
    };
    const std::vector<Case> cases = {
        {"build", {"DceCreateShip"}, {"show 1"}},
        {"remould", {"DceRemouldShip"}, {"show 2"}},
        {"upgrade", {"DceUpgradeShip"}, {}},
        {"retire", {"DceRetireShip"}, {}},
        {"skill", {"DceUpgradeSkill"}, {"noimg 3"}},
        {"autoSkill", {"DceUpgradeSkill"}, {"noimg 3"}},
        {"renameShip", {"DceRenameShip"}, {"show 1"}},
        {"renameRole", {"DceRenameRole"}, {"show 1"}},
        {"place", {"DceSetSoldier"}, {}},
        {"autoEquip", {"DceAutoEquipSoldier"}, {}},
        {"flagship", {"DceSetCaption"}, {}},
        {"equipPart", {"DceEquipParts"}, {"show 1"}},
    };
    // Each action gets a world of its own, so a request or a loading frame left by one cannot show
    // up in the next.
    for (const auto& c : cases) {
        FleetWorld w;
        w.clearSent();
        // The history may already hold entries from before the action, so its length is noted and
        // the comparison below starts from there.
        const auto before = w.loading().history().size();
        const std::string a = c.action;
        auto& s = ShipSystem::instance();
        // An action name with no matching line here would send nothing and fail on the request
        // check, so a slip in the table cannot pass unnoticed.
        if (a == "build") s.BuildingShipByid(130100, "Fubuki");
        if (a == "remould") s.RemouldShipByid("s-1");
        if (a == "upgrade") s.UpgradeShipByid("s-1", true);
        if (a == "retire") s.RetiredShipByid("s-1", 2);
        if (a == "skill") s.SkillUpgrade("s-1", 3);
        if (a == "autoSkill") s.SkillUpgradeAuTo("s-1", 3, 7);
        if (a == "renameShip") RenameSystem::instance().RenameShip("s-1", "Yukikaze");
        if (a == "renameRole") RenameSystem::instance().RenameRole("Commander");
        if (a == "place") s.SetSolider("s-1", 4);
        if (a == "autoEquip") s.SetAutoEquipSoldier(2);
        if (a == "flagship") s.SetCaption("s-1");
        if (a == "equipPart") PartsSystem::instance().EquipParts("p-1", 1);
        EXPECT_EQ(w.sent(), c.sent) << c.action;
        const auto& h = w.loading().history();
        EXPECT_EQ(std::vector<std::string>(h.begin() + static_cast<long>(before), h.end()), c.frame) << c.action;
        // The single and the automatic skill upgrade send the same request under the same frame.
        // What sets them apart is the type the controller remembers, here the 7 given as the last
        // argument.
        if (a == "autoSkill") {
            EXPECT_EQ(s.AutoSkillType, 7);
        }
    }
}

}  // namespace
}  // namespace kh::test
