/*
 * Sets up a login system whose outside world is scripted: web requests, timers and the game
 * connection are captured in lists and counters instead of being carried out. The constructor
 * fills one module set in a fixed order, with storage and bridge scripts applied before the login
 * modules are added. A request then travels from the environment's post functions through
 * parseRequest into sent, and its index waits in unanswered until a test calls answer, which runs
 * the stored callback. Time moves through run or showLoginScene, which step the headless engine,
 * while recorded timers fire when a test asks for it.
 */
#include "LoginFixture.h"
#include "app/base/BaseKitNeeds.h"

#include <map>
#include <stdexcept>

#include "AppNeedsFake.h"
#include "EventsFake.h"
#include "ModelNeedsFakes.h"
#include "TestPaths.h"
#include "TutorialFake.h"
#include "app/base/CanUseSystem.h"
#include "SceneNeedsFake.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/Config.h"
#include "app/kit/AlertFrame.h"
#include "app/kit/AudioManager.h"
#include "app/kit/BasePanel.h"
#include "app/kit/FileManager.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/GuiManager.h"
#include "app/kit/LayoutLoader.h"
#include "app/kit/PlaceholderFrames.h"
#include "app/kit/UiLayers.h"
#include "app/login/AccountSignIns.h"
#include "app/login/LoginContract.h"
#include "app/login/LoginScene.h"
#include "app/login/LoginUI.h"
#include "app/login/screens/LoginChoosePanel.h"
#include "app/login/screens/ServerChoosePanel.h"
#include "engine/Director.h"
#include "engine/HeadlessBackend.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "platform/Files.h"
#include "app/login/PaySystem.h"
#include "app/login/FenXiangSystem.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/tables/CashDataLib.h"
#include "app/tables/TableEngine.h"
#include "app/shell/managers/LibraryManager.h"
#include "app/ports/PortModules.h"

namespace kh::test {

namespace {

// Turns each %XX into its byte, so "a%26b" becomes "a&b". A percent sign with fewer than two
// characters after it is copied as it stands, and a plus sign stays a plus sign. Two characters
// that do not start with a hex digit make std::stoi throw.
std::string decode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> keysOf(const SentRequest& r) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : r.query) keys.push_back(k);
    return keys;
}

// The first match wins, so when a key stands in both the address and the form body, the address's
// value is returned. The "<missing>" text tells an absent key from one sent with an empty value.
std::string valueOf(const SentRequest& r, const std::string& key) {
    for (const auto& [k, v] : r.query)
        if (k == key) return v;
    return "<missing>";
}

const platform::BridgeCall* lastCall(const std::string& method) {
    const auto& calls = platform::NativeBridge::instance().calls();
    // Walking backwards makes the first match the most recent call of that method.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->method == method) return &*it;
    return nullptr;
}

