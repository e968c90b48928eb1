/*
 * Supplies the alloy screens with display texts, slot lookup, anchored labels and paging. After
 * Pages::wire has set up the buttons, each redraw calls begin(), which clears the list, clamps the
 * cursor through range() and then shows the page text and buttons. A button moves the cursor and
 * calls the screen's redraw, which leads back to begin().
 */
#include "app/fleet/screens/AlloyScreenKit.h"

#include <algorithm>
#include <tuple>

#include "app/tables/AlloyTables.h"
#include "app/models/PartsOptData.h"
#include "app/base/SceneKit.h"
#include "app/fleet/screens/FleetScreen.h"
#include "engine/Label.h"

namespace kh::alloyui {

namespace {

std::string bonus(int buff, int value) {
    // A buff id of 0 or below means no bonus and gives an empty text.
    return buff > 0 ? fleetui::text("panel_alloy_buff_" + std::to_string(buff), {static_cast<long long>(value)}) : "";
}

}  // namespace

AlloyTexts textsOf(const AlloyOptData::Entry& alloy) {
    AlloyTexts t;
    auto row = AlloyDataLib::getDataById(alloy.serverData.alloypartsid());
    // An alloy without a table row shows its numeric id as its name, with grade 0 and empty
    // bonuses.
    t.name = row ? row->alloyname : std::to_string(alloy.serverData.alloypartsid());
    t.grade = row ? row->quality : 0;
    t.level = std::to_string(alloy.level());
    t.quality = std::to_string(t.grade);
    if (row) {
        t.bonus1 = bonus(row->buffid1, row->buffvalue1);
        t.bonus2 = bonus(row->buffid2, row->buffvalue2);
    }
    return t;
}

std::string fittedIn(const std::string& partId, int slot) {
    if (slot < 1 || slot > 4) return {};
    auto part = PartsOptData::instance().GetPartByServerId(partId);
    if (!part || part->serverData.alloypartslist_size() < slot) return {};
    // Slots count from 1 and the list from 0, so slot 4 reads index 3; the size test above makes
    // sure it exists. The id "0" marks an empty slot and is returned as "".
    const std::string& id = part->serverData.alloypartslist(slot - 1).id();
    return id == "0" ? std::string() : id;
}

void anchorLabel(LayoutNode* parent, const std::string& name, const std::string& text, float size) {
    engine::Node* anchor = parent ? parent->getChild(name).get() : nullptr;
    if (anchor == nullptr) return;
    // Emptied first, so repeated calls replace the label instead of stacking new ones on it.
    anchor->removeAllChildren();
    auto l = scenekit::label(text, size, {255, 255, 255}, {260, 30}, engine::TextHAlign::Left);
    l->setAnchorPoint({0, 0.5f});
    l->setName("text");
    anchor->addChild(l);
}

void Pages::wire(LayoutNode* root, std::function<void()> redraw) {
    screen::onTap(root, prefix_ + "btn_prev", [this, redraw] {
        page_ = std::max(0, page_ - 1);
        redraw();
    });
    screen::onTap(root, prefix_ + "btn_next", [this, redraw] {
        // May step past the last page; range() pulls the cursor back during the redraw.
        ++page_;
        redraw();
    });
}

std::pair<std::size_t, std::size_t> Pages::range(std::size_t total) {
    // Rounds up: 13 entries at six a page give (13 + 5) / 6 = 3 pages. An empty list still counts
    // as one page, which keeps the clamp bounds valid.
    const int pages = std::max<int>(1, static_cast<int>((total + static_cast<std::size_t>(per_) - 1) / static_cast<std::size_t>(per_)));
    // The list may have shrunk since the last draw: with page_ at 2 and 12 entries left there are
    // two pages, so page_ becomes 1 and the range is 6 to 12.
    page_ = std::clamp(page_, 0, pages - 1);
    const std::size_t first = static_cast<std::size_t>(page_ * per_);
    return {std::min(first, total), std::min(first + static_cast<std::size_t>(per_), total)};
}

LayoutNode* Pages::begin(LayoutNode* root, std::size_t total, std::size_t& first, std::size_t& last) {
    LayoutNode* list = root ? root->getNode("list") : nullptr;
    if (list == nullptr) return nullptr;
    list->removeAllChildren();
    fleetui::show(root, "txt_empty", total == 0);
    screen::label(root, "txt_empty", fleetui::text("panel_alloy_none_free"));
    // Must run before show(), which is const and reads page_ without clamping it.
    std::tie(first, last) = range(total);
    show(root, total);
    return list;
}

void Pages::show(LayoutNode* root, std::size_t total) const {
    const int pages = std::max<int>(1, static_cast<int>((total + static_cast<std::size_t>(per_) - 1) / static_cast<std::size_t>(per_)));
    screen::label(root, prefix_ + "txt_page", std::to_string(page_ + 1) + "/" + std::to_string(pages));
    for (const char* part : {"btn_prev", "btn_prev_txt"}) fleetui::show(root, prefix_ + part, page_ > 0);
    for (const char* part : {"btn_next", "btn_next_txt"}) fleetui::show(root, prefix_ + part, page_ + 1 < pages);
}

}  // namespace kh::alloyui
