// Whole-process figures of the client as a player runs it, each beside a
// bare SDL program on the same display in the same run.
//
// The display: a real X11 window where the machine has Xvfb (a virtual X
// server the benchmark starts, software GL as the driver gives it), else
// SDL's offscreen driver; the label names which. Audio is SDL's dummy driver.
//
// Start-up: the client from exec to its first frame presented
// (--headless-seconds 0 runs one frame, then tears down and exits), beside
// the smallest bare window (SmallestWindow.cpp: a window and a renderer, one
// texture presented). The
// client gets a fresh writable folder whose settings point the web service
// and the game at a closed loopback port, so nothing waits on a network.
// Goal: a time ratio of at most 1.5.
//
// Idle: the client at the home port against the devserver (the standard
// world's commander at level 140, the development placeholder art, nothing
// touched), its share of a core and resident size sampled from range(0)
// to range(1) seconds after start, beside the bare program presenting 30
// frames a second for as long. Goals: at most 10 % of a core (20 % while the
// radio marquee runs), at most 30 MiB above the bare program.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../RatioReporter.h"
#include "DevServerProcess.h"
#include "TempDir.h"
#include "TestPaths.h"

extern char** environ;

namespace {

// The client and the bare window program of this build folder.
std::string client() { return kh::test::binaryDir() + "/src/app/client/keelhaven"; }
std::string bareWindow() { return kh::test::binaryDir() + "/bench/app/bench_bare_window"; }
std::string smallestWindow() { return kh::test::binaryDir() + "/bench/app/bench_smallest_window"; }

// A virtual X server for the run, when the machine has one: its display
// name, or empty (the offscreen driver then).
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&files, fds[0]);
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "1280x720x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int rc = posix_spawnp(&pid_, "Xvfb", &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        close(fds[1]);
        if (rc != 0) {
            pid_ = 0;
            close(fds[0]);
            return;
        }
        // The server writes its display number once it listens.
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = 0;
    std::string name_;
};

VirtualDisplay& display() {
    static VirtualDisplay d;
    return d;
}

std::string displayLabel() { return display().name().empty() ? "offscreen" : "x11-xvfb"; }

struct Outcome {
    bool ok = false;
    double seconds = 0;
    double peakMiB = 0;
    double cpuSeconds = 0;  // user and system time of the process
    double share = 0;       // of a core between the samples (idle runs)
    double residentMiB = 0; // at the last sample (idle runs)
};

// User and system seconds of a running process, and its resident MiB.
bool sample(pid_t pid, double& cpu, double& residentMiB) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos) return false;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stod(field);
        if (i == 15) stime = std::stod(field);
    }
    cpu = (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) residentMiB = std::stod(line.substr(6)) / 1024.0;
    return true;
}

// Runs a process to its end; with a window of seconds (from, to) samples its
// share of a core and its resident size between them.
Outcome runProcess(const std::vector<std::string>& args, double from = 0, double to = 0) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string v = *e;
        if (v.rfind("SDL_VIDEODRIVER=", 0) != 0 && v.rfind("SDL_AUDIODRIVER=", 0) != 0 && v.rfind("DISPLAY=", 0) != 0)
            env.push_back(v);
    }
    if (display().name().empty()) {
        env.push_back("SDL_VIDEODRIVER=offscreen");
    } else {
        env.push_back("SDL_VIDEODRIVER=x11");
        env.push_back("DISPLAY=" + display().name());
    }
    env.push_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    Outcome out;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) return out;
    if (to > from) {
        double cpuFrom = 0, cpuTo = 0, rss = 0;
        std::this_thread::sleep_until(start + std::chrono::duration<double>(from));
        sample(pid, cpuFrom, rss);
        const auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_until(start + std::chrono::duration<double>(to));
        if (sample(pid, cpuTo, rss)) {
            out.share = (cpuTo - cpuFrom) / std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            out.residentMiB = rss;
        }
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return out;
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    out.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB on Linux
    out.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return out;
}

