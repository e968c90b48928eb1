/*
 * Builds the views of the wishing tree and the treasure hunt from the Christmas model: a title,
 * text lines, and rows or buttons whose taps send requests. Nothing is changed locally by a tap,
 * so a new state shows only when a view is built again from an updated model. Opening and closing
 * also record in the model whether each screen is open. The edition, read from the entry's
 * parameters, selects the titles and, for the tree, the icons.
 */
#include "app/events/screens/ChristmasScreens.h"
#include "app/tables/FestivalTables.h"

#include <algorithm>
#include <cstdio>

#include "app/base/replies/ReplyConventions.h"
#include "app/events/GiftEventKit.h"
#include "app/kit/DropNames.h"
#include "app/models/ChristmasOptData.h"
#include "app/ports/ActivityEntryFace.h"

namespace kh {

namespace {

using reply::text;

ChristmasOptData* xmasModel() { return ChristmasOptData::find(); }

// The edition is parameter 1 of the entry; a parameter that is absent or reads as 0 counts as
// edition 1.
int xmasEdition(int entry) {
    const auto list = giftkit::params(entry);
    const long long v = giftkit::paramInt(list, 1);
    return giftkit::param(list, 1) && v != 0 ? static_cast<int>(v) : 1;
}

}  // namespace

// Hours are not wrapped into days: 90061 seconds give "25:01:01". Zero or less gives an empty
// string, which callers take as no wait left.
std::string christmasCountdown(long long secondsLeft) {
    if (secondsLeft <= 0) return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", secondsLeft / 3600, secondsLeft / 60 % 60, secondsLeft % 60);
    return buf;
}

// ============================================================ wishing tree

void ChristmasTreePanel::open() {
    // The flag is taken from the screen after the attempt to open it, so a screen that did not
    // come up is recorded as closed.
    new_();
    if (auto* m = xmasModel()) m->setTreeIsOpen(isOpen());
}

void ChristmasTreePanel::closePanel() {
    GuildEventScreen::closePanel();
    if (auto* m = xmasModel()) m->setTreeIsOpen(false);
}

int ChristmasTreePanel::getType() { return xmasEdition(kEntry); }

std::optional<ports::ActivityEntryFace> ChristmasTreePanel::face() {
    // Edition 1 has its own title and icons; every other value falls to the second set.
    if (getType() == 1)
        return ports::ActivityEntryFace{text("panel_yy_activite_title_9"), "Wishing-tree_03.png", "Wishing-tree-prees_03.png"};
    return ports::ActivityEntryFace{text("panel_yy_activite_title_9_1"), "Christmas-wish_03.png", "Christmas-wish-prees_03.png"};
}

GuildEventView ChristmasTreePanel::view() const {
    GuildEventView v;
    v.title = text(getType() == 1 ? "panel_yy_activite_title_9" : "panel_yy_activite_title_9_1");
    const auto* m = xmasModel();
    // Without a model or a score only the title is shown. The lines below rely on this check when
    // they read the score directly.
    if (!m || !m->getScore()) return v;
    v.lines.push_back(text("panel_christmas_tree_score", {static_cast<long long>(*m->getScore())}));
    const bool free = m->getCanfree().value_or(false);
    if (free) {
        v.lines.push_back(text("panel_christmas_tree_free"));
    } else {
        // The next free wish comes at `lastfree` on the server's clock.
        const long long left = m->getLastfree().value_or(0) - (PlayerOptData::find() ? PlayerOptData::find()->getOldServerTime() : 0);
        // With the next free wish at 5000 and the clock at 1400, the 3600 seconds left read
        // "1:00:00". Once the time is reached the text is empty, and the paid line stands until
        // the model reports a free wish.
        const std::string wait = christmasCountdown(left);
        v.lines.push_back(wait.empty() ? text("panel_christmas_tree_paid") : text("panel_christmas_tree_next_free", {wait}));
    }
    if (!m->getDropList().empty()) v.lines.push_back(text("panel_christmas_tree_drawn", {kh::dropsLine(m->getDropList())}));
    // Each score reward reads what it brings and the tree score it takes;
    // the exchange is offered once the score is there.
    for (int k = 1; m->getIsHaveById(k); ++k) {
        // The loop condition has just found this entry, so reading it is valid. It also ends at
        // the first missing id, so reward ids must run from 1 without gaps.
        const bool taken = *m->getIsHaveById(k);
        const auto row = ChristmasTreeRewardDataLib::getDataById(k);
        GuildEventRow r;
        // A reward the table has no row for still gets a line, named by its number and with no
        // cost given.
        r.name = row ? kh::dropLine(row->type, row->item, row->count)
                     : text("panel_christmas_tree_reward", {static_cast<long long>(k)});
        r.state = taken ? text("panel_christmas_tree_reward_taken")
                  : row ? text("panel_christmas_tree_reward_cost", {static_cast<long long>(row->score)})
                        : text("panel_christmas_tree_reward_open");
        // A reward costing 300 offers no exchange at a score of 250 and does at exactly 300.
        // Without a table row the cost is unknown, so the exchange is offered at any score.
        if (!taken && (!row || *m->getScore() >= row->score)) {
            r.action = text("panel_christmas_tree_exchange");
            r.tap = [k] {
                // The sender is looked up at the tap, and without one the tap does nothing.
                if (auto* s = giftkit::sender()) s->DceChristmasScroeExchange(k);
            };
        }
        v.rows.push_back(std::move(r));
    }
    // Free or paid changes only the caption; the request is the same single wish in both cases.
    v.actions.push_back({"", "", text(free ? "panel_christmas_tree_wish_free" : "panel_christmas_tree_wish_one"), [] {
                             if (auto* s = giftkit::sender()) s->DceChritmasLotteryStart(kOneWish);
                         }});
    v.actions.push_back({"", "", text("panel_christmas_tree_wish_ten"), [] {
                             if (auto* s = giftkit::sender()) s->DceChritmasLotteryStart(kTenWishes);
                         }});
    return v;
}

// ============================================================ treasure hunt

void ChristmasTreasurePanel::open() {
    new_();
    // As with the tree, this records the outcome of opening and not the mere attempt.
    if (auto* m = xmasModel()) m->setTreatureIsOpen(isOpen());
}

void ChristmasTreasurePanel::closePanel() {
    GuildEventScreen::closePanel();
    if (auto* m = xmasModel()) m->setTreatureIsOpen(false);
}

int ChristmasTreasurePanel::getType() { return xmasEdition(kEntry); }

std::optional<ports::ActivityEntryFace> ChristmasTreasurePanel::face() {
    // Both editions share the same icons here; only the title differs.
    return ports::ActivityEntryFace{text(getType() == 1 ? "panel_yy_activite_title_10" : "panel_yy_activite_title_10_1"),
                                    "Christmas-treasure_03.png", "Christmas-treasure-prees_03.png"};
}

GuildEventView ChristmasTreasurePanel::view() const {
    GuildEventView v;
    v.title = text(getType() == 1 ? "panel_yy_activite_title_10" : "panel_yy_activite_title_10_1");
    v.lines.push_back(text("panel_christmas_treasure_info"));
    const auto* m = xmasModel();
    if (!m) return v;
    const auto& found = m->getCountList();
    // Mines are counted from two sources, as either may know more. Two found counts plus remaining
    // digs for mines 3 and 4 make four mines; the search stops at the first id without a value.
    int mines = static_cast<int>(found.size());
    while (m->getLastTimeById(mines + 1)) ++mines;
    for (int k = 1; k <= mines; ++k) {
        // A mine beyond the found list has brought nothing yet and counts as 0.
        const int got = k <= static_cast<int>(found.size()) ? found[static_cast<std::size_t>(k - 1)] : 0;
        // No value means the remaining digs are unknown, which differs from 0: such a mine shows
        // only what was found and still offers a dig.
        const auto left = m->getLastTimeById(k);
        GuildEventRow r;
        r.name = text("panel_christmas_treasure_mine", {static_cast<long long>(k)});
        r.state = left ? text("panel_christmas_treasure_state", {static_cast<long long>(got), static_cast<long long>(*left)})
                       : text("panel_christmas_treasure_found", {static_cast<long long>(got)});
        // A mine with no digs left offers none; the server judges the rest.
        if (!left || *left > 0) {
            r.action = text("panel_christmas_treasure_dig");
            // The mine number is captured by value, so each row digs its own mine after the loop
            // is done.
            r.tap = [k] {
                if (auto* s = giftkit::sender()) s->DceChristmasMineralStart(k);
            };
        }
        v.rows.push_back(std::move(r));
    }
    return v;
}

}  // namespace kh
