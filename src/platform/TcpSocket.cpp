#include "platform/TcpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace kh::platform {

std::string SocketAddress::text() const {
    char host[INET6_ADDRSTRLEN] = {0};
    int port = 0;
    const bool v6 = storage.ss_family == AF_INET6;
    if (v6) {
        const auto* a = reinterpret_cast<const sockaddr_in6*>(&storage);
        inet_ntop(AF_INET6, &a->sin6_addr, host, sizeof host);
        port = ntohs(a->sin6_port);
    } else {
        const auto* a = reinterpret_cast<const sockaddr_in*>(&storage);
        inet_ntop(AF_INET, &a->sin_addr, host, sizeof host);
        port = ntohs(a->sin_port);
    }
    // Formatted in one buffer: g++ 12 at -O3 misreads the chain of string
    // concatenations as overlapping copies.
    char out[INET6_ADDRSTRLEN + 10];
    std::snprintf(out, sizeof out, v6 ? "[%s]:%d" : "%s:%d", host, port);
    return out;
}

std::optional<SocketAddress> numericAddress(const std::string& host, int port, AddressFamily family) {
    SocketAddress out;
    out.family = family;
    if (port < 0 || port > 65535) return std::nullopt;
    if (family == AddressFamily::Ipv4) {
        auto* a = reinterpret_cast<sockaddr_in*>(&out.storage);
        if (inet_pton(AF_INET, host.c_str(), &a->sin_addr) != 1) return std::nullopt;
        a->sin_family = AF_INET;
        a->sin_port = htons(static_cast<std::uint16_t>(port));
        out.length = sizeof(sockaddr_in);
        return out;
    }
    auto* a = reinterpret_cast<sockaddr_in6*>(&out.storage);
    std::string bare = host;
    if (bare.size() > 2 && bare.front() == '[' && bare.back() == ']') bare = bare.substr(1, bare.size() - 2);
    if (inet_pton(AF_INET6, bare.c_str(), &a->sin6_addr) != 1) return std::nullopt;
    a->sin6_family = AF_INET6;
    a->sin6_port = htons(static_cast<std::uint16_t>(port));
    out.length = sizeof(sockaddr_in6);
    return out;
}

namespace {

// One getaddrinfo_a request. The request block must stay valid until the
// resolver is done with it. A lookup dropped while the resolver still works on
// it hands the block over: the resolver's completion call (on its own thread)
// frees it, so that abandoned lookups (a reconnection round cut short) leave
// nothing behind. `owner` says who frees: whichever side comes second.
struct AsyncRequest {
    std::string host;
    std::string service;
    addrinfo hints{};
    gaicb block{};
    gaicb* list[1] = {&block};
    sigevent notify{};
    std::atomic<int> owner{0};  // 0: the lookup holds it; 1: abandoned; 2: the resolver is done with it

    static void release(AsyncRequest* req) {
        if (req->block.ar_result) freeaddrinfo(req->block.ar_result);
        delete req;
    }
    // The resolver's completion call: the last thing it does with the block.
    static void completed(sigval value) {
        auto* req = static_cast<AsyncRequest*>(value.sival_ptr);
        if (req->owner.exchange(2) == 1) release(req);
    }
};

class AsyncLookup : public HostLookup {
public:
    AsyncLookup(const std::string& host, int port, AddressFamily family) : family_(family) {
        req_ = new AsyncRequest;
        req_->host = host;
        req_->service = std::to_string(port);
        req_->hints.ai_family = family == AddressFamily::Ipv4 ? AF_INET : AF_INET6;
        req_->hints.ai_socktype = SOCK_STREAM;
        // A name with IPv4 addresses only gives their mapped IPv6 forms (and a
        // network that synthesises IPv6 forms gives those).
        if (family == AddressFamily::Ipv6) req_->hints.ai_flags = AI_V4MAPPED;
        req_->block.ar_name = req_->host.c_str();
        req_->block.ar_service = req_->service.c_str();
        req_->block.ar_request = &req_->hints;
        req_->notify.sigev_notify = SIGEV_THREAD;
        req_->notify.sigev_notify_function = &AsyncRequest::completed;
        req_->notify.sigev_value.sival_ptr = req_;
        int rc = getaddrinfo_a(GAI_NOWAIT, req_->list, 1, &req_->notify);
        if (rc != 0) {
            started_ = false;  // never queued: no completion call comes
            finish(rc);
        }
    }
    ~AsyncLookup() override {
        if (req_ == nullptr) return;
        // A request taken off the queue before it ran, or one never queued,
        // gets no completion call; any other one does, and the side that comes
        // second frees the block.
        if (!started_ || gai_cancel(&req_->block) == EAI_CANCELED || req_->owner.exchange(1) == 2)
            AsyncRequest::release(req_);
    }
    bool poll() override {
        if (done_) return true;
        int rc = gai_error(&req_->block);
        if (rc == EAI_INPROGRESS) return false;
        finish(rc);
        return true;
    }
    const std::optional<SocketAddress>& result() const override { return address_; }
    const std::string& error() const override { return error_; }

private:
    void finish(int rc) {
        done_ = true;
        if (rc != 0) {
            error_ = gai_strerror(rc);
            return;
        }
        for (addrinfo* ai = req_->block.ar_result; ai != nullptr; ai = ai->ai_next) {
            if (ai->ai_addrlen > sizeof(sockaddr_storage)) continue;
            SocketAddress a;
            std::memcpy(&a.storage, ai->ai_addr, ai->ai_addrlen);
            a.length = ai->ai_addrlen;
            a.family = family_;
            address_ = a;
            break;
        }
        if (!address_) error_ = "no address";
    }

