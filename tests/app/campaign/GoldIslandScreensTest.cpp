// The gold island's screens on recorded replies: the open reply opens the
// island screen on its sea and page (a data-only reply only keeps the data),
// the cards show owners, helpers and times, paging asks for the next page
// within the sea's pages, a tap on another island attacks it after a
// confirmation, the own island needs no attack, refusals show their texts,
// and the member list invites a member.

#include "PveWorld.h"
#include "TickRowRun.h"
#include "app/campaign/GoldIslandSystem.h"
#include "app/campaign/screens/GoldIslandScreens.h"
#include "engine/Label.h"
#include "engine/Pressable.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {
namespace {

// Delivers gold island replies to the island screen and the member list, then reads the result
// from labels, toasts and the requests sent. A built page reply is the usual starting point; taps
// go through the touch dispatcher at the button's centre, as a player's would. Requests leave at
// different moments: paging sends after some frames, an attack only after its dialog is confirmed,
// an invitation at once. The panels are reached through static accessors that may return null, so
// the reading helpers also work while the screen is closed.
class GoldIslandScreens : public ::testing::Test {
protected:
    // Short texts make the labels exact to compare. The marks are filled by position, so "#0#
    // Lv.#1#" with Tidewatch and 41 becomes "Tidewatch Lv.41".
    GoldIslandScreens() {
        w.level(40);
        w.text("panel_guard_goldisland_owner", "#0# Lv.#1#");
        w.text("panel_guard_goldisland_free", "free");
        w.text("panel_guard_goldisland_helper", "helped by #0#");
        w.text("panel_guard_goldisland_page", "page #0#/#1#");
    }

    // Sea 2, page 3: island 2 held by a rival with a helper, island 5 the player's.
    static msg::DseGoldIslandOpen page(int sea = 2, int pg = 3) {
        msg::DseGoldIslandOpen pkg;
        pkg.set_seatype(sea);
        pkg.set_subtype(pg);
        // The own island is named by its full id, and the second entry below carries the same one.
        // Places without an entry, such as 1, are free.
        pkg.set_occupyislandid(GuardGoldIslandPanel::islandId(sea, pg, 5));
        // -1 stands for guarding nobody's island.
        pkg.set_helpislandid(-1);
        pkg.set_lasttime(5400);
        auto* rival = pkg.add_occupyinfo();
        rival->set_islandid(GuardGoldIslandPanel::islandId(sea, pg, 2));
        rival->set_username("Tidewatch");
        rival->set_ownerlevel(41);
        rival->set_isoccupy(true);
        rival->set_ishelp(true);
        rival->set_helpername("Greywake");
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown as 01:02:05.
        rival->set_lasttime(3725);
        auto* own = pkg.add_occupyinfo();
        own->set_islandid(GuardGoldIslandPanel::islandId(sea, pg, 5));
        own->set_username("Commander");
        own->set_isoccupy(true);
        own->set_lasttime(5400);
        return pkg;
    }
    std::string text(const std::string& path) {
        auto p = GuardGoldIslandPanel::panel();
        auto* l = p ? dynamic_cast<engine::Label*>(p->layout->findPath(path).get()) : nullptr;
        return l ? l->getString() : std::string("<none>");
    }
    // False covers a closed screen, a missing node and a hidden one alike.
    bool visible(const std::string& path) {
        auto p = GuardGoldIslandPanel::panel();
        auto n = p ? p->layout->findPath(path) : nullptr;
        return n && n->isVisible();
    }
    void tap(BasePanel& panel, const std::string& path) {
        // A frame runs first so that the layout is in place before the button's box is measured.
        w.frame();
        auto button = panel.layout->findPath(path);
        // A failed assertion leaves only this helper; the calling test carries on with its next
        // line.
        ASSERT_TRUE(button) << path;
        engine::Rect r = button->getCascadeBoundingBox();
        w.engine->touch().touchBegan({r.getMidX(), r.getMidY()});
        w.engine->touch().touchEnded({r.getMidX(), r.getMidY()});
    }
    // The cloud cover sends its request after a few frames.
    void settle() {
        // Thirty frames of 0.1 make three seconds of game time.
        for (int i = 0; i < 30; ++i) w.frame(0.1f);
    }

