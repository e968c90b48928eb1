// Name lookups through the system resolver, run off the frame: a lookup that
// is polled to its end gives an address, and lookups dropped on the way (a
// reconnection round cut short) give their request blocks back once the
// resolver is done with them; the leak check of the sanitizer build sees any
// that stay. Addresses read back as text.

#include "platform/TcpSocket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using namespace kh::platform;

namespace {

bool pollUntilDone(HostLookup& lookup) {
    for (int i = 0; i < 2000; ++i) {
        if (lookup.poll()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

}  // namespace

TEST(HostLookup, LocalhostResolvesAndDroppedLookupsAreGivenBack) {
    SystemResolver resolver;
    // Dropped at once, most still queued or in progress.
    for (int i = 0; i < 32; ++i) resolver.lookup("localhost", 8000 + i, AddressFamily::Ipv4).reset();
    // Dropped after they ended, before or after the resolver's last call.
    std::vector<std::unique_ptr<HostLookup>> finished;
    for (int i = 0; i < 8; ++i) finished.push_back(resolver.lookup("localhost", 9000 + i, AddressFamily::Ipv4));
    for (auto& l : finished) ASSERT_TRUE(pollUntilDone(*l));
    auto last = resolver.lookup("localhost", 8601, AddressFamily::Ipv4);
    ASSERT_TRUE(pollUntilDone(*last));
    ASSERT_TRUE(last->result().has_value()) << last->error();
    EXPECT_EQ(last->result()->family, AddressFamily::Ipv4);
    finished.clear();
    last.reset();
    // The resolver's completion calls run on threads of their own; give them
    // a moment before the process's leak check.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

// The text of an address names host and port, an IPv6 host in brackets, at
// the longest host text either family has.
TEST(HostLookup, NumericAddressesReadBackAsText) {
    struct Case {
        const char* host;
        int port;
        AddressFamily family;
        const char* text;
    };
    const Case cases[] = {
        {"127.0.0.1", 8601, AddressFamily::Ipv4, "127.0.0.1:8601"},
        {"255.255.255.255", 65535, AddressFamily::Ipv4, "255.255.255.255:65535"},
        {"::1", 0, AddressFamily::Ipv6, "[::1]:0"},
        {"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", 65535, AddressFamily::Ipv6,
         "[ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff]:65535"},
        {"::ffff:255.255.255.255", 1, AddressFamily::Ipv6, "[::ffff:255.255.255.255]:1"},
    };
    for (const auto& c : cases) {
        auto address = numericAddress(c.host, c.port, c.family);
        ASSERT_TRUE(address.has_value()) << c.host;
        EXPECT_EQ(address->text(), c.text);
    }
}

// Over IPv6, an IPv4 host is reached through its mapped form, which a
// dual-stack socket connects to the IPv4 server; an IPv6 host stays as it is.
TEST(HostLookup, AnIpv4HostHasAnIpv6FormThatConnects) {
    SystemResolver resolver;
    struct Case {
        const char* host;
        const char* text;
    };
    const Case cases[] = {
        {"127.0.0.1", "[::ffff:127.0.0.1]:8601"},
        {"10.1.2.3", "[::ffff:10.1.2.3]:8601"},
        {"::1", "[::1]:8601"},
    };
    for (const auto& c : cases) {
        auto lookup = resolver.lookup(c.host, 8601, AddressFamily::Ipv6);
        ASSERT_TRUE(lookup->poll()) << c.host;
        ASSERT_TRUE(lookup->result().has_value()) << c.host << ": " << lookup->error();
        EXPECT_EQ(lookup->result()->text(), c.text);
        EXPECT_EQ(lookup->result()->family, AddressFamily::Ipv6);
    }
    // A name with an IPv4 address answers over IPv6 too.
    auto named = resolver.lookup("localhost", 8601, AddressFamily::Ipv6);
    ASSERT_TRUE(pollUntilDone(*named));
    EXPECT_TRUE(named->result().has_value()) << named->error();
}
