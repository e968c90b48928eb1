// The equipment screens drawn by the SDL2 backend (offscreen driver) with the
// placeholder art, filled from the devserver's standard world and the
// shipped tables, compared with the committed references: the captain
// screen and the aircraft formation. KH_UPDATE_REFERENCE=1 rewrites them.

#include <google/protobuf/text_format.h>

#include <fstream>
#include <sstream>

#include "GameServer.h"
#include "GearTables.h"
#include "ScreenshotCompare.h"
#include "TempDir.h"
#include "app/game/controllers/GlobalSystem.h"
#include "app/game/controllers/JianZhangSystem.h"
#include "app/game/core/Alerts.h"
#include "app/game/core/Config.h"
#include "app/game/managers/EventManager.h"
#include "app/game/managers/ui/AudioManager.h"
#include "app/game/managers/ui/FileManager.h"
#include "app/game/managers/ui/GuiManager.h"
#include "app/game/models/AllModels.h"
#include "app/game/models/ServerClock.h"
#include "app/game/models/ports/ModelPorts.h"
#include "app/ui/UiLayers.h"
#include "app/ui/panel/alert/AlertFrame.h"
#include "app/ui/panel/gear/JianzhangPanel.h"
#include "app/ui/panel/gear/PlaneFormationPanel.h"
#include "app/game/controllers/PlaneSystem.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Sdl2Backend.h"
#include "fleet.pb.h"
#include "platform/Files.h"

namespace kh::test {
namespace {

// Binary mode keeps the bytes unchanged. A missing file gives an empty string, not an error.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The localised texts of a shipped "key<TAB>text" table.
void loadTexts(const std::filesystem::path& path) {
    std::istringstream in(readFile(path));
    std::string line;
    while (std::getline(in, line)) {
        // Splits at the first tab, so later tabs stay in the text; lines without a tab are
        // skipped. A key that occurs again replaces the earlier text, also across files.
        auto tab = line.find('\t');
        if (tab != std::string::npos) Config_LocaleText::instance().data[line.substr(0, tab)] = line.substr(tab + 1);
    }
}

// The kit, the models and the shipped tables and texts on an SDL2 window.
class GearScreenshot : public ::testing::Test {
protected:
    // Builds in order of need: the engine with a running scene, the module set, then the tables,
    // texts and views that use the modules. When no backend can be made the test is skipped, its
    // body does not run, and TearDown meets empty pointers.
    void SetUp() override {
        engine::Sdl2Options opts;
        opts.hidden = true;
        opts.audio = false;
        std::string error;
        auto backend = engine::Sdl2Backend::create(opts, error);
        if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
        eng = std::make_unique<engine::Engine>(std::move(backend));
        auto scene = engine::Scene::create();
        eng->director().runWithScene(scene);
        set = std::make_unique<ModuleSet>();
        set->add<platform::Files>(tmp.path() / "w", std::string(KH_SOURCE_DIR) + "/res")
            .setSearchPaths({std::string(KH_SOURCE_DIR) + "/res", std::string(KH_BINARY_DIR) + "/dev-res"});
        set->add<Config>();
        set->add<Config_LocaleText>();
        set->add<LayoutLoader>();
        set->add<GlobalSystem>();
        set->add<UiLayers>();
        set->add<PanelStack>();
        set->add<GuiManager>();
        set->add<FileManager>();
        set->add<AudioManager>();
        set->add<AlertFrameData>();
        set->add<Alerts>();
        set->add<EventManager>();
        set->add<ServerClock>();
        set->add<ModelPorts>();
        set->add<ModelTables>();
        addAllModels(*set);
        tables = std::make_unique<GearTables>(*set);
        // Needs Config_LocaleText in the set. localText.txt is loaded second, so its text wins for
        // a key that both files have.
        loadTexts(std::string(KH_SOURCE_DIR) + "/res/normal/localization/en/configLocalText.txt");
        loadTexts(std::string(KH_SOURCE_DIR) + "/res/normal/localization/en/localText.txt");
        UiLayers::instance().attach(scene.get());
        AlertFrame::installView();
        GuiManager::initStart();
    }
    // Drops the modules before the engine, because UiLayers was attached to the scene that the
    // engine's director runs.
    void TearDown() override {
        set.reset();
        eng.reset();
    }
    // Stores the table under its path below res, for example config/captainData.txt. The tests
    // call it before they process answers or open a panel.
    void shippedTable(const std::string& file) {
        tables->files["config/" + file] = readFile(std::string(KH_SOURCE_DIR) + "/res/config/" + file);
    }
    // The standard world's first answer to `request`, parsed as its message.
    template <class M>
    M answer(const std::string& request) {
        // Kept as a local because a is a reference into it.
        const auto world = devserver::standardWorld();
        const auto& a = world["replies"][request][0];
        M m;
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value. A mismatch is reported and an M still comes back.
        EXPECT_EQ(a["message"], M::descriptor()->name());
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(a["text"].get<std::string>(), &m));
        return m;
    }
    void shoot(const std::string& name) {
        // Runs one frame with the newly opened panel before the picture is requested; the second
        // step then carries out the request. Both steps are a fixed 1/30 s, so the scene is given
        // the same time on each run.
        eng->director().step(1.f / 30);
        const std::string shot = (tmp.path() / (name + ".png")).string();
        eng->director().requestScreenshot(shot);
        eng->director().step(1.f / 30);
        // A failure leaves only shoot, before a picture that was not written gets compared.
        ASSERT_TRUE(eng->director().lastScreenshotOk());
        compareWithReference(shot, std::string(KH_SOURCE_DIR) + "/tests/app/game/core/io/replies/data/" + name + ".png");
    }

    // Declared first and so destroyed last, after the members that were given paths in it.
    TempDir tmp;
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<ModuleSet> set;
    std::unique_ptr<GearTables> tables;
};

TEST_F(GearScreenshot, TheCaptainScreenWithTheStandardWorldsCaptains) {
    shippedTable("captainData.txt");
    const auto list = answer<msg::DseCaptainList>("DceCaptainList");
    JianZhangOptData::instance().processData(list.captainlist());
    // A changed standard world fails here on the count, before any picture is compared.
    ASSERT_EQ(JianZhangOptData::instance().getDataList().size(), 6u);
    ASSERT_TRUE(JianzhangPanel::open());
    shoot("jianzhang_panel");
}

TEST_F(GearScreenshot, TheAircraftFormationWithTheStandardWorldsHangarAndTeams) {
    shippedTable("planeData.txt");
    shippedTable("planeTeamTitle.txt");
    // SetUp does not add this module, so the test does it before loading data and opening the
    // panel.
    set->add<PlaneSystem>();
    const auto planes = answer<msg::DseAirPlaneList>("DceAirPlaneList");
    const auto teams = answer<msg::DseAirPlaneTeamList>("DceAirPlaneTeamList");
    // Teams name their planes by id, so the planes are loaded first.
    PlaneOptData::instance().processData(planes.planelist());
    PlaneOptData::instance().processTeamData(teams.teamlist());
    ASSERT_EQ(PlaneOptData::instance().getTeamPlaneList(1).size(), 2u);
    auto p = PlaneFormationPanel::open();
    ASSERT_TRUE(p);
    p->chooseSlot(2);  // the chosen slot's mark shows too
    shoot("plane_formation_panel");
}

}  // namespace
}  // namespace kh::test
