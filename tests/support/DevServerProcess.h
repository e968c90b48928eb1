#pragma once
// Starts keelhaven-devserver as a child process on a free loopback port and
// stops it again. The child gets --stop-on-eof with a pipe on its standard
// input, so it also stops when the test process dies.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace kh::test {

class DevServerProcess {
public:
    // Starts the server with extra options (e.g. {"--root", dir}); throws
    // std::runtime_error when it does not print its start-up line in time.
    explicit DevServerProcess(std::vector<std::string> extraArgs = {});
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    int port() const { return port_; }
    // The game protocol's port (the same on 127.0.0.1 and [::1]); 0 without one.
    int gamePort() const { return gamePort_; }
    bool gameIpv6() const { return gameIpv6_; }
    pid_t pid() const { return pid_; }
    // "http://127.0.0.1:PORT"
    std::string baseUrl() const;
    // baseUrl() + path (path starts with "/").
    std::string url(const std::string& path) const;
    // The start-up line the server printed.
    const std::string& startupLine() const { return startupLine_; }

    // Sends SIGTERM and waits; gives the wait status (see waitpid), or -1 when
    // the server had to be killed after the time limit.
    int stop(std::chrono::milliseconds limit = std::chrono::milliseconds(5000));
    bool running() const { return pid_ > 0; }

    // The path of the devserver executable this build made.
    static std::string executable();

private:
    pid_t pid_ = -1;
    int stdinFd_ = -1;
    int stdoutFd_ = -1;
    int port_ = 0;
    int gamePort_ = 0;
    bool gameIpv6_ = false;
    std::string startupLine_;
};

// A loopback port on which nothing listens: it stays bound, never listening,
// while the test process runs, so that no server started meanwhile takes it
// and a connection to it is always refused.
int closedLoopbackPort();

}  // namespace kh::test
