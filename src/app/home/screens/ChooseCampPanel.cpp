/*
 * Wires camp buttons 1 to 3, each opening the portrait screen of its camp.
 */
#include "app/home/screens/ChooseCampPanel.h"

#include "app/home/screens/ChoosePersonPanel.h"

namespace kh {

std::shared_ptr<ChooseCampPanel> ChooseCampPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    for (int camp = 1; camp <= 3; ++camp)
        screen::onTap(p->layout.get(), "btn_camp_" + std::to_string(camp), [camp] {
            // Cleared after open, which sets it from randomNext_; choose then proposes no name.
            if (auto person = ChoosePersonPanel::open(camp)) person->randomflag = false;
        });
    return p;
}

}  // namespace kh
