// Mail end to end against the devserver's standard world, headless: from the
// home port the drawer's mail button opens the mail screen on its system
// tab; the item tab lists the supply mail, whose view's take button claims
// the two oil barrels. The items reach the bag, as the warehouse model and
// the server's state both show, and the mail shows as taken. The award list
// the server pushes after the login brings up the home screen's award button, which opens the award
// centre; claiming all its awards shows what they gave and empties it. The
// adviser button opens the adviser on its first book.

#include <gtest/gtest.h>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "Explorer.h"
#include "EnglishText.h"
#include "app/base/SceneSystem.h"
#include "app/models/WarehouseOptData.h"
#include "app/home/BaseUI.h"
#include "app/services/screens/AdviserPanel.h"
#include "app/services/screens/AwardCenterPanel.h"
#include "app/services/EmailSystem.h"
#include "app/services/screens/EmailPanel.h"
#include "app/tables/GoldislandTables.h"
#include "engine/Button.h"
#include "engine/Label.h"

using namespace kh;

namespace {

using test::press;

constexpr int kOilBarrel = 1003;

struct MailRun : test::DevRun {
    // The home port is up, its screen built, and nothing waits.
    bool atHome() {
        return world.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene"); }, 20) &&
               world.runUntil([] { return test::settled(); }, 15) && BaseUIState::instance().screen != nullptr;
    }
    // From the home port, the drawer's mail button opens the mail screen.
    bool mailOpened() {
        if (!atHome()) return false;
        auto* home = BaseUIState::instance().screen;
        return test::pressWhenReady(world, [&] { return home->find("bottomRight", "sys_btn/open_btn/btn"); }) &&
               test::pressWhenReady(world, [&] { return home->find("bottomRight", "gongneng_btn/mail_btn/btn"); }) &&
               world.runUntil([] { return EmailPanel::isOpen(); }, 10);
    }
    engine::Node* node(const std::string& path) {
        auto p = EmailPanel::panel();
        return p ? p->layout->findPath(path).get() : nullptr;
    }
    // The first shown button named `name` below a node.
    static engine::Button* button(engine::Node* n, const std::string& name) {
        if (n == nullptr || !n->isVisible()) return nullptr;
        if (auto* b = dynamic_cast<engine::Button*>(n); b && b->getName() == name) return b;
        for (const auto& c : n->getChildren())
            if (auto* b = button(c.get(), name)) return b;
        return nullptr;
    }
    long long bagCount(int item) const {
        const auto* bag = WarehouseOptData::find();
        if (bag == nullptr) return 0;
        const auto* e = bag->getBagitemById(item);
        return e ? e->serverData.count() : 0;
    }
    nlohmann::json serverState() {
        auto r = control.Get("/control/state?uid=10001");
        return r ? nlohmann::json::parse(r->body, nullptr, false) : nlohmann::json();
    }
    // The count of an item in the server's bag (its stacks of {id, count}).
    long long serverBagCount(int item) {
        const auto state = serverState();
        for (const auto& e : state["bag"]["items"])
            if (e.value("id", 0) == item) return e.value("count", 0LL);
        return 0;
    }
};

}  // namespace

TEST(MailE2e, TheMailButtonOpensTheMailAndAnAttachmentReachesTheBag) {
    MailRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.mailOpened()) << w.status();
    auto panel = EmailPanel::panel();
    EXPECT_EQ(panel->tab, 1);
    ASSERT_TRUE(w.runUntil([&] { return !panel->mails().empty(); }, 5));
    EXPECT_EQ(panel->mails().front().title, "Welcome aboard");
    // The world's starting mails were sent hours before the first login, not years.
    auto firstAge = [&] {
        auto* l = dynamic_cast<engine::Label*>(test::listRowNode(panel->mailList(), 0, "comment_1"));
        return l ? l->getString() : std::string();
    };
    ASSERT_TRUE(w.runUntil([&] { return !firstAge().empty(); }, 5));
    EXPECT_EQ(firstAge(), kh::test::english("panel_mail_age_hours", {3LL}));

    // The item tab and its supply mail.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return run.node("tab_4"); }));
    ASSERT_EQ(panel->tab, 4);
    ASSERT_EQ(panel->mails().size(), 1u);
    ASSERT_EQ(panel->mails()[0].proplist.size(), 1u);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return MailRun::button(run.node("prop_list"), "btn_red"); }));
    ASSERT_TRUE(panel->reading.has_value());
    EXPECT_EQ(panel->reading->title, "Supplies");
    EXPECT_TRUE(run.node("view")->isVisible());

    const long long before = run.serverBagCount(kOilBarrel);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return run.node("view/btn_take/btn_red"); }));
    ASSERT_TRUE(w.runUntil([&] { return run.bagCount(kOilBarrel) == before + 2; }, 10))
        << run.bagCount(kOilBarrel) << " oil barrels, " << before << " before; " << w.status();
    EXPECT_EQ(run.serverBagCount(kOilBarrel), before + 2);
    EXPECT_GT(run.serverBagCount(1001), 0) << "the rest of the bag stays";
    ASSERT_TRUE(w.runUntil([&] { return panel->reading && panel->reading->proplist.empty(); }, 5));
    EXPECT_FALSE(run.node("view/btn_take")->isVisible()) << "a taken mail offers nothing more to take";
    EXPECT_TRUE(test::settled());
}