    PveWorld w;
};

TEST_F(GoldIslandScreens, AnOpenReplyOpensTheScreenAndADataOnlyReplyKeepsTheData) {
    // The home port's quiet request: the data is kept, nothing opens.
    GuardGoldIslandPanel::setIsOpenActiveGame(true);
    w.deliver(page(2, 1));
    EXPECT_FALSE(GuardGoldIslandPanel::isOpen());
    // One reply uses up the mark, which is why the next one opens the screen without anyone
    // clearing it.
    EXPECT_FALSE(GuardGoldIslandPanel::isOpenActiveGame());
    ASSERT_TRUE(GuardGoldIslandPanel::getCurSeverData());
    // The id is sea * 10000 + page * 100 + place, so sea 2, page 1, place 5 gives 20105.
    EXPECT_EQ(GuardGoldIslandPanel::getCurSeverData()->occupyislandid(), 20105);

    // Any other open reply opens the screen on its sea and page.
    w.deliver(page(2, 3));
    ASSERT_TRUE(GuardGoldIslandPanel::isOpen());
    EXPECT_EQ(GuardGoldIslandPanel::panel()->sea, 2);
    EXPECT_EQ(GuardGoldIslandPanel::panel()->page, 3);
    EXPECT_EQ(GoldIslandSystem::instance().getCurIslandIndex(), 3) << "the page is remembered for the return from battle";
    EXPECT_EQ(text("txt_page"), "page 3/5");
    EXPECT_EQ(text("island_2/txt_owner"), "Tidewatch Lv.41");
    EXPECT_EQ(text("island_2/txt_helper"), "helped by Greywake");
    EXPECT_EQ(text("island_2/txt_time"), "01:02:05");
    EXPECT_EQ(text("island_1/txt_owner"), "free");
    EXPECT_FALSE(visible("island_1/txt_time"));
    EXPECT_TRUE(visible("island_5/flag_mine"));
    EXPECT_FALSE(visible("island_2/flag_mine"));

    // The main tick counts the times down.
    ASSERT_TRUE(runTickRow("GuardGoldIslandPanel.update"));
    // One run of the tick row takes one second off: 3725 becomes 3724.
    EXPECT_EQ(text("island_2/txt_time"), "01:02:04");
}

TEST_F(GoldIslandScreens, PagingStaysWithinTheSeasPages) {
    // An empty request list marks a page edge, and its sentPage of 0 is never read. The sea has
    // pages 1 to 5.
    struct Case {
        const char* name;
        int page;
        const char* button;
        std::vector<std::string> sent;
        int sentPage;
    } cases[] = {
        {"next from page 3", 3, "btn_next_page/btn", {"DceGoldIslandOpen"}, 4},
        {"back from page 3", 3, "btn_prev_page/btn", {"DceGoldIslandOpen"}, 2},
        {"next from the last page", 5, "btn_next_page/btn", {}, 0},
        {"back from the first page", 1, "btn_prev_page/btn", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from its own page, since the buttons step from the page shown.
        w.deliver(page(2, c.page));
        w.clearSent();
        tap(*GuardGoldIslandPanel::panel(), c.button);
        // The edge cases wait as well, so a request that was merely late would still be caught.
        settle();
        EXPECT_EQ(w.sent(), c.sent);
        if (!c.sent.empty()) {
            EXPECT_EQ(w.last<msg::DceGoldIslandOpen>().seatype(), 2);
            EXPECT_EQ(w.last<msg::DceGoldIslandOpen>().subtype(), c.sentPage);
        }
    }
}

TEST_F(GoldIslandScreens, AnotherIslandIsAttackedAfterAConfirmationAndTheOwnOneIsNot) {
    w.deliver(page(2, 3));
    w.clearSent();
    // The own island goes first, while no dialog has been opened yet, so the closed dialog can be
    // put down to this tap.
    tap(*GuardGoldIslandPanel::panel(), "island_5/btn");
    EXPECT_FALSE(Alerts::instance().dialogOpen());
    EXPECT_TRUE(w.sent().empty());

    tap(*GuardGoldIslandPanel::panel(), "island_2/btn");
    ASSERT_TRUE(Alerts::instance().dialogOpen());
    EXPECT_TRUE(w.sent().empty()) << "nothing goes out before the confirmation";
    Alerts::instance().pressOk();
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGoldIslandOccupy"});
    // Sea 2, page 3, place 2 gives 20302, the rival's island that was tapped.
    EXPECT_EQ(w.last<msg::DceGoldIslandOccupy>().islandid(), 20302);
}

TEST_F(GoldIslandScreens, RefusalsAndEmptyListsShowTheirTexts) {
    w.text("panel_guard_goldisland_occupy_3", "occupy refused 3");
    w.text("panel_guard_goldisland_comment_for_show_3", "no members");
    w.text("panel_guard_goldisland_comment_no_island", "no island");
    msg::DseGoldIslandOccupy refused;
    // The code picks the text by its number, here the one ending in occupy_3.
    refused.set_sucess(3);
    w.deliver(refused);
    EXPECT_EQ(w.toasts().back(), "occupy refused 3");
    // A list without members is answered with a toast, and its panel stays closed.
    w.deliver(msg::DseGoldIslandInviteMemberlist{});
    EXPECT_EQ(w.toasts().back(), "no members");
    EXPECT_FALSE(GoldIslandPlayerListPanel::isOpen());

    // Inviting needs an own island.
    auto none = page(2, 1);
    // Without an own island there is nothing to invite help to, so the tap must end in a toast and
    // no request.
    none.set_occupyislandid(-1);
    w.deliver(none);
    w.clearSent();
    tap(*GuardGoldIslandPanel::panel(), "btn_invite/btn_blue");
    EXPECT_EQ(w.toasts().back(), "no island");
    EXPECT_TRUE(w.sent().empty());
}

TEST_F(GoldIslandScreens, TheMemberListInvitesAFreeMember) {
    msg::DseGoldIslandInviteMemberlist list;
    auto* free = list.add_list();
    free->set_uid("30002");
    free->set_name("Tidewatch");
    auto* helping = list.add_list();
    helping->set_uid("30003");
    helping->set_name("Greywake");
    // The first member leaves this state unset, which reads as 0 and means free; 1 means already
    // helping. Both are still listed.
    helping->set_goldislandstate(1);
    w.deliver(list);
    auto panel = GoldIslandPlayerListPanel::panel();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->members.size(), 2u);
    // The frame lets the list build its rows before they are searched.
    w.frame();
    auto rows = panel->layout->getChild("list");
    ASSERT_TRUE(rows);
    w.clearSent();
    // The first row's invite button.
    engine::Node* invite = nullptr;
    std::function<void(const engine::Node::Ptr&)> walk = [&](const engine::Node::Ptr& n) {
        // The walk goes depth first and keeps the first match, so the button found belongs to the
        // first row. The uid 30002 below confirms it.
        if (!invite && n->getName() == "agreeBt") invite = n->getChildByName("btn_red");
        for (const auto& c : n->getChildren()) walk(c);
    };
    walk(rows);
    ASSERT_TRUE(invite);
    engine::Rect r = invite->getCascadeBoundingBox();
    w.engine->touch().touchBegan({r.getMidX(), r.getMidY()});
    w.engine->touch().touchEnded({r.getMidX(), r.getMidY()});
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGoldIslandInviteHelp"});
    EXPECT_EQ(w.last<msg::DceGoldIslandInviteHelp>().useid(), "30002");
}

// Nothing is delivered in this test, so there is neither a panel nor kept data. The tick and both
// closes must cope with that and leave the panel count at 0.
TEST_F(GoldIslandScreens, OperationsOnClosedScreensAreHarmless) {
    GuardGoldIslandPanel::update();
    GoldIslandPlayerListPanel::close();
    GuardGoldIslandPanel::close();
    EXPECT_FALSE(GuardGoldIslandPanel::isOpen());
    EXPECT_EQ(GuardGoldIslandPanel::getCurSeverData(), nullptr);
    EXPECT_EQ(BasePanel::getPanelCount(), 0);
}

}  // namespace
}  // namespace kh::test