SentRequest parseRequest(const std::string& base, const std::string& url) {
    SentRequest r;
    r.url = url;
    // rfind with position 0 is a prefix test. A url outside the base is kept whole, so its full
    // address would show up in path.
    std::string rest = url.rfind(base, 0) == 0 ? url.substr(base.size()) : url;
    auto q = rest.find('?');
    r.path = rest.substr(0, q);
    if (q == std::string::npos) return r;
    std::string query = rest.substr(q + 1);
    std::size_t start = 0;
    // The bound is inclusive so that an empty last piece still counts: "a=1&" gives the pair a=1
    // and then a pair with an empty key, because start reaches 4, the query's size.
    while (start <= query.size()) {
        auto amp = query.find('&', start);
        std::string pair = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        // Splitting happens before decoding, so an encoded & or = inside a value cannot break a
        // pair apart. The first = divides the pair, later ones belong to the value, and a pair
        // without one gets an empty value.
        auto eq = pair.find('=');
        r.query.emplace_back(decode(pair.substr(0, eq)), eq == std::string::npos ? "" : decode(pair.substr(eq + 1)));
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return r;
}

LoginFixture::LoginFixture(Options options)
    : engine(std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>())) {
    auto scene = engine::Scene::create();
    engine->director().runWithScene(scene);
    const std::string res = std::string(kh::test::sourceDir()) + "/res";
    set.add<platform::Files>(dir.path() / "writable", res)
        .setSearchPaths({dir.path() / "res", res, std::string(kh::test::binaryDir()) + "/dev-res"});
    auto& kv = set.add<platform::KeyValueStore>(dir / "store.sqlite");
    // The seed must run here, before the login system is added further down, so that the system
    // finds the stored values when it is built.
    if (options.seed) options.seed(kv);
    auto& env = set.add<AppEnvironment>();
    env.platform = options.platform;
    // A fixed clock keeps everything that reads this time the same from run to run.
    env.now = [] { return 1700000000LL; };
    env.post = [this](const std::string& url, std::function<void(int, const std::string&)> done) {
        SentRequest r = parseRequest("http://web.test/", url);
        r.answer = std::move(done);
        // The queue holds indices rather than pointers because growing the vector moves its
        // elements.
        sent.push_back(std::move(r));
        // The start-up funnel's beacons ignore their reply: none waits for one.
        if (sent.back().path != "loss") unanswered.push_back(sent.size() - 1);
    };
    // The web exchanges post the pairs that carry a secret as a form body and
    // the others in the address; a request is noted with both as its query
    // (the address's first), with its address, and with the body's pairs apart.
    env.postForm = [this](const std::string& url, const std::string& body,
                          std::function<void(int, const std::string&)> done) {
        const char sep = url.find('?') == std::string::npos ? '?' : '&';
        SentRequest r = parseRequest("http://web.test/", body.empty() ? url : url + sep + body);
        // The body has no address of its own, so a dummy one is put in front to let parseRequest
        // split it.
        if (!body.empty()) r.form = parseRequest("http://web.test/", "http://web.test/x?" + body).query;
        r.address = url;
        r.answer = std::move(done);
        sent.push_back(std::move(r));
        unanswered.push_back(sent.size() - 1);
    };
    env.scheduler.schedule = [this](std::function<void()> fn, double interval) {
        // The interval and its callback share one index, and the handle is the count after adding:
        // the first timer gets handle 1 and is run by fireTimer(0).
        scheduled.push_back(interval);
        timers.push_back(std::move(fn));
        return static_cast<IntervalScheduler::Handle>(scheduled.size());
    };
    // Unscheduling leaves the lists alone, so a recorded timer can still be fired by its index
    // afterwards.
    env.scheduler.unschedule = [](IntervalScheduler::Handle) {};
    // The client, left out: the game connection is one the fixture counts.
    AppNeedsFake::bindIn(set).connection = [this](std::shared_ptr<PkgMap>, const std::string& ip, int port) {
        ++connections;
        connectedIp = ip;
        connectedPort = port;
        // The opener has to hand back a callable; this one does nothing, as no socket was opened.
        return std::function<void()>([] {});
    };
    auto& g = set.add<StartupGlobals>();
    g.LOGIN_CHANNEL = options.channel;
    g.LOGIN_PACKBAG_CHANNEL = options.channel;
    // This is the base that parseRequest strips, and GlobalSystem gets the same one below. If they
    // differed from it, the path checks in the tests would see whole addresses.
    g.SERVER_ADDRESS = "http://web.test/";
    g.active = 7;
    set.add<platform::BuildSettings>();
    ports::addPortModules(set);
    tutorial = &TutorialFake::bindIn(set);
    set.add<EventManager>();  // the home port hears its entries' changes on the bus
    home = &HomeFake::bindIn(set);
    EventsFake::bindIn(set);
    set.add<ProtocolSlot>();
    set.add<IODefines>();
    set.add<Config_LocaleText>();
    set.add<Config>();
    set.add<LayoutLoader>();
    set.add<UiLayers>();
    set.add<PanelStack>();
    set.add<GuiManager>();
    set.add<FileManager>();
    set.add<AudioManager>();
    set.add<Alerts>();
    set.add<LoadingFrame>();
    auto& bridge = set.add<platform::NativeBridge>();
    // Scripts are installed before SDKManager and LoginSystem exist, so calls made while those are
    // built already get the scripted answers.
    if (options.bridge) options.bridge(bridge);
    set.add<ServerClock>();
    set.add<ModelFlags>();
    set.add<PlayerOptData>();
    bindModelNeedsFakes(set);
    set.add<PlatformNewUSGoogle>();
    set.add<SDKManager>();
    addLoginContract(set);
    set.addContract<KitNeeds, BaseKitNeeds>();
    auto& global = set.add<GlobalSystem>();
    global.SERVER_ADDRESS = "http://web.test/";
    global.LOGIN_CHANNEL = options.channel;
    set.add<AlertFrameData>();
    set.add<CanUseSystem>();
    kh::test::addFeatureScenes(set);
    set.add<LoginSystem>();
    set.add<PaySystem>();
    // The Facebook app events, which the purchase reports reach.
    set.add<PlatformFaceBook>();
    set.add<FenXiangSystem>();
    set.add<IosCommentSystem>();
    set.add<LoginUIState>();
    // The layers must hang on the running scene first, since the next line hands their root to the
    // scene system as its view frame.
    UiLayers::instance().attach(scene.get());
    SceneSystem::instance().initViewFrame(UiLayers::instance().root()->shared_from_this());
    PlaceholderFrames::install();
    registerLoginScene();
    bindLoginScreen();
    platform::BuildSettings::instance().merge({{"attribution", {{"base", "http://web.test/attribution/"}}}});
}

