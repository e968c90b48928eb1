/*
 * Answers GET requests with files below one root folder. The requested name is first checked as
 * text, segment by segment, then resolved through links and compared with the real root; a name
 * that fails either step gets 403 and is not opened. A missing root or file gives 404, and an
 * accepted file is read whole into memory before it is sent.
 */
#include "ContentService.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "HttpEndpoint.h"

namespace kh::devserver {

namespace fs = std::filesystem;

std::optional<fs::path> resolveUnderRoot(const fs::path& root, std::string_view relative) {
    if (relative.empty() || relative.front() == '/') return std::nullopt;
    // A NUL would cut the name short at the system call, and a backslash separates folders on some
    // systems.
    if (relative.find('\0') != std::string_view::npos || relative.find('\\') != std::string_view::npos)
        return std::nullopt;
    // Every segment must be a plain name.
    std::string_view rest = relative;
    while (!rest.empty()) {
        auto slash = rest.find('/');
        std::string_view segment = rest.substr(0, slash);
        if (segment.empty() || segment == "." || segment == "..") return std::nullopt;
        // "a/b" is taken as "a", then "b". For "a/" nothing is left after the slash, which the
        // loop would take for a proper end, hence the test below.
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (slash != std::string_view::npos && rest.empty()) return std::nullopt;  // trailing "/"
    }
    std::error_code ec;
    fs::path base = fs::canonical(root, ec);
    if (ec) return std::nullopt;
    // Resolve links too: the real file must still lie below the real root.
    fs::path full = fs::weakly_canonical(base / fs::path(std::string(relative)), ec);
    if (ec) return std::nullopt;
    // The comparison goes by whole path components, so with the root "/srv/cdn" the path
    // "/srv/cdn2/x" does not match. A path equal to the root itself is refused too.
    auto [rootEnd, fullIt] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    if (rootEnd != base.end() || fullIt == full.end()) return std::nullopt;
    return full;
}

namespace {

std::string contentType(const fs::path& file) {
    auto ext = file.extension().string();
    if (ext == ".txt") return "text/plain";
    if (ext == ".json") return "application/json";
    if (ext == ".zip") return "application/zip";
    if (ext == ".png") return "image/png";
    return "application/octet-stream";
}

}  // namespace

ContentService::ContentService(fs::path root) : root_(std::move(root)) {}

void ContentService::install(HttpEndpoint& endpoint, const ServerInfo&) {
    endpoint.route(Method::Get, "/cdn/(.*)", "files of --root", [root = root_](const Request& req, Response& res) {
        if (root.empty()) return replyText(res, "no content folder", 404);
        // httplib has already percent-decoded the path, so "%2e%2e" arrives as "..".
        auto file = resolveUnderRoot(root, req.matches[1].str());
        if (!file) return replyText(res, "bad path", 403);
        std::error_code ec;
        if (!fs::is_regular_file(*file, ec)) return replyText(res, "not found", 404);
        std::ifstream in(*file, std::ios::binary);
        if (!in) return replyText(res, "cannot read", 500);
        std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        res.status = 200;
        res.set_content(std::move(data), contentType(*file));
    });
}

}  // namespace kh::devserver
