#pragma once
// Where the pieces of a blueprint (or of a captain) drop: the normal and
// elite stages that the piece's table row names, each with whether the
// player has reached it and today's attempts. Picking a reached stage
// publishes it to the campaign map (the blueprint controller's stage choice)
// and enters the campaign there; the map points at an elite stage's icon.
// It opens when the campaign state it needs has arrived.

#include <string>
#include <vector>

#include "app/fleet/screens/AlloyScreenKit.h"
#include "app/base/ReplyScreen.h"

namespace kh {

// One stage a piece drops in, as the source screens show it.
struct PieceSource {
    int stageId = 0;
    bool elite = false;
    bool reached = false;
    int attempts = 0;     // fights today
    int dayAttempts = 0;  // fights a day (0: no limit)
    bool operator==(const PieceSource&) const = default;
};

class PaperPieceFromPanel : public ReplyScreen<PaperPieceFromPanel> {
public:
    static constexpr const char* kLayout = "paper_piece_from_panel";
    static constexpr const char* kRow = "paper_piece_from_item";
    static constexpr int kRows = 6;

    // A blueprint's pieces, or a captain's when `captain` is true.
    static std::shared_ptr<PaperPieceFromPanel> open(int id, bool captain);
    std::string panelName() const override { return "PaperPieceFromPanel"; }
    void closePanel() override;
    // The open screen, or nullptr (PaperPieceFromPanel.getPanel).
    static std::shared_ptr<PaperPieceFromPanel> getPanel() { return panel(); }
    // Redraws the rows after attempts were bought (PaperPieceFromPanel.refreshList).
    static void refreshList();

    // The stages of a blueprint's or a captain's pieces, normal ones first.
    static std::vector<PieceSource> sourcesOf(int id, bool captain);
    // The stage ids of a "|"-separated list; words that are not ids are left out.
    static std::vector<int> stageIds(const std::string& list);
    // Publishes the stage to the campaign map and enters the campaign; false
    // (with a toast) for a stage not reached yet.
    static bool goTo(const PieceSource& source);
    // Draws the page of sources in force under the root's "list" (six a page,
    // paged by "stages_btn_prev" and "stages_btn_next"); `leave` closes the
    // screen that shows them.
    static void drawSources(LayoutNode* root, alloyui::Pages& pages, const std::vector<PieceSource>& sources,
                            std::function<void()> leave);

    int id = 0;
    bool captain = false;

    void fill();

private:
    alloyui::Pages pages_{kRows, "stages_"};
};

}  // namespace kh
