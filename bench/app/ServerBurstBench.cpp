// A burst of small server messages through the whole client, headless: a
// loopback server that passes the auth, keeps payloads clear and then sends N
// free-text broadcasts at once, as fast as the socket takes them. The time is
// the burst's, until its last message is handled; the counters: the frames
// it took and the longest of them (its connection step or catch-up, the
// handlers, radio and chat, and the draw).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "MessageIds.h"
#include "RawPeer.h"
#include "TempDir.h"
#include "TestPaths.h"
#include "app/base/AppEnvironment.h"
#include "app/client/Client.h"
#include "app/client/KeelHaven.h"
#include "app/connection/Frames.h"
#include "app/connection/Transport.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "login.pb.h"
#include "platform/Log.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The app package: the shipped settings, texts and layouts; the writable
// folder's settings connect straight to the server at `port`.
void appPackage(const fs::path& dir, int port) {
    const fs::path src = fs::path(kh::test::sourceDir()) / "res";
    fs::create_directories(dir / "app" / "res" / "normal" / "localization" / "en");
    for (const char* name : {"settings.json", "normal/localization/en/localText.txt",
                             "normal/localization/en/configLocalText.txt"})
        fs::copy_file(src / name, dir / "app" / "res" / name);
    fs::copy(src / "normal" / "layout", dir / "app" / "res" / "normal" / "layout", fs::copy_options::recursive);
    fs::create_directories(dir / "writable");
    std::ofstream(dir / "writable" / "settings.json")
        << nlohmann::json{{"update", {{"platform", ""}}},
                          {"io",
                           {{"server_ip", "127.0.0.1"},
                            {"server_port", port},
                            {"conectNet", true},
                            {"uid", "10001"},
                            {"secret", "s"}}}}
               .dump();
}

std::string burst(int count) {
    kh::msg::DseAuthState auth;
    auth.set_pass(true);
    auth.set_time(1700000000);
    kh::msg::DseEstablishKey key;
    key.set_enable(false);
    std::string out = kh::frames::incomingFrame(kh::ID_DseAuthState, auth.SerializePartialAsString()) +
                      kh::frames::incomingFrame(kh::ID_DseEstablishKey, key.SerializePartialAsString());
    for (int k = 0; k < count; ++k) {
        kh::msg::DseBroadcast b;
        b.set_content("msg " + std::to_string(k));
        b.set_type(1);
        out += kh::frames::incomingFrame(kh::ID_DseBroadcast, b.SerializePartialAsString());
    }
    return out;
}

void BM_BroadcastBurst(benchmark::State& state) {
    kh::platform::ScopedLogSink quiet([](kh::platform::LogLevel, std::string_view) {});
    const int count = static_cast<int>(state.range(0));
    const std::string stream = burst(count);
    for (auto _ : state) {
        kh::test::TempDir dir;
        kh::test::RawPeer peer;
        appPackage(dir.path(), peer.port());
        kh::engine::Engine engine(std::make_unique<kh::engine::HeadlessBackend>());
        kh::ClientOptions options;
        options.appPackage = dir.path() / "app";
        options.writable = dir.path() / "writable";
        options.configure = [](kh::AppEnvironment& env) {
            env.post = [&env](const std::string& url, std::function<void(int, const std::string&)> done) {
                if (url.find("/version?") == std::string::npos) return;
                const std::string reply = nlohmann::json{{"code", 0},
                                                         {"content",
                                                          {{"version", "101"},
                                                           {"url", "http://cdn.test/"},
                                                           {"cdn", nlohmann::json::array({"http://cdn.test/"})}}}}
                                              .dump();
                env.after(0, [done = std::move(done), reply] { done(0, reply); });
            };
        };
        kh::Client client(engine, options);
        client.boot();
        auto& director = engine.director();
        const auto give = Clock::now() + std::chrono::seconds(30);
        while (!peer.accept() && Clock::now() < give) director.step(1.0f / 30);
        if (!peer.connected()) {
            state.SkipWithError("the client did not connect");
            return;
        }
        auto& transport = kh::Transport::instance();
        const std::uint64_t start = transport.messagesHandled();

        const auto began = Clock::now();
        double longest = 0;
        std::size_t sent = 0;
        int frames = 0;
        while (transport.messagesHandled() - start < static_cast<std::uint64_t>(count) + 2 &&
               Clock::now() < began + std::chrono::seconds(600)) {
            if (sent < stream.size()) sent += peer.writeSome(std::string_view(stream).substr(sent));
            peer.read();
            const auto t0 = Clock::now();
            director.step(1.0f / 30);
            longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            ++frames;
        }
        state.counters["frames"] = frames;
        state.counters["longest_frame_ms"] = longest;
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - began).count());
    }
}
// The time is the burst's, from its first bytes to its last message handled.
BENCHMARK(BM_BroadcastBurst)
    ->Arg(20000)
    ->Arg(50000)
    ->Arg(100000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
