#pragma once
// The blueprint screen: every blueprint made of pieces, with the pieces held
// and needed and a button that buys pieces, and the blueprint draws. It opens on a piece list while
// the blueprint controller's flag is set, and redraws on the piece lists that
// follow.

#include "app/fleet/screens/FleetScreen.h"

namespace kh {

class PaperPanel : public FleetScreen<PaperPanel> {
public:
    static constexpr const char* kLayout = "paper_panel";
    static constexpr const char* kRow = "paper_piece_item";
    static constexpr int kRows = 7;
    static constexpr int kDrawId = 2;  // the draw kind of the screen's draw buttons
    static std::shared_ptr<PaperPanel> open();
    // The result of buying pieces of blueprint `id` ("panel_paper_buy_res_" + code).
    static void Wind_Words(int res, int id);
    std::string panelName() const override { return "PaperPanel"; }
    void closePanel() override;

    std::vector<int> listed;
    void buy(int paperId);

    // Redraws from the models.
    void fill() override;
};

}  // namespace kh
