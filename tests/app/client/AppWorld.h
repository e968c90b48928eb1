#pragma once
// A client on a headless engine in a temporary app package and writable
// folder, with a scripted web service and content-delivery service (or the
// real ones, for the end-to-end tests). Time moves only when the test says so.

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <nlohmann/json.hpp>

#include "DevServerProcess.h"
#include "TempDir.h"
#include "app/client/Client.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"

namespace kh::test {

// The URL without its "rnd" query value, so scripted answers can match it.
std::string withoutRnd(const std::string& url);
// A version reply of code 0 with the given content fields over defaults.
std::string versionReply(const nlohmann::json& content = nlohmann::json::object());
// A zip archive of entries (name to content).
std::string zipOf(const std::map<std::string, std::string>& entries);

class AppWorld {
public:
    struct Web {
        // Answers a POST: transport error code and body. Default: the version
        // reply of `version` for "version" requests, an empty object otherwise.
        std::function<std::pair<int, std::string>(const std::string& url)> answer;
        std::vector<std::string> posts;
        bool hold = false;  // keep requests unanswered
    };
    struct Cdn {
        // URL without rnd to content; a missing URL fails the download.
        std::map<std::string, std::string> files;
        std::vector<std::string> fetched;
        // Failures to give before a URL succeeds.
        std::map<std::string, int> failFirst;
        bool hold = false;  // package downloads never end
    };

    // `real`: use the real HTTP client and downloader (end-to-end tests).
    // `drawing`: an engine backend of the caller (the SDL2 one for
    // screenshots) instead of the headless one.
    explicit AppWorld(bool real = false, std::unique_ptr<engine::Backend> drawing = nullptr);
    ~AppWorld();

    // Writes app/res/settings.json: the repository's settings with overrides merged.
    void settings(const nlohmann::json& overrides);
    // Writes app/update.zip holding a version.txt with this text.
    void appArchive(const std::string& versionText);
    // Packages the repository's config tables (plain text, as in res/config),
    // for runs that read game data (battles, stages).
    void packageTables();
    // Replaces one packaged table (after packageTables): the shipped file's
    // two header lines, then `rows`.
    void packageTable(const std::string& file, const std::string& rows);

    void boot();
    // Runs frames of 1/30 s for seconds of manual time.
    void advance(double seconds);
    // Runs frames until pred holds or the real-time limit passes; gives pred's last value.
    bool runUntil(const std::function<bool()>& pred, double realSecondsLimit = 20);

    // A server message through the client's receive path: the registry's
    // shared object of `type` filled from `text` and handed to its handler.
    // False (with the reason in `why`) when it cannot be delivered.
    static bool reply(const google::protobuf::Descriptor* type, const std::string& text, std::string* why = nullptr);

    std::string status() const;
    std::string writableText(const std::string& relative) const;
    bool writableHas(const std::string& relative) const;

    TempDir dir;
    std::filesystem::path app;
    std::filesystem::path writable;
    std::unique_ptr<engine::Engine> engine;
    engine::HeadlessBackend* backend = nullptr;  // null with a caller's backend
    std::unique_ptr<Client> client;
    Web web;
    Cdn cdn;
    ClientOptions options;
    bool real = false;
    nlohmann::json settingsJson;
};

// Settings of a desktop build that connects straight to the local server
// (user 10001 with the developer secret).
nlohmann::json directConnect(const DevServerProcess& server);

}  // namespace kh::test