    AddressFamily family_;
    AsyncRequest* req_ = nullptr;
    bool started_ = true;
    bool done_ = false;
    std::optional<SocketAddress> address_;
    std::string error_;
};

}  // namespace

std::unique_ptr<HostLookup> SystemResolver::lookup(const std::string& host, int port, AddressFamily family) {
    if (auto numeric = numericAddress(host, port, family)) return std::make_unique<FinishedLookup>(numeric);
    // An IPv4 address reaches the same host over IPv6 in its mapped form.
    if (family == AddressFamily::Ipv6 && numericAddress(host, port, AddressFamily::Ipv4))
        return std::make_unique<FinishedLookup>(numericAddress("::ffff:" + host, port, AddressFamily::Ipv6));
    if (host.empty() || port < 0 || port > 65535)
        return std::make_unique<FinishedLookup>(std::nullopt, "bad address");
    return std::make_unique<AsyncLookup>(host, port, family);
}

std::string IoResult::errorText() const { return error != 0 ? std::strerror(error) : (bytes == 0 ? "closed" : ""); }

TcpSocket& TcpSocket::operator=(TcpSocket&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.fd_;
        connectErrno_ = other.connectErrno_;
        other.fd_ = -1;
    }
    return *this;
}

std::pair<int, int> TcpSocket::connect(const SocketAddress& address) {
    close();
    int domain = address.storage.ss_family == AF_INET6 ? AF_INET6 : AF_INET;
    fd_ = ::socket(domain, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return {-1, errno};
    int one = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    if (domain == AF_INET6) {
        // Mapped IPv4 forms need a dual-stack socket, whatever the system default.
        int zero = 0;
        ::setsockopt(fd_, IPPROTO_IPV6, IPV6_V6ONLY, &zero, sizeof zero);
    }
    int rc = ::connect(fd_, reinterpret_cast<const sockaddr*>(&address.storage), address.length);
    connectErrno_ = rc == 0 ? 0 : errno;
    return {rc, connectErrno_};
}

bool TcpSocket::ready() const {
    if (fd_ < 0) return false;
    pollfd p{fd_, POLLIN | POLLOUT, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLIN | POLLOUT | POLLERR | POLLHUP)) != 0;
}

int TcpSocket::pendingError() const {
    if (fd_ < 0) return EBADF;
    int err = 0;
    socklen_t len = sizeof err;
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0) return errno;
    if (err != 0) return err;
    sockaddr_storage peer{};
    socklen_t peerLen = sizeof peer;
    if (::getpeername(fd_, reinterpret_cast<sockaddr*>(&peer), &peerLen) == 0) return 0;
    return connectErrno_ != 0 && connectErrno_ != EINPROGRESS ? connectErrno_ : ENOTCONN;
}

IoResult TcpSocket::write(const char* data, std::size_t size) {
    IoResult r;
    if (fd_ < 0) {
        r.error = EBADF;
        return r;
    }
    ssize_t n = ::send(fd_, data, size, MSG_NOSIGNAL);
    if (n >= 0) {
        r.bytes = n;
        r.wouldBlock = n == 0;
    } else if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
        r.wouldBlock = true;
    } else {
        r.error = errno;
    }
    return r;
}

IoResult TcpSocket::read(char* data, std::size_t size) {
    IoResult r;
    if (fd_ < 0) {
        r.error = EBADF;
        return r;
    }
    ssize_t n = ::recv(fd_, data, size, 0);
    if (n >= 0) {
        r.bytes = n;
    } else if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
        r.wouldBlock = true;
    } else {
        r.error = errno;
    }
    return r;
}

void TcpSocket::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace kh::platform
