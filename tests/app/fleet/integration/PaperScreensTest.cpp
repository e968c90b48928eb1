// The blueprint-source screens and the piece gift-box dialogs headless on
// their layouts: where a blueprint's pieces drop and which of those stages
// the player has reached, the stage choice they hand to the campaign map,
// the campaign replies that open them, the grade and exchange dialogs, and
// the gift-box dialogs with the replies routed to the one that is open.

#include "GearFleetWorld.h"
#include "app/fleet/screens/FleetScreenState.h"
#include "app/ports/campaign/ChosenEliteCampaignBuilt.h"
#include "app/ports/campaign/SweepAttemptsBought.h"
#include "app/shell/managers/EventManager.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/fleet/PaperSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/kit/UiLayers.h"
#include "app/fleet/screens/PaperPanel.h"
#include "app/fleet/screens/ChangePanel.h"
#include "app/fleet/screens/PaperPieceFromPanel.h"
#include "app/fleet/screens/JianZhangDetailPanel.h"
#include "app/base/BuffSystem.h"
#include "app/fleet/screens/PaperPieceOutComePanel.h"
#include "app/fleet/screens/PieceSelectPanel.h"
#include "app/fleet/screens/QualityPanel.h"
#include "app/fleet/screens/ShipyardPanel.h"
#include "engine/Scene.h"

namespace kh::test {
namespace {

// Blueprint 1101's pieces drop in normal stages 110101 and 110102 and elite stage 100001.
// The campaign answers: the last cleared normal stage is 110101, the elite list holds 100001.
void answerCampaign(GearFleetWorld& w) {
    ASSERT_TRUE(w.deliverText("DseAllLastID", "stagelist: [110101] laststageid: 110101"));
    ASSERT_TRUE(w.deliverText("DseStageList", "type: 4 stage { stageID: 110101 todayCount: 2 star: 3 }"));
    ASSERT_TRUE(w.deliverText("DseStageList", "type: 2 stage { stageID: 100001 todayCount: 0 star: 2 }"));
}

TEST(PaperScreens, TheStageIdsOfAPieceRowAreTheWholeNumbersOfItsList) {
    struct Case {
        const char* list;
        std::vector<int> want;
    } cases[] = {
        {"|110101|110102", {110101, 110102}},
        {"110101", {110101}},
        {"", {}},
        {"a", {}},
        {"12||x|5|", {12, 5}},
        {"-3|0|7|8b", {7}},
    };
    for (const auto& c : cases) EXPECT_EQ(PaperPieceFromPanel::stageIds(c.list), c.want) << c.list;
}

TEST(PaperScreens, TheSourceScreenOpensWhenTheEliteListArrivesAndShowsWhichStagesAreReached) {
    GearFleetWorld w;
    w.setPlayer(20);
    ASSERT_TRUE(w.deliverText("DsePaperPieceList", "paperpiecelist { id: 110101 count: 12 }"));
    PaperSystem::instance().SetOpen(true);
    ASSERT_TRUE(w.deliverText("DsePaperPieceList", "paperpiecelist { id: 110101 count: 12 }"));
    auto paper = PaperPanel::panel();
    ASSERT_NE(paper, nullptr);
    w.clearSent();
    press(paper, "list/piece_1/btn_from");
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceStageList", "DceAllLastID", "DceStageList", "DcePaperPieceList"}));
    ASSERT_TRUE(w.deliverText("DseAllLastID", "stagelist: [110101] laststageid: 110101"));
    ASSERT_TRUE(w.deliverText("DseStageList", "type: 4 stage { stageID: 110101 todayCount: 2 star: 3 }"));
    EXPECT_FALSE(PaperPieceFromPanel::isOpen()) << "the campaign entry's own list does not serve it";
    ASSERT_TRUE(w.deliverText("DseStageList", "type: 2 stage { stageID: 100001 todayCount: 0 star: 2 }"));
    auto p = PaperPieceFromPanel::getPanel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->id, 1101);
    EXPECT_FALSE(p->captain);
    EXPECT_EQ(GearFleetWorld::label(*p, "txt_pieces"), "Pieces 12/20");
    const auto sources = PaperPieceFromPanel::sourcesOf(1101, false);
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources[0], (PieceSource{110101, false, true, 0, 5})) << "the normal lists hold no attempts of 110101";
    EXPECT_EQ(sources[1], (PieceSource{110102, false, false, 0, 5})) << "beyond the last cleared stage";
    EXPECT_EQ(sources[2].stageId, 100001);
    EXPECT_TRUE(sources[2].elite);
    EXPECT_TRUE(sources[2].reached) << "the elite list holds it";
    EXPECT_TRUE(GearFleetWorld::visible(*p, "list/stage_1/btn_go"));
    EXPECT_FALSE(GearFleetWorld::visible(*p, "list/stage_2/btn_go"));
    EXPECT_EQ(GearFleetWorld::label(*p, "list/stage_2/txt_state"), "Not reached yet");
    EXPECT_EQ(GearFleetWorld::label(*p, "list/stage_3/txt_kind"), "Elite");
    EXPECT_EQ(GearFleetWorld::label(*p, "stages_txt_page"), "1/1") << "six stages a page";
    EXPECT_FALSE(GearFleetWorld::visible(*p, "stages_btn_next"));
    // While it is open, the campaign's lists do not enter the campaign map.
    ASSERT_TRUE(w.deliverText("DseStageList", "type: 1 campaignID: 1 stage { stageID: 110101 todayCount: 3 star: 3 }"));
    EXPECT_TRUE(PaperPieceFromPanel::isOpen());
}

