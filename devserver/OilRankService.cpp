/*
 * Serves two ranking texts from memory and lets a test route replace them or force an error
 * status. The handlers share one mutex-guarded state, so a change made through the test route
 * shows in the next ranking request.
 */
#include "OilRankService.h"

#include <mutex>
#include <string>

#include "HttpEndpoint.h"

namespace kh::devserver {

// Held by shared_ptr and captured by value in each handler, so it lives as long as the routes do,
// even if the service goes first.
struct OilRankService::State {
    std::mutex mutex;
    std::string week, personal;
    int status = 200;
};

OilRankService::OilRankService(nlohmann::json world) : state_(std::make_shared<State>()) {
    // value() throws on anything but an object, so a world without this section leaves both texts
    // empty.
    if (!world.is_object()) return;
    state_->week = world.value("week", "");
    state_->personal = world.value("personal", "");
}

void OilRankService::install(HttpEndpoint& endpoint, const ServerInfo&) {
    auto state = state_;
    auto serve = [state](bool personal) {
        return [state, personal](const Request& req, Response& res) {
            std::lock_guard<std::mutex> lock(state->mutex);
            // The forced status comes before the parameter check: with 503 chosen, even a request
            // without "region" gets 503, not 400. The parameters need only be present; their
            // values do not affect the answer.
            if (state->status != 200) return replyText(res, "", state->status);
            if (!req.has_param("region") || (personal && !req.has_param("uid"))) return replyText(res, "", 400);
            replyText(res, personal ? state->personal : state->week);
        };
    };
    for (auto method : {Method::Post, Method::Get}) {
        endpoint.route(method, "/top/defendoilfield/week/all", "weekly oil-field ranking", serve(false));
        endpoint.route(method, "/top/defendoilfield/week/personal", "own weekly oil-field rank", serve(true));
    }
    endpoint.route(Method::Post, "/test/oilrank", "choose the weekly oil-field ranking",
                   [state](const Request& req, Response& res) {
                       // With exceptions turned off, bad JSON parses to a discarded value, which
                       // is no object and so gets the 400.
                       auto body = nlohmann::json::parse(req.body, nullptr, false);
                       if (!body.is_object()) return replyText(res, "body must be a JSON object", 400);
                       std::lock_guard<std::mutex> lock(state->mutex);
                       if (body.contains("week")) state->week = body.value("week", "");
                       if (body.contains("personal")) state->personal = body.value("personal", "");
                       // Absent texts keep their value, but an absent status goes back to 200:
                       // {"status": 503} followed by {"week": "x"} serves again.
                       state->status = body.value("status", 200);
                       replyJson(res, {{"ok", true}});
                   });
}

}  // namespace kh::devserver
