#pragma once
// The captain assignment: each fleet position's ship and its captain, eight
// a page, with a button that opens the captain choice of that position.
// Every fleet-position list redraws it (addItemToJianzhangPeizhiList).

#include "app/fleet/screens/GearListPanel.h"

namespace kh {

class AllCaptainPanel : public ReplyScreen<AllCaptainPanel> {
public:
    static constexpr const char* kLayout = "all_captain_panel";

    static std::shared_ptr<AllCaptainPanel> open();
    static void addItemToJianzhangPeizhiList();

    // The fleet position (from 1) of row `row` (1-8) on the shown page, or 0.
    int positionOfRow(int row) const;
    std::string panelName() const override { return "AllCaptainPanel"; }

private:
    void draw();
    GearRows rows_;
    int positions_ = 0;
};

}  // namespace kh
