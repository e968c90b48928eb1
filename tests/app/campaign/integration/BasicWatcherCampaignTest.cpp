// The campaign replies: where each stage list goes by its type and the
// blueprint-source flags, the cleared stages, bought attempts, the
// world-campaign commands (the seven goals: GoalRepliesTest.cpp).

#include <google/protobuf/text_format.h>

#include "EnglishText.h"
#include "ShippedCaptions.h"
#include "TempDir.h"
#include "TextMessage.h"
#include "ToastHistory.h"
#include "../../base/ReplyFixture.h"
#include "ContractFakes.h"
#include "../../base/ReplyFixture.h"
#include "app/base/CanUseSystem.h"
#include "app/base/SceneKit.h"
#include "app/battle/BattleResultSystem.h"
#include "app/campaign/CampaignMapData.h"
#include "app/campaign/CampaignModules.h"
#include "app/campaign/GuardSystem.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/PveModules.h"
#include "app/fleet/FleetModules.h"
#include "app/fleet/PaperSystem.h"
#include "app/ports/PortModules.h"
#include "app/ports/campaign/MAINWORLD_ENTER.h"
#include "app/ports/campaign/MAINWORLD_OPEN_CAMPAIGN.h"
#include "app/ports/campaign/MAINWORLD_UPDATE_STAGE.h"
#include "app/ports/fleet/PieceSources.h"
#include "platform/KeyValueStore.h"
#include "battle.pb.h"
#include "world.pb.h"

