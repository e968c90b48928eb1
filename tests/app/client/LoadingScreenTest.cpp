// The loading screen where the start stops: under maintenance, with an
// unreadable version reply and while the version service cannot be reached,
// it keeps its background, bar, status text and tip, drawn with the
// development placeholders; the maintenance case is compared with a
// committed screenshot (KH_UPDATE_REFERENCE=1 rewrites it).

#include <gtest/gtest.h>

#include "AppWorld.h"
#include "ScreenshotCompare.h"
#include "app/client/LoadingScreen.h"
#include "app/client/startup.h"
#include "engine/Director.h"
#include "engine/Sdl2Backend.h"
#include "engine/Sprite.h"
#include "TestPaths.h"

using namespace kh;

namespace {

// One way the start can stop: what the web answers to the version request, and the status text the
// screen must then show.
struct Stop {
    const char* what;
    int transportError;
    const char* body;
    const char* status;
};

// The maintenance entry has to stay first, as the screenshot test takes kStops[0].
const Stop kStops[] = {
    {"maintenance", 0, R"({"code":16})", "Server is under maintenance, please try again later."},
    {"unreadable reply", 0, "<html>", "Connection failed"},
    {"version service unreachable", 7, "", "obtain version..."},
};

// Has to be called before boot(). The function keeps a reference to the stop, so the stop must
// outlive the world; the entries of kStops do.
void answerVersion(test::AppWorld& world, const Stop& stop) {
    world.web.answer = [&stop](const std::string& url) {
        // Other requests succeed with an empty JSON object, so the version reply is the one thing
        // that differs between the stops.
        if (url.find("/version?") == std::string::npos) return std::make_pair(0, std::string("{}"));
        return std::make_pair(stop.transportError, std::string(stop.body));
    };
}

}  // namespace

TEST(LoadingScreen, EveryStopKeepsTheWholeScreenInPlaceholderArt) {
    for (const auto& stop : kStops) {
        test::AppWorld world;
        answerVersion(world, stop);
        world.boot();
        world.advance(1);
        LoadingScreen* screen = startup::instance().screen();
        ASSERT_NE(screen, nullptr) << stop.what;
        EXPECT_EQ(screen->status(), stop.status) << stop.what;
        EXPECT_FALSE(screen->tip().empty()) << stop.what;
        auto* layer = screen->layer().get();
        for (const char* name : {"background", "loadingBarBg", "loadingBar", "tipBox"}) {
            // The cast gives null both for a missing child and for one that is no sprite.
            auto* sprite = dynamic_cast<engine::Sprite*>(layer->getChildByName(name));
            ASSERT_NE(sprite, nullptr) << stop.what << ": " << name;
            EXPECT_TRUE(sprite->isVisible()) << stop.what << ": " << name;
            EXPECT_NE(sprite->getSpriteFrame(), nullptr) << stop.what << ": " << name << " has no art";
        }
        for (const char* name : {"statusText", "tipText"}) {
            // The same search for a label. A width above zero then shows that the text was laid
            // out and is not empty.
            auto* text = dynamic_cast<engine::Label*>(layer->getChildByName(name));
            ASSERT_NE(text, nullptr) << stop.what << ": " << name << " is no drawn label";
            EXPECT_TRUE(text->isVisible()) << stop.what << ": " << name;
            EXPECT_GT(text->getContentSize().width, 0) << stop.what << ": " << name;
        }
    }
}

// Needs a real SDL backend to have pixels to compare, and skips where no window can be made. The
// window is hidden and the sound is off.
TEST(LoadingScreen, MaintenanceScreenshot) {
    engine::Sdl2Options opts;
    opts.hidden = true;
    opts.audio = false;
    std::string error;
    auto sdl = engine::Sdl2Backend::create(opts, error);
    if (!sdl) GTEST_SKIP() << "no SDL2 window: " << error;
    test::AppWorld world(false, std::move(sdl));
    answerVersion(world, kStops[0]);
    world.boot();
    world.advance(1);
    // Stops here if the screen is in another state, so that a wrong picture is neither compared
    // nor written as the new reference.
    ASSERT_EQ(world.status(), kStops[0].status);
    const std::string shot = (world.dir.path() / "loading_maintenance.png").string();
    world.engine->director().requestScreenshot(shot);
    // The request is carried out while frames run, so time has to pass before the result is asked
    // for.
    world.advance(0.1);
    ASSERT_TRUE(world.engine->director().lastScreenshotOk());
    test::compareWithReference(shot, std::string(kh::test::sourceDir()) + "/tests/app/client/data/loading_maintenance.png");
}
