// The home port drawn by the SDL2 backend (offscreen driver) with the
// placeholder art, with a player filled from a recorded login burst,
// compared with committed references.
// KH_UPDATE_REFERENCE=1 rewrites the references.
#include <google/protobuf/text_format.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "ScreenshotCompare.h"
#include "engine/Sdl2Backend.h"
#include "app/shell/core/StartupGlobals.h"
#include "login.pb.h"
#include "TestPaths.h"

namespace kh::test {
namespace {

// Feeds the recorded burst through the wire form into the models.
void replayBurst(const std::string& file) {
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    const std::string mark = "# message ";
    for (std::size_t at = text.find(mark); at != std::string::npos;) {
        const std::size_t nameEnd = text.find('\n', at);
        const std::string name = text.substr(at + mark.size(), nameEnd - at - mark.size());
        const std::size_t next = text.find(mark, nameEnd);
        const std::string body = text.substr(nameEnd + 1, next == std::string::npos ? std::string::npos : next - nameEnd - 1);
        at = next;
        std::string wire;
        if (name == "DseAuthState") {
            msg::DseAuthState m;
            ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(body, &m)) << name;
            m.SerializePartialToString(&wire);
            msg::DseAuthState shared;
            shared.ParsePartialFromString(wire);
            PlayerOptData::instance().setTimeZone(shared.zone());
            PlayerOptData::instance().setServerTime(shared.time());
        } else if (name == "DseUserData") {
            msg::DseUserData m;
            ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(body, &m)) << name;
            m.SerializePartialToString(&wire);
            msg::DseUserData shared;
            shared.ParsePartialFromString(wire);
            PlayerOptData::instance().processData(shared);
            BuildingOptData::instance().processData();
        }
    }
}

TEST(SceneScreenshot, HomePortAfterTheLoginBurst) {
    std::string error;
    auto backend = SceneWorld::offscreen(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    setenv("TZ", "UTC", 1);
    tzset();
    SceneWorld w(std::move(backend));
    w.loadTexts();
    w.setBuildings();
    replayBurst(std::string(kh::test::sourceDir()) + "/tests/app/home/data/login_burst.txt");
    w.scenes().initBaseScene();
    w.shoot("home/data/home_port");
}

// Every event of a full world on the bar: six rows of seven, all on the
// screen and clear of the chat strip.
TEST(SceneScreenshot, HomePortWithAFullActivityBar) {
    std::string error;
    auto backend = SceneWorld::offscreen(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    SceneWorld w(std::move(backend));
    w.loadTexts();
    w.setBuildings();
    w.setPlayer(30);
    w.ui().yy.getOpenList = [] {
        std::vector<int> ids;
        for (int i = 1; i <= 42; ++i) ids.push_back(i);
        return ids;
    };
    w.ui().yy.getActivity = [](int id) -> std::optional<ActivityEntry> {
        return ActivityEntry{"act" + std::to_string(id), "ui_main_activity_item.png", "ui_main_activity_item.png",
                             nullptr, nullptr};
    };
    w.scenes().initBaseScene();
    w.frame();
    BaseUI::resetActivityPos(true);
    BaseUI::updateLimitActivity();
    w.shoot("home/data/home_port_full_activity_bar");
}

}  // namespace
}  // namespace kh::test
