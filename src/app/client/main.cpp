// Entry of the client: the engine's frame-loop runner opens the window and runs
// frames; the Client on top of it builds the module set and starts the game.
//
// Options (CommandLine.h; `keelhaven --help` lists them): --service URL (the
// account service), --app DIR (the app package holding res/; without it the
// working folder, else beside the executable, AppPackage.h), --writable DIR
// (the writable folder), --seed N (a fixed seed of the app's random numbers
// instead of the device's), and the runner's developer options
// --headless-seconds N and --screenshot PATH.
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <memory>
#include <string>
#include <vector>

#include "app/client/ChannelCheck.h"
#include "app/client/Client.h"
#include "app/client/CommandLine.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "platform/Files.h"

namespace {

class KeelHavenApp : public kh::engine::Application {
public:
    explicit KeelHavenApp(kh::ClientOptions options) : options_(std::move(options)) {}

    void start(kh::engine::Engine& engine) override {
        client_ = std::make_unique<kh::Client>(engine, options_);
        client_->boot();
#ifndef NDEBUG
        // A development start stops on a channel that cannot work (a place
        // nobody registers, an event nobody hears), so that it is mended
        // before anyone meets its screen; --list-channels says where.
        if (const auto problems = kh::channelProblems(); !problems.empty()) {
            std::fputs("channels that cannot work (--list-channels lists every channel):\n", stderr);
            for (const auto& p : problems) std::fprintf(stderr, "  %s\n", p.c_str());
            std::exit(70);
        }
#endif
    }
    void teardown(kh::engine::Engine&) override { client_.reset(); }
    // Beside the game's other files, in the writable folder of the set.
    std::filesystem::path windowPlaceFile() override {
        auto* files = kh::platform::Files::find();
        return files != nullptr ? files->writablePath() / "window.json" : std::filesystem::path();
    }

private:
    kh::ClientOptions options_;
    std::unique_ptr<kh::Client> client_;
};

// --list-channels: the production order built on a headless engine, its
// channels printed; 1 when one of them cannot work.
int listChannels(const kh::ClientOptions& options) {
    kh::engine::Engine engine(std::make_unique<kh::engine::HeadlessBackend>());
    kh::Client client(engine, options);
    client.boot();
    std::fputs(kh::channelReport().c_str(), stdout);
    return kh::channelProblems().empty() ? 0 : 1;
}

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
    kh::CommandLine line = kh::parseCommandLine(argc, argv);
    const std::string& program = line.engineArgs.front();
    if (line.help) {
        std::fputs(kh::commandLineHelp(program).c_str(), stdout);
        return 0;
    }
    if (!line.error.empty()) {
        std::fprintf(stderr, "%s: %s (%s --help lists the options)\n", program.c_str(), line.error.c_str(),
                     program.c_str());
        return 2;
    }
    if (line.listChannels) return listChannels(line.options);
    std::vector<const char*> engineArgs;
    for (const std::string& arg : line.engineArgs) engineArgs.push_back(arg.c_str());
    kh::ClientOptions options = std::move(line.options);
    KeelHavenApp app(std::move(options));
    return app.run(static_cast<int>(engineArgs.size()), engineArgs.data());
}
