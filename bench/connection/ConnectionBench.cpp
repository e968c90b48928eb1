// The connection's hot paths: received bytes cut into frames and dispatched to
// handlers, outgoing frames built and enciphered, and one whole key exchange.
#include <benchmark/benchmark.h>

#include "MessageIds.h"
#include "app/connection/Frames.h"
#include "app/protocol/ProtocolMgr.h"
#include "login.pb.h"
#include "platform/KeyAgreement.h"
#include "platform/Rc4.h"

using namespace kh;

namespace {

// A stream of `count` frames of a small DseUserData.
std::string userDataStream(int count) {
    msg::DseUserData m;
    m.set_gold("123456789012");
    m.set_cash(500);
    m.set_level(42);
    m.set_dataday(19675);
    m.set_guidestep(88);
    const std::string body = m.SerializePartialAsString();
    std::string out;
    for (int i = 0; i < count; ++i) out += frames::incomingFrame(ID_DseUserData, body);
    return out;
}

void BM_CutAndDispatch(benchmark::State& state) {
    PkgMap map;
    ProtocolMgr::InitPkgMap(map);
    long long levels = 0;
    map.SetPkgHandler<msg::DseUserData>([&](msg::DseUserData& m) { levels += m.level(); });
    const int perStream = 1000;
    const std::string stream = userDataStream(perStream);
    const std::size_t piece = static_cast<std::size_t>(state.range(0));
    frames::FrameCutter cutter;
    for (auto _ : state) {
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            cutter.append(std::string_view(stream).substr(at, piece));
            frames::InFrame f;
            while (cutter.next(f) == frames::FrameCutter::Status::Frame) frames::dispatchFrame(map, f);
        }
    }
    benchmark::DoNotOptimize(levels);
    state.SetItemsProcessed(state.iterations() * perStream);
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(stream.size()));
}
// Read sizes: one socket read of 64 KiB, and small reads that split frames.
BENCHMARK(BM_CutAndDispatch)->Arg(65536)->Arg(37);

void BM_BuildAndEncipherFrame(benchmark::State& state) {
    platform::Key32 key{};
    key.fill(7);
    platform::Rc4 rc4(std::span<const std::uint8_t>(key.data(), key.size()));
    msg::DceChallengeTaskData m;
    m.set_opcode(1);
    m.set_all(true);
    for (auto _ : state) {
        std::string payload = m.SerializePartialAsString();
        auto frame = frames::outgoingFrame(ID_DceChallengeTaskData, payload);
        rc4.apply(frame->data() + frames::kOutgoingHead, frame->size() - frames::kOutgoingHead);
        benchmark::DoNotOptimize(frame);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildAndEncipherFrame);

// Both halves: two key pairs, two shared keys, the cipher made from one.
void BM_KeyExchange(benchmark::State& state) {
    for (auto _ : state) {
        platform::KeyAgreement client, server;
        client.generate();
        server.generate();
        auto a = client.sharedKey(server.publicKey());
        auto b = server.sharedKey(client.publicKey());
        platform::Rc4 rc4(std::span<const std::uint8_t>(a->data(), a->size()));
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(rc4);
    }
}
BENCHMARK(BM_KeyExchange);

}  // namespace
