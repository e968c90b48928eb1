/*
 * Puts a run together. start() chooses the world, settles the player level, writes the client's
 * tables, starts the game side, and then adds the services that need the world's data or the game
 * port. The HTTP endpoint is bound after that, and the services put their routes on it before it
 * starts serving. Whatever fails on the way ends start() with false and a reason. stop() ends HTTP
 * before the game, because the control routes call into the game server.
 */
#include "DevServer.h"

#include <fstream>

#include "AccountService.h"
#include "CdnPublisher.h"
#include "ClientTables.h"
#include "ContentService.h"
#include "OilRankService.h"
#include "GameControlRoutes.h"
#include "TestRoutes.h"
#include "VersionService.h"

namespace kh::devserver {

namespace {

std::string hostForUrl(const std::string& host) {
    return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

}  // namespace

std::string ServerInfo::baseUrl() const { return "http://" + hostForUrl(host) + ":" + std::to_string(port) + "/"; }

DevServer::DevServer(Options options) : options_(std::move(options)) {
    endpoint_.setRequestLog(!options_.quiet);
    // These services need neither the world nor the game port; the others are added in start(),
    // once both are known.
    services_.push_back(std::make_unique<ContentService>(options_.root));
    services_.push_back(std::make_unique<VersionService>());
    services_.push_back(std::make_unique<CdnService>(options_.root));
    services_.push_back(std::make_unique<TestRoutes>());
}

std::vector<std::string> DevServer::gameStartupLines() const {
    std::vector<std::string> lines;
    if (!game_) return lines;
    lines.push_back("devserver: game listening on 127.0.0.1:" + std::to_string(game_->port()));
    if (game_->hasIpv6()) lines.push_back("devserver: game listening on [::1]:" + std::to_string(game_->port()));
    return lines;
}

DevServer::~DevServer() { stop(); }

ServerInfo DevServer::info() const { return ServerInfo{options_.host, endpoint_.port()}; }

std::string DevServer::startupLine() const {
    return "devserver: http listening on " + hostForUrl(options_.host) + ":" + std::to_string(endpoint_.port());
}

bool DevServer::start(std::string& error) {
    if (started_) return true;
    if (!options_.allowNonLoopback && !isLoopbackHost(options_.host)) {
        error = "refusing to bind non-loopback address " + options_.host;
        return false;
    }
    // The world: the standard one, a file that changes it, or a file of its own.
    nlohmann::json described;
    nlohmann::json file;
    bool ownWorld = false;
    if (options_.world.empty()) {
        described = standardWorld();
    } else {
        const auto path = resolveWorld(options_.world, options_.worlds, error);
        if (path.empty()) return false;
        std::ifstream in(path);
        if (!in) {
            error = "cannot read world " + path.string();
            return false;
        }
        // With exceptions off, a syntax error gives a discarded value instead of a throw.
        file = nlohmann::json::parse(in, nullptr, false);
        if (file.is_discarded()) {
            error = "world " + path.string() + " is not JSON";
            return false;
        }
        // A file that does not extend the standard world is taken exactly as written, so neither
        // its "levels" nor the command line's level is applied to it.
        ownWorld = !extendsStandard(file);
        if (ownWorld) described = file;
        else if (!changedStandardWorld(file, described, error)) return false;
        // The world's own level (the first of its "levels", as its walks
        // start), unless the command line names one.
        const auto levels = file.value("levels", nlohmann::json::array());
        // A level from the command line wins. Otherwise "levels": [7, 12] gives level 7, and a
        // first entry that is out of range is passed over without an error.
        if (!ownWorld && options_.playerLevel == 0 && levels.is_array() && !levels.empty() &&
            levels[0].is_number_integer()) {
            const int level = levels[0].get<int>();
            if (level >= 1 && level <= kMaxPlayerLevel) setPlayerLevel(described, level);
        }
    }
    if (!ownWorld && options_.playerLevel > 0) setPlayerLevel(described, options_.playerLevel);
    // The client of a run reads the world's own tables, as the server plays them.
    if (!options_.clientTables.empty()) {
        if (options_.root.empty()) {
            error = "--client-tables needs --root, the resources whose tables the world narrows";
            return false;
        }
        // For the standard world `file` is still null: no table is written then, but those of the
        // last run are removed.
        if (!writeClientTables(file, options_.root / "config", options_.clientTables, error)) return false;
    }
    // A negative port leaves the game side out: game_ stays null and gamePort() gives 0.
    if (options_.gamePort >= 0) {
        GameWorld world;
        if (!GameWorld::fromJson(described, world, error)) return false;
        game_ = std::make_unique<GameServer>(std::move(world));
        if (!game_->start(options_.gamePort, error)) {
            // Keeps game() from handing out a server that did not start.
            game_.reset();
            return false;
        }
        // The routes keep a reference to the server. game_ is declared before services_, so the
        // services are destroyed first.
        services_.push_back(std::make_unique<GameControlRoutes>(*game_));
    }
    // The account side answers from the world's "account" object, the weekly
    // oil-field ranking from its "oilRank" object.
    services_.push_back(std::make_unique<AccountService>(described.value("account", nlohmann::json::object()),
                                                         "127.0.0.1", gamePort()));
    services_.push_back(std::make_unique<OilRankService>(described.value("oilRank", nlohmann::json::object())));
    if (!endpoint_.bind(options_.host, options_.port, error)) return false;
    ServerInfo serverInfo = info();
    for (auto& service : services_) service->install(endpoint_, serverInfo);
    endpoint_.start();
    started_ = true;
    return true;
}

void DevServer::stop() {
    if (!started_) return;
    // After this no control route should reach the game server while it shuts down.
    endpoint_.stop();
    if (game_) game_->stop();
    started_ = false;
}

}  // namespace kh::devserver
