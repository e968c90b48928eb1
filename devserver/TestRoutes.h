#pragma once
// Routes for the client's platform tests:
//   /test/status/<code>   answers with that HTTP status
//   /test/slow?ms=N       answers after N ms (at most 10 s)
//   /test/echo            method, path, query (in order) and body as JSON
//   /test/bytes?n=N       N bytes (at most 64 MiB) of a fixed pattern
//   /test/drop?n=N        announces N bytes, sends half, closes the connection

#include <cstddef>
#include <string>

#include "Service.h"

namespace kh::devserver {

class TestRoutes : public Service {
public:
    static constexpr long long kMaxSlowMs = 10000;
    static constexpr long long kMaxBytes = 64LL * 1024 * 1024;

    void install(HttpEndpoint& endpoint, const ServerInfo& info) override;
};

// Byte i of the pattern /test/bytes and /test/drop send.
inline char patternByte(std::size_t i) { return static_cast<char>('a' + i % 26); }

}  // namespace kh::devserver
