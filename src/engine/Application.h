#pragma once
// The frame-loop runner of the client executable: reads the developer
// options, opens the SDL2 window, builds the engine, calls start(), puts the
// window where the last run left it and runs frames at 30 fps until the
// window closes (or the time limit runs out).
// A restart (Director::restart) tears the scene graph down, calls teardown()
// and then start() again.
//
// Developer options:
//   --headless-seconds N   run N seconds, then exit
//   --screenshot PATH      write a PNG of the last frame before exiting
// Works under SDL_VIDEODRIVER=offscreen and SDL_AUDIODRIVER=dummy.

#include <filesystem>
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
// The lines of a --help listing that describe these options.
const char* appOptionsHelp();

class Application {
public:
    virtual ~Application() = default;
    // Builds the first scene (and, later, the module set).
    virtual void start(Engine& engine) = 0;
    // Destroys what start() built beyond the scene graph (the module set).
    virtual void teardown(Engine&) {}
    // The file that keeps the window's place across runs (WindowPlace.h);
    // empty: none. Asked after the first start() and before the last
    // teardown(): the window opens hidden, takes the place the file kept,
    // and shows; the place it has at the end is written back.
    virtual std::filesystem::path windowPlaceFile() { return {}; }

    // Returns the process exit code.
    int run(int argc, const char* const* argv);
};

}  // namespace kh::engine
