// The bag's replies on recorded messages: the bag list rebuilds the model
// and opens the bag screen once when the bag button asked for it; the use
// reply picks its result screen or text from the used item's kind and the
// drops; the sale reply leaves the model alone; an alloy box is not used
// while the alloy storage is full.

#include "CampaignFake.h"
#include "BagTestWorld.h"
#include "app/base/BagChestOpenPanel.h"
#include "app/base/BagTenOpenPanel.h"
#include "app/ports/activities/ChoicePack.h"
#include "app/ports/activities/ChoicePackChosen.h"
#include "app/ports/events/PickOnePack.h"
#include "app/ports/services/EVENT_LUEDUOLING_REFRESH.h"

namespace kh::test {
namespace {

TEST(BagReplies, TheBagListRebuildsTheModelAndOpensTheBagOnceWhenAskedFor) {
    BagTestWorld w;
    w.deliverText("DsePropList", "proplist { id: 1004 count: 3 } proplist { id: 1010 count: 1 }");
    EXPECT_FALSE(BagPanel::isOpen()) << "a list nobody asked for opens nothing";
    EXPECT_EQ(w.held(1004), 3);
    w.deliverText("DsePropList", "proplist { id: 1010 count: 7 }");
    EXPECT_EQ(w.held(1004), 0) << "the second list replaces the first";
    EXPECT_EQ(w.held(1010), 7);
    EXPECT_EQ(WarehouseOptData::instance().getBagitemList().size(), 1u);

    WarehouseSystem::instance().SetWarehouseSystem_Open(true);
    w.deliverText("DsePropList", "proplist { id: 1001 count: 2 } proplist { id: 1028 count: 1 }");
    auto p = BagPanel::panel();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->rows.size(), 2u);
    EXPECT_EQ(p->rows[0].name, "Small Gold Pack");
    EXPECT_EQ(p->rows[1].count, 1);
    p->closePanel();
    w.deliverText("DsePropList", "");
    EXPECT_FALSE(BagPanel::isOpen()) << "the flag is taken by the list that opened the screen";
    EXPECT_TRUE(WarehouseOptData::instance().getBagitemList().empty());
}

// What one use reply shows: its toasts, the result screen it opens (or none)
// and the ports it calls.
struct UseCase {
    const char* reply;
    std::vector<std::string> toasts;
    const char* screen;  // "vip", "chest", "ten" or ""
    const char* call;    // a call it makes of another feature, or ""
};

// The chest display is the campaign's: a use asks its contract (the world's fake) for it.
std::string openScreen() {
    if (VipBagOpenPanel::isOpen()) return "vip";
    if (CampaignFake::instance().has("openChest")) return "chest";
    if (BagTenOpenPanel::isOpen()) return "ten";
    return "";
}

TEST(BagReplies, AUseShowsWhatTheUsedItemsKindAndTheDropsCallFor) {
    const std::vector<UseCase> cases = {
        // Currency packs: the amount credited, counted from the packs opened.
        {"id: 1076 res: 0 droplist { droplist { type: 14 count: 25 } droplist { type: 14 count: 25 } droplist { type: 14 count: 25 } }",
         {"Oil +75"}, "", ""},
        {"id: 1522 res: 0 droplist { droplist { type: 4 count: 300 } droplist { type: 4 } droplist { type: 4 } }", {"Gems +900"}, "", ""},
        {"id: 1001 res: 0 droplist { droplist { type: 3 count: 5000 } }", {"Small Gold Pack"}, "", ""},
        // Gift packs and multi-open packs used singly: the gift result; a batch: the batch result.
        {"id: 1006 res: 0 droplist { droplist { type: 1 id: 1004 count: 2 } }", {}, "vip", ""},
        {"id: 1027 res: 0 droplist { droplist { type: 1 id: 1005 count: 1 } }", {}, "vip", ""},
        {"id: 1027 res: 0 useten: 1 droplist { droplist { type: 1 id: 1005 count: 1 } }", {}, "ten", ""},
        // Chests, and an item the table does not know: the chest display.
        {"id: 1004 res: 0 droplist { droplist { type: 1 id: 1010 count: 1 } }", {}, "chest", ""},
        {"id: 4242 res: 0 droplist { droplist { type: 1 id: 1010 count: 1 } }", {}, "chest", ""},
        {"id: 4242 res: 0 useten: 2 droplist { droplist { type: 1 id: 1010 count: 1 } }", {}, "ten", ""},
        // The pick-one pack and the pack with a fixed text.
        {"id: 2101 res: 0 droplist { droplist { type: 1 id: 1010 count: 1 } }", {"You chose Goddess Token."}, "", ""},
        {"id: 1010 res: 0 droplist { droplist { type: 1 id: 1004 count: 1 } }", {"The pack was opened."}, "", ""},
        // Without drops: the choice packs answer, the plain use says so.
        {"id: 1009 res: 0", {}, "", ""},  // the choice screens are told (below)
        {"id: 1010 res: 0", {"The pack was opened."}, "", ""},
        {"id: 2101 res: 0", {}, "", "pickOnePackIsOpen"},
        {"id: 1028 res: 0", {"Item used."}, "", ""},  // the rename card is a plain item,
        {"id: 4242 res: 0", {"Item used."}, "", ""},
        {"id: 1004 res: 0 integral: 15", {"Item used.", "Points +15"}, "", ""},
        {"id: 1004 res: 0 integral: 0", {"Item used."}, "", ""},
        // Failures: the bag's text of the code, no drop shown, no points.
        {"id: 1028 res: 2 integral: 7", {"Rename Card cannot be used now."}, "", ""},
        {"id: 1028 res: 9", {"The item could not be used (9)."}, "", ""},
    };
    for (const auto& c : cases) {
        BagTestWorld w;
        w.loading().LoadingFrame_SetCallback_falg(1);
        w.loading().LoadingFrame_Show();
        int refreshes = 0;
        Subscription listener;
        listen<EventDefines::EVENT_LUEDUOLING_REFRESH>(listener, [&refreshes](const EventDefines::EVENT_LUEDUOLING_REFRESH&) { ++refreshes; });
        ASSERT_TRUE(w.deliverText("DseUseProp", c.reply)) << c.reply;
        EXPECT_EQ(w.toasts(), c.toasts) << c.reply;
        EXPECT_EQ(openScreen(), c.screen) << c.reply;
        if (*c.call) {
            EXPECT_TRUE(w.events->has(c.call)) << c.reply << " " << c.call;
        }
        // A pick-one pack's use with drops closes its choice screen.
        const bool pickTold = std::string(c.reply).starts_with("id: 2101 res: 0 droplist");
        EXPECT_EQ(w.events->places.names(), pickTold ? std::vector<std::string>{"PickOnePackChosen"} : std::vector<std::string>{})
            << c.reply;
        // A choice pack's use without drops tells the choice screens.
        const bool choiceTold = std::string(c.reply) == "id: 1009 res: 0";
        EXPECT_EQ(w.places.of<ports::ChoicePackChosen>().size(), choiceTold ? 1u : 0u) << c.reply;
        EXPECT_EQ(w.loading().shown(), LoadingFrame::Kind::None) << c.reply;
        EXPECT_EQ(refreshes, 1) << c.reply;
        listener.reset();
    }
}

// A batch use's result names the item used and is told which batch use it
// was: the first gives its mode 0, the second its mode 1.
TEST(BagReplies, ABatchUsesResultNamesTheItemAndTakesItsMode) {
    const struct {
        int useten, mode;
    } cases[] = {{1, 0}, {2, 1}};
    for (const auto& c : cases) {
        BagTestWorld w;
        ASSERT_TRUE(w.deliverText("DseUseProp", "id: 1027 res: 0 useten: " + std::to_string(c.useten) +
                                                    " droplist { droplist { type: 1 id: 1005 count: 1 } }"));
        auto p = BagTenOpenPanel::panel();
        ASSERT_NE(p, nullptr) << c.useten;
        EXPECT_EQ(FleetWorld::label(*p, "txt_title"), "Blueprint Chest opened") << c.useten;
        EXPECT_EQ(p->itemId, 1027) << c.useten;
        EXPECT_EQ(p->mode, c.mode) << c.useten;
    }
}

// The gift result names each drop as the player reads it: an item by its
// row, every amount by the amount's own name and picture, a thing no table
// names by its id.
TEST(BagReplies, TheGiftResultNamesEachDrop) {
    BagTestWorld w;
    w.deliverText("DseUseProp",
                  "id: 1006 res: 0 droplist { droplist { type: 1 id: 1004 count: 2 } droplist { type: 14 count: 50 } "
                  "droplist { type: 15 count: 20 } droplist { type: 19 count: 5 } droplist { type: 1 id: 99999 count: 1 } }");
    auto p = VipBagOpenPanel::panel();
    ASSERT_TRUE(p);
    std::vector<std::pair<std::string, int>> rows;
    for (const auto& r : p->rows) rows.emplace_back(r.name, r.count);
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, int>>{
                        {"Speed-up (1 h)", 2}, {"Oil", 50}, {"Honour", 20}, {"Merit", 5}, {"99999", 1}}));
    ASSERT_EQ(p->rows.size(), 5u);
    EXPECT_EQ(p->rows[1].icon, "icon_drop_oil");
    EXPECT_EQ(p->rows[2].icon, "icon_drop_honour");
}

