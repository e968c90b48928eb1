/*
 * Answers a client's version check with the addresses it should use, and lets a test decide
 * beforehand how that answer goes wrong. A test posts a choice, the checks that follow shape their
 * answer from it, and their queries can be read back, as can those of the loss beacons. The
 * handlers share one state behind its mutex, and reading the lists does not empty them.
 */
#include "VersionService.h"

#include "HttpEndpoint.h"

namespace kh::devserver {

using nlohmann::json;

namespace {

json queryOf(const Request& req) {
    json query = json::array();
    for (const auto& [key, value] : orderedQuery(req)) query.push_back({key, value});
    return query;
}

}  // namespace

void VersionService::install(HttpEndpoint& endpoint, const ServerInfo& info) {
    // Must end in "/": the paths are joined straight on to it, and "url" drops its last character.
    std::string base = info.baseUrl();
    json defaults{
        {"version", versionCode_},
        // The web service's own address, without the closing "/".
        {"url", base.substr(0, base.size() - 1)},
        {"updateUrl", base + "download"},
        {"cdn", json::array({base + "cdn/"})},
        {"activeUrl", base + "active"},
        {"payUrl", base + "pay"},
    };
    // The handlers capture this pointer and not the service, so they all work on the same choice
    // and lists.
    auto state = state_;

    auto handler = [state, defaults](const Request& req, Response& res) {
        json choice;
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->requests.push_back(queryOf(req));
            choice = state->choice;
            // The choice was copied first, so the last request counted still gets it: with times 2
            // the second request clears it and the third gets the defaults. A count of 0 from the
            // start keeps the choice in force until another is posted.
            if (state->remaining > 0 && --state->remaining == 0) state->choice = json::object();
        }
        std::string kind = choice.value("case", "ok");
        json content = defaults;
        for (const char* key : {"version", "cdn", "build", "shutdown", "payUrl", "url"})
            if (choice.contains(key)) content[key] = choice[key];
        if (kind == "maintenance") return replyJson(res, webReply(16, json::object()));
        if (kind == "code") return replyJson(res, webReply(choice.value("code", 3), json::object()));
        if (kind == "notjson") return replyText(res, "<html>gateway error</html>");
        if (kind == "status") return replyText(res, "", choice.value("status", 500));
        if (kind == "drop") {
            // Announces a body and closes before sending it: a transport error.
            res.status = 200;
            res.set_content_provider(64, "application/json",
                                     [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        if (kind == "nocontent") return replyJson(res, json{{"code", 0}});
        // From here a case alters the content, even a value the choice itself gave, and goes on to
        // the ordinary answer. A name that matches no case gets that answer unaltered.
        if (kind == "nocdn") content.erase("cdn");
        if (kind == "emptycdn") content["cdn"] = json::array();
        if (kind == "noversion") content.erase("version");
        if (kind == "emptyversion") content["version"] = "";
        if (kind == "nourl") content.erase("url");
        if (kind == "emptyurl") content["url"] = "";
        replyJson(res, webReply(0, content));
    };
    endpoint.route(Method::Post, "/version", "version check", handler);
    endpoint.route(Method::Get, "/version", "version check", handler);

    endpoint.route(Method::Post, "/test/version/reply", "choose the version reply",
                   [state](const Request& req, Response& res) {
                       // With exceptions off, text that does not parse comes back as a discarded
                       // value, which is no object and so gets the 400.
                       auto body = json::parse(req.body, nullptr, false);
                       if (!body.is_object()) return replyText(res, "body is not a JSON object", 400);
                       // Choice and count change under one lock, so a version check cannot count
                       // down the wrong one. Posting {} brings the defaults back.
                       std::lock_guard<std::mutex> lock(state->mutex);
                       state->choice = body;
                       state->remaining = body.value("times", 0);
                       replyJson(res, json{{"ok", true}});
                   });
    endpoint.route(Method::Get, "/test/version/requests", "version requests received",
                   [state](const Request&, Response& res) {
                       std::lock_guard<std::mutex> lock(state->mutex);
                       replyJson(res, json(state->requests));
                   });
    auto loss = [state](const Request& req, Response& res) {
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->beacons.push_back(queryOf(req));
        }
        replyJson(res, webReply(0, json::object()));
    };
    endpoint.route(Method::Post, "/loss", "funnel beacon", loss);
    endpoint.route(Method::Get, "/test/loss", "funnel beacons received", [state](const Request&, Response& res) {
        std::lock_guard<std::mutex> lock(state->mutex);
        replyJson(res, json(state->beacons));
    });
}

}  // namespace kh::devserver
