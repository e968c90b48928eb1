// What a commander of level 140 pays and gets, end to end against the
// devserver's standard world, headless, from the home port by real taps: the
// shop's scouting draw takes one scouting ticket from the account and keeps
// the blueprint it shows; an Oil Barrel used from the bag adds the 2,000 oil
// its description promises; the Christmas gift's claim adds the 20 gems its
// result shows. Each figure is read from the account on the server before
// and after, and from what the client then shows.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "ActivityBarRun.h"
#include "BagRun.h"
#include "DevRun.h"
#include "E2eKit.h"
#include "app/events/screens/GiftScreens.h"
#include "app/fleet/PaperSystem.h"
#include "app/fleet/screens/ShopSpyHavOnePanel.h"
#include "app/models/PaperOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/services/WarehouseSystem.h"
#include "app/services/screens/BagPanel.h"
#include "app/services/screens/ShopPanel.h"
#include "app/kit/LayoutLoader.h"
#include "world/StateKit.h"

using namespace kh;
namespace world = kh::devserver::world;

namespace {

// The standard world's commander at level 140; `more` changes the account further.
std::function<void(nlohmann::json&)> atLevel140(std::function<void(nlohmann::json&)> more = nullptr) {
    return [more = std::move(more)](nlohmann::json& s) {
        s["player"]["level"] = 140;
        if (more) more(s);
    };
}

struct GainsRun : test::BagRun {
    explicit GainsRun(std::function<void(nlohmann::json&)> seed = atLevel140())
        : test::BagRun(std::move(seed), {"--quiet", "--player-level", "140"}) {}
    long long figure(const std::string& field) { return world::playerFigure(state(), field); }
    long long held(int item) { return world::bagHeld(state(), item); }
    long long papers(int id) {
        const auto s = state();
        if (!s.contains("fleet") || !s["fleet"].contains("papers")) return 0;
        for (const auto& p : s["fleet"]["papers"].value("paperlist", nlohmann::json::array()))
            if (p.value("id", 0) == id) return p.value("count", 0LL);
        return 0;
    }
};

// The paper the account's blueprint list holds for `id` on the client.
long long clientPapers(int id) {
    const auto* p = PaperOptData::instance().getPaperById(id);
    return p ? p->serverData.count() : 0;
}

}  // namespace

TEST(AccountGainsE2e, TheShopsScoutingDrawTakesItsTicketAndKeepsTheBlueprintItShows) {
    GainsRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.seeded);
    ASSERT_TRUE(run.openShop()) << w.status();
    auto shop = ShopPanel::panel();
    const long long tickets = run.held(1007) + run.held(1259);
    ASSERT_EQ(tickets, 2) << "the standard bag's two scouting tickets";
    EXPECT_TRUE(test::shows(*shop->layout, "Scouting (2)"));
    EXPECT_TRUE(test::shows(*shop->layout, "Senior scouting (0)")) << "the bag's rename card and chests are no draw items";

    // The scouting card, then the single draw.
    ASSERT_TRUE(run.tap(test::at(*shop, "panel_spy/panel_spy_zj")));
    ASSERT_TRUE(run.tap(test::at(*shop, "panel_btn/btn_1")));
    ASSERT_TRUE(w.runUntil([] { return ShopSpyHavOnePanel::isOpen(); }, 10)) << w.status();
    ASSERT_EQ(PaperSystem::instance().drawnPapers.size(), 1u);
    const int drawn = PaperSystem::instance().drawnPapers.front();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();

    // One ticket fewer on the server and on the card; the blueprint drawn is kept.
    EXPECT_EQ(run.held(1007) + run.held(1259), tickets - 1);
    EXPECT_TRUE(w.runUntil([&] { return test::shows(*shop->layout, "Scouting (1)"); }, 5));
    EXPECT_EQ(run.papers(drawn), 1) << "blueprint " << drawn;
    EXPECT_EQ(clientPapers(drawn), 1) << "the client's blueprint list holds it";
    RecordProperty("tickets", std::to_string(tickets) + " -> " + std::to_string(run.held(1007) + run.held(1259)));
}