TEST(BagReplies, AUseOrASaleLeavesTheModelToTheNextBagList) {
    BagTestWorld w;
    w.deliverText("DsePropList", "proplist { id: 1010 count: 6 }");
    w.deliverText("DseUseProp", "id: 1010 res: 0");
    w.deliverText("DseSellProp", "id: 1010 count: 4 res: 0");
    EXPECT_EQ(w.held(1010), 6);
    EXPECT_EQ(w.toasts(), (std::vector<std::string>{"The pack was opened.", "Repair Kit sold."}));
    w.clearSent();
    for (const char* sale : {"id: 1010 count: 1 res: 1", "id: 1010 res: 2", "id: 1010 res: 7"}) w.deliverText("DseSellProp", sale);
    EXPECT_EQ(w.toasts(), (std::vector<std::string>{"You do not hold that many.", "This item cannot be sold.", "The sale failed (7)."}));
}

TEST(BagReplies, AnAlloyBoxWaitsForRoomInTheAlloyStorage) {
    struct Case {
        int alloys;
        bool autoResolve;
        int item;
        bool sent;
    };
    for (const Case& c : {Case{500, false, 1435, false}, Case{499, false, 1435, true}, Case{500, true, 1435, true},
                          Case{800, false, 1431, false}, Case{800, false, 1440, false}, Case{800, false, 1441, true}}) {
        BagTestWorld w;
        google::protobuf::RepeatedPtrField<msg::AlloyPartsData> list;
        for (int i = 0; i < c.alloys; ++i) list.Add()->set_id("a-" + std::to_string(i));
        AlloyOptData::instance().processData(list);
        AlloyOptData::instance().setAutoResolve(c.autoResolve ? 1 : 0);
        w.clearSent();
        EXPECT_EQ(WarehouseSystem::instance().bagitemUseById(c.item), c.sent) << c.alloys << " " << c.item;
        EXPECT_EQ(w.sentCount("DceUseProp"), c.sent ? 1 : 0);
        EXPECT_EQ(w.toasts().size(), c.sent ? 0u : 1u);
    }
}

