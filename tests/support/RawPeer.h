#pragma once
// A loopback TCP listener that plays the server's side of one connection byte
// by byte: the tests of the connection and of the whole client against a
// server that does what the test says.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>

#include "platform/TcpSocket.h"

namespace kh::test {

// A loopback listener whose one connection the test reads and writes raw.
class RawPeer {
public:
    explicit RawPeer(bool ipv6 = false) {
        listen_ = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        int one = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        auto a = platform::numericAddress(ipv6 ? "::1" : "127.0.0.1", 0,
                                          ipv6 ? platform::AddressFamily::Ipv6 : platform::AddressFamily::Ipv4);
        ::bind(listen_, reinterpret_cast<const sockaddr*>(&a->storage), a->length);
        ::listen(listen_, 8);
        sockaddr_storage got{};
        socklen_t len = sizeof got;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&got), &len);
        port_ = ntohs(ipv6 ? reinterpret_cast<sockaddr_in6*>(&got)->sin6_port
                           : reinterpret_cast<sockaddr_in*>(&got)->sin_port);
    }
    ~RawPeer() {
        dropConnection();
        ::close(listen_);
    }
    int port() const { return port_; }
    // Accepts a waiting connection (replacing the current one); false when none waits.
    bool accept() {
        int fd = ::accept4(listen_, nullptr, nullptr, SOCK_NONBLOCK);
        if (fd < 0) return false;
        dropConnection();
        conn_ = fd;
        ++accepted;
        return true;
    }
    bool connected() const { return conn_ >= 0; }
    std::string read() {
        std::string out;
        char buf[65536];
        for (;;) {
            ssize_t n = ::recv(conn_, buf, sizeof buf, 0);
            if (n <= 0) break;
            out.append(buf, static_cast<std::size_t>(n));
        }
        received += out;
        return out;
    }
    // Sends what the socket takes of bytes at once; the count sent.
    std::size_t writeSome(std::string_view bytes) {
        ssize_t n = ::send(conn_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    void write(const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::send(conn_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n > 0) done += static_cast<std::size_t>(n);
            else std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void dropConnection() {
        if (conn_ >= 0) ::close(conn_);
        conn_ = -1;
    }
    // A small receive buffer, so that the client's writes fill the socket.
    void shrinkReceiveBuffer() {
        int size = 4096;
        ::setsockopt(listen_, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    }
    int accepted = 0;
    std::string received;

private:
    int listen_ = -1;
    int conn_ = -1;
    int port_ = 0;
};

}  // namespace kh::test
