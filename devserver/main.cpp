// keelhaven-devserver: the local test server. Prints one line with the bound
// address on start-up, then serves until SIGTERM or SIGINT (or the end of
// standard input with --stop-on-eof).

#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "DevServer.h"

int main(int argc, char** argv) {
    using namespace kh::devserver;
    Options options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "keelhaven-devserver: %s\n%s", error.c_str(), usage().c_str());
        return 2;
    }
#if defined(KH_DATA_FROM_BIN)
    {
        std::error_code ec;
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (!ec) takeInstalledFolders(options, (self.parent_path() / KH_DATA_FROM_BIN).lexically_normal());
    }
#endif

    // Block the stop signals before any server thread exists, so every thread
    // inherits the mask and they arrive only through the signal descriptor.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);
    int signalFd = signalfd(-1, &stopSignals, SFD_CLOEXEC);
    if (signalFd < 0) {
        std::perror("keelhaven-devserver: signalfd");
        return 1;
    }

    DevServer server(options);
    if (!server.start(error)) {
        std::fprintf(stderr, "keelhaven-devserver: %s\n", error.c_str());
        return 1;
    }
    // The game lines come first: readers that wait for the http line have them all then.
    for (const auto& line : server.gameStartupLines()) std::printf("%s\n", line.c_str());
    std::printf("%s\n", server.startupLine().c_str());
    std::fflush(stdout);

    bool watchStdin = options.stopOnEof;
    for (;;) {
        pollfd fds[2] = {{signalFd, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        int n = ::poll(fds, watchStdin ? 2 : 1, -1);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (fds[0].revents & POLLIN) {
            signalfd_siginfo info{};
            if (read(signalFd, &info, sizeof info) > 0)
                std::fprintf(stderr, "keelhaven-devserver: stopping on signal %u\n", info.ssi_signo);
            break;
        }
        if (watchStdin && fds[1].revents != 0) {
            char buffer[512];
            ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
            if (got <= 0) {
                std::fprintf(stderr, "keelhaven-devserver: stopping at end of input\n");
                break;
            }
        }
    }
    server.stop();
    close(signalFd);
    return 0;
}
