#include "engine/Application.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Sdl2Backend.h"
#include "platform/Log.h"

namespace kh::engine {

bool parseAppOptions(int argc, const char* const* argv, AppOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--headless-seconds" || arg == "--screenshot") && i + 1 >= argc) {
            error = arg + " needs a value";
            return false;
        }
        if (arg == "--headless-seconds") {
            char* end = nullptr;
            const double v = std::strtod(argv[++i], &end);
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

int Application::run(int argc, const char* const* argv) {
    AppOptions options;
    std::string error;
    if (!parseAppOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\nusage: %s [--headless-seconds N] [--screenshot PATH]\n", error.c_str(),
                     argc > 0 ? argv[0] : "keelhaven");
        return 2;
    }
    auto backend = Sdl2Backend::create(Sdl2Options{}, error);
    if (!backend) {
        platform::logError("cannot open the window: " + error);
        return 1;
    }
    auto engine = std::make_unique<Engine>(std::move(backend));
    Director& director = engine->director();
    director.setAnimationInterval(1.0 / 30.0);
    director.setRestartHandler([this, &engine] {
        teardown(*engine);
        start(*engine);
    });
    start(*engine);
    if (!options.screenshot.empty()) director.setFinalScreenshot(options.screenshot);
    director.run(options.runSeconds);
    const bool shotOk = options.screenshot.empty() || director.lastScreenshotOk();
    teardown(*engine);
    engine.reset();
    return shotOk ? 0 : 1;
}

}  // namespace kh::engine
