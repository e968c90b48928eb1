#pragma once
// The quick exploration screen: ten, fifty or one exploration for gold
// (types 2, 5 and 7); ten and fifty need the VIP grade that allows them.

#include "app/fleet/DecorationQuickSystem.h"
#include "app/fleet/screens/DecorationModeScreen.h"

namespace kh {

class DecorationQuickPanel : public DecorationModeScreen<DecorationQuickPanel, DecorationQuickSystem> {
public:
    static constexpr const char* kLayout = "decoration_quick_panel";
    static constexpr const char* kCostKey = "panel_dec_cost_gold";

    static void onGenerateQuickResult(const msg::DseSoul& pkg) { onResult(pkg); }
    static void tryGenerate(int type);
    std::string panelName() const override { return "DecorationQuickPanel"; }
};

}  // namespace kh
