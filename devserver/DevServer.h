#pragma once
// The devserver: the local stand-in for the game's outside services, on
// loopback. It holds one HTTP endpoint and the services on it (content
// delivery, the version web service, test routes), and the game protocol over
// TCP with its control routes; the account service joins it later.
//
// Usable in-process (tests) or through keelhaven-devserver (main.cpp).

#include <memory>
#include <string>
#include <vector>

#include "GameServer.h"
#include "HttpEndpoint.h"
#include "Options.h"
#include "Service.h"

namespace kh::devserver {

class DevServer {
public:
    explicit DevServer(Options options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds, installs the services and starts serving. Gives false with a
    // reason (also for a non-loopback host without allowNonLoopback).
    bool start(std::string& error);
    void stop();

    const Options& options() const { return options_; }
    int httpPort() const { return endpoint_.port(); }
    ServerInfo info() const;
    // "devserver: http listening on HOST:PORT"
    std::string startupLine() const;
    // "devserver: game listening on 127.0.0.1:PORT" and "... [::1]:PORT";
    // none without the game side.
    std::vector<std::string> gameStartupLines() const;
    // The game side, or nullptr with --no-game.
    GameServer* game() { return game_.get(); }
    int gamePort() const { return game_ ? game_->port() : 0; }

private:
    Options options_;
    std::unique_ptr<GameServer> game_;
    HttpEndpoint endpoint_;
    std::vector<std::unique_ptr<Service>> services_;
    bool started_ = false;
};

}  // namespace kh::devserver