// The gold island's requests wait among the system mails: the view of an
// invitation accepts it (the commander then guards that island), that of an
// offer to guard refuses it (the island stays unguarded); each answered mail
// leaves the server's mailbox and the list the player sees.
TEST(MailE2e, TheViewOfAGoldIslandRequestAcceptsOrRefusesIt) {
    MailRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.mailOpened()) << w.status();
    auto panel = EmailPanel::panel();
    ASSERT_TRUE(w.runUntil([&] { return panel->mails().size() >= 5; }, 5));
    auto rowOf = [&](const std::string& id) {
        const auto all = panel->mails();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].id == id) return static_cast<int>(i);
        return -1;
    };
    auto systemMails = [&] {
        std::vector<std::string> ids;
        const auto state = run.serverState();
        for (const auto& m : state["mail"]["system"]) ids.push_back(m.value("id", ""));
        return ids;
    };
    auto waits = [&](const std::string& id) {
        const auto ids = systemMails();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    auto openRow = [&](const std::string& id) {
        const int row = rowOf(id);
        return row >= 0 && test::pressWhenReady(w, [&] { return test::listRowNode(panel->mailList(), row, "btn_red/btn_red"); });
    };

    // The island a mail names, as the client's gold-island tables name the
    // layout cell the server keeps with the request.
    auto islandName = [&](const std::string& id) {
        const auto state = run.serverState();
        for (const auto& m : state["mail"]["system"])
            if (m.value("id", "") == id)
                if (auto cell = GoldislandLayoutDataLib::getDataByid(m["goldIsland"].value("island", 0)))
                    if (auto island = GoldislandDataLib::getDataByIslandId(static_cast<int>(cell->island_id)))
                        return island->island_name;
        return std::string("(no island)");
    };
    const std::string invitedTo = islandName("g1"), offeredFor = islandName("g3");
    EXPECT_EQ(invitedTo, "Coral Key");

    const std::size_t mailsBefore = panel->mails().size();
    ASSERT_TRUE(openRow("g1"));
    ASSERT_TRUE(panel->reading.has_value());
    EXPECT_EQ(panel->reading->title, "Gold island invitation");
    EXPECT_EQ(EmailSystem::bodyText(*panel->reading), "Tidewatch asks you to guard island " + invitedTo + ".");
    EXPECT_TRUE(test::shows(*run.node("view/btn_accept"), "Accept"));
    EXPECT_TRUE(test::shows(*run.node("view/btn_refuse"), "Refuse"));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return run.node("view/btn_accept/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Done."); }, 10)) << w.status();
    EXPECT_FALSE(waits("g1"));
    EXPECT_TRUE(waits("g2")) << "the other invitation waits";
    EXPECT_EQ(run.serverState()["pve"]["goldIsland"].value("helpislandid", -1), 20102);
    // The answered mail leaves the list the player sees, and its view with its buttons.
    ASSERT_TRUE(w.runUntil([&] { return rowOf("g1") < 0; }, 10)) << w.status();
    EXPECT_EQ(panel->mails().size(), mailsBefore - 1);
    EXPECT_FALSE(panel->reading.has_value());
    EXPECT_FALSE(run.node("view")->isVisible());
    EXPECT_TRUE(run.node("list")->isVisible());
    EXPECT_TRUE(test::settled());

    ASSERT_TRUE(openRow("g3"));
    EXPECT_EQ(panel->reading->title, "Gold island guard offer");
    EXPECT_EQ(EmailSystem::bodyText(*panel->reading), "Greywake offers to guard your island " + offeredFor + ".");
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return run.node("view/btn_refuse/btn_blue"); }));
    ASSERT_TRUE(w.runUntil([&] { return !waits("g3"); }, 10)) << w.status();
    EXPECT_TRUE(waits("g4"));
    EXPECT_FALSE(run.serverState()["pve"]["goldIsland"].contains("guard")) << "a refused offer guards nothing";
    ASSERT_TRUE(w.runUntil([&] { return rowOf("g3") < 0; }, 10)) << w.status();
    EXPECT_EQ(panel->mails().size(), mailsBefore - 2);
    EXPECT_FALSE(run.node("view")->isVisible());
    EXPECT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
}

