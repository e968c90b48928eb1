#pragma once
// The remould of one precision piece: its remould level against its grade
// and the material it takes. A piece at its top remould (its grade, or red)
// is refused here. The piece update refreshes it (refresCurPanel); a remould
// short of material recounts what is held (refreshHavItemCount).

#include "app/fleet/screens/SeikoScreen.h"

namespace kh {

class JingGongGZPanel : public SeikoScreen<JingGongGZPanel> {
public:
    static constexpr const char* kLayout = "jinggong_gz_panel";

    static std::shared_ptr<JingGongGZPanel> open(const std::string& pieceId);
    static void refresCurPanel() { redraw(); }
    static void refreshHavItemCount() { redraw(); }
    static bool atTop(const JinggongOptData::Entry& e);
    void remould();

    void draw(const JinggongOptData::Entry& e);
    std::string panelName() const override { return "JingGongGZPanel"; }
};

}  // namespace kh
