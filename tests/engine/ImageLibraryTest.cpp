// SDL_image and its codec libraries are mapped only while pictures are
// decoded. This executable links no SDL_image of its own, so what
// /proc/self/maps shows is the engine's.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "MappedLibraries.h"
#include "TestPaths.h"
#include "engine/Sdl2Backend.h"

namespace kh::engine::test {
namespace {

using namespace std::chrono_literals;

bool imageLibrariesMapped() {
    return kh::test::libraryMapped("/libSDL2_image") || kh::test::libraryMapped("/libtiff.so");
}

std::unique_ptr<Sdl2Backend> hiddenWindow(std::string& error) {
    Sdl2Options opts;
    opts.width = 64;
    opts.height = 64;
    opts.hidden = true;
    opts.audio = false;
    return Sdl2Backend::create(opts, error);
}

// Reads the backend's input until it has let SDL_image go.
bool pollUntilUnloaded(Sdl2Backend& backend) {
    std::vector<InputEvent> events;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (backend.holdsImageLibrary() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
        backend.pollEvents(events);
    }
    return !backend.holdsImageLibrary();
}

const std::string& picture() {
    static const std::string path = kh::test::sourceDir() + "/tests/engine/reference/render_scene.png";
    return path;
}

TEST(ImageLibrary, SdlImageIsMappedWhileDecodingAndUnloadedWhenIdle) {
    std::string error;
    auto backend = hiddenWindow(error);
    ASSERT_NE(backend, nullptr) << error;
    EXPECT_FALSE(imageLibrariesMapped()) << "loaded before any picture";

    ImageData image;
    ASSERT_TRUE(backend->decodeImage(picture(), image, error)) << error;
    EXPECT_GT(image.width, 0);
    std::vector<InputEvent> events;
    backend->pollEvents(events);
    EXPECT_TRUE(imageLibrariesMapped()) << "kept for the idle time after a decode";

    backend->setImageIdleUnload(50ms);
    ASSERT_TRUE(pollUntilUnloaded(*backend));
    EXPECT_FALSE(imageLibrariesMapped());

    // The next decode loads it again, and a missing file still says why.
    ImageData again;
    EXPECT_TRUE(backend->decodeImage(picture(), again, error)) << error;
    EXPECT_EQ(again.width, image.width);
    EXPECT_FALSE(backend->decodeImage(picture() + ".missing", again, error));
    EXPECT_FALSE(error.empty());
    ASSERT_TRUE(pollUntilUnloaded(*backend));
    EXPECT_FALSE(imageLibrariesMapped());
}

// Decodes on other threads (the texture cache's) while the frames read their
// input with no idle time: the library is never unloaded under a decode.
TEST(ImageLibrary, DecodesOnOtherThreadsKeepTheLibraryWhileTheyRun) {
    std::string error;
    auto backend = hiddenWindow(error);
    ASSERT_NE(backend, nullptr) << error;
    backend->setImageIdleUnload(0ms);
    std::atomic<int> decoded{0}, failed{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> decoders;
    for (int i = 0; i < 3; ++i)
        decoders.emplace_back([&] {
            while (!stop) {
                ImageData image;
                std::string why;
                (backend->decodeImage(picture(), image, why) && image.width > 0 ? decoded : failed)++;
            }
        });
    std::vector<InputEvent> events;
    const auto until = std::chrono::steady_clock::now() + 300ms;
    while (std::chrono::steady_clock::now() < until) backend->pollEvents(events);
    stop = true;
    for (auto& t : decoders) t.join();
    EXPECT_GT(decoded.load(), 0);
    EXPECT_EQ(failed.load(), 0);
    ASSERT_TRUE(pollUntilUnloaded(*backend));
    EXPECT_FALSE(imageLibrariesMapped());
}

}  // namespace
}  // namespace kh::engine::test