TEST(MailE2e, TheAwardButtonOpensTheAwardCentreAndAClaimEmptiesIt) {
    MailRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.atHome()) << w.status();
    auto* home = BaseUIState::instance().screen;
    // The server pushes the list after the login burst: the button shows while awards wait.
    ASSERT_TRUE(w.runUntil([&] { return home->find("topRight", "btn_award_center")->isVisible(); }, 10)) << w.status();
    EXPECT_FALSE(AwardCenterPanel::isOpen()) << "a list nobody asked for opens nothing";

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return home->find("topRight", "btn_award_center/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return AwardCenterPanel::isOpen(); }, 10)) << w.status();
    auto panel = AwardCenterPanel::panel();
    ASSERT_EQ(panel->awards.size(), 1u);
    // The award's row reads the one barrel it holds; the result reads it
    // again, and the account on the server holds one barrel more.
    ASSERT_TRUE(w.runUntil([&] { return test::shows(*panel->layout, "Oil Barrel x1"); }, 5)) << w.status();
    const long long before = run.serverBagCount(kOilBarrel);
    const auto held = test::holdings(run.serverState());
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return panel->layout->findPath("btn_all/btn_red").get(); }));
    ASSERT_TRUE(w.runUntil([] { return AwardAcceptPanel::isOpen(); }, 10)) << w.status();
    EXPECT_TRUE(test::shows(*AwardAcceptPanel::panel()->layout, "Oil Barrel x1"));
    const auto shown = test::Explorer::figuresOn(*AwardAcceptPanel::panel()->layout);
    EXPECT_EQ(test::judge::changeAgainst(held, test::holdings(run.serverState()), shown), shown) << "the result's barrel is the account's";
    ASSERT_TRUE(w.runUntil([&] { return run.bagCount(kOilBarrel) == before + 1; }, 10))
        << run.bagCount(kOilBarrel) << " oil barrels, " << before << " before; " << w.status();
    EXPECT_TRUE(run.serverState()["mail"]["awards"].empty());
    ASSERT_TRUE(test::pressWhenReady(w, [&] {
        return AwardAcceptPanel::panel()->layout->findPath("btn_ok/btn_red").get();
    }));
    ASSERT_TRUE(w.runUntil([] { return AwardCenterPanel::isOpen() && AwardCenterPanel::panel()->awards.empty(); }, 10))
        << w.status();
    ASSERT_TRUE(w.runUntil([&] { return !home->find("topRight", "btn_award_center")->isVisible(); }, 10))
        << "the empty list hides the award button";
    EXPECT_TRUE(test::settled());
}

TEST(MailE2e, TheAdviserButtonOpensTheAdviser) {
    MailRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.atHome()) << w.status();
    auto* home = BaseUIState::instance().screen;
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return home->find("bottomLeft", "btn_adviser/btn_adviser"); }));
    ASSERT_TRUE(w.runUntil([] { return AdviserPanel::isOpen(); }, 5)) << w.status();
    EXPECT_EQ(AdviserPanel::panel()->book, 1);
    EXPECT_TRUE(test::settled());
}

// The mail screen's tabs tell which is shown: that one stands pressed, the
// others raised, on opening and after a touch on another tab.
TEST(MailE2e, TheTabShownStandsPressedAndTheOthersRaised) {
    MailRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.mailOpened()) << w.status();
    auto pressedTabs = [] {
        std::vector<int> out;
        auto p = EmailPanel::panel();
        for (int t = 1; p && t <= 4; ++t)
            if (auto* b = dynamic_cast<engine::Button*>(test::at(*p, "tab_" + std::to_string(t))); b && b->normalImage() == b->pressedImage())
                out.push_back(t);
        return out;
    };
    EXPECT_EQ(pressedTabs(), std::vector<int>{1});
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*EmailPanel::panel(), "tab_3"); }));
    ASSERT_TRUE(w.runUntil([] { return EmailPanel::panel()->tab == 3 && test::settled(); }, 10)) << w.status();
    EXPECT_EQ(pressedTabs(), std::vector<int>{3});
}