TEST(AccountGainsE2e, AnOilBarrelUsedFromTheBagAddsItsOil) {
    // Above the regeneration's cap, so that a recovery tick while the barrel
    // is used adds nothing and the oil read afterwards is the barrel's alone.
    GainsRun run(atLevel140([](nlohmann::json& s) { s["player"]["oil"] = 200; }));
    auto& w = run.world;
    ASSERT_TRUE(run.seeded);
    ASSERT_TRUE(run.openBag()) << w.status();
    auto bag = BagPanel::panel();
    const long long oil = run.figure("oil"), barrels = run.held(1003);
    ASSERT_GT(barrels, 0);

    ASSERT_NE(test::dragBagToRow(w, *bag, "Oil Barrel"), nullptr) << "the barrel's row is in the bag";
    ASSERT_TRUE(run.tap([&] { return test::namedRowNode(*bag->layout, "Oil Barrel", "btn_red/btn_red"); }));
    ASSERT_TRUE(w.runUntil([&] { return WarehouseSystem::getItemCount(1003) == barrels - 1; }, 10)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();

    EXPECT_EQ(run.held(1003), barrels - 1);
    EXPECT_EQ(run.figure("oil"), oil + 2000);
    EXPECT_TRUE(w.runUntil([&] { return PlayerOptData::instance().getOil() == oil + 2000; }, 5))
        << "the record shows " << PlayerOptData::instance().getOil();
    RecordProperty("oil", std::to_string(oil) + " -> " + std::to_string(run.figure("oil")));
}

TEST(AccountGainsE2e, TheChristmasGiftsClaimAddsItsGems) {
    GainsRun run(atLevel140(test::openEveryActivity));
    auto& w = run.world;
    ASSERT_TRUE(run.seeded);
    ASSERT_TRUE(test::pressBarEntry(w, 108)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ChristmasSpecialGiftPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    const long long gems = run.figure("cash");
    const long long speedUps = run.held(1005);

    // The first gift, "Needs 100 points", reads its prizes: 20 gems, two 8-hour speed-ups.
    const auto row = [](const std::string& path) -> engine::Node* {
        auto p = ChristmasSpecialGiftPanel::panel();
        return p ? test::namedRowNode(*p->layout, "Needs 100 points", path) : nullptr;
    };
    ASSERT_NE(row("btn/btn_red"), nullptr);
    EXPECT_EQ(test::textBelow(row("item_1"), "item_name"), "Gems");
    EXPECT_EQ(test::textBelow(row("item_1"), "item_count/txt_num"), "20");
    EXPECT_EQ(test::textBelow(row("item_2"), "item_name"), "Speed-up (8 h)");
    EXPECT_EQ(test::textBelow(row("item_2"), "item_count/txt_num"), "2");
    EXPECT_FALSE(row("item_3")->isVisible());
    // Claimed by its button, that is what the account gets.
    ASSERT_TRUE(run.tap([&row] { return row("btn/btn_red"); }));
    ASSERT_TRUE(w.runUntil([&] { return run.figure("cash") != gems; }, 10)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();

    EXPECT_EQ(run.held(1005), speedUps + 2);
    EXPECT_EQ(run.figure("cash"), gems + 20);
    EXPECT_TRUE(w.runUntil([&] { return PlayerOptData::instance().getCash() == gems + 20; }, 5))
        << "the record shows " << PlayerOptData::instance().getCash();
    // The home port's top bar, under the gift's screen, reads the new gems (880 and 20).
    EXPECT_TRUE(w.runUntil([] { return test::topBarText("txt_gem") == "900"; }, 5))
        << test::topBarText("txt_gem") << " gems shown, the server holds " << run.figure("cash");
    RecordProperty("gems", std::to_string(gems) + " -> " + std::to_string(run.figure("cash")));
}

// A Christmas gift claimed reads its claim on its row ("Claimed 1/1"), and its
// button no longer offers a second claim, which the server would refuse.
TEST(AccountGainsE2e, TheChristmasGiftsRowReadsItsClaimAndOffersNoSecond) {
    GainsRun run(atLevel140(test::openEveryActivity));
    auto& w = run.world;
    ASSERT_TRUE(run.seeded);
    ASSERT_TRUE(test::pressBarEntry(w, 108)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ChristmasSpecialGiftPanel::isOpen() && test::settled(); }, 10)) << w.status();
    auto row = [](const std::string& path) -> engine::Node* {
        auto p = ChristmasSpecialGiftPanel::panel();
        return p ? test::namedRowNode(*p->layout, "Needs 100 points", path) : nullptr;
    };
    auto times = [&row] {
        auto* l = dynamic_cast<engine::Label*>(row("txt_times"));
        return l ? l->getString() : std::string("<none>");
    };
    ASSERT_EQ(times(), "Claimed 0/1");
    const int gems = PlayerOptData::instance().getCash();
    ASSERT_TRUE(run.tap([&] { return row("btn/btn_red"); }));
    ASSERT_TRUE(w.runUntil([&] { return PlayerOptData::instance().getCash() != gems && test::settled(); }, 10)) << w.status();
    EXPECT_EQ(times(), "Claimed 1/1");
    auto* again = dynamic_cast<engine::Pressable*>(row("btn/btn_red"));
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isEnabled()) << "a second claim is offered";
}
