// The bag's choice packs: which item opens which screen with which rewards,
// the choice and its confirmation sent in the bag's use request, the use
// reply's answer (shown only for a sent choice, nothing while closed), and
// the devserver's answer to a pack's use.

#include <gtest/gtest.h>

#include "StandardRuleRun.h"
#include "../../client/ProductionReplies.h"
#include "StateKit.h"
#include "../ChoicePackWorld.h"
#include "app/activities/screens/ChoicePackScreens.h"
#include "app/ports/activities/ChoicePack.h"
#include "platform/Places.h"
#include "bag.pb.h"
#include "engine/Label.h"
#include "engine/Pressable.h"

namespace kh::test {
namespace {

// The request and reply texts below spell these ids out as 1951 and 1952, so a change here must be
// made in those strings too.
constexpr int kPackItem98 = 1951, kPackItem328 = 1952;


// Null when neither screen is open. The 98 screen is tried first and would hide an open 328
// screen, so a test must not leave one open before it opens the other.
std::shared_ptr<BasePanel> openChoice() {
    if (auto p = CZ98_2Select1Panel::panel()) return p;
    return CZ328_2Select3Panel::panel();
}

// Null for a path the layout lacks. The pointer does not own the node; it is good while the
// panel's layout keeps it.
engine::Node* choiceNode(const BasePanel& p, const std::string& path) { return p.layout->findPath(path).get(); }

// A missing node counts as not visible, so a false result does not tell a hidden mark from a
// mistyped path.
bool choiceVisible(const BasePanel& p, const std::string& path) {
    auto* n = choiceNode(p, path);
    return n && n->isVisible();
}

// Gives the empty string for a missing node or one that is not a label, so a check for non-empty
// text also proves the label is there.
std::string choiceLabel(const BasePanel& p, const std::string& path) {
    auto* l = dynamic_cast<engine::Label*>(choiceNode(p, path));
    return l ? l->getString() : "";
}

// Touches the centre of the node, turned from its own space into world space, through the same
// handlers a finger would reach. A touch the node declines gets no end and raises no failure here.
// The assertion leaves only this helper, so the calling test goes on after it.
void choiceTap(const BasePanel& p, const std::string& path) {
    auto* b = dynamic_cast<engine::Pressable*>(choiceNode(p, path));
    ASSERT_NE(b, nullptr) << path;
    const auto size = b->getContentSize();
    const auto at = b->convertToWorldSpace({size.width / 2, size.height / 2});
    if (b->onTouchBegan(at)) b->onTouchEnded(at);
}

bool choiceConfirmEnabled(const BasePanel& p) {
    auto* b = dynamic_cast<engine::Pressable*>(choiceNode(p, "btn_red/btn_red"));
    return b && b->isEnabled();
}

TEST(ChoicePacks, EachPackItemOpensItsOwnScreenWithItsRewards) {
    struct Case {
        int item;
        const char* screen;  // "CZ98_2Select1Panel", "CZ328_2Select3Panel" or ""
        int cells;
        const char* title;
    };
    const std::vector<Case> cases = {
        {kPackItem98, "CZ98_2Select1Panel", 2, "Value Pack 98: choose one of two"},
        {kPackItem328, "CZ328_2Select3Panel", 3, "Value Pack 328: choose one of three"},
        {1009, "", 0, ""},  // a type 7 item that names no pack
        {1001, "", 0, ""},  // a gold pack
        {4242, "", 0, ""},  // no row in the item table
    };
    // A world for each case, because the loop closes no screen: a 98 screen still open would be
    // what openChoice finds in the 328 case.
    for (const auto& c : cases) {
        ChoiceWorld w;
        const bool opened = places::open(ports::ChoicePack{.itemId = c.item});
        EXPECT_EQ(opened, *c.screen != '\0') << c.item;
        auto p = openChoice();
        // With no screen open the name compared is empty, which is what the last three rows
        // expect. The assertion stops the test before a wrong panel is read.
        ASSERT_EQ(p ? p->panelName() : std::string(), c.screen) << c.item;
        if (!p) continue;
        EXPECT_EQ(choiceLabel(*p, "title"), c.title);
        const auto rewards = choicepack::rewardsOf(choicepack::packOf(c.item));
        ASSERT_EQ(static_cast<int>(rewards.size()), c.cells) << "the final-day gift holds enough rewards";
        // Cells count from 1, as the choice sent to the server does.
        for (int i = 1; i <= c.cells; ++i) {
            const std::string cell = "item_" + std::to_string(i);
            EXPECT_TRUE(choiceVisible(*p, cell)) << c.item << " " << cell;
            EXPECT_FALSE(choiceLabel(*p, cell + "/item_name").empty()) << cell;
            EXPECT_FALSE(choiceVisible(*p, cell + "/select")) << "nothing is chosen at first";
        }
        // Looks for the node itself, since a fourth cell that was merely hidden would pass a
        // visibility check.
        EXPECT_EQ(choiceNode(*p, "item_" + std::to_string(c.cells + 1)), nullptr) << "no more cells than choices";
        EXPECT_FALSE(choiceConfirmEnabled(*p));
    }
}

// Each cell names its reward as the player reads it: an amount by the
// amount's own name, not as an unknown reward.
TEST(ChoicePacks, EachCellNamesItsReward) {
    ChoiceWorld w;
    // Rows sharing the second column make up one pack, in row order: the two 5002 rows become Oil
    // and Honour, the three 5006 rows the names of the 328 pack.
    w.table("giftData.txt",
            "3\t5002\t14\t0\t500\n"
            "4\t5002\t15\t0\t20\n"
            "14\t5006\t19\t0\t5\n"
            "15\t5006\t1\t1002\t2\n"
            "16\t5006\t1\t4242\t1\n");
    const std::pair<int, std::vector<std::string>> packs[] = {
        {kPackItem98, {"Oil", "Honour"}},
        {kPackItem328, {"Merit", "Large Gold Pack", "4242"}},  // a reward no table names: its id
    };
    for (const auto& [item, names] : packs) {
        ASSERT_TRUE(places::open(ports::ChoicePack{.itemId = item})) << item;
        auto p = openChoice();
        ASSERT_TRUE(p) << item;
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(choiceLabel(*p, "item_" + std::to_string(i + 1) + "/item_name"), names[i]) << item << " " << i;
        // Both packs share one world, so the 98 screen has to go before openChoice can return the
        // 328 one.
        p->closePanel();
    }
}

TEST(ChoicePacks, TheChosenRewardGoesOutInTheBagsUseRequest) {
    ChoiceWorld w;
    ASSERT_TRUE(places::open(ports::ChoicePack{.itemId = kPackItem328}));
    auto p = CZ328_2Select3Panel::panel();
    ASSERT_NE(p, nullptr);
    w.clearSent();
    // Called directly because the button is disabled until a cell is chosen; this tests the
    // panel's own guard rather than the button's.
    p->confirm();
    EXPECT_TRUE(w.sent().empty()) << "no use goes out without a choice";

    // A choice, taken back, another, then a move to a third: one mark at a time.
    choiceTap(*p, "item_2/touch");
    EXPECT_TRUE(choiceVisible(*p, "item_2/select"));
    EXPECT_TRUE(choiceConfirmEnabled(*p));
    choiceTap(*p, "item_2/touch");
    EXPECT_FALSE(choiceVisible(*p, "item_2/select"));
    EXPECT_FALSE(choiceConfirmEnabled(*p));
    choiceTap(*p, "item_1/touch");
    // Cell 1 is not tapped off first: choosing cell 3 has to clear its mark.
    choiceTap(*p, "item_3/touch");
    EXPECT_FALSE(choiceVisible(*p, "item_1/select"));
    EXPECT_TRUE(choiceVisible(*p, "item_3/select"));
    EXPECT_EQ(p->selectIndex, 3);

    choiceTap(*p, "btn_red/btn_red");
    // Compares the whole list, so a second request from the same tap would fail as well.
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceUseProp"});
    const auto& use = w.last<msg::DceUseProp>();
    EXPECT_EQ(use.id(), kPackItem328);
    EXPECT_EQ(use.useten(), 0);
    // The cell's number goes out as it stands: cell 3 is selectIndex 3 and param1 3.
    EXPECT_EQ(use.param1(), 3);
    EXPECT_EQ(use.param2(), 0);
    EXPECT_TRUE(w.waiting()) << "the use waits behind the loading frame";
    EXPECT_TRUE(CZ328_2Select3Panel::isOpen()) << "the screen waits for the answer";

    // Cancel closes without a request.
    w.clearSent();
    // The use above is still unanswered here, so cancel has to work during the wait too.
    choiceTap(*p, "btn_blue/btn_blue");
    EXPECT_FALSE(CZ328_2Select3Panel::isOpen());
    EXPECT_TRUE(w.sent().empty());
}

TEST(ChoicePacks, TheUseReplyAnswersOnlyAChoiceThatWentOut) {
    struct Case {
        const char* what;
        int open;        // the pack whose screen is open, or 0
        int choice;      // the choice sent, or 0 for none
        const char* reply;
        const char* toast;  // "" for none
        bool stillOpen;
    };
    const std::vector<Case> cases = {
        {"a sent choice", kPackItem98, 2, "id: 1951 res: 0", "You chose Speed-up (8 h) x1.", false},
        {"the 328 pack's", kPackItem328, 1, "id: 1952 res: 0", "You chose Gems x300.", false},
        {"nothing sent yet", kPackItem98, 0, "id: 1951 res: 0", "", true},
        {"a refused choice", kPackItem98, 1, "id: 1951 res: 2", "Value Pack 98 cannot be used now.", true},
        {"the screen closed", 0, 0, "id: 1951 res: 0", "", false},
        {"another type 7 item", 0, 0, "id: 1009 res: 0", "", false},
    };
    for (const auto& c : cases) {
        ChoiceWorld w;
        if (c.open) {
            ASSERT_TRUE(places::open(ports::ChoicePack{.itemId = c.open}));
            auto p = openChoice();
            if (c.choice) {
                choiceTap(*p, "item_" + std::to_string(c.choice) + "/touch");
                choiceTap(*p, "btn_red/btn_red");
                // Shows that the wait began, so the check after the reply proves that the reply
                // ended it, for a refusal as for a success.
                ASSERT_TRUE(w.waiting()) << c.what;
            }
        }
        w.deliverText<msg::DseUseProp>(c.reply);
        // The full list is compared: a second toast beside the pack's own line fails the case.
        EXPECT_EQ(w.toasts(), c.toast[0] ? std::vector<std::string>{c.toast} : std::vector<std::string>{}) << c.what;
        EXPECT_EQ(openChoice() != nullptr, c.stillOpen) << c.what;
        EXPECT_FALSE(w.waiting()) << c.what;
    }
}

TEST(ChoicePackRules, AUseTakesThePackAndGrantsTheChosenReward) {
    struct Case {
        const char* use;
        int res;
        int packLeft;
        int item;  // an item the reward adds, or 0
        long long itemCount;
        long long gold, cash;
    };
    // Gold 1250000 and cash 880 are the figures where a use changes neither. Choice 1 of 1951 thus
    // adds 50000 gold, and choice 1 of 1952 adds 300 cash. Choice 3 of 1952 moves nothing listed
    // here, so its row proves only that the use succeeds and takes the pack.
    const std::vector<Case> cases = {
        {"id: 1951 param1: 1", 0, 0, 0, 0, 1300000, 880},
        {"id: 1951 param1: 2", 0, 0, 1005, 4, 1250000, 880},
        {"id: 1952 param1: 1", 0, 0, 0, 0, 1250000, 1180},
        {"id: 1952 param1: 2", 0, 0, 1002, 4, 1250000, 880},
        {"id: 1952 param1: 3", 0, 0, 0, 0, 1250000, 880},
        // Refused: no such choice, the pack stays.
        {"id: 1951 param1: 3", 2, 1, 0, 0, 1250000, 880},
        {"id: 1952 param1: 0", 2, 1, 0, 0, 1250000, 880},
        {"id: 1952 param1: -1", 2, 1, 0, 0, 1250000, 880},
    };
    for (const auto& c : cases) {
        // A new run for each case, so that the takings of one row do not add to the figures of the
        // next.
        StandardRuleRun r;
        const auto out = r.ask("DceUseProp", c.use);
        ASSERT_FALSE(out.empty()) << c.use;
        EXPECT_TRUE(repliedWith(out, "res: " + std::to_string(c.res))) << c.use << " " << out[0];
        EXPECT_FALSE(repliedWith(out, "droplist")) << "the pack's screen shows the choice";
        // Any request without 1951 in its text is taken for the 328 pack; a row for a third pack
        // would need its own branch.
        const int pack = std::string(c.use).find("1951") != std::string::npos ? kPackItem98 : kPackItem328;
        EXPECT_EQ(devserver::world::bagHeld(r.state, pack), c.packLeft) << c.use;
        if (c.item) {
            // This is the whole holding after the use, so whatever the bag held before counts in
            // it.
            EXPECT_EQ(devserver::world::bagHeld(r.state, c.item), c.itemCount) << c.use;
        }
        EXPECT_EQ(devserver::world::playerFigure(r.state, "gold"), c.gold) << c.use;
        EXPECT_EQ(devserver::world::playerFigure(r.state, "cash"), c.cash) << c.use;
        if (c.res == 0) {
            EXPECT_TRUE(repliedWith(out, "DsePropList")) << "the bag is pushed";
        }
    }
    // A pack used up is refused as not held.
    StandardRuleRun r;
    // The run starts with one pack, as the refused rows show, and this use takes it. The same
    // request then gets res 1, where a choice that does not exist gets 2.
    r.ask("DceUseProp", "id: 1951 param1: 1");
    EXPECT_TRUE(repliedWith(r.ask("DceUseProp", "id: 1951 param1: 1"), "res: 1"));
}

}  // namespace
}  // namespace kh::test
