#pragma once
// What a remould yields: the ship's present form and the form its remould
// makes, the remould's cost, the blueprint pieces held and needed, and the
// stages those pieces drop in (picked as on the piece-source screen). It
// opens when the campaign state it needs has arrived.

#include <string>

#include "app/models/ShipOptData.h"
#include "app/fleet/screens/AlloyScreenKit.h"
#include "app/base/ReplyScreen.h"

namespace kh {

class PaperPieceOutComePanel : public ReplyScreen<PaperPieceOutComePanel> {
public:
    static constexpr const char* kLayout = "paper_piece_outcome_panel";
    static std::shared_ptr<PaperPieceOutComePanel> open(int paperId, ShipOptData::EntryPtr ship);
    std::string panelName() const override { return "PaperPieceOutComePanel"; }
    static std::shared_ptr<PaperPieceOutComePanel> getPanel() { return panel(); }
    static void refreshList();

    int paperId = 0;
    ShipOptData::EntryPtr ship;

    void fill();

private:
    alloyui::Pages pages_{6, "stages_"};
};

}  // namespace kh
