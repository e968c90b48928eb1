#pragma once
// The world campaign map's head-up display: the period's title, the one-key
// fight and the way back to the campaign.

#include <memory>

#include "app/kit/LayoutLoader.h"
#include "app/base/SceneObject.h"

namespace kh {

class WorldBattleUI : public SceneObject {
public:
    static constexpr const char* kLayout = "ui_world_battle";
    WorldBattleUI();
    ~WorldBattleUI() override;
    std::string className() const override { return "WorldBattleUI"; }
    void clear() override;
    static WorldBattleUI* current();
    // The one-key button is disabled while the server says quick_sweep 1.
    static void ResetOneKeyBtn();
    // Whether the one-key fight may start; shows the refusal otherwise.
    static bool oneKeyAllowed();
    LayoutNode* root() const { return root_.get(); }

private:
    std::shared_ptr<LayoutNode> root_;
};

}  // namespace kh
