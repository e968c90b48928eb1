#pragma once
// Non-blocking TCP client sockets over IPv4 and IPv6 (POSIX), and host name
// resolution that never blocks the caller: numeric addresses resolve at once,
// names through the system's asynchronous resolver, polled by the caller.

#include <sys/socket.h>

#include <memory>
#include <optional>
#include <string>

namespace kh::platform {

enum class AddressFamily { Ipv4, Ipv6 };

struct SocketAddress {
    sockaddr_storage storage{};
    socklen_t length = 0;
    AddressFamily family = AddressFamily::Ipv4;
    // "127.0.0.1:8601", "[::1]:8601"
    std::string text() const;
};

// A numeric address of the family ("127.0.0.1", "::1"), or nothing when the
// text is not one.
std::optional<SocketAddress> numericAddress(const std::string& host, int port, AddressFamily family);

// One lookup in flight. poll() is cheap and never waits.
class HostLookup {
public:
    virtual ~HostLookup() = default;
    // True once the lookup has finished; then result() holds the address or
    // error() the reason.
    virtual bool poll() = 0;
    virtual const std::optional<SocketAddress>& result() const = 0;
    virtual const std::string& error() const = 0;
};

class HostResolver {
public:
    virtual ~HostResolver() = default;
    virtual std::unique_ptr<HostLookup> lookup(const std::string& host, int port, AddressFamily family) = 0;
};

// Numeric addresses at once; names through getaddrinfo_a in the background.
class SystemResolver : public HostResolver {
public:
    std::unique_ptr<HostLookup> lookup(const std::string& host, int port, AddressFamily family) override;
};

// A lookup that has finished already (numeric addresses, test tables).
class FinishedLookup : public HostLookup {
public:
    explicit FinishedLookup(std::optional<SocketAddress> address, std::string error = {})
        : address_(std::move(address)), error_(std::move(error)) {}
    bool poll() override { return true; }
    const std::optional<SocketAddress>& result() const override { return address_; }
    const std::string& error() const override { return error_; }

private:
    std::optional<SocketAddress> address_;
    std::string error_;
};

struct IoResult {
    long bytes = 0;         // > 0: bytes moved; 0 with wouldBlock: nothing yet; 0 else: peer closed (reads)
    bool wouldBlock = false;
    int error = 0;          // errno of a failed call, 0 otherwise
    std::string errorText() const;
};

class TcpSocket {
public:
    TcpSocket() = default;
    ~TcpSocket() { close(); }
    TcpSocket(TcpSocket&& other) noexcept : fd_(other.fd_), connectErrno_(other.connectErrno_) { other.fd_ = -1; }
    TcpSocket& operator=(TcpSocket&& other) noexcept;
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Opens a non-blocking socket of the address's family and starts the
    // connect. Gives the connect call's result (0 or -1) and its errno; the
    // socket exists afterwards unless the socket itself could not be made.
    std::pair<int, int> connect(const SocketAddress& address);

    bool isOpen() const { return fd_ >= 0; }
    // Zero-time readiness test of a connecting socket: ready to read or to write.
    bool ready() const;
    // Why a connect that tested ready did not connect: its pending error, or
    // the connect call's own error when it failed at once; 0 when connected.
    int pendingError() const;

    IoResult write(const char* data, std::size_t size);
    IoResult read(char* data, std::size_t size);
    void close();

private:
    int fd_ = -1;
    int connectErrno_ = 0;
};

}  // namespace kh::platform