// Whatever asks for a use (the bag screen's Use or the warehouse directly),
// one place decides which screen it opens: a plain use of a pick-one pack
// with choices or of a choice pack opens that pack's screen and sends
// nothing; a pack whose screen declines, a batch use and any other item are
// used at once.
TEST(BagReplies, APacksPlainUseOpensItsChoiceScreenWhoeverAsks) {
    struct Case {
        int item;
        std::optional<int> useten;
        std::vector<std::string> asked;  // the screens asked to take the use, in order
        bool sent;
    };
    const std::vector<Case> cases = {
        {2201, std::nullopt, {"PickOnePack 2201"}, false},
        {2101, std::nullopt, {"PickOnePack 2101"}, true},  // a pick-one item without choices
        {1028, std::nullopt, {}, true},                    // the rename card: a plain use
        {1951, std::nullopt, {"ChoicePack 1951"}, false},
        {1952, std::nullopt, {"ChoicePack 1952"}, false},
        {1009, std::nullopt, {"ChoicePack 1009"}, true},
        {2201, 1, {}, true},  // a batch use opens no screen
        {1951, 1, {}, true},
        {1001, std::nullopt, {}, true},
    };
    for (bool fromScreen : {true, false}) {
        for (const auto& c : cases) {
            if (fromScreen && c.useten) continue;  // the screen's Use is a plain use
            BagTestWorld w;
            // The pick-one pack 2201 has choices: its screen opens for it; the
            // choice packs' screens take 1951 and 1952.
            w.takenByChoiceScreen = {2201, 1951, 1952};
            const std::string at = std::to_string(c.item) + (fromScreen ? " from the bag screen" : " from the warehouse");
            if (fromScreen) {
                WarehouseSystem::instance().SetWarehouseSystem_Open(true);
                w.deliverText("DsePropList", "proplist { id: " + std::to_string(c.item) + " count: 1 }");
                auto p = BagPanel::panel();
                ASSERT_TRUE(p) << at;
                ASSERT_EQ(p->rows.size(), 1u) << at;
                w.clearSent();
                p->use(0);
            } else {
                w.clearSent();
                EXPECT_TRUE(WarehouseSystem::instance().bagitemUseById(c.item, std::nullopt, c.useten)) << at;
            }
            std::vector<std::string> asked;
            for (const auto& p : w.places.of<ports::PickOnePack>()) asked.push_back("PickOnePack " + std::to_string(p.itemId));
            for (const auto& p : w.places.of<ports::ChoicePack>()) asked.push_back("ChoicePack " + std::to_string(p.itemId));
            EXPECT_EQ(asked, c.asked) << at;
            EXPECT_EQ(w.sentCount("DceUseProp"), c.sent ? 1 : 0) << at;
        }
    }
}

}  // namespace
}  // namespace kh::test
