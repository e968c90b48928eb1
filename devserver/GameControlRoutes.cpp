/*
 * Turns HTTP requests into calls on the game server and answers with JSON that tells what was
 * done. A handler reads its parameters, refuses unusable ones with an error status, and otherwise
 * makes one call. The calls that change the game side run on the game server's thread and return
 * when they are done, so a test that has the HTTP answer can count on the change. The log routes
 * read copies of the logs instead.
 */
#include "GameControlRoutes.h"

#include <charconv>
#include <cstdlib>

#include "GameServer.h"
#include "HttpEndpoint.h"
#include "Options.h"

namespace kh::devserver {

namespace {

// The whole text must be one int: "12" and "-3" are taken, while "12x", "+5", an empty text and a
// number too large for int give the fallback, just like a missing parameter.
int intParam(const Request& req, const char* name, int fallback) {
    if (!req.has_param(name)) return fallback;
    std::string text = req.get_param_value(name);
    int value = fallback;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : fallback;
}

}  // namespace

void GameControlRoutes::install(HttpEndpoint& endpoint, const ServerInfo&) {
    // Registers one handler for GET and POST alike. Routes whose input is a JSON body are
    // registered by hand below, for POST.
    auto both = [&endpoint](const std::string& path, const std::string& summary, Handler h) {
        endpoint.route(Method::Get, path, summary, h);
        endpoint.route(Method::Post, path, summary, h);
    };
    // The handlers outlive this call and hold this reference, so the game server must exist for as
    // long as the endpoint serves.
    GameServer& game = game_;
    both("/control/drop", "closes every game connection", [&game](const Request&, Response& res) {
        replyJson(res, {{"dropped", game.dropAll()}});
    });
    both("/control/refuse", "refuses later auths", [&game](const Request& req, Response& res) {
        int type = intParam(req, "type", 1);
        int leftMin = intParam(req, "leftMin", 0);
        // Connections that are already logged in stay as they are; the next auth line gets the
        // refusal.
        game.setAuth(false, type, leftMin);
        replyJson(res, {{"pass", false}, {"type", type}, {"leftMin", leftMin}});
    });
    both("/control/pass", "passes later auths", [&game](const Request&, Response& res) {
        game.setAuth(true, 0, 0);
        replyJson(res, {{"pass", true}});
    });
    both("/control/auth", "answers auth lines or not", [&game](const Request& req, Response& res) {
        std::string mode = req.get_param_value("mode");
        // A missing mode reads as an empty text and is refused here as well.
        if (mode != "silent" && mode != "answer") return replyText(res, "mode: silent or answer", 400);
        game.setAuthSilent(mode == "silent");
        replyJson(res, {{"mode", mode}});
    });
    both("/control/key", "key exchange mode", [&game](const Request& req, Response& res) {
        std::string mode = req.get_param_value("mode");
        GameServer::KeyMode m;
        if (mode == "normal") m = GameServer::KeyMode::Normal;
        else if (mode == "clear") m = GameServer::KeyMode::Clear;
        else if (mode == "short") m = GameServer::KeyMode::Short;
        else if (mode == "silent") m = GameServer::KeyMode::Silent;
        else return replyText(res, "mode: normal, clear, short or silent", 400);
        game.setKeyMode(m);
        replyJson(res, {{"mode", mode}});
    });
    both("/control/listen", "IPv4 accepting on or off", [&game](const Request& req, Response& res) {
        // Only a value that reads as 0 switches accepting off; a missing or unreadable one counts
        // as 1.
        bool on = intParam(req, "ipv4", 1) != 0;
        if (!game.setIpv4Listening(on)) return replyText(res, "cannot listen again", 500);
        replyJson(res, {{"ipv4", on}});
    });
    both("/control/push", "sends a server message", [&game](const Request& req, Response& res) {
        int n = game.push(req.get_param_value("name"), req.get_param_value("text"));
        // A count of 0 is a success: the message is valid but nobody is logged in. Only a negative
        // result is an error.
        if (n < 0) return replyText(res, "unknown message or bad text", 400);
        replyJson(res, {{"sent", n}});
    });
    // Body: {"request": "DceX", "replies": [{"message": "DseY", "text": "..."}]}.
    endpoint.route(Method::Post, "/control/script", "replaces the replies to one request",
                   [&game](const Request& req, Response& res) {
        std::string error;
        // at() throws when "request" or a reply's "message" is missing, and parse() throws on bad
        // JSON. These errors and a refusal by script() all end in the same 400 answer.
        try {
            auto j = nlohmann::json::parse(req.body);
            std::vector<GameWorld::Reply> replies;
            // Without "replies" the list is empty, and the request then gets no answer at all: the
            // empty script still comes before the world's rule.
            for (const auto& r : j.value("replies", nlohmann::json::array()))
                replies.push_back({r.at("message").get<std::string>(), r.value("text", std::string())});
            std::string request = j.at("request").get<std::string>();
            if (game.script(request, std::move(replies), error)) return replyJson(res, {{"scripted", request}});
        } catch (const std::exception& e) {
            error = e.what();
        }
        replyText(res, "bad script: " + error, 400);
    });
    both("/control/result", "chooses the result code of a request's replies", [&game](const Request& req, Response& res) {
        std::string request = req.get_param_value("request");
        if (request.empty() || !req.has_param("code")) return replyText(res, "request and code are needed", 400);
        // A negative code takes the choice back, and so does a code that is no number, since the
        // fallback is -1. The request may carry conditions, such as "DceStageList type=1".
        int code = intParam(req, "code", -1);
        game.setResult(request, code, req.get_param_value("field"));
        replyJson(res, {{"request", request}, {"code", code}});
    });
    both("/control/unscript", "back to the world's replies", [&game](const Request&, Response& res) {
        // This also forgets the result codes chosen through /control/result.
        game.clearScripts();
        replyJson(res, {{"unscripted", true}});
    });
    // GET ?uid=U: that account's rule state (null before its first request);
    // POST ?uid=U with a JSON body: replaces it (null: back to the world's).
    endpoint.route(Method::Get, "/control/state", "one account's world state", [&game](const Request& req, Response& res) {
        if (!req.has_param("uid")) return replyText(res, "uid is needed", 400);
        replyJson(res, game.state(req.get_param_value("uid")));
    });
    endpoint.route(Method::Post, "/control/state", "sets one account's world state", [&game](const Request& req, Response& res) {
        if (!req.has_param("uid")) return replyText(res, "uid is needed", 400);
        // The body "null" is valid JSON and not a discarded value, so it passes and makes the next
        // rule request build the state afresh.
        auto j = nlohmann::json::parse(req.body, nullptr, false);
        if (j.is_discarded()) return replyText(res, "the body is not JSON", 400);
        game.setState(req.get_param_value("uid"), std::move(j));
        replyJson(res, {{"uid", req.get_param_value("uid")}});
    });
    // ?uid=U&level=N: that account's commander at level N, its player record pushed.
    both("/control/level", "sets one account's commander level", [&game](const Request& req, Response& res) {
        if (!req.has_param("uid")) return replyText(res, "uid is needed", 400);
        // A missing or unreadable level becomes 0, which the range test refuses.
        const int level = intParam(req, "level", 0);
        if (level < 1 || level > kMaxPlayerLevel) return replyText(res, "level is out of range", 400);
        // The number of connections that got the new record: 0 when the account has a state but is
        // not connected.
        const int told = game.setPlayerLevel(req.get_param_value("uid"), level);
        if (told < 0) return replyText(res, "the account has no state yet", 409);
        replyJson(res, {{"level", level}, {"told", told}});
    });
    // ?from=N: only the messages from the Nth on; ?count=1: only how many arrived.
    // The log keeps the latest GameServer::kKeptReceived of them.
    both("/control/received", "client messages received", [&game](const Request& req, Response& res) {
        if (req.has_param("count")) return replyJson(res, {{"count", game.receivedCount()}});
        const int from = intParam(req, "from", 0);
        // N counts from 0 since the last reset, including messages the log has dropped by now. A
        // negative N is raised to 0 before the cast, which would make it huge.
        replyJson(res, game.received(from > 0 ? static_cast<std::size_t>(from) : 0));
    });
    // ?within=S: only those due within S seconds.
    both("/control/pending", "pushes asked for later, not sent yet", [&game](const Request& req, Response& res) {
        // Without the parameter the limit is 1e9 seconds, some 31 years, so every waiting push
        // counts. In nanoseconds that is 1e18, which still fits 64 bits. A text that is no number
        // reads as 0.
        const double within = req.has_param("within") ? std::atof(req.get_param_value("within").c_str()) : 1e9;
        replyJson(res, {{"pending", game.pending(within)}});
    });
    both("/control/events", "connection events", [&game](const Request&, Response& res) {
        replyJson(res, game.events());
    });
    both("/control/reset", "clears the logs", [&game](const Request&, Response& res) {
        // The count of received messages starts at 0 again too, so a later "from" is relative to
        // this reset.
        game.clearLogs();
        replyJson(res, {{"reset", true}});
    });
}

}  // namespace kh::devserver
