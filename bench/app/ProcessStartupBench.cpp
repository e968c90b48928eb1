// Whole-process start-up: the client from exec to its first frame presented
// (--headless-seconds 0 runs one frame, then tears down and exits), beside a
// bare SDL program that opens the same window on the same driver and
// presents one frame, in the same run. Each iteration is one process; the
// time is exec to exit, the memory the process's peak resident size.
//
// Both run under SDL_VIDEODRIVER=offscreen with the dummy audio driver. The
// client gets a fresh writable folder whose settings point the web service
// and the game at a closed loopback port, so nothing waits on a network.
// Goals: a time ratio of at most 2 and at most 30 MiB above the bare program.
//
// The idle pairs: the client connected to the devserver (as ./run starts it)
// for 30 s of frames (the processor time, cpu_s) and for 60 s (the resident
// size after a minute at the home port), each beside the bare program
// presenting frames for as long; the figures are the peak resident size above
// the bare program's and the CPU seconds each used. The client's figure
// includes its start-up and login (about a second), so the home port's own
// share is a little lower.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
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

struct Outcome {
    bool ok = false;
    double seconds = 0;
    double peakMiB = 0;
    double cpuSeconds = 0;  // user and system time of the process
};

Outcome runProcess(const std::vector<std::string>& args) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string v = *e;
        if (v.rfind("SDL_VIDEODRIVER=", 0) != 0 && v.rfind("SDL_AUDIODRIVER=", 0) != 0) env.push_back(v);
    }
    env.push_back("SDL_VIDEODRIVER=offscreen");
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

void measure(benchmark::State& state, const std::vector<std::string>& args) {
    double peak = 0;
    double cpu = 0;
    for (auto _ : state) {
        const Outcome o = runProcess(args);
        if (!o.ok) {
            state.SkipWithError(("the process failed: " + args[0]).c_str());
            return;
        }
        state.SetIterationTime(o.seconds);
        peak += o.peakMiB;
        cpu += o.cpuSeconds;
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

void BM_BareWindowToFirstFrame(benchmark::State& state) { measure(state, {bareWindow()}); }

void BM_ClientConnectedIdle(benchmark::State& state) {
    const std::string seconds = std::to_string(state.range(0));
    kh::test::DevServerProcess server({"--root", std::string(kh::test::sourceDir()) + "/res", "--quiet"});
    kh::test::TempDir dir;
    const std::string writable = (dir / "writable").string();
    std::filesystem::create_directories(writable);
    std::ofstream(writable + "/settings.json")
        << R"({ "platform": { "web": ")" << server.baseUrl() << R"(/", "downloadUrl": ")" << server.baseUrl()
        << R"(/cdn/" }, "io": { "server_ip": "127.0.0.1", "server_port": )" << server.gamePort()
        << R"(, "conectNet": true, "uid": "10001" } })";
    measure(state, {client(), "--app", kh::test::sourceDir(), "--writable", writable, "--headless-seconds", seconds});
}

void BM_BareWindowIdle(benchmark::State& state) { measure(state, {bareWindow(), std::to_string(state.range(0))}); }

BENCHMARK(BM_ClientToFirstFrame)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWindowToFirstFrame)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClientConnectedIdle)->Arg(30)->Arg(60)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWindowIdle)->Arg(30)->Arg(60)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::string client = "BM_ClientToFirstFrame/iterations:20/manual_time";
    const std::string bare = "BM_BareWindowToFirstFrame/iterations:20/manual_time";
    const std::string idle = "BM_ClientConnectedIdle/30/iterations:1/manual_time";
    const std::string bareIdle = "BM_BareWindowIdle/30/iterations:1/manual_time";
    const std::string minute = "BM_ClientConnectedIdle/60/iterations:1/manual_time";
    const std::string bareMinute = "BM_BareWindowIdle/60/iterations:1/manual_time";
    kh::bench::RatioReporter reporter({{client, bare}}, true);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [a, b] : {std::pair{client, bare}, std::pair{idle, bareIdle}, std::pair{minute, bareMinute}}) {
        const auto& c = reporter.counters(a);
        const auto& r = reporter.counters(b);
        if (c.count("peak_MiB") && r.count("peak_MiB"))
            std::printf("peak resident %s: %.1f MiB, bare: %.1f MiB, above bare: %.1f MiB\n", a.c_str(),
                        c.at("peak_MiB"), r.at("peak_MiB"), c.at("peak_MiB") - r.at("peak_MiB"));
        if (a != client && c.count("cpu_s") && r.count("cpu_s") && r.at("cpu_s") > 0)
            std::printf("processor %s: %.2f s, bare: %.2f s, %.1fx the bare program\n", a.c_str(), c.at("cpu_s"),
                        r.at("cpu_s"), c.at("cpu_s") / r.at("cpu_s"));
    }
    benchmark::Shutdown();
    return 0;
}
