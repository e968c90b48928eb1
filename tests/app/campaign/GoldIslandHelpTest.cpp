// Offering help on another player's gold island, and the way back to the
// island screen through the hub's gold-island entry (after a battle, from a
// link, or as a data-only fetch).

#include "PveWorld.h"
#include "app/campaign/GoldIslandSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/GoldIslandScreens.h"
#include "engine/TouchDispatcher.h"
#include "app/campaign/screens/PveHubCards.h"

namespace kh::test {
namespace {

constexpr int kSea = 2, kPage = 3;
int island(int place) { return GuardGoldIslandPanel::islandId(kSea, kPage, place); }

// The page: 1 free, 2 a rival with a helper, 3 a rival alone, 5 the player's.
msg::DseGoldIslandOpen page(int helped = -1) {
    msg::DseGoldIslandOpen pkg;
    pkg.set_seatype(kSea);
    pkg.set_subtype(kPage);
    pkg.set_occupyislandid(island(5));
    pkg.set_helpislandid(helped);
    auto add = [&pkg](int place, bool helper) {
        auto* i = pkg.add_occupyinfo();
        i->set_islandid(island(place));
        i->set_username("Owner" + std::to_string(place));
        i->set_isoccupy(true);
        i->set_ishelp(helper);
    };
    add(2, true);
    add(3, false);
    add(5, false);
    return pkg;
}

class GoldIslandHelp : public ::testing::Test {
protected:
    GoldIslandHelp() { w.level(40); }
    bool helpShown(int place) {
        auto p = GuardGoldIslandPanel::panel();
        auto n = p ? p->layout->findPath("island_" + std::to_string(place) + "/btn_help") : nullptr;
        return n && n->isVisible();
    }
    void tap(const std::string& path) {
        w.frame();
        auto button = GuardGoldIslandPanel::panel()->layout->findPath(path);
        ASSERT_TRUE(button) << path;
        const engine::Rect r = button->getCascadeBoundingBox();
        w.engine->touch().touchBegan({r.getMidX(), r.getMidY()});
        w.engine->touch().touchEnded({r.getMidX(), r.getMidY()});
    }
    // What the battle's return does: the entry as a data-only fetch, then the
    // mark cleared; the server's answer then opens the screen on sea 3, page 4.
    bool openedAfterABattleOnSeaThreePageFour() {
        goldIslandOverHub(3, 4, true, false);
        GuardGoldIslandPanel::setIsOpenActiveGame(false);
        msg::DseGoldIslandOpen reply;
        reply.set_seatype(3);
        reply.set_subtype(4);
        w.deliver(reply);
        return GuardGoldIslandPanel::isOpen();
    }
    PveWorld w;
};

TEST_F(GoldIslandHelp, HelpIsOfferedOnlyOnARivalsUnguardedIslandWhileThePlayerGuardsNone) {
    struct Case {
        const char* what;
        int helped;
        std::vector<bool> shown;  // places 1 to 6
    };
    const std::vector<Case> cases{
        {"guarding none", -1, {false, false, true, false, false, false}},
        {"already guarding another", island(6) + 100, {false, false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        w.deliver(page(c.helped));
        for (int place = 1; place <= 6; ++place)
            EXPECT_EQ(helpShown(place), c.shown[static_cast<std::size_t>(place - 1)]) << c.what << ", island " << place;
    }
}

TEST_F(GoldIslandHelp, TheOfferGoesOutAfterAConfirmationAndItsAnswerIsAToast) {
    w.text("panel_guard_goldisland_comment_for_ApplyHelp_1", "already guarded");
    w.deliver(page());
    w.clearSent();
    tap("island_3/btn_help/btn_blue");
    ASSERT_TRUE(Alerts::instance().dialogOpen());
    EXPECT_TRUE(w.sent().empty()) << "nothing goes out before the confirmation";
    Alerts::instance().pressOk();
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGoldIslandApplyHelp"});
    EXPECT_EQ(w.last<msg::DceGoldIslandApplyHelp>().islandid(), island(3));

    msg::DseGoldIslandApplyHelp answer;
    answer.set_sucess(1);
    w.deliver(answer);
    EXPECT_EQ(w.toasts().back(), "already guarded");
    EXPECT_TRUE(GuardGoldIslandPanel::isOpen()) << "a refusal leaves the island screen as it is";
}

TEST_F(GoldIslandHelp, TheHubEntryAsksForThePageItIsGivenOrTheFirstOne) {
    struct Case {
        const char* what;
        int argSea, argPage;  // what the caller passes: 0 for none
        bool argDataOnly;
        std::optional<bool> argFlag;
        int sea, page;
        bool dataOnly, flag;
    };
    const std::vector<Case> cases{
        {"a link without a page", 0, 0, false, std::nullopt, 2, 1, false, true},
        {"the page after a battle", 3, 4, true, false, 3, 4, true, false},
        {"an unset page with a flag", 0, 0, false, true, 2, 1, false, true},
    };
    for (const auto& c : cases) {
        GuardGoldIslandPanel::setIsOpenActiveGame(false);
        w.clearSent();
        goldIslandOverHub(c.argSea, c.argPage, c.argDataOnly, c.argFlag);
        for (int i = 0; i < 30; ++i) w.frame(0.1f);  // the cloud cover sends after a few frames
        EXPECT_TRUE(ActiveGamePanel::isOpen()) << c.what << ": the hub opens beneath";
        ASSERT_EQ(w.sent(), std::vector<std::string>{"DceGoldIslandOpen"}) << c.what;
        const auto& sent = w.last<msg::DceGoldIslandOpen>();
        EXPECT_EQ(sent.seatype(), c.sea) << c.what;
        EXPECT_EQ(sent.subtype(), c.page) << c.what;
        EXPECT_EQ(sent.flag(), c.flag) << c.what;
        EXPECT_EQ(GuardGoldIslandPanel::isOpenActiveGame(), c.dataOnly) << c.what;
    }
}

TEST_F(GoldIslandHelp, BelowItsLevelTheHubEntrySendsNothing) {
    w.level(36);
    w.clearSent();
    goldIslandOverHub(0, 0, false, std::nullopt);
    EXPECT_TRUE(w.sent().empty());
    EXPECT_FALSE(ActiveGamePanel::isOpen());
}

TEST_F(GoldIslandHelp, AfterABattleTheDataOnlyFetchOpensTheScreenOnceItsMarkIsCleared) {
    ASSERT_TRUE(openedAfterABattleOnSeaThreePageFour());
    EXPECT_EQ(GuardGoldIslandPanel::panel()->sea, 3);
    EXPECT_EQ(GuardGoldIslandPanel::panel()->page, 4);
}

TEST_F(GoldIslandHelp, AReplyNamingASeaOrPageTheScreenLacksKeepsThePageShown) {
    // An island's id is sea * 10000 + page * 100 + place: a sea from outside
    // the screen's range would overflow it and name islands of no page.
    ASSERT_TRUE(openedAfterABattleOnSeaThreePageFour());
    msg::DseGoldIslandOpen reply;
    struct Case {
        int sea, page;            // as the reply names them
        int shownSea, shownPage;  // what the screen shows after it
    };
    for (const Case& c : {Case{183512791, 2, 3, 2}, Case{0, -7, 3, 2}, Case{4, 6, 3, 2}, Case{2, 2147483647, 2, 2},
                          Case{1, 5, 1, 5}}) {
        reply.set_seatype(c.sea);
        reply.set_subtype(c.page);
        w.deliver(reply);
        w.frame(0.1f);
        EXPECT_EQ(GuardGoldIslandPanel::panel()->sea, c.shownSea) << c.sea << "/" << c.page;
        EXPECT_EQ(GuardGoldIslandPanel::panel()->page, c.shownPage) << c.sea << "/" << c.page;
    }
}

}  // namespace
}  // namespace kh::test
