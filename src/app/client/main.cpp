// Entry of the client: the engine's frame-loop runner opens the window and runs
// frames; the Client on top of it builds the module set and starts the game.
//
// Options: --app DIR (the app package holding res/; without it the working
// folder, else the executable's folder or one above it, AppPackage.h), --writable DIR (the writable folder), --seed N (a fixed seed of the
// app's random numbers instead of the device's), and the runner's developer
// options --headless-seconds N and --screenshot PATH.
#include <cstdlib>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <memory>
#include <string>
#include <vector>

#include "app/client/Client.h"
#include "engine/Application.h"
#include "engine/Director.h"

namespace {

class KeelHavenApp : public kh::engine::Application {
public:
    explicit KeelHavenApp(kh::ClientOptions options) : options_(std::move(options)) {}

    void start(kh::engine::Engine& engine) override {
        client_ = std::make_unique<kh::Client>(engine, options_);
        client_->boot();
    }
    void teardown(kh::engine::Engine&) override { client_.reset(); }

private:
    kh::ClientOptions options_;
    std::unique_ptr<kh::Client> client_;
};

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // A frame's passing buffers come and go at the top of the heap: with the
    // allocator's default threshold it handed those pages back after each
    // frame and faulted them in again on the next (a fifth more processor
    // time at the idle home port). The start-up still gives back what it no
    // longer needs (startup's trimHeap).
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
    kh::ClientOptions options;
    std::vector<const char*> engineArgs{argc > 0 ? argv[0] : "keelhaven"};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--app") == 0 && i + 1 < argc) options.appPackage = argv[++i];
        else if (std::strcmp(argv[i], "--writable") == 0 && i + 1 < argc) options.writable = argv[++i];
        else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) options.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else engineArgs.push_back(argv[i]);
    }
    KeelHavenApp app(std::move(options));
    return app.run(static_cast<int>(engineArgs.size()), engineArgs.data());
}
