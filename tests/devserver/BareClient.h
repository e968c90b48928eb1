/*
 * Speaks the server's wire format over a loopback TCP socket, blocking the calling test until a
 * reply comes or time runs out. The constructor connects, logs in and consumes the login reply, so
 * a test starts with its own first request. Received bytes gather in one buffer, from which frames
 * are cut in arrival order. The two directions use different headers: a two-byte length going out,
 * a four-byte one coming in.
 */
#pragma once
// A bare game client for the devserver's tests: logs in as a uid and
// exchanges frames in the clear (no key exchange).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "GameServer.h"
#include "MessageTable.h"
#include "login.pb.h"

namespace kh::test {

// Logs in as `uid` and exchanges frames with the server.
class BareClient {
public:
    BareClient(int port, const std::string& uid) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        // The login line carries its own two-byte length: for uid 30001 it has 14 characters, so
        // the bytes 0 and 14 precede it.
        const std::string line = "a," + uid + ",secret";
        send("tgw_17_forward\r\nHost: 127.0.0.1:1\r\n\r\n" + be16(line.size()) + line);
        EXPECT_EQ(next(), "DseAuthState");
    }
    ~BareClient() { ::close(fd_); }
    bool connected() const { return connected_; }

    void request(const google::protobuf::Message& m) {
        std::string body;
        m.SerializePartialToString(&body);
        // The length counts the id, the four bytes after it and the body, hence the 6; a 10-byte
        // body announces 16. Those four bytes need their explicit size, as a plain literal would
        // end at its first zero. The message must be in the table, since the lookup's result is
        // dereferenced.
        send(be16(body.size() + 6) + be16(static_cast<std::size_t>(devserver::messageByName(m.GetDescriptor()->name())->id)) +
             std::string("\0\0\0\1", 4) + body);
    }
    // The next server message's name ("" when none comes within `wait`), its body in `body`.
    std::string next(std::string* body = nullptr, std::chrono::milliseconds wait = std::chrono::milliseconds(3000)) {
        const auto until = std::chrono::steady_clock::now() + wait;
        while (true) {
            // Buffered frames are served before the socket is read, since one recv may bring
            // several frames or part of one.
            if (in_.size() >= 8) {
                const std::size_t len = (u8(0) << 24) | (u8(1) << 16) | (u8(2) << 8) | u8(3);
                if (in_.size() >= 4 + len) {
                    const int id = (u8(4) << 8) | u8(5);
                    // The length leaves out its own four bytes but counts the four before the
                    // body: a length of 10 means 14 bytes in all, 6 of them body.
                    if (body) *body = in_.substr(8, len - 4);
                    in_.erase(0, 4 + len);
                    const auto* e = devserver::messageById(id);
                    return e ? e->name : "?";
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return "";
            pollfd p{fd_, POLLIN, 0};
            // A timeout or an interrupted poll goes round again, where the deadline decides.
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) return "";
            in_.append(buffer, static_cast<std::size_t>(n));
        }
    }
    kh::msg::DseNewDay newDay() {
        request(kh::msg::DceNewDay());
        std::string body;
        EXPECT_EQ(next(&body), "DseNewDay");
        kh::msg::DseNewDay m;
        m.ParseFromString(body);
        return m;
    }

private:
    static std::string be16(std::size_t v) { return {static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)}; }
    // Without the unsigned cast, a byte from 0x80 up could turn negative and spoil the shifts in
    // next().
    unsigned u8(std::size_t at) const { return static_cast<unsigned char>(in_[at]); }
    void send(const std::string& bytes) { ASSERT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size())); }
    int fd_ = -1;
    bool connected_ = false;
    std::string in_;
};

}  // namespace kh::test
