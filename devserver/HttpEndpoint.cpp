/*
 * Runs an HTTP server on a thread of its own and gives handlers the helpers to read ordered
 * parameters and write replies. Calls go in the order route, bind, start, stop: bind settles the
 * port before any serving, and start hands the bound socket to the accept loop. A request then
 * passes from httplib to the handler that route registered, with the logger and the exception
 * handler set up in the constructor around it.
 */
#include "HttpEndpoint.h"

#include <chrono>
#include <cstdio>

namespace kh::devserver {

// dump throws on a string that is not valid UTF-8; inside a route handler that ends in the
// exception handler's 500 instead of the status set here.
void replyJson(Response& res, const nlohmann::json& value, int status) {
    res.status = status;
    res.set_content(value.dump(), "application/json");
}

void replyText(Response& res, std::string_view text, int status) {
    res.status = status;
    res.set_content(std::string(text), "text/plain");
}

nlohmann::json webReply(int code, nlohmann::json content) {
    return nlohmann::json{{"code", code}, {"content", std::move(content)}};
}

std::string percentDecode(std::string_view text, bool plusIsSpace) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // The bound makes sure both digits exist: "%41" gives 4 * 16 + 1 = 65, "A", while a
        // cut-off "%4" or a malformed "%zz" is kept as it stands.
        if (c == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2])));
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            out.push_back(' ');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

namespace {
// Splits before decoding, so an escaped "%26" or "%3D" stays part of its value. "a=1&&b" gives
// ("a", "1") and ("b", ""): empty items are dropped, a key without "=" gets an empty value, and
// repeated keys are all kept.
std::vector<std::pair<std::string, std::string>> orderedPairs(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> out;
    if (auto hash = query.find('#'); hash != std::string_view::npos) query = query.substr(0, hash);
    while (!query.empty()) {
        auto amp = query.find('&');
        std::string_view item = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (item.empty()) continue;
        auto eq = item.find('=');
        std::string_view key = item.substr(0, eq);
        std::string_view value = eq == std::string_view::npos ? std::string_view() : item.substr(eq + 1);
        out.emplace_back(percentDecode(key, true), percentDecode(value, true));
    }
    return out;
}
}  // namespace

std::vector<std::pair<std::string, std::string>> orderedQuery(const Request& req) {
    std::string_view target = req.target;
    auto q = target.find('?');
    if (q == std::string_view::npos) return {};
    return orderedPairs(target.substr(q + 1));
}

std::vector<std::pair<std::string, std::string>> orderedForm(const Request& req) {
    // Matches only the start of the header, so a "; charset=UTF-8" after the type is accepted.
    if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) != 0) return {};
    return orderedPairs(req.body);
}

HttpEndpoint::HttpEndpoint() {
    server_.set_logger([this](const Request& req, const Response& res) {
        if (!log_) return;
        std::fprintf(stderr, "devserver: %s %s -> %d\n", req.method.c_str(), req.path.c_str(), res.status);
    });
    server_.set_exception_handler([](const Request&, Response& res, std::exception_ptr) {
        replyText(res, "internal error", 500);
    });
    server_.set_keep_alive_timeout(2);
    server_.set_payload_max_length(64 * 1024 * 1024);
}

HttpEndpoint::~HttpEndpoint() { stop(); }

void HttpEndpoint::route(Method method, std::string pattern, std::string summary, Handler handler) {
    // The pattern is copied here, not moved, because the registration below still needs it.
    routes_.push_back(Route{method, pattern, std::move(summary)});
    if (method == Method::Get) {
        server_.Get(pattern, std::move(handler));
    } else {
        server_.Post(pattern, std::move(handler));
    }
}

// port_ changes only on success, so after port 0 it holds the port the system picked.
bool HttpEndpoint::bind(const std::string& host, int port, std::string& error) {
    if (port == 0) {
        int bound = server_.bind_to_any_port(host);
        if (bound <= 0) {
            error = "cannot bind " + host + " on any port";
            return false;
        }
        port_ = bound;
    } else {
        if (!server_.bind_to_port(host, port)) {
            error = "cannot bind " + host + ":" + std::to_string(port);
            return false;
        }
        port_ = port;
    }
    return true;
}

// Does nothing while a thread is already held. The wait is bounded at 2000 sleeps of a
// millisecond, so the call returns even if the loop never reports running.
void HttpEndpoint::start() {
    if (thread_.joinable()) return;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // httplib's stop() only works once the accept loop runs; wait for it so a
    // stop right after start cannot be lost.
    for (int i = 0; i < 2000 && !server_.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void HttpEndpoint::stop() {
    // Set before the join, which waits for running handlers: a long one sees the flag and ends.
    // For the same reason a handler must not call stop itself. The joinable test lets the
    // destructor call it again.
    stopping_ = true;
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

}  // namespace kh::devserver
