#pragma once
// The senior exploration screen: one, ten or fifty explorations for gems
// (types 3, 4 and 6).

#include "app/fleet/DecorationSeniorSystem.h"
#include "app/fleet/screens/DecorationModeScreen.h"

namespace kh {

class DecorationSeniorPanel : public DecorationModeScreen<DecorationSeniorPanel, DecorationSeniorSystem> {
public:
    static constexpr const char* kLayout = "decoration_senior_panel";
    static constexpr const char* kCostKey = "panel_dec_cost_gem";

    static void onGenerateSeniorResult(const msg::DseSoul& pkg) { onResult(pkg); }
    static void tryGenerate(int type) { generateUnlessFull(type); }
    std::string panelName() const override { return "DecorationSeniorPanel"; }
};

}  // namespace kh
