#pragma once
// One part of the devserver (content delivery, the version web service, test
// routes, later the account service): it adds its routes to the endpoint.

#include <string>

namespace kh::devserver {

class HttpEndpoint;

// What a service may need to know about the running server.
struct ServerInfo {
    std::string host;
    int port = 0;
    // "http://host:port/"
    std::string baseUrl() const;
};

class Service {
public:
    virtual ~Service() = default;
    virtual void install(HttpEndpoint& endpoint, const ServerInfo& info) = 0;
};

}  // namespace kh::devserver