// A captain's detail leads to where its pieces drop: the campaign state is
// asked for (no blueprint pieces) and the source screen opens for the
// captain when the elite list arrives.
TEST(PaperScreens, TheCaptainDetailsSourceOpensTheCaptainsPieceSources) {
    GearFleetWorld w;
    w.set.add<BuffSystem>();  // the detail names the captain's buffs
    w.setPlayer(20);
    ASSERT_TRUE(w.deliverText("DseCaptainList", "captainlist { id: 101 upgradelevel: 3 }"));
    auto detail = JianZhangDetailPanel::open(101);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(GearFleetWorld::label(*detail, "txt_from"), "Source");
    w.clearSent();
    press(detail, "btn_from");
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceStageList", "DceAllLastID", "DceStageList"}));
    answerCampaign(w);
    auto p = PaperPieceFromPanel::getPanel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->id, 101);
    EXPECT_TRUE(p->captain);
}

TEST(PaperScreens, PickingAStageHandsItToTheCampaignMapAndEntersTheCampaign) {
    GearFleetWorld w;
    w.setPlayer(20);
    auto& paper = PaperSystem::instance();
    paper.showPicecFromPanel(1101);
    answerCampaign(w);
    auto p = PaperPieceFromPanel::panel();
    ASSERT_NE(p, nullptr);
    w.clearSent();
    press(p, "list/stage_1/btn_go");
    auto& map = MainWorldSystem::instance();
    EXPECT_EQ(map.Show_Normal_AreaID, 11);
    EXPECT_EQ(map.Show_StageID, 110101);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceStageList", "DceAllLastID"})) << "the campaign entry";
    EXPECT_FALSE(PaperPieceFromPanel::isOpen());

    // The elite stage: its area is that of the normal stage it needs (110103).
    paper.showPicecFromPanel(1101);
    answerCampaign(w);
    p = PaperPieceFromPanel::panel();
    ASSERT_NE(p, nullptr);
    w.clearSent();
    press(p, "list/stage_3/btn_go");
    EXPECT_EQ(map.Show_Special_AreaID, 11);
    EXPECT_TRUE(map.Show_IsSpecialStage);
    EXPECT_EQ(map.Show_SpecialStageID, 100001);
    EXPECT_EQ(w.sentCount("DceStageList"), 1);

    // A stage not reached is refused with a text, and nothing changes.
    map.Show_StageID = 0;
    w.clearSent();
    EXPECT_FALSE(PaperPieceFromPanel::goTo(PieceSource{110102, false, false, 0, 5}));
    EXPECT_EQ(map.Show_StageID, 0);
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"Not reached yet"});
}

TEST(PaperScreens, ACaptainsSourcesAndARemouldsOutcome) {
    GearFleetWorld w;
    w.setPlayer(20);
    ASSERT_TRUE(w.deliverText("DseShipList", fleetworld::kShips));
    auto& paper = PaperSystem::instance();
    w.clearSent();
    paper.showCaptainPicecFromPanel(101);
    EXPECT_EQ(w.sentCount("DcePaperPieceList"), 0) << "a captain's pieces need no piece list";
    answerCampaign(w);
    auto from = PaperPieceFromPanel::panel();
    ASSERT_NE(from, nullptr);
    EXPECT_TRUE(from->captain);
    EXPECT_EQ(GearFleetWorld::label(*from, "txt_name"), "Admiral Hale Piece");
    EXPECT_TRUE(GearFleetWorld::visible(*from, "txt_empty")) << "the captain's pieces drop in no stage";
    PaperPieceFromPanel::close();

    paper.showPieceOutComePanel(1101, ShipOptData::instance().getShipDataByServerId("s-1001"));
    answerCampaign(w);
    auto outcome = PaperPieceOutComePanel::panel();
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(GearFleetWorld::label(*outcome, "txt_from"), "Nagato");
    const std::string to = GearFleetWorld::label(*outcome, "txt_to");
    EXPECT_NE(to.find("(remould 1)"), std::string::npos) << to << ": the next form, 110101";
    EXPECT_EQ(GearFleetWorld::label(*outcome, "txt_cost"), "Cost: 1000 gold, 2 blueprints");
    EXPECT_EQ(GearFleetWorld::label(*outcome, "list/stage_1/txt_state"), "Today 0/5");
    EXPECT_FALSE(PaperPieceFromPanel::isOpen()) << "only the outcome screen was armed";
}

