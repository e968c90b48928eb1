#pragma once
// A table of requests each sent twice on one fresh account of the standard
// world, naming two different items: the rows state what each answer must
// name and what the account must keep afterwards.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "StandardAccount.h"

namespace kh::test {

struct Case {
    const char* request;
    // One send of the request naming variant 0 or 1, with its checks.
    std::function<void(Account&, int)> send;
};

// Each case on a fresh account: its first send, then its second.
inline void sendEachTwice(const std::vector<Case>& table) {
    for (const auto& c : table) {
        SCOPED_TRACE(c.request);
        Account a;
        c.send(a, 0);
        c.send(a, 1);
    }
}

}  // namespace kh::test
