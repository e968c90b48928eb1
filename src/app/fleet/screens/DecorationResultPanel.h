/*
 * Supplies the layout and panel names for a single exploration's result; DecorationResultScreen
 * does the drawing, repeating and closing through DecorationResultSystem.
 */
#pragma once
// The result of one exploration.

#include "app/fleet/DecorationResultSystem.h"
#include "app/fleet/screens/DecorationResultScreen.h"

namespace kh {

class DecorationResultPanel : public DecorationResultScreen<DecorationResultPanel, DecorationResultSystem> {
public:
    static constexpr const char* kLayout = "decoration_result_panel";
    std::string panelName() const override { return "DecorationResultPanel"; }
};

}  // namespace kh
