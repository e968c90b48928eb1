#pragma once
// The armada challenge's screen: attempts and free attempts left, the total
// damage and gold, the player's rank, the armada ranking and the fight button.

#include <memory>

#include "app/kit/List.h"
#include "app/base/ReplyScreen.h"

namespace kh {

class ChallengeShipPanel : public ReplyScreen<ChallengeShipPanel> {
    friend class ReplyScreen<ChallengeShipPanel>;  // its redrawOpen calls redraw
public:
    static constexpr const char* kLayout = "challengeship_panel";
    static constexpr const char* kRow = "leytebay_mission_item";
    static std::shared_ptr<ChallengeShipPanel> open();
    // The ranking arrived: the list is redrawn when open.
    static void setRankList();
    std::string panelName() const override { return "ChallengeShipPanel"; }

private:
    void redraw();
    std::shared_ptr<List> list_;
};

}  // namespace kh
