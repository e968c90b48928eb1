/*
 * Runs the devserver as a child process joined to the test by two pipes, and hands out loopback
 * ports that refuse connections. The constructor spawns the child and reads its output until the
 * http line gives the port, so a constructed object has a server that reported it is listening.
 * stop() ends and reaps the child and closes the pipes; the destructor and the constructor's
 * failure paths after a successful spawn go through it too.
 */
#include "DevServerProcess.h"
#include "TestPaths.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace kh::test {

namespace {

constexpr const char* kStartupPrefix = "devserver: http listening on ";
// Printed before the http line, one per address family.
constexpr const char* kGamePrefix = "devserver: game listening on ";

// Resetting to -1 makes a second call harmless, so a number the system has since reused is not
// closed by mistake.
void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

std::string DevServerProcess::executable() {
    return binaryDir() + "/devserver/keelhaven-devserver";
}

// Both pipes are close-on-exec, so the child does not inherit the write end of its own standard
// input. If it did, it would never see end of file there when the test process dies.
DevServerProcess::DevServerProcess(std::vector<std::string> extraArgs) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("devserver: pipe failed");
    if (pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        throw std::runtime_error("devserver: pipe failed");
    }

    std::vector<std::string> args = {executable(), "--port", "0", "--host", "127.0.0.1", "--stop-on-eof"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    // These pointers lead into the strings of args, so args must not change between here and the
    // spawn.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 do not carry the close-on-exec flag, so the child keeps just these
    // two pipe ends.
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    stdinFd_ = in[1];
    stdoutFd_ = out[0];
    // posix_spawn returns the error number itself, which is why strerror gets rc and not errno.
    if (rc != 0) {
        pid_ = -1;
        closeFd(stdinFd_);
        closeFd(stdoutFd_);
        throw std::runtime_error("devserver: cannot start " + args[0] + ": " + std::strerror(rc));
    }

    // Read standard output until the start-up line has arrived.
    std::string text;
    // One limit for the whole start-up: each poll below waits only for what is left of the ten
    // seconds.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (true) {
        // A read may bring part of a line or several lines, so complete lines are taken off the
        // front of text before more is read.
        auto nl = text.find('\n');
        if (nl != std::string::npos) {
            std::string line = text.substr(0, nl);
            text.erase(0, nl + 1);
            if (line.rfind(kStartupPrefix, 0) == 0) {
                startupLine_ = line;
                // The port follows the last colon, since an address may hold colons itself: a line
                // ending in "[::1]:4321" gives 4321. Text that is no number gives 0, which the
                // check after the loop rejects.
                port_ = std::atoi(line.substr(line.rfind(':') + 1).c_str());
                break;
            }
            if (line.rfind(kGamePrefix, 0) == 0) {
                gamePort_ = std::atoi(line.substr(line.rfind(':') + 1).c_str());
                if (line.find("[::1]") != std::string::npos) gameIpv6_ = true;
            }
            continue;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd pfd{stdoutFd_, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&pfd, 1, static_cast<int>(left.count())) <= 0) {
            // A constructor that throws does not get its destructor run, so the child must be
            // stopped here or it would be left behind.
            stop(std::chrono::milliseconds(1000));
            throw std::runtime_error("devserver: no start-up line in time");
        }
        char buffer[256];
        ssize_t got = ::read(stdoutFd_, buffer, sizeof buffer);
        if (got <= 0) {
            stop(std::chrono::milliseconds(1000));
            throw std::runtime_error("devserver: exited before it listened");
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    if (port_ <= 0) {
        stop(std::chrono::milliseconds(1000));
        throw std::runtime_error("devserver: bad start-up line: " + startupLine_);
    }
}

DevServerProcess::~DevServerProcess() { stop(); }

std::string DevServerProcess::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::string DevServerProcess::url(const std::string& path) const { return baseUrl() + path; }

// Can be called again: once pid_ is -1 no signal is sent and the result is -1. That value also
// stands for a failed wait, not just for a forced kill.
int DevServerProcess::stop(std::chrono::milliseconds limit) {
    int result = -1;
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        auto deadline = std::chrono::steady_clock::now() + limit;
        bool reaped = false;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            pid_t r = ::waitpid(pid_, &status, WNOHANG);
            // With WNOHANG, 0 means the child still runs and the loop goes on, as it does after an
            // interrupted call. Any other error ends the wait, since there is no child left to
            // reap.
            if (r == pid_ || (r < 0 && errno != EINTR)) {
                result = r == pid_ ? status : -1;
                reaped = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!reaped) {
            ::kill(pid_, SIGKILL);
            // This wait has no limit, as SIGKILL cannot be caught or ignored; it reaps the child
            // so that no zombie remains.
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }
    closeFd(stdinFd_);
    closeFd(stdoutFd_);
    return result;
}

int closedLoopbackPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return 1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname then reads back. If a step
    // fails, the result is port 1.
    addr.sin_port = 0;
    int port = 1;
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        return port;
    }
    port = ntohs(addr.sin_port);
    // The socket stays bound, and never listens, until the test process ends:
    // a port given back at once could be taken by a server another test
    // starts meanwhile, and the "refused" connection would be answered.
    static std::vector<int> held;
    held.push_back(fd);
    return port;
}

}  // namespace kh::test
