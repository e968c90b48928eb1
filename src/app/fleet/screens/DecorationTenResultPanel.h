/*
 * Binds the shared result screen to the ten-result system and its own layout; apart from layout
 * and name, behavior comes from the base.
 */
#pragma once
// The result of ten explorations.

#include "app/fleet/DecorationTenResultSystem.h"
#include "app/fleet/screens/DecorationResultScreen.h"

namespace kh {

class DecorationTenResultPanel : public DecorationResultScreen<DecorationTenResultPanel, DecorationTenResultSystem> {
public:
    static constexpr const char* kLayout = "decoration_ten_result_panel";
    std::string panelName() const override { return "DecorationTenResultPanel"; }
};

}  // namespace kh