// The dock's remould of Nagato (blueprint 1101) answered: only a refusal for
// want of blueprints arms the outcome screen, which opens on the campaign's answers.
TEST(PaperScreens, ARemouldShortOfBlueprintsShowsWhatItYieldsAndWhereTheyDrop) {
    struct Case {
        int res;
        const char* toast;
        bool outcome;
    };
    const Case cases[] = {
        {1, "Not enough blueprints to remould", true},
        {0, "The ship was remoulded", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.res);
        GearFleetWorld w;
        w.setPlayer(20);
        ASSERT_TRUE(w.deliverText("DseShipList", fleetworld::kShips));
        ShipSystem::instance().RemouldShipByid("s-1001");
        w.clearSent();
        ASSERT_TRUE(w.deliverText("DseRemouldShip", "res: " + std::to_string(c.res)));
        EXPECT_EQ(w.toasts(), std::vector<std::string>{c.toast});
        EXPECT_EQ(PaperSystem::instance().getPieceOutPanelIsOpen(), c.outcome);
        EXPECT_EQ(w.sentCount("DceAllLastID"), c.outcome ? 1 : 0) << "the campaign state is asked for";
        answerCampaign(w);
        auto outcome = PaperPieceOutComePanel::panel();
        ASSERT_EQ(outcome != nullptr, c.outcome);
        if (!outcome) continue;
        EXPECT_EQ(outcome->paperId, 1101);
        EXPECT_EQ(GearFleetWorld::label(*outcome, "txt_from"), "Nagato");
        EXPECT_EQ(GearFleetWorld::label(*outcome, "txt_cost"), "Cost: 1000 gold, 2 blueprints");
    }
}

TEST(PaperScreens, TheGradeAndExchangeDialogs) {
    GearFleetWorld w;
    PaperSystem::instance().openQualityPanel();
    auto q = QualityPanel::panel();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(GearFleetWorld::label(*q, "grade_1/txt_grade"), "D");
    EXPECT_EQ(GearFleetWorld::label(*q, "grade_6/txt_grade"), "SS");
    PaperSystem::instance().openChangePanel(1101, 2);
    auto c = ChangePanel::panel();
    ASSERT_NE(c, nullptr);
    w.clearSent();
    press(c, "btn_ok");
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DcePaperChange"});
    EXPECT_EQ(w.map->GetPkg<msg::DcePaperChange>().mode(), 2);
    EXPECT_EQ(w.map->GetPkg<msg::DcePaperChange>().leftpaperid(), 1101);
    EXPECT_FALSE(ChangePanel::isOpen());
    EXPECT_EQ(ChangePanel::open(9999, 1), nullptr) << "an unknown blueprint";
}

TEST(PaperScreens, TheShipyardOpensTheBlueprintScreenWhoseRowsOpenTheExchangeDialog) {
    GearFleetWorld w;
    auto yard = ShipyardPanel::open();
    ASSERT_NE(yard, nullptr);
    w.clearSent();
    press(yard, "btn_paper");
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceSpyData", "DcePaperPieceList"}));
    ASSERT_TRUE(w.deliverText("DsePaperPieceList", "paperpiecelist { id: 110101 count: 12 }"));
    auto paper = PaperPanel::panel();
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(GearFleetWorld::label(*paper, "list/piece_1/btn_change_txt"), "Exchange");
    // No discounted conversion left: the ordinary one.
    press(paper, "list/piece_1/btn_change");
    auto c = ChangePanel::panel();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->mode, 1);
    ChangePanel::close();
    ASSERT_TRUE(w.deliverText("DsePaperChange", "res: 0 mode: 3 changepaperleft: 2"));
    press(paper, "list/piece_1/btn_change");
    ASSERT_NE(ChangePanel::panel(), nullptr);
    EXPECT_EQ(ChangePanel::panel()->mode, 2);
    // Closed, later piece lists leave it closed.
    PaperPanel::close();
    ASSERT_TRUE(w.deliverText("DsePaperPieceList", "paperpiecelist { id: 110101 count: 13 }"));
    EXPECT_FALSE(PaperPanel::isOpen());
}

