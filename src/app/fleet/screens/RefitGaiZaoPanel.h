#pragma once
// The final refit of one ship: its attribute lines, each with its grade
// (from the line's score), value and lock, the cost of drawing new lines
// (which grows with the lines locked), and the draw, whose reply opens the
// exchange view. Lock and unlock replies redraw it; taking drawn lines plays
// the grade effect of the best line and redraws.

#include <cstdint>
#include <string>
#include <vector>

#include "app/fleet/RefitSystem.h"
#include "app/fleet/screens/FleetScreen.h"
#include "common.pb.h"

namespace kh {

// A refit colour (red, green, blue 0-255) as the engine's colour.
inline engine::Color3B refitColour(const RefitSystem::Color& c) {
    return {static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]), static_cast<std::uint8_t>(c[2])};
}

class RefitGaiZaoPanel : public FleetScreen<RefitGaiZaoPanel> {
public:
    static constexpr const char* kLayout = "refit_gaizao_panel";
    static constexpr const char* kLine = "refit_final_item";
    static constexpr int kLines = 6;

    static std::shared_ptr<RefitGaiZaoPanel> open(const std::string& shipId);
    std::string panelName() const override { return "RefitGaiZaoPanel"; }
    // Redraws the open screen (RefitGaiZaoPanel.update).
    static void update() { refresh(); }
    // The grade effect after drawn lines were taken; nothing while closed.
    static void ShowPinZhiTeXiao();

    // The ship the open screen shows ("" while closed).
    static std::string shownShip();
    // The ship's final-refit record (empty when the ship or its record is missing).
    static msg::ShipRefitFinal finalOf(const std::string& shipId);
    // A line's grade 1-5 from its score (1 when no score band holds it).
    static int gradeOf(const msg::ShipRefitFinalBuff& line);
    // Draws the lines of a list under `list`, with lock buttons when `lockable`.
    static void drawLines(LayoutNode* list, const google::protobuf::RepeatedPtrField<msg::ShipRefitFinalBuff>& lines, bool lockable);

    void toggleLock(const msg::ShipRefitFinalBuff& line);
    void drawNew();

    std::string shipId;

    // Redraws from the models.
    void fill() override;
};

}  // namespace kh
