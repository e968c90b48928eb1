/*
 * Writes a screen's success text and makes it visible, then hangs the particle on its node; a null
 * root does nothing, and a missing node or particle leaves the text alone.
 */
#include "app/fleet/screens/FleetLines.h"

#include "app/kit/GlobalSystem.h"
#include "app/base/SceneKit.h"
#include "app/fleet/screens/FleetScreen.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"

namespace kh::fleetui {

void effect(LayoutNode* root, const std::string& textKey, const std::string& particle) {
    if (root == nullptr) return;
    screen::label(root, "txt_effect", text(textKey));
    show(root, "txt_effect", true);
    if (auto at = root->getNode("effect"))
        if (auto fx = GlobalSystem::addParticial(particle)) at->addChild(fx);
}

}  // namespace kh::fleetui
