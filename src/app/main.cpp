// Entry of the client: the engine's application runner with a placeholder
// scene (a sea-blue background, the name and a version line) until the real
// start-up moves in.
#include <string>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "platform/Log.h"

namespace {

constexpr const char* kVersion = "0.1.0";

class KeelHavenApp : public kh::engine::Application {
public:
    void start(kh::engine::Engine& engine) override {
        using namespace kh::engine;
        kh::platform::logInfo("keelhaven: starting");
        Director& director = engine.director();
        const Size size = director.getVisibleSize();
        auto scene = Scene::create();
        scene->addChild(LayerColor::create({18, 74, 128, 255}, size));
        auto title = Label::create("KeelHaven", "", 64);
        title->setPosition(size.width / 2, size.height / 2 + 30);
        scene->addChild(title);
        auto version = Label::create(std::string("version ") + kVersion, "", 24);
        version->setColor({200, 220, 240});
        version->setPosition(size.width / 2, size.height / 2 - 40);
        scene->addChild(version);
        director.runWithScene(scene);
    }
};

}  // namespace

int main(int argc, char** argv) {
    KeelHavenApp app;
    return app.run(argc, argv);
}
