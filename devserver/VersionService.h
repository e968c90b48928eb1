#pragma once
// The version endpoint of the account and version web service: "/version"
// answers {"code":0,"content":{...}} with the version code and the addresses
// of this server. Fixed for now; later it reads its answer from the content
// folder.

#include <string>

#include "Service.h"

namespace kh::devserver {

class VersionService : public Service {
public:
    explicit VersionService(std::string versionCode = "100") : versionCode_(std::move(versionCode)) {}
    void install(HttpEndpoint& endpoint, const ServerInfo& info) override;

private:
    std::string versionCode_;
};

}  // namespace kh::devserver
