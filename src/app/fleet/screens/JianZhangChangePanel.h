#pragma once
// The captain choice of one fleet position: the owned captains that are on
// no position, eight a page, whether each one's speciality suits the ship's
// type, and a button that assigns one. The assignment reply shows its text
// (wind) and closes the screen (CloseWindow).

#include <vector>

#include "app/fleet/screens/GearListPanel.h"

namespace kh {

class JianZhangChangePanel : public ReplyScreen<JianZhangChangePanel> {
public:
    static constexpr const char* kLayout = "jianzhang_change_panel";

    static std::shared_ptr<JianZhangChangePanel> open(int position);
    static void wind(int res) { screen::toastCode("panel_jianzhang_change_wind_", res); }
    static void CloseWindow() { close(); }

    // The owned captains on no fleet position, in captain order.
    static std::vector<int> freeCaptains();
    // Assigns the captain of row `row` (1-8) on the shown page.
    void assignRow(int row);

    int position() const { return pos_; }
    const std::vector<int>& shown() const { return ids_; }
    std::string panelName() const override { return "JianZhangChangePanel"; }

private:
    void draw();
    int pos_ = 0;
    std::vector<int> ids_;
    GearRows rows_;
};

}  // namespace kh
