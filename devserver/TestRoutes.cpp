/*
 * Gives a client the answers it must be able to cope with: a status of its choosing, a late
 * answer, a mirror of its own request, a body of known content and a body cut short. Query numbers
 * are read through numberParam and checked before a handler does its work, a bad one being
 * answered with 400. The two byte routes draw on pattern(), so a client can work out the expected
 * bytes from patternByte alone. The handlers keep nothing between requests.
 */
#include "TestRoutes.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <optional>
#include <thread>

#include "HttpEndpoint.h"

namespace kh::devserver {

namespace {

// The whole-number query parameter name, or nothing when absent or not a number.
std::optional<long long> numberParam(const Request& req, const char* name) {
    if (!req.has_param(name)) return std::nullopt;
    std::string text = req.get_param_value(name);
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An empty value, a number too large for long long and trailing text all end here: "12ab"
    // stops at the "a" and is refused, not read as 12. A leading minus does parse, so callers
    // check the lower bound themselves.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// `from` is a position in the whole body, so pieces made separately join without a seam:
// pattern(25, 3) is "zab".
std::string pattern(std::size_t from, std::size_t count) {
    std::string out(count, '\0');
    for (std::size_t i = 0; i < count; ++i) out[i] = patternByte(from + i);
    return out;
}

}  // namespace

void TestRoutes::install(HttpEndpoint& endpoint, const ServerInfo&) {
    endpoint.route(Method::Get, R"(/test/status/(\d{3}))", "answers with the given status",
                   [](const Request& req, Response& res) {
                       // The route lets exactly three digits through, so stoi cannot fail.
                       int code = std::stoi(req.matches[1].str());
                       if (code < 200 || code > 599) return replyText(res, "status out of range", 400);
                       replyText(res, "status " + std::to_string(code), code);
                   });

    endpoint.route(Method::Get, "/test/slow", "answers after ms milliseconds",
                   [&endpoint](const Request& req, Response& res) {
                       auto ms = numberParam(req, "ms");
                       if (!ms || *ms < 0) return replyText(res, "ms must be a whole number", 400);
                       // A longer wait is shortened, not refused: ms=60000 waits 10 seconds.
                       auto until = std::chrono::steady_clock::now() +
                                    std::chrono::milliseconds(std::min(*ms, kMaxSlowMs));
                       // Sleep in steps so that a stopping server does not wait for it.
                       while (std::chrono::steady_clock::now() < until && !endpoint.stopping())
                           std::this_thread::sleep_for(std::chrono::milliseconds(10));
                       replyText(res, "slow");
                   });

    auto echo = [](const Request& req, Response& res) {
        nlohmann::json query = nlohmann::json::array();
        // Pairs in a list, since an object would keep one value per name: a=1&a=2 gives
        // [["a","1"],["a","2"]].
        for (const auto& [key, value] : orderedQuery(req)) query.push_back({key, value});
        auto q = req.target.find('?');
        replyJson(res, {{"method", req.method},
                        {"path", req.path},
                        {"rawQuery", q == std::string::npos ? std::string() : req.target.substr(q + 1)},
                        {"query", query},
                        {"body", req.body},
                        {"contentType", req.get_header_value("Content-Type")}});
    };
    endpoint.route(Method::Get, "/test/echo", "echoes the request", echo);
    endpoint.route(Method::Post, "/test/echo", "echoes the request", echo);

    endpoint.route(Method::Get, "/test/bytes", "n bytes of a fixed pattern", [](const Request& req, Response& res) {
        auto n = numberParam(req, "n");
        if (!n || *n < 0 || *n > kMaxBytes) return replyText(res, "n out of range", 400);
        res.status = 200;
        res.set_content(pattern(0, static_cast<std::size_t>(*n)), "application/octet-stream");
    });

    endpoint.route(Method::Get, "/test/drop", "announces n bytes, sends half, closes",
                   [](const Request& req, Response& res) {
                       auto n = numberParam(req, "n");
                       // At least 2, so that the half holds a byte and the cut comes inside the
                       // body.
                       if (!n || *n < 2 || *n > kMaxBytes) return replyText(res, "n out of range", 400);
                       auto total = static_cast<std::size_t>(*n);
                       res.status = 200;
                       res.set_content_provider(total, "application/octet-stream",
                                                [total](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                                    std::size_t half = total / 2;
                                                    // The library calls again until the announced length
                                                    // is sent. For n=7 the first call writes "abc" and
                                                    // the next, at offset 3, returns false, which ends
                                                    // the body four bytes short.
                                                    if (offset >= half) return false;  // cut the connection
                                                    std::string part = pattern(offset, half - offset);
                                                    sink.write(part.data(), part.size());
                                                    return true;
                                                });
                   });
}

}  // namespace kh::devserver
