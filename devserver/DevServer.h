#pragma once
// The devserver: the local stand-in for the game's outside services, on
// loopback. It holds one HTTP endpoint and the services on it (content
// delivery, the version web service, test routes); the game protocol over TCP
// and the account service join it later.
//
// Usable in-process (tests) or through keelhaven-devserver (main.cpp).

#include <memory>
#include <string>
#include <vector>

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

private:
    Options options_;
    HttpEndpoint endpoint_;
    std::vector<std::unique_ptr<Service>> services_;
    bool started_ = false;
};

}  // namespace kh::devserver