// The body runs while the modules are still alive, which clearing the scene needs. The members
// then go in reverse order of declaration: the module set before the engine, and the temporary
// folder last.
LoginFixture::~LoginFixture() {
    // The screens first, then the modules, then the engine.
    SceneSystem::instance().clearScene();
    engine->director().purge();
}

void LoginFixture::showLoginScene(bool screen) {
    SceneSystem::instance().initConnectingScene();
    if (screen) LoginUI::rebuild();
    // One frame is stepped so that work put off to the next frame is done before the test looks.
    engine->director().step(1.0f / 30);
}

void LoginFixture::run(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so 1.1 seconds gives 33 steps even if the product
    // falls slightly short of 33.
    for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) engine->director().step(1.0f / 30);
}

std::string LoginFixture::loginLabel(const std::string& path) const {
    auto* ui = LoginUI::getInstance();
    auto* l = ui ? dynamic_cast<engine::Label*>(ui->find(path)) : nullptr;
    return l ? l->getString() : "<none>";
}

namespace {
template <class Panel>
nlohmann::json offered() {
    auto p = Panel::panel();
    // A closed panel gives JSON null, while an open one without records gives an empty array, so a
    // test can tell them apart.
    if (!p) return nullptr;
    nlohmann::json out = nlohmann::json::array();
    for (const auto& r : p->records()) out.push_back(r);
    return out;
}
}  // namespace

nlohmann::json LoginFixture::offeredRoles() const { return offered<LoginChoosePanel>(); }
nlohmann::json LoginFixture::offeredServers() const { return offered<ServerChoosePanel>(); }

SentRequest& LoginFixture::pending() {
    // Throwing makes a test fail with a clear message where reading the front of an empty queue
    // would be undefined.
    if (unanswered.empty()) throw std::runtime_error("no request is waiting");
    // The reference points into sent, so it must not be used after another request has been
    // recorded.
    return sent[unanswered.front()];
}

void LoginFixture::answer(int errorCode, const std::string& body) {
    // A copy is taken and the entry is removed before the callback runs, because the callback may
    // send a new request, which can move the elements of sent and adds to the queue.
    auto i = pending();
    unanswered.pop_front();
    if (i.answer) i.answer(errorCode, body);
}

void LoginFixture::catalogue(const std::vector<CashRow>& rows) {
    std::map<int, CashRow> byId;
    // Of rows that share an id the last one wins, and the map's order gives the highest id below.
    for (const auto& r : rows) byId[r.id] = r;
    std::string file = "h\nh\n";
    const int last = byId.empty() ? 0 : byId.rbegin()->first;
    for (int id = 1; id <= last; ++id) {
        auto it = byId.find(id);
        // Rows with ids 1 and 4 get fillers for 2 and 3, which keeps the ids free of gaps.
        const CashRow r = it != byId.end() ? it->second : CashRow{id, "Filler " + std::to_string(id), "1", 0, 1};
        // The name column is localised: its text is the product's locale entry.
        Config_LocaleText::instance().data.set("Config_cashData_1_" + std::to_string(r.id), r.name);
        file += std::to_string(r.id) + "\t" + r.name + "\t" + r.sale + "\t" + std::to_string(r.cash);
        // Four columns are written above and a -1 follows, so a row has 14 columns; the daily
        // limit goes into the tenth.
        for (int column = 5; column <= 13; ++column) file += "\t" + std::to_string(column == 10 ? r.dayLimit : 0);
        file += "\t-1\n";
    }
    // The reader is installed once and looks up cashData_ at the time of the read. A later call
    // therefore needs to replace the text alone, and must do so before processData reads it.
    if (!LibraryManager::find()) {
        set.add<LibraryManager>(
            [this](const std::string& path) { return path == "config/cashData.txt" ? cashData_ : std::string(); }, nullptr);
        set.add<library::DataTables>();
    }
    cashData_ = file;
    CashDataLib::processData("config/", "cashData.txt");
}

// The secret is derived from the uid, so role "100" carries "sec-100" and a test can tell whose
// secret arrived. The port is text here, as the login code is expected to convert it.
nlohmann::json role(const std::string& uid, const std::string& region, const std::string& openid) {
    return {{"openid", openid}, {"server", "10.0.0.5"}, {"port", "8701"}, {"secret", "sec-" + uid},
            {"uid", uid},       {"region", region},     {"isnew", 0},     {"uniquecode", "x"}};
}

}  // namespace kh::test