void measure(benchmark::State& state, const std::vector<std::string>& args, double from = 0, double to = 0) {
    state.SetLabel(displayLabel());
    double peak = 0;
    double cpu = 0;
    double share = 0;
    double resident = 0;
    for (auto _ : state) {
        const Outcome o = runProcess(args, from, to);
        if (!o.ok) {
            state.SkipWithError(("the process failed: " + args[0]).c_str());
            return;
        }
        state.SetIterationTime(o.seconds);
        peak += o.peakMiB;
        cpu += o.cpuSeconds;
        share += o.share;
        resident += o.residentMiB;
    }
    if (to > from) {
        state.counters["core_pct"] = benchmark::Counter(share * 100, benchmark::Counter::kAvgIterations);
        state.counters["rss_MiB"] = benchmark::Counter(resident, benchmark::Counter::kAvgIterations);
    }
    state.counters["peak_MiB"] = benchmark::Counter(peak, benchmark::Counter::kAvgIterations);
    // The share of one core the process used over its run.
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

void BM_ClientToFirstFrame(benchmark::State& state) {
    kh::test::TempDir dir;
    const std::string writable = (dir / "writable").string();
    std::filesystem::create_directories(writable);
    // Port 9 on loopback refuses at once: the version check fails fast and
    // nothing waits for a server.
    std::ofstream(writable + "/settings.json")
        << R"({ "platform": { "web": "http://127.0.0.1:9/", "downloadUrl": "http://127.0.0.1:9/cdn/" },)"
        << R"( "io": { "server_ip": "127.0.0.1", "server_port": 9, "conectNet": false } })";
    measure(state, {client(), "--app", kh::test::sourceDir(), "--writable", writable, "--headless-seconds", "0"});
}

void BM_BareWindowToFirstFrame(benchmark::State& state) { measure(state, {smallestWindow()}); }

// The client's run lasts five seconds past the last sample.
std::string runSeconds(benchmark::State& state) { return std::to_string(state.range(1) + 5); }

void BM_ClientConnectedIdle(benchmark::State& state) {
    const std::string seconds = runSeconds(state);
    kh::test::DevServerProcess server(
        {"--root", std::string(kh::test::sourceDir()) + "/res", "--quiet", "--player-level", "140"});
    kh::test::TempDir dir;
    const std::string writable = (dir / "writable").string();
    std::filesystem::create_directories(writable);
    std::ofstream(writable + "/settings.json")
        << R"({ "platform": { "web": ")" << server.baseUrl() << R"(/", "downloadUrl": ")" << server.baseUrl()
        << R"(/cdn/" }, "io": { "server_ip": "127.0.0.1", "server_port": )" << server.gamePort()
        << R"(, "conectNet": true, "uid": "10001" }, "developer": { "resources": ")" << kh::test::binaryDir()
        << R"(/dev-res" } })";
    measure(state, {client(), "--app", kh::test::sourceDir(), "--writable", writable, "--headless-seconds", seconds},
            static_cast<double>(state.range(0)), static_cast<double>(state.range(1)));
}

void BM_BareWindowIdle(benchmark::State& state) {
    measure(state, {bareWindow(), runSeconds(state)}, static_cast<double>(state.range(0)),
            static_cast<double>(state.range(1)));
}

BENCHMARK(BM_ClientToFirstFrame)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWindowToFirstFrame)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
// A minute at the home port, from 50 s after start (start-up, login and the
// entry's animations are over by then).
BENCHMARK(BM_ClientConnectedIdle)->Args({50, 110})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWindowIdle)->Args({50, 110})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::string client = "BM_ClientToFirstFrame/iterations:20/manual_time";
    const std::string bare = "BM_BareWindowToFirstFrame/iterations:20/manual_time";
    const std::string idle = "BM_ClientConnectedIdle/50/110/iterations:1/manual_time";
    const std::string bareIdle = "BM_BareWindowIdle/50/110/iterations:1/manual_time";
    kh::bench::RatioReporter reporter({{client, bare}}, true);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("display: %s\n", displayLabel().c_str());
    {
        const auto& c = reporter.counters(client);
        const auto& r = reporter.counters(bare);
        if (c.count("peak_MiB") && r.count("peak_MiB"))
            std::printf("start-up peak resident: client %.1f MiB, bare %.1f MiB, above bare %.1f MiB\n",
                        c.at("peak_MiB"), r.at("peak_MiB"), c.at("peak_MiB") - r.at("peak_MiB"));
    }
    {
        const auto& c = reporter.counters(idle);
        const auto& r = reporter.counters(bareIdle);
        if (c.count("core_pct") && r.count("core_pct")) {
            std::printf("idle home port, 50-110 s: client %.1f %% of a core, bare %.1f %% (goal: at most 10 %%, 20 %% "
                        "with the marquee)\n",
                        c.at("core_pct"), r.at("core_pct"));
            std::printf("idle resident: client %.1f MiB, bare %.1f MiB, above bare %.1f MiB (goal: at most 30)\n",
                        c.at("rss_MiB"), r.at("rss_MiB"), c.at("rss_MiB") - r.at("rss_MiB"));
        }
    }
    benchmark::Shutdown();
    return 0;
}