namespace kh::test {
namespace {

// The reply world with the campaign's modules and the other features as recording fakes.
struct CampaignReplies {
    CampaignReplies() {
        ports::addPortModules(w.set);
        bindContractFakes(w.set);
        w.set.add<platform::KeyValueStore>(tmp.path() / "store.sqlite");  // the campaign's unlock marks
        w.set.add<CampaignMapData>();  // with the scenes, before the campaign
        addCampaignModules(w.set);
        // The side modes, which the client adds after the campaign, and the
        // battle's record of a started fight, which the battle's replies keep.
        w.set.add<CanUseSystem>();
        addPveModules(w.set);
        w.set.add<BattleResultSystem>();
        MainWorldSystem::instance().init();
        loadShippedTexts({"panel_stage_reward_get_", "BuyStageCountPanel_txt_wind_", "ui_world_battle_"});
    }
    TempDir tmp;
    ReplyWorld w{families::campaign()};
};

TEST(CampaignReplies, StageListsGoWhereTheirTypeSends) {
    struct Case {
        const char* what;
        const char* text;
        bool pieceFlag;
        bool opensCampaign, feedsPieces, keptAsWorld;
    } cases[] = {
        {"hub counts", "type: 3", false, false, false, false},
        {"every reached stage", "type: 4", false, false, false, false},
        {"every reached stage while a piece screen waits", "type: 4", true, false, false, false},
        {"world campaign", "type: 40 res: 0", false, false, false, true},
        {"world campaign while a piece screen waits", "type: 40", true, false, false, true},
        {"a normal campaign", "type: 1 campaignID: 2", false, true, false, false},
        {"the elite list", "type: 2", false, true, false, false},
        {"a type nobody names: a campaign list", "type: 9", false, true, false, false},
        {"a normal list for a piece screen", "type: 1 campaignID: 2", true, false, true, false},
        {"the elite list for a piece screen", "type: 2 stage { stageID: 100007 }", true, false, true, false},
    };
    for (const auto& c : cases) {
        CampaignReplies r;
        r.w.fleet->answer("getPiecePanelIsOpen", c.pieceFlag);
        int& opened = r.w.countEvent<EventDefines::MAINWORLD_OPEN_CAMPAIGN>();
        r.w.frame().LoadingFrame_NoImg_Show();
        r.w.deliver(parsed<msg::DseStageList>(c.text));
        EXPECT_FALSE((r.w.frame().shown() != LoadingFrame::Kind::None)) << c.what << ": the no-image wait ends";
        EXPECT_EQ(opened, c.opensCampaign ? 1 : 0) << c.what;
        EXPECT_EQ(r.w.fleet->places.of<ports::PieceSources>().size(), c.feedsPieces ? 1u : 0u) << c.what;
        EXPECT_EQ(MainWorldSystem::instance().worldCampaignPkg() != nullptr, c.keptAsWorld) << c.what;
    }
    {
        // The hub's daily counts are the oil-field lines' attempts.
        CampaignReplies hub;
        hub.w.set.add<GuardSystem>();
        hub.w.deliver(parsed<msg::DseStageList>("type: 3 stage { stageID: 1 todayCount: 1 }"));
        EXPECT_EQ(GuardSystem::instance().getGuardRemainTimes(1), 1);
    }
    CampaignReplies r;
    r.w.fleet->answer("getPiecePanelIsOpen", true);
    r.w.deliver(parsed<msg::DseStageList>("type: 2 stage { stageID: 100007 todayCount: 2 todaybuyCnt: 1 }"));
    EXPECT_EQ(MainWorldSystem::instance().getOverSpecialLastId(), 100008);
    EXPECT_EQ(MainWorldSystem::instance().getOverStageList().at(100007), (std::pair<int, int>{2, 1}));
}

TEST(CampaignReplies, ClearedStagesEnterTheMapUnlessAPieceScreenWaits) {
    for (bool piece : {false, true}) {
        CampaignReplies r;
        r.w.fleet->answer("getPieceOutPanelIsOpen", piece);
        int& entered = r.w.countEvent<EventDefines::MAINWORLD_ENTER>();
        r.w.deliver(parsed<msg::DseAllLastID>("stagelist: [110103] laststageid: 110201"));
        EXPECT_EQ(entered, piece ? 0 : 1);
        EXPECT_EQ(MainWorldSystem::instance().getOverLastId(), piece ? 110201 : 0);
        EXPECT_EQ(MainWorldSystem::instance().getLastStagaID(), piece ? 0 : 110201);
    }
}

TEST(CampaignReplies, ChapterAwardsAndBoughtAttemptsShowTheirCodes) {
    struct Case {
        const char* text;
        const char* toast;
    } awards[] = {{"type: 5 res: 0 campaignID: 110103", "Chapter award claimed."},
                  {"type: 6 res: 1 campaignID: 100004", "This award cannot be claimed yet."},
                  {"type: 5 res: 2", nullptr}};
    for (const auto& c : awards) {
        CampaignReplies r;
        const auto before = r.w.fakeCalls();
        r.w.deliver(parsed<msg::DseStageList>(c.text));
        EXPECT_EQ(r.w.fakeCalls(), before) << c.text << ": an award reply asks no other feature for anything";
        EXPECT_EQ(r.w.toasts(), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{}) << c.text;
    }
    const struct {
        int res;
        std::vector<std::string> toasts;
    } bought[] = {{0, {"Fights bought."}}, {2, {"No purchases left today."}}, {4, {}}};
    for (const auto& [res, toasts] : bought) {
        CampaignReplies r;
        r.w.frame().LoadingFrame_Show();
        r.w.deliver(parsed<msg::DseResetStageCount>("stageID: 110102 res: " + std::to_string(res)));
        EXPECT_FALSE((r.w.frame().shown() != LoadingFrame::Kind::None)) << res;
        for (const auto& t : toasts) {
            EXPECT_TRUE(shownAmong(r.w.toasts(), t)) << res;
        }
        if (toasts.empty()) {
            EXPECT_TRUE(r.w.toasts().empty()) << res;
        }
        // That a success closes the purchase screen is seen where the screen
        // opens: BuyResult in tests/app/campaign/StageCountAndSweepTest.cpp.
    }
}

TEST(CampaignReplies, WorldCommandsEndTheWaitAndSpeakByCode) {
    struct Case {
        const char* text;
        const char* toast;
    };
    // Code 3 has no text of its own: the player reads the world war's general refusal.
    static const std::string refused = kh::test::english("ui_world_battle_error_default");
    const Case cases[] = {{"cmd: 0 stageid: 10001 res: 0", "Bought."},
                 {"cmd: 1 stageid: 10001 res: 3", refused.c_str()},
                 {"cmd: 4 res: 3", nullptr},
                 {"cmd: 7 res: 0", nullptr}};
    for (const auto& c : cases) {
        CampaignReplies r;
        kh::test::loadShippedTexts({"ui_world_battle_error"});
        r.w.frame().LoadingFrame_NoImg_Show();
        r.w.deliver(parsed<msg::DseWorldWar>(c.text));
        EXPECT_FALSE((r.w.frame().shown() != LoadingFrame::Kind::None)) << c.text;
        EXPECT_EQ(r.w.toasts(), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{}) << c.text;
    }
}

// A started world-campaign battle that earned stars counts against its
// stage's attempts (the campaign's own listener of the battle's start); a
// refused start, a battle without stars and another mode's count nothing.
TEST(CampaignReplies, AStartedWorldBattleWithStarsCountsAnAttemptOfItsStage) {
    CampaignReplies r;
    auto& world = MainWorldSystem::instance();
    r.w.deliver(parsed<msg::DseStageList>("type: 40 res: 0 stage { stageID: 10001 todayCount: 2 }"));
    world.dealWorldCampaignData();
    world.fightWorldStage(10001);
    ASSERT_EQ(world.getEnterWorldCampaignDataID(), 10001);
    const struct {
        int type, result, star, today;
    } cases[] = {{40, 0, 0, 2}, {40, 4, 2, 2}, {39, 0, 2, 2}, {40, 0, 1, 3}, {40, 0, 3, 4}};
    for (const auto& c : cases) {
        msg::DseBattleStart start;
        start.set_type(c.type);
        start.set_result(c.result);
        start.set_star(c.star);
        r.w.deliver(start);
        EXPECT_EQ(world.getWorldCampaignData().stages.at(10001).todayCount, c.today)
            << c.type << " " << c.result << " " << c.star;
    }
}

// The stars the last stage had before its fight (what the battle's skip
// control reads) are forgotten by a started arena or plunder fight; a refused
// start and the other modes keep them.
TEST(CampaignReplies, AStartedArenaOrPlunderFightForgetsTheLastStagesStars) {
    CampaignReplies r;
    auto& world = MainWorldSystem::instance();
    const struct {
        const char* start;
        int stars;  // after
    } cases[] = {
        {"type: 3 result: 0", 0},  {"type: 8 result: 0", 0},  {"type: 8 result: -1", 0},
        {"type: 3 result: 5", 2},  {"type: 13 result: 0", 2}, {"type: 41 result: 0", 2},
    };
    for (const auto& c : cases) {
        world.oldStar = 2;
        r.w.deliver(parsed<msg::DseBattleStart>(c.start));
        EXPECT_EQ(world.oldStar, c.stars) << c.start;
    }
}

TEST(CampaignReplies, StagePushChangesNothing) {
    CampaignReplies r;
    int& pushed = r.w.countEvent<EventDefines::MAINWORLD_UPDATE_STAGE>();
    const auto before = r.w.fakeCalls();
    r.w.deliver(parsed<msg::DseStageData>("stage { stageID: 110101 star: 3 } type: 1"));
    EXPECT_EQ(pushed, 1);
    EXPECT_EQ(r.w.fakeCalls(), before);
    EXPECT_TRUE(r.w.toasts().empty());
    EXPECT_TRUE(r.w.sent().empty());
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// The blueprint-source screen of the fleet asks for the campaign's lists; they
// feed it and do not open the campaign map.
TEST(CampaignReplies, TheBlueprintSourceScreenTakesTheListsItAskedFor) {
    ReplyWorld w{families::campaign()};
    ports::addPortModules(w.set);
    bindContractFakes(w.set);
    addFleetModules(w.set);
    w.set.add<CampaignMapData>();
    addCampaignModules(w.set);
    MainWorldSystem::instance().init();
    int& entered = w.countEvent<EventDefines::MAINWORLD_ENTER>();
    w.clearSent();
    PaperSystem::instance().showCaptainPicecFromPanel(7);
    EXPECT_TRUE(MainWorldSystem::instance().getPieceOpenFlag());
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceStageList", "DceAllLastID", "DceStageList"}));
    w.deliver(parsed<msg::DseAllLastID>("stagelist: [110103] laststageid: 110201"));
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(MainWorldSystem::instance().getOverLastId(), 110201);
    w.deliver(parsed<msg::DseStageList>("type: 2 stage { stageID: 100003 }"));
    EXPECT_EQ(MainWorldSystem::instance().getOverSpecialLastId(), 100004);
}

}  // namespace
}  // namespace kh::test
