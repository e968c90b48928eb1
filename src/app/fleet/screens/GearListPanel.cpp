/*
 * Pages a list over a fixed set of row nodes. The buttons move the page number without a check and
 * call the screen's redraw; that has to reach show, which brings the number back into range before
 * it draws.
 */
#include "app/fleet/screens/GearListPanel.h"

#include <algorithm>

namespace kh {

void GearRows::wire(LayoutNode* root, std::function<void()> redraw) {
    screen::onTap(root, "btn_prev", [this, redraw] {
        --page_;
        redraw();
    });
    screen::onTap(root, "btn_next", [this, redraw] {
        ++page_;
        redraw();
    });
}

void GearRows::show(LayoutNode* root, const std::vector<GearRow>& rows, const std::string& countText) {
    if (root == nullptr) return;
    // Rounds up, so 17 rows make (17 + 7) / 8 = 3 pages. An empty list still counts as one page,
    // since the clamp needs an upper bound of at least 0.
    const int pages = rows.empty() ? 1 : static_cast<int>((rows.size() + kRows - 1) / kRows);
    page_ = std::clamp(page_, 0, pages - 1);
    screen::label(root, "txt_count", countText);
    screen::label(root, "txt_page", std::to_string(page_ + 1) + "/" + std::to_string(pages));
    for (int i = 1; i <= kRows; ++i) {
        LayoutNode* row = root->getNode("row_" + std::to_string(i));
        if (row == nullptr) continue;
        const std::size_t at = static_cast<std::size_t>(page_ * kRows + i - 1);
        row->setVisible(at < rows.size());
        if (at >= rows.size()) continue;
        screen::label(row, "txt_name", rows[at].name);
        screen::label(row, "txt_level", rows[at].level);
        screen::label(row, "txt_state", rows[at].state);
    }
}

}  // namespace kh
