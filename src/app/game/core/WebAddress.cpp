/*
 * Joins base and path unchanged, adding "?" and the query only when there is one.
 */
#include "app/game/core/WebAddress.h"

namespace kh {

std::string webAddress(std::string_view base, std::string_view path, const platform::QueryBuilder& query) {
    std::string url(base);
    url += path;
    if (query.empty()) return url;
    return url + "?" + query.str();
}

}  // namespace kh
