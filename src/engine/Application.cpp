/*
 * Turns the command line into options, then sets up the window and engine, hands control to the
 * director's loop and takes everything down again. The exit code is 2 for bad options, 1 when the
 * window cannot be opened or a requested screenshot failed, and 0 otherwise.
 */
#include "engine/Application.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Sdl2Backend.h"
#include "engine/WindowPlace.h"
#include "platform/Log.h"

namespace kh::engine {

bool parseAppOptions(int argc, const char* const* argv, AppOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Checked before either value is read, so that argv[++i] below stays within argc.
        if ((arg == "--headless-seconds" || arg == "--screenshot") && i + 1 >= argc) {
            error = arg + " needs a value";
            return false;
        }
        if (arg == "--headless-seconds") {
            char* end = nullptr;
            const double v = std::strtod(argv[++i], &end);
            // The whole argument must be a number: "2.5" passes, while "5s" leaves text at end and
            // "abc" moves end nowhere.
            if (end == argv[i] || *end != '\0' || v < 0) {
                error = std::string("bad number of seconds: ") + argv[i];
                return false;
            }
            out.runSeconds = v;
        } else if (arg == "--screenshot") {
            out.screenshot = argv[++i];
        } else {
            error = "unknown option: " + arg;
            return false;
        }
    }
    return true;
}

const char* appOptionsHelp() {
    return "  --headless-seconds N  run N seconds, then exit\n"
           "  --screenshot PATH     before exiting, write a PNG of the last frame to PATH\n";
}

int Application::run(int argc, const char* const* argv) {
    AppOptions options;
    std::string error;
    if (!parseAppOptions(argc, argv, options, error)) {
        const char* name = argc > 0 ? argv[0] : "keelhaven";
        std::fprintf(stderr, "%s: %s (%s --help lists the options)\n", name, error.c_str(), name);
        return 2;
    }
    // Hidden until it stands where the last run left it.
    Sdl2Options window;
    window.hidden = true;
    auto backend = Sdl2Backend::create(window, error);
    if (!backend) {
        platform::logError("cannot open the window: " + error);
        return 1;
    }
    // Taken before the move below, which hands over the pointer but leaves the backend object
    // where it is.
    Sdl2Backend& sdl = *backend;
    auto engine = std::make_unique<Engine>(std::move(backend));
    Director& director = engine->director();
    director.setAnimationInterval(1.0 / 30.0);
    // The handler captures the local engine pointer by reference, so it may run only while this
    // call is active.
    director.setRestartHandler([this, &engine] {
        teardown(*engine);
        start(*engine);
    });
    start(*engine);
    const std::filesystem::path placeFile = windowPlaceFile();
    if (!placeFile.empty()) {
        // A missing place with no reason given is passed over silently; only a stated reason is
        // logged.
        std::string why;
        if (auto place = readWindowPlace(placeFile, &why)) sdl.placeWindow(*place);
        else if (!why.empty()) platform::logWarning("window place: " + why + "; the window opens centred");
    }
    sdl.showWindow();
    if (!options.screenshot.empty()) director.setFinalScreenshot(options.screenshot);
    director.run(options.runSeconds);
    // Read now, because the director is reached through the engine, which is destroyed below.
    const bool shotOk = options.screenshot.empty() || director.lastScreenshotOk();
    // The path is asked for again, so one that changed during the run is honoured. A failed write
    // only warns and leaves the exit code alone.
    if (const std::filesystem::path file = windowPlaceFile(); !file.empty() && !writeWindowPlace(file, sdl.windowPlace()))
        platform::logWarning("window place: cannot write " + file.string());
    // Teardown takes the engine by reference, so it has to come before the reset.
    teardown(*engine);
    engine.reset();
    return shotOk ? 0 : 1;
}

}  // namespace kh::engine
