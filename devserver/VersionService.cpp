#include "VersionService.h"

#include "HttpEndpoint.h"

namespace kh::devserver {

void VersionService::install(HttpEndpoint& endpoint, const ServerInfo& info) {
    std::string base = info.baseUrl();
    nlohmann::json content{
        {"version", versionCode_},
        // The web service's own address, without the closing "/".
        {"url", base.substr(0, base.size() - 1)},
        {"updateUrl", base + "download"},
        {"cdn", nlohmann::json::array({base + "cdn/"})},
        {"activeUrl", base + "active"},
        {"payUrl", base + "pay"},
    };
    auto handler = [reply = webReply(0, content)](const Request&, Response& res) { replyJson(res, reply); };
    endpoint.route(Method::Post, "/version", "version check", handler);
    endpoint.route(Method::Get, "/version", "version check", handler);
}

}  // namespace kh::devserver
