#pragma once
// The level-up notice a battle's result flow opens above its result screen
// when the battle raised the player's level. While a prompt opens over it
// the notice lets touches through; its closing is told with the level it
// showed (the tutorial lifts its battle pause on it).

#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"

namespace kh {

class PlayerLevelUpPanel : public ReplyScreen<PlayerLevelUpPanel> {
public:
    static constexpr const char* kLayout = "player_level_up_panel";
    static std::shared_ptr<PlayerLevelUpPanel> new_(int level);
    static void setSwallow(bool swallow);
    void closePanel() override;
    std::string panelName() const override { return "PlayerLevelUpPanel"; }
    int level = 0;
    bool swallowing = true;
};

}  // namespace kh
