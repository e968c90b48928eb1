/*
 * Joins address parts as plain text, adding no slash between base and path, and settles the scheme
 * of a host.
 */
#include "app/shell/core/WebAddress.h"

namespace kh {

std::string webAddress(std::string_view base, std::string_view path, const platform::QueryBuilder& query) {
    std::string url(base);
    url += path;
    if (query.empty()) return url;
    return url + "?" + query.str();
}

std::string webHostWithScheme(std::string_view host, bool release) {
    if (host.empty()) return {};
    const auto scheme = host.find("://");
    if (scheme == std::string_view::npos) return "https://" + std::string(host);
    if (release && host.substr(0, scheme) == "http") return "https" + std::string(host.substr(scheme));
    return std::string(host);
}

}  // namespace kh
