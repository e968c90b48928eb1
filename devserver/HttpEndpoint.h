#pragma once
// A small HTTP endpoint framework over cpp-httplib: a route table of method,
// path pattern and handler, JSON replies, and start/stop on one address.
//
// Services add their routes before the endpoint starts. Handlers run on
// httplib's worker threads, so a service's state must be safe to share.

#include <httplib.h>

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace kh::devserver {

using Request = httplib::Request;
using Response = httplib::Response;
using Handler = std::function<void(const Request&, Response&)>;

enum class Method { Get, Post };

struct Route {
    Method method;
    // Regular expression matched against the whole decoded path.
    std::string pattern;
    std::string summary;
};

// Writes value as a JSON reply.
void replyJson(Response& res, const nlohmann::json& value, int status = 200);
// Writes a plain-text reply.
void replyText(Response& res, std::string_view text, int status = 200);
// The reply shape of the account and version web service.
nlohmann::json webReply(int code, nlohmann::json content);

// The query pairs of a request in the order they were sent (httplib's own
// parameter map is sorted by key), percent-decoded, "+" read as a blank.
std::vector<std::pair<std::string, std::string>> orderedQuery(const Request& req);
// The pairs of a form body (application/x-www-form-urlencoded), decoded the same way.
std::vector<std::pair<std::string, std::string>> orderedForm(const Request& req);
// Percent-decoding; "+" becomes a blank when plusIsSpace.
std::string percentDecode(std::string_view text, bool plusIsSpace);

class HttpEndpoint {
public:
    HttpEndpoint();
    ~HttpEndpoint();
    HttpEndpoint(const HttpEndpoint&) = delete;
    HttpEndpoint& operator=(const HttpEndpoint&) = delete;

    void route(Method method, std::string pattern, std::string summary, Handler handler);
    const std::vector<Route>& routes() const { return routes_; }

    // Logs one line per request to standard error.
    void setRequestLog(bool on) { log_ = on; }

    // Binds host:port (port 0: any free port). Gives false with a reason.
    bool bind(const std::string& host, int port, std::string& error);
    int port() const { return port_; }

    // Serves on a thread of its own until stop().
    void start();
    void stop();
    // Set once stop() began; long-running handlers check it to end early.
    bool stopping() const { return stopping_.load(); }

private:
    httplib::Server server_;
    std::vector<Route> routes_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    bool log_ = true;
};

}  // namespace kh::devserver
