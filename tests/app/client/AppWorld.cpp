/*
 * Builds a throwaway app package and writable folder, then runs a client in them on an engine
 * whose clock the test steps by hand. The constructor writes the files and prepares an environment
 * hook, and boot() creates the client with that hook, so settings, archives and scripted answers
 * can still be changed in between. Unless real transports are asked for, posts go to the web
 * script and downloads to the cdn script. Both log each request before deciding its outcome, and
 * hand completions to the environment's timer instead of calling back at once.
 */
#include "AppWorld.h"

#include <chrono>
#include <fstream>
#include <thread>

#include <google/protobuf/text_format.h>

#include "CdnPublisher.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/shell/managers/EventManager.h"
#include "app/shell/utils/LocaleTextFiles.h"
#include "app/client/startup.h"
#include "engine/Director.h"
#include "platform/Files.h"
#include "TestPaths.h"

namespace kh::test {

namespace fs = std::filesystem;
using nlohmann::json;

// Splits the query at each '&' and joins the kept pairs again, dropping empty ones:
// "f.zip?a=1&rnd=7&b=2" gives "f.zip?a=1&b=2", and "f.zip?rnd=7" gives "f.zip" with no '?' left
// over.
std::string withoutRnd(const std::string& url) {
    auto q = url.find('?');
    if (q == std::string::npos) return url;
    std::string base = url.substr(0, q);
    std::string query = url.substr(q + 1);
    std::string kept;
    std::size_t start = 0;
    while (start <= query.size()) {
        auto amp = query.find('&', start);
        std::string pair = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        if (!pair.starts_with("rnd=") && !pair.empty()) kept += (kept.empty() ? "" : "&") + pair;
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return kept.empty() ? base : base + "?" + kept;
}

std::string versionReply(const json& content) {
    json c{{"version", "101"},
           {"url", "http://web.test"},
           {"updateUrl", "http://web.test/download"},
           {"cdn", json::array({"http://cdn1.test/"})},
           {"activeUrl", "http://web.test/active"}};
    // A null field removes the default, which is how a test gets a reply lacking that field. Any
    // other value replaces the default whole, so a given "cdn" array is not joined to the default
    // one.
    for (auto it = content.begin(); it != content.end(); ++it) {
        if (it->is_null()) c.erase(it.key());
        else c[it.key()] = *it;
    }
    return json{{"code", 0}, {"content", c}}.dump();
}

std::string zipOf(const std::map<std::string, std::string>& entries) {
    std::string out, error;
    if (!devserver::makeZip(entries, out, error)) throw std::runtime_error(error);
    return out;
}

AppWorld::AppWorld(bool realTransports, std::unique_ptr<engine::Backend> drawing) : real(realTransports) {
    app = dir / "app";
    writable = dir / "home" / "writable";
    fs::create_directories(app / "res");
    fs::create_directories(writable);
    // The packaged localisation table of the repository.
    for (const char* name : kLocaleTextFiles) {
        fs::path loc = fs::path("normal/localization/en") / name;
        fs::create_directories((app / "res" / loc).parent_path());
        fs::copy_file(fs::path(kh::test::sourceDir()) / "res" / loc, app / "res" / loc);
    }
    // The packaged layouts, so that the dialogs the start shows can be built.
    fs::create_directories(app / "res" / "normal");
    // The recursive copy creates the layout folder itself but not its parents, so "normal" has to
    // exist first.
    fs::copy(fs::path(kh::test::sourceDir()) / "res" / "normal" / "layout", app / "res" / "normal" / "layout",
             fs::copy_options::recursive);
    settingsJson = json::parse(std::ifstream(fs::path(kh::test::sourceDir()) / "res" / "settings.json"));
    // The build folder's placeholder atlas, as a development run has it.
    settings(json{{"platform", {{"web", "http://web.test/"}, {"downloadUrl", "http://cdn0.test/"}}},
                  {"update", {{"platform", "android"}}},
                  {"developer", {{"resources", kh::test::binaryDir() + "/dev-res"}}}});
    appArchive("verlua:1.0.0\nvercpp:1.0.0\n");

    if (drawing) {
        engine = std::make_unique<engine::Engine>(std::move(drawing));
    } else {
        auto b = std::make_unique<engine::HeadlessBackend>();
        // Kept before the move hands ownership to the engine; the pointer is valid only as long as
        // the engine lives.
        backend = b.get();
        engine = std::make_unique<engine::Engine>(std::move(b));
    }

    // The match needs the '?', which a form post to /version gets only when its body is not empty.
    // The first value is the transport error code, 0 meaning none.
    web.answer = [](const std::string& url) -> std::pair<int, std::string> {
        if (url.find("/version?") != std::string::npos) return {0, versionReply()};
        return {0, "{}"};
    };
    options.appPackage = app;
    options.writable = writable;
    // The hook reads options.seed when it runs, not here, so a case can set the seed after
    // construction and before boot().
    options.configure = [this](AppEnvironment& env) {
        // Every draw is its lowest, unless the case gives the client a seed:
        // then the client's own generator draws from it.
        if (!options.seed) env.random = [](int lo, int) { return lo; };
        // The updater's ticks on the manual clock do not depend on how fast
        // its file work runs here.
        env.fileWorkWait = 30;
        // Nor what the connection hands over in a frame: its count of messages alone.
        env.messageShare = 30;
        // With real transports the draws and waits above still apply; only the scripted post and
        // fetch are left out.
        if (real) return;
        // A form body's pairs are noted as the query of the address they went to.
        auto answer = [this, &env](const std::string& url, std::function<void(int, const std::string&)> done) {
            // Noted before the hold check, so a test can see a held request. Its callback is
            // dropped, so clearing hold later does not answer it.
            web.posts.push_back(url);
            if (web.hold) return;
            auto reply = web.answer(url);
            // The reply is fixed at the time of the post; changing web.answer afterwards affects
            // later posts only.
            env.after(0, [done = std::move(done), reply] { done(reply.first, reply.second); });
        };
        env.post = answer;
        env.postForm = [answer](const std::string& url, const std::string& body,
                                std::function<void(int, const std::string&)> done) {
            answer(body.empty() ? url : url + "?" + body, std::move(done));
        };
        env.fetch = [this, &env](const std::string& url, const fs::path& target,
                                 std::function<void(std::int64_t, std::int64_t)> progress,
                                 std::function<void(bool)> done) {
            // The log, files and failFirst all use this key, so tests must write their URLs
            // without rnd.
            std::string key = withoutRnd(url);
            cdn.fetched.push_back(key);
            // Only archives are held; other downloads still complete.
            if (cdn.hold && key.ends_with(".zip")) return;
            bool ok = false;
            auto it = cdn.files.find(key);
            if (it != cdn.files.end()) {
                // A count of 2 fails the first two fetches and lets the third write the file. A
                // URL absent from files fails without using up its count.
                auto fail = cdn.failFirst.find(key);
                if (fail != cdn.failFirst.end() && fail->second > 0) {
                    --fail->second;
                } else {
                    // The file is in place before progress and done are told, and a failed write
                    // is reported as a failed download. Progress comes as one step, with the full
                    // size as both values.
                    ok = platform::Files::writeFileAtomic(target, it->second);
                    if (ok) progress(static_cast<std::int64_t>(it->second.size()),
                                     static_cast<std::int64_t>(it->second.size()));
                }
            }
            env.after(0, [done = std::move(done), ok] { done(ok); });
        };
    };
}

AppWorld::~AppWorld() {
    // The client refers to the engine, so it goes first. Resetting it here also ends it before
    // web, cdn and options, which are declared after it and would otherwise be destroyed earlier
    // while its callbacks still point to them.
    client.reset();
    engine.reset();
}

void AppWorld::settings(const json& overrides) {
    // Overrides add up over calls. Objects merge key by key, so setting update.platform leaves
    // platform.web alone; an array is replaced whole and a null removes its key.
    settingsJson.merge_patch(overrides);
    std::ofstream(app / "res" / "settings.json") << settingsJson.dump(2);
}

void AppWorld::appArchive(const std::string& versionText) {
    std::ofstream(app / "update.zip", std::ios::binary) << zipOf({{"version.txt", versionText}});
}

void AppWorld::boot() {
    auto configure = options.configure;
    // The client gets a copy, so a plain option changed after boot() does not reach it.
    ClientOptions o = options;
    o.configure = [this, configure](AppEnvironment& env) {
        if (configure) configure(env);
    };
    client = std::make_unique<Client>(*engine, o);
    client->boot();
}

void AppWorld::advance(double seconds) { engine->director().advance(seconds); }

bool AppWorld::runUntil(const std::function<bool()>& pred, double limit) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    // The condition is tested before each frame, so one that already holds runs no frame. The
    // limit is real time, checked between frames, while each frame adds 1/30 s of manual time.
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        engine->director().step(1.0f / 30);
        // Gives real sockets and threads time to work; otherwise manual time would race even
        // further ahead of them.
        if (real) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void AppWorld::packageTables() {
    // Creates the config folder that packageTable writes into. Overwriting means a later call
    // brings back the shipped rows of a replaced table.
    fs::copy(fs::path(kh::test::sourceDir()) / "res" / "config", app / "res" / "config",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

bool AppWorld::reply(const google::protobuf::Descriptor* type, const std::string& text, std::string* why) {
    auto fail = [why](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    auto registry = ProtocolSlot::instance().pkgMap;
    if (!registry) return fail("no registry");
    const auto id = registry->IdOf(type);
    if (!id) return fail("no id for " + type->name());
    auto* pkg = registry->GetPkg(*id);
    // Parsing clears the shared object first, so no field of an earlier message remains. It is
    // already overwritten if the handler lookup below then fails.
    if (!google::protobuf::TextFormat::ParseFromString(text, pkg)) return fail("unreadable " + type->name());
    const auto* handler = registry->GetPkgHandler(*id);
    if (!handler) return fail("no handler for " + type->name());
    (*handler)(*pkg);
    return true;
}

void AppWorld::packageTable(const std::string& file, const std::string& rows) {
    // The headers are read from the repository, not the packaged copy, so repeated calls replace
    // the rows and never pile up.
    std::ifstream shipped(fs::path(kh::test::sourceDir()) / "res" / "config" / file);
    std::string names, types;
    std::getline(shipped, names);
    std::getline(shipped, types);
    std::ofstream(app / "res" / "config" / file, std::ios::trunc) << names << "\n" << types << "\n" << rows;
}

std::string AppWorld::status() const {
    auto* s = startup::find();
    // Empty while there is no start-up or no screen yet, so a runUntil condition can poll it from
    // the first frame.
    if (s == nullptr || s->screen() == nullptr) return {};
    return s->screen()->status();
}

std::string AppWorld::writableText(const std::string& relative) const {
    // A missing file and an empty one both give ""; writableHas tells them apart.
    return platform::Files::readFile(writable / relative).value_or("");
}

bool AppWorld::writableHas(const std::string& relative) const { return fs::exists(writable / relative); }

nlohmann::json directConnect(const DevServerProcess& server) {
    // Meant to be merged through settings(): the empty update platform replaces the "android" the
    // constructor set. The addresses and port are read from the server at this call.
    return nlohmann::json{{"platform", {{"web", server.baseUrl() + "/"}, {"downloadUrl", server.url("/cdn/")}}},
                          {"update", {{"platform", ""}}},
                          {"io",
                           {{"server_ip", "127.0.0.1"},
                            {"server_port", server.gamePort()},
                            {"conectNet", true},
                            {"uid", "10001"},
                            {"secret", "dev-login-token"}}}};
}

}  // namespace kh::test
