#pragma once
// Scene switching, as far as the start-up needs it: the root scene (the
// loading layer during the start-up, then the main scene's root with its six
// layers), the view frame built by the main scene, and the login scene entry.
// The scenes themselves, the switching and the touch lock come with the
// scenes layer.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game/managers/EventManager.h"
#include "engine/Node.h"
#include "platform/ModuleSet.h"

namespace kh {

class SceneSystem : public Module<SceneSystem> {
public:
    // Layer names, in drawing order.
    static constexpr const char* kLayers[] = {"scene", "ui", "win", "alert", "loading", "powerChange"};

    // The root layer on which panels and alerts open (on its child "win").
    std::shared_ptr<engine::Node> rootScene;

    // Builds the six layers below root and registers the scene listeners.
    void initViewFrame(const std::shared_ptr<engine::Node>& root);
    // Shows the login scene and starts the web login.
    void initLoginScene();
    bool loginSceneShown() const { return loginShown_; }
    // Until the screens exist: the sea, the name and a line saying where the
    // client stands, on the scene layer; a second call replaces the line.
    void showPlaceholder(const std::string& note);
    std::string placeholderNote() const;

private:

    std::vector<Listener> listeners_;
    bool loginShown_ = false;
};

}  // namespace kh
