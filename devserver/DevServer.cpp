#include "DevServer.h"

#include <fstream>

#include "AccountService.h"
#include "CdnPublisher.h"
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
    if (options_.gamePort >= 0) {
        GameWorld world;
        if (options_.world.empty()) {
            nlohmann::json standard = standardWorld();
            if (options_.playerLevel > 0) setPlayerLevel(standard, options_.playerLevel);
            if (!GameWorld::fromJson(standard, world, error)) return false;
        } else if (!GameWorld::load(options_.world, world, error)) {
            return false;
        }
        game_ = std::make_unique<GameServer>(std::move(world));
        if (!game_->start(options_.gamePort, error)) {
            game_.reset();
            return false;
        }
        services_.push_back(std::make_unique<GameControlRoutes>(*game_));
    }
    // The account side answers from the world's "account" object.
    nlohmann::json accountWorld = options_.world.empty() ? standardWorld()["account"] : nlohmann::json::object();
    if (!options_.world.empty()) {
        std::ifstream in(options_.world);
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_object() && j.contains("account")) accountWorld = j["account"];
    }
    services_.push_back(std::make_unique<AccountService>(accountWorld, "127.0.0.1", gamePort()));
    // The weekly oil-field ranking, from the world's "oilRank" object.
    services_.push_back(std::make_unique<OilRankService>(
        options_.world.empty() ? standardWorld().value("oilRank", nlohmann::json::object()) : nlohmann::json::object()));
    if (!endpoint_.bind(options_.host, options_.port, error)) return false;
    ServerInfo serverInfo = info();
    for (auto& service : services_) service->install(endpoint_, serverInfo);
    endpoint_.start();
    started_ = true;
    return true;
}

void DevServer::stop() {
    if (!started_) return;
    endpoint_.stop();
    if (game_) game_->stop();
    started_ = false;
}

}  // namespace kh::devserver
