// The plot board's sweep dialog (grades, the request it sends), its reward
// preview (the plot's reward kinds with experience and rewards) and the chest
// display that finds and claims open with their drops.

#include "BoardWorld.h"
#include "app/campaign/DramaEncounterSystem.h"
#include "app/tables/ModelTableLookups.h"
#include "app/base/BagChestOpenPanel.h"
#include "app/campaign/screens/DramaEncounterSweepScreens.h"
#include "engine/CheckBox.h"
#include "engine/Label.h"

namespace kh::test {
namespace {

std::string textAt(const BasePanel& p, const std::string& path) {
    auto* l = dynamic_cast<engine::Label*>(p.layout->findPath(path).get());
    return l ? l->getString() : "<none>";
}
// A missing node also counts as not shown. A false result therefore doesn't prove that the path
// exists.
bool shownAt(const BasePanel& p, const std::string& path) {
    auto n = p.layout->findPath(path);
    return n && n->isVisible();
}
// The text a screen put at an anchor of its layout.
std::string anchorText(const BasePanel& p, const std::string& anchor) {
    auto at = p.layout->findPath(anchor);
    auto* l = at ? dynamic_cast<engine::Label*>(at->getChildByName("text")) : nullptr;
    return l ? l->getString() : "<none>";
}
// A tap on a check box through its own touch handlers.
void tapBox(engine::CheckBox& box) {
    // The box's own centre is turned into world space because the touch handlers are called
    // directly, with no dispatcher to find the target.
    const engine::Vec2 p = box.convertToWorldSpace({box.getContentSize().width / 2, box.getContentSize().height / 2});
    // A refused touch leaves only this helper: the calling test records the failure and carries
    // on.
    ASSERT_TRUE(box.onTouchBegan(p));
    box.onTouchEnded(p);
}
msg::DropData drop(int type, int id, int count) {
    msg::DropData d;
    d.set_type(type);
    d.set_id(id);
    d.set_count(count);
    return d;
}

// Each test starts from a fresh world in which plot 2 is current. The plot and point that the
// sweep request must carry come from the reply delivered here, not from the dialog.
class PlotBoardSweep : public ::testing::Test {
protected:
    PlotBoardSweep() {
        // Plot 2 with an experience base of 1000, the player on point 4.
        w.table("plotInstanceBaseData.txt", tableRow(20, {{1, "2"}, {7, "|0|1|2|3|4|5|6"}, {8, "3"}, {20, "1000"}}));
        msg::DsePlotCopyWarData d;
        d.set_id(2);
        d.set_nowpos(4);
        w.deliver(d);
        w.text("panel_guard_drama_qk_option", "#0# stars");
        w.text("panel_bag_ten_resource_3", "Gold");
    }
    BoardWorld w;
};

TEST_F(PlotBoardSweep, TheDialogSweepsTheCurrentPlotFromThePlayersPointWithTheChosenGrade) {
    struct Case {
        int option, stars;
    };
    // The order matters: option 3 leaves one star, then option 4 expects three again, which shows
    // that opening the dialog resets the grade.
    for (const auto& c : std::vector<Case>{{0, 3}, {1, 3}, {2, 2}, {3, 1}, {4, 3}}) {
        GuardDramaEncounterQkPanel::open();
        auto p = GuardDramaEncounterQkPanel::panel();
        ASSERT_TRUE(p);
        // The third option stands for one star, put in place of #0# in the text.
        EXPECT_EQ(anchorText(*p, "txt_3"), "1 stars");
        // Looks the box up afresh on each call and gives null if the path holds no check box,
        // hence the checks before use.
        auto box = [&p](int n) {
            return dynamic_cast<engine::CheckBox*>(p->layout->findPath("btn_ck_" + std::to_string(n) + "/btn").get());
        };
        // A tap on an option, twice: a second tap keeps it ticked. Options
        // outside 1 to 3 leave the grade of the opening (three stars).
        if (c.option >= 1 && c.option <= 3) {
            ASSERT_NE(box(c.option), nullptr);
            tapBox(*box(c.option));
            tapBox(*box(c.option));
        } else {
            p->choose(c.option);
        }
        // Going through all three boxes also proves that the others are unticked: with two stars,
        // only box 2 may be selected.
        for (int n = 1; n <= 3; ++n) {
            ASSERT_NE(box(n), nullptr);
            EXPECT_EQ(box(n)->isSelected(), GuardDramaEncounterQkPanel::starsOf(n) == c.stars) << "option " << c.option;
        }
        // Empties the record so that the exact list below holds just what the confirm button
        // sends.
        w.clearSent();
        press(p->layout->findPath("btn_2/btn_red"));
        EXPECT_FALSE(GuardDramaEncounterQkPanel::isOpen());
        ASSERT_EQ(w.sent(), std::vector<std::string>{"DcePlotCopyWarSweep"});
        const auto& sent = w.last<msg::DcePlotCopyWarSweep>();
        EXPECT_EQ(sent.copytype(), 2);
        EXPECT_EQ(sent.pos(), 4);
        EXPECT_EQ(sent.star(), c.stars) << "option " << c.option;
        w.frame();
    }
    // Cancelling sends nothing.
    GuardDramaEncounterQkPanel::open();
    // The loop's last sweep is still on record and would otherwise look like a message sent by
    // cancelling.
    w.clearSent();
    press(GuardDramaEncounterQkPanel::panel()->layout->findPath("btn_1/btn_blue"));
    EXPECT_FALSE(GuardDramaEncounterQkPanel::isOpen());
    EXPECT_TRUE(w.sent().empty());
}

TEST_F(PlotBoardSweep, ThePreviewListsThePlotsRewardKindsWithTheirExperienceAndUpToFourRewards) {
    // Plot 2's kinds 3 and 1 (a later row of kind 1 wins); plot 1's row is not shown.
    w.table("plotInstanceReward.txt", tableRow(5, {{1, "1"}, {2, "1"}, {3, "70"}, {4, "2"}}) +
                                          tableRow(5, {{1, "2"}, {2, "3"}, {3, "71"}, {4, "2"}}) +
                                          tableRow(5, {{1, "3"}, {2, "1"}, {3, "72"}, {4, "2"}}) +
                                          tableRow(5, {{1, "4"}, {2, "2"}, {3, "70"}, {4, "1"}}));
    // Column 2 is the group that a reward row names in its column 3; columns 3 to 5 are the drop's
    // type, id and count. Group 71 gets five gold drops, 100 to 500, one more than a row shows.
    std::string gifts;
    for (int i = 1; i <= 5; ++i) gifts += tableRow(5, {{1, std::to_string(i)}, {2, "71"}, {3, "3"}, {5, std::to_string(i * 100)}});
    gifts += tableRow(5, {{1, "6"}, {2, "72"}, {3, "99"}, {4, "7"}, {5, "1"}});
    // The key ends in the column and then the row id, so these name reward rows 2 and 3, not kinds
    // 2 and 3.
    w.text("Config_plotInstanceReward_4_2", "Flagship");
    w.text("Config_plotInstanceReward_4_3", "Raiders");
    w.table("giftData.txt", gifts);

    const auto rows = GuardDramaEncounterYLPanel::rows();
    ASSERT_EQ(rows.size(), 2u);
    // Kind 1 comes first although its winning row stands after kind 3's in the table. That row
    // points to group 72, and its 300 is 30 % of the base of 1000.
    EXPECT_EQ(rows[0].name, "Raiders");
    EXPECT_EQ(rows[0].exp, 300);
    EXPECT_EQ(rows[0].rewards, std::vector<std::string>{"7 x1"}) << "a drop no table names, by its id";
    EXPECT_EQ(rows[1].name, "Flagship");
    EXPECT_EQ(rows[1].exp, 400) << "a boss battle gives 40 % of the plot's experience";
    // The fifth drop, 500 gold, is cut off.
    EXPECT_EQ(rows[1].rewards, (std::vector<std::string>{"Gold x100", "Gold x200", "Gold x300", "Gold x400"}));

    GuardDramaEncounterYLPanel::open();
    auto p = GuardDramaEncounterYLPanel::panel();
    ASSERT_TRUE(p);
    // The layout counts from 1, so item_2 shows rows[1].
    EXPECT_EQ(textAt(*p, "item_2/comment_1"), "Flagship");
    EXPECT_EQ(textAt(*p, "item_2/exp/txt_2"), "400");
    EXPECT_EQ(textAt(*p, "item_2/item_1/name"), "Gold x100");
    EXPECT_EQ(textAt(*p, "item_2/item_4/name"), "Gold x400");
    EXPECT_TRUE(shownAt(*p, "item_1/item_1"));
    EXPECT_FALSE(shownAt(*p, "item_1/item_2")) << "a row with one reward hides the other slots";
    EXPECT_FALSE(shownAt(*p, "item_3")) << "a plot with two kinds hides the third row";
}

TEST_F(PlotBoardSweep, TheChestDisplayShowsEachDropAndTheNewestDropsReplaceTheShownOnes) {
    // Lets the chest display look up item 1001's name, description and icon in the tables.
    w.modules->addContract<ModelTables, ModelTableLookups>();
    w.table("item.txt", "1001\t\t2\t4\t0\t1\t0\t\t0\t0\t0\t0\t0\t0\t0\ticon_box\t\t0\t0\t0\t0\t0\n");
    w.text("Config_item_1_1001", "Repair Kit");
    w.text("Config_item_16_1001", "Mends one ship.");
    EXPECT_EQ(BagChestOpenPanel::open(std::vector<msg::DropData>{}, 0, 6), nullptr) << "nothing found, nothing shown";
    EXPECT_FALSE(BagChestOpenPanel::isOpen());

    // Covers the ways a drop gets its name: type 1 through the item table by id, types 3, 14 and
    // 15 as plain amounts with id 0, and type 99 through neither.
    auto p = BagChestOpenPanel::open({drop(1, 1001, 2), drop(3, 0, 500), drop(14, 0, 50), drop(15, 0, 20), drop(99, 7, 1)}, 0, 6);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->entries.size(), 5u);
    EXPECT_EQ(p->entries[0].name, "Repair Kit");
    EXPECT_EQ(p->entries[0].desc, "Mends one ship.");
    EXPECT_EQ(p->entries[0].icon, "icon_box");
    // Every amount by its own name and picture.
    const std::pair<const char*, const char*> amounts[] = {{"Gold", "icon_drop_gold"}, {"Oil", "icon_drop_oil"},
                                                           {"Honour", "icon_drop_honour"}};
    // Entry 0 is the item, so the amounts start one further on: i = 0 checks entries[1], the gold.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(p->entries[i + 1].name, amounts[i].first);
        EXPECT_EQ(p->entries[i + 1].icon, amounts[i].second);
    }
    EXPECT_EQ(p->entries[1].count, 500);
    EXPECT_EQ(p->entries[4].name, "7") << "a drop nothing names still shows, by its id";
    EXPECT_FALSE(shownAt(*p, "btn_one"));

    // A claim while it is shown: the same screen, the new drops.
    BagChestOpenPanel::open(std::vector<msg::DropData>{drop(3, 0, 80)}, 0, 4);
    // The pointer from the first opening must still be the live panel, since the checks below read
    // the new drops through it.
    EXPECT_EQ(BagChestOpenPanel::panel(), p);
    // Appending would give six entries here; one shows that the old five were dropped.
    ASSERT_EQ(p->entries.size(), 1u);
    EXPECT_EQ(p->entries[0].count, 80);
    // The last argument of open becomes the panel's kind, and reopening changes it from 6 to 4.
    EXPECT_EQ(p->kind, 4);
    press(p->layout->findPath("btn_buy/btn_red"));
    EXPECT_FALSE(BagChestOpenPanel::isOpen());
}

}  // namespace
}  // namespace kh::test
