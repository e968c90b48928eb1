#pragma once
// The frame-loop runner of the client executable: reads the developer
// options, opens the SDL2 window, builds the engine, calls start() and runs
// frames at 30 fps until the window closes (or the time limit runs out).
// A restart (Director::restart) tears the scene graph down, calls teardown()
// and then start() again.
//
// Developer options:
//   --headless-seconds N   run N seconds, then exit
//   --screenshot PATH      write a PNG of the last frame before exiting
// Works under SDL_VIDEODRIVER=offscreen and SDL_AUDIODRIVER=dummy.

#include <optional>
#include <string>

namespace kh::engine {

class Engine;

struct AppOptions {
    std::optional<double> runSeconds;
    std::string screenshot;
};

// false and an error text on an unknown option or a bad value.
bool parseAppOptions(int argc, const char* const* argv, AppOptions& out, std::string& error);

class Application {
public:
    virtual ~Application() = default;
    // Builds the first scene (and, later, the module set).
    virtual void start(Engine& engine) = 0;
    // Destroys what start() built beyond the scene graph (the module set).
    virtual void teardown(Engine&) {}

    // Returns the process exit code.
    int run(int argc, const char* const* argv);
};

}  // namespace kh::engine
