#pragma once
// The version endpoint of the account and version web service.
//
// "/version" (GET or POST) answers {"code":0,"content":{...}} with the version
// code and the addresses of this server by default. A test chooses the reply
// with POST "/test/version/reply" and a JSON body:
//   "case": "ok" (default), "maintenance" (code 16), "code" (the code in
//           "code"), "notjson" (a text that is not JSON), "nocontent",
//           "nocdn", "emptycdn", "noversion", "emptyversion", "nourl",
//           "emptyurl", "status" (HTTP status "status" with an empty body),
//           "drop" (closes the connection without a reply);
//   "version", "cdn" (list), "build", "shutdown", "payUrl": override the
//           fields of the content;
//   "times": how many requests get this reply before the default returns
//           (0 or absent: every request).
// GET "/test/version/requests" lists the query of every version request in
// the order received; "/loss" records the funnel beacons, listed by GET
// "/test/loss".

#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Service.h"

namespace kh::devserver {

class VersionService : public Service {
public:
    explicit VersionService(std::string versionCode = "100") : versionCode_(std::move(versionCode)) {}
    void install(HttpEndpoint& endpoint, const ServerInfo& info) override;

private:
    struct State {
        std::mutex mutex;
        nlohmann::json choice = nlohmann::json::object();
        int remaining = 0;  // 0: the choice stands
        std::vector<nlohmann::json> requests;
        std::vector<nlohmann::json> beacons;
    };
    std::string versionCode_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace kh::devserver
