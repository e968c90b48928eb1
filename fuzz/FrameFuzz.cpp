// Arbitrary received bytes through the frame cutter and the dispatcher, as the
// connection's receive path runs them: the first byte picks the read size, the
// rest is the stream.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/connection/Frames.h"
#include "app/protocol/ProtocolMgr.h"
#include "login.pb.h"
#include "platform/Log.h"

namespace kh::fuzz {

namespace {

// One registry for the whole run, with handlers that read what they get and
// one that throws, so the guard is exercised too.
PkgMap& registry() {
    static PkgMap* map = [] {
        auto* m = new PkgMap;
        ProtocolMgr::InitPkgMap(*m);
        m->SetPkgHandler<msg::DseHeartbeat>([](msg::DseHeartbeat& hb) {
            if (hb.time() == 13) throw std::runtime_error("handler failure");
        });
        m->SetPkgHandler<msg::DseEstablishKey>([](msg::DseEstablishKey& k) {
            // Touches every entry; the sum wraps (unsigned) instead of overflowing.
            volatile std::uint32_t sum = 0;
            for (int v : k.pub_key()) sum = sum + static_cast<std::uint32_t>(v);
        });
        return m;
    }();
    return *map;
}

}  // namespace

void feedFrames(const std::uint8_t* data, std::size_t size) {
    static platform::ScopedLogSink quiet([](platform::LogLevel, std::string_view) {});
    if (size == 0) return;
    std::size_t piece = 1 + data[0] % 64;
    std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
    frames::FrameCutter cutter;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        cutter.append(stream.substr(at, piece));
        frames::InFrame frame;
        frames::FrameCutter::Status status;
        while ((status = cutter.next(frame)) == frames::FrameCutter::Status::Frame) frames::dispatchFrame(registry(), frame);
        if (status == frames::FrameCutter::Status::Error) return;  // the connection would close here
    }
}

}  // namespace kh::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kh::fuzz::feedFrames(data, size);
    return 0;
}
