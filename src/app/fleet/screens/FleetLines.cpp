#include "app/fleet/screens/FleetLines.h"

#include "app/kit/GlobalSystem.h"
#include "app/base/SceneKit.h"
#include "app/fleet/screens/FleetScreen.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"

namespace kh::fleetui {

void lines(LayoutNode* list, const std::vector<Line>& rows, const std::string& prefix, std::size_t max, float step) {
    if (list == nullptr) return;
    list->removeAllChildren();
    for (std::size_t i = 0; i < rows.size() && i < max; ++i) {
        auto r = row(kLineRow);
        if (!r) return;
        const Line& l = rows[i];
        screen::label(r.get(), "txt_name", l.name);
        screen::label(r.get(), "txt_value", l.value);
        for (auto [btn, caption, fn] : {std::tuple{"btn_a", &l.a, &l.onA}, std::tuple{"btn_b", &l.b, &l.onB}}) {
            const std::string name = btn;
            show(r.get(), name, !caption->empty());
            show(r.get(), name + "_txt", !caption->empty());
            screen::label(r.get(), name + "_txt", *caption);
            if (!caption->empty() && *fn) screen::onTap(r.get(), name, *fn);
        }
        // Lines closer than the row's bar drop the bar, which would cover the
        // line above; their texts are lower than the step.
        if (step < kLineRowHeight) show(r.get(), "bg", false);
        r->setName(prefix + std::to_string(i + 1));
        r->setPosition(0, -static_cast<float>(i) * step);
        list->addChild(r);
    }
}

void effect(LayoutNode* root, const std::string& textKey, const std::string& particle) {
    if (root == nullptr) return;
    screen::label(root, "txt_effect", text(textKey));
    show(root, "txt_effect", true);
    if (auto at = root->getNode("effect"))
        if (auto fx = GlobalSystem::addParticial(particle)) at->addChild(fx);
}

}  // namespace kh::fleetui
