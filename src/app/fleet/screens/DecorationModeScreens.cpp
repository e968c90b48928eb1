// The exploration screens' routing of results and the quick screen's gate.

#include "app/fleet/screens/DecorationQuickPanel.h"
#include "app/fleet/screens/DecorationSeniorPanel.h"

namespace kh {

namespace medalui {

void openResult(const msg::DseSoul& pkg) {
    auto kind = exploreKind(pkg.type());
    if (!kind) return;
    const int type = pkg.type();
    auto again = [type] { generate(type); };
    if (kind->count >= 50) {
        auto& fifty = DecorationFiftyResultSystem::instance();
        if (fifty.leftSinceAsked && !fifty.open) return;  // sent before the player left the screen
        fifty.openPanel(pkg, again, kind->cost);
    } else if (kind->count >= 10) {
        DecorationTenResultSystem::instance().openPanel(pkg, again, kind->cost);
    } else {
        DecorationResultSystem::instance().openPanel(pkg, again, kind->cost);
    }
}

}  // namespace medalui

void DecorationQuickPanel::tryGenerate(int type) {
    auto kind = medalui::exploreKind(type);
    if (kind && kind->count > 1 && !DecorationDataSystem::unlockTen()) return reply::toast("panel_dec_ten_locked");
    generateUnlessFull(type);
}

}  // namespace kh
