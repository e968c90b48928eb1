#pragma once
// The one builder of web-service addresses: a base address (ending in "/"),
// a path and the query, whose keys and values are percent-encoded. Every
// request to the account, pay, activity and attribution services is built
// here, so no value (a mail address with "+", a name with "&") can change the
// meaning of an address. Addresses carry ids, tokens and substituted
// passwords: they are never written to a log.

#include <string>
#include <string_view>

#include "platform/UrlEncode.h"

namespace kh {

// base + path, then "?" and the query when it has pairs.
std::string webAddress(std::string_view base, std::string_view path, const platform::QueryBuilder& query = {});

// A web host of the build settings with its scheme: a host without one gets
// "https://"; a host that names "http://" keeps it outside release builds
// (the local server answers plain HTTP), and a release build never goes over
// plain HTTP. Empty stays empty. The activity and survey calls both take it.
std::string webHostWithScheme(std::string_view host, bool release);

}  // namespace kh
