#pragma once
// What the alloy screens share: an alloy's display texts (name, grade,
// level, its two bonuses), a label placed in a layout's anchor node, and a
// page cursor over a list with its previous and next buttons.

#include <functional>
#include <string>
#include <utility>

#include "app/kit/LayoutLoader.h"
#include "app/models/AlloyOptData.h"

namespace kh::alloyui {

struct AlloyTexts {
    std::string name, level, quality, bonus1, bonus2;
    int grade = 0;
};
AlloyTexts textsOf(const AlloyOptData::Entry& alloy);

// The alloy fitted in slot 1-4 of a part ("" when the slot is empty or the part unknown).
std::string fittedIn(const std::string& partId, int slot);

// Replaces what the anchor `name` below `parent` holds by a label of `text`.
void anchorLabel(LayoutNode* parent, const std::string& name, const std::string& text, float size = 22);

// A page of `perPage` entries over a list; the buttons "btn_prev" and
// "btn_next" of the root (with a prefix, "<prefix>btn_prev" ...) page and
// redraw, and "txt_page" shows the page.
class Pages {
public:
    explicit Pages(int perPage, std::string prefix = {}) : per_(perPage), prefix_(std::move(prefix)) {}
    void wire(LayoutNode* root, std::function<void()> redraw);
    // The entries [first, last) of the page in force, clamped to the list.
    std::pair<std::size_t, std::size_t> range(std::size_t total);
    // Shows the page text "page/pages" in the root's "txt_page" and the buttons
    // that can move, with their captions ("btn_prev_txt", "btn_next_txt").
    void show(LayoutNode* root, std::size_t total) const;
    // Clears the root's "list" for the page in force of `total` alloys, shows
    // the empty text and the page; nullptr when the layout has no list.
    LayoutNode* begin(LayoutNode* root, std::size_t total, std::size_t& first, std::size_t& last);
    int page() const { return page_; }
    void reset() { page_ = 0; }
    void setPage(int page) { page_ = page; }

private:
    int per_;
    std::string prefix_;
    int page_ = 0;
};

}  // namespace kh::alloyui
