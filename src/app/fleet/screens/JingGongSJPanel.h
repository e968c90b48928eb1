#pragma once
// The upgrade of one precision piece: its level and what the next level
// costs; one upgrade, or as many as the player can pay (the server's "all").
// The piece update refreshes it (refresCurPanel).

#include "app/fleet/screens/SeikoScreen.h"

namespace kh {

class JingGongSJPanel : public SeikoScreen<JingGongSJPanel> {
public:
    static constexpr const char* kLayout = "jinggong_sj_panel";

    static std::shared_ptr<JingGongSJPanel> open(const std::string& pieceId);
    static void refresCurPanel() { redraw(); }
    // Sends the upgrade; a piece at the level limit of the player is refused here.
    void upgrade(bool all);

    void draw(const JinggongOptData::Entry& e);
    std::string panelName() const override { return "JingGongSJPanel"; }
};

}  // namespace kh
