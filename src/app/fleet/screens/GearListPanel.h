#pragma once
// What the equipment list screens share: eight rows a page (name, level,
// state), paging buttons and a count. A screen gives its rows; the pages and
// their labels are drawn here.

#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"

namespace kh {

struct GearRow {
    std::string name, level, state;
};

class GearRows {
public:
    static constexpr int kRows = 8;

    // Wires the paging buttons of the screen's layout to `redraw`.
    void wire(LayoutNode* root, std::function<void()> redraw);
    // Draws page `page` (clamped) of the rows and the count text.
    void show(LayoutNode* root, const std::vector<GearRow>& rows, const std::string& countText);
    int page() const { return page_; }
    void setPage(int page) { page_ = page; }

private:
    int page_ = 0;
};

}  // namespace kh