// Opens a dialog on a box of `n` pieces, takes the first one and answers it.
template <class Dialog>
void takeFirstPiece(GearFleetWorld& w, int kind) {
    SCOPED_TRACE(Dialog::kChoices);
    std::vector<int> pieces;
    for (int i = 0; i < Dialog::kChoices + 2; ++i) pieces.push_back(110101 + i);
    auto d = Dialog::open(77, pieces);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->choices.size(), static_cast<std::size_t>(Dialog::kChoices)) << "as many cells as the box holds";
    w.clearSent();
    press(d, "btn_ok");
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"Choose a piece first."});
    press(d, "cells/cell_1/btn");
    EXPECT_TRUE(GearFleetWorld::visible(*d, "cells/cell_1/img_select"));
    EXPECT_FALSE(GearFleetWorld::visible(*d, "cells/cell_2/img_select"));
    press(d, "btn_ok");
    EXPECT_EQ(w.map->GetPkg<msg::DceUsePaperPieceGift>().giftid(), 77);
    EXPECT_EQ(w.map->GetPkg<msg::DceUsePaperPieceGift>().selectid(), 110101);
    // The kind of the dialog that sent is kept, so the reply comes back to it.
    EXPECT_EQ(boxOpenType(), kind);
    w.clearSent();
    ASSERT_TRUE(w.deliverText("DseUsePaperPieceGift", "sucess: false"));
    EXPECT_TRUE(Dialog::isOpen()) << "a refusal leaves the choice open";
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"The piece could not be taken."});
    ASSERT_TRUE(w.deliverText("DseUsePaperPieceGift", "sucess: true"));
    EXPECT_FALSE(Dialog::isOpen());
}

TEST(PaperScreens, EachGiftBoxDialogSendsItsChoiceAndGetsTheReplyOfItsKind) {
    GearFleetWorld w;
    // The bag (its fake: this world has no bag of its own) keeps the kind the dialog notes.
    takeFirstPiece<EightSelectOnePanel>(w, 1);
    takeFirstPiece<ShipAndCpS2to1Panel>(w, 111);
    takeFirstPiece<SixteenSelectOnePanel>(w, 3);
    takeFirstPiece<FourSelectOnePanel>(w, 2);
    // The bag opens them with the box and its pieces.
    SixteenSelectOnePanel::open(5, {110101, 120101});
    ASSERT_TRUE(SixteenSelectOnePanel::isOpen());
    EXPECT_EQ(SixteenSelectOnePanel::panel()->choices, (std::vector<int>{110101, 120101}));
}

TEST(PaperScreens, TheEliteMapsPointerNameFindsTheCampaignsIcon) {
    GearFleetWorld w;
    auto icon = engine::Node::create();
    icon->setName("icon_7");
    icon->setPosition(100, 50);
    w.scene->addChild(icon);
    auto* alert = UiLayers::instance().layer(UiLayers::Alert);
    const auto before = alert->getChildren().size();
    dispatchGameEvent(ports::ChosenEliteCampaignBuilt{.campaign = 8});
    EXPECT_EQ(alert->getChildren().size(), before) << "no icon of campaign 8: no pointer";
    w.run(0.2);
    EXPECT_EQ(alert->getChildren().size(), before) << "nor a frame later";
    dispatchGameEvent(ports::ChosenEliteCampaignBuilt{.campaign = 7});
    ASSERT_EQ(alert->getChildren().size(), before + 1);
    EXPECT_EQ(alert->getChildren().back()->getName(), "stage_pointer");
    // An icon that joins the scene after the call (a map still being built) is pointed at a frame later.
    dispatchGameEvent(ports::ChosenEliteCampaignBuilt{.campaign = 9});
    auto late = engine::Node::create();
    late->setName("icon_9");
    w.scene->addChild(late);
    w.run(0.1);
    EXPECT_EQ(alert->getChildren().size(), before + 2);
}

TEST(PaperScreens, OperationsOfClosedSourceScreensAndDialogsDoNothing) {
    GearFleetWorld w;
    w.clearSent();
    PaperPieceFromPanel::refreshList();
    PaperPieceOutComePanel::refreshList();
    dispatchGameEvent(ports::SweepAttemptsBought{});
    EightSelectOnePanel::selectResult(true);
    FourSelectOnePanel::selectResult(false);
    EXPECT_EQ(PaperPieceFromPanel::getPanel(), nullptr);
    EXPECT_EQ(BasePanel::getPanelCount(), 0);
    EXPECT_TRUE(w.toasts().empty());
    EXPECT_TRUE(w.sent().empty());
}

}  // namespace
}  // namespace kh::test
