// A server that floods the whole client with small messages right after the
// key exchange, framed as the protocol says: the client hands them over a
// share a frame, draws the frames between, and handles every one; what the
// broadcasts fill (the radio's queue, the world chat) keeps its bound.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "AppWorld.h"
#include "MessageIds.h"
#include "RawPeer.h"
#include "app/connection/Frames.h"
#include "app/connection/Transport.h"
#include "app/models/ChatOptData.h"
#include "app/services/RadioSystem.h"
#include "engine/Director.h"
#include "login.pb.h"

using namespace kh;

namespace {

template <class M>
std::string frameOf(int id, const M& m) {
    return frames::incomingFrame(id, m.SerializePartialAsString());
}

bool chatHas(const std::string& content) {
    const auto& list = ChatOptData::instance().getWorldChat();
    return std::any_of(list.begin(), list.end(), [&](const ChatListEntry& e) {
        const auto* r = std::get_if<RadioRecord>(&e.value);
        return r && r->content == content;
    });
}

}  // namespace

TEST(ServerBurst, AHundredThousandBroadcastsAreHandledAShareAFrame) {
    test::RawPeer peer;
    test::AppWorld world;
    world.settings({{"update", {{"platform", ""}}},
                    {"io",
                     {{"server_ip", "127.0.0.1"},
                      {"server_port", peer.port()},
                      {"conectNet", true},
                      {"uid", "10001"},
                      {"secret", "s"}}}});
    world.boot();
    ASSERT_TRUE(world.runUntil([&] { return peer.accept(); }, 10)) << world.status();
    // A passing auth and a key exchange that keeps payloads clear, then the burst.
    msg::DseAuthState auth;
    auth.set_pass(true);
    auth.set_time(1700000000);
    msg::DseEstablishKey key;
    key.set_enable(false);
    constexpr int kBurst = 100000;
    std::string stream = frameOf(ID_DseAuthState, auth) + frameOf(ID_DseEstablishKey, key);
    for (int k = 0; k < kBurst; ++k) {
        msg::DseBroadcast b;
        b.set_content("msg " + std::to_string(k));
        b.set_type(1);
        stream += frameOf(ID_DseBroadcast, b);
    }

    auto& transport = Transport::instance();
    const std::uint64_t start = transport.messagesHandled();
    std::uint64_t most = 0;
    std::size_t sent = 0, mostBuffered = 0;
    int frames = 0;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (transport.messagesHandled() - start < kBurst + 2 && std::chrono::steady_clock::now() < limit) {
        if (sent < stream.size()) sent += peer.writeSome(std::string_view(stream).substr(sent));
        peer.read();  // the client's requests
        const std::uint64_t before = transport.messagesHandled();
        world.engine->director().step(1.0f / 30);
        most = std::max(most, transport.messagesHandled() - before);
        mostBuffered = std::max(mostBuffered, transport.bufferedBytes());
        ++frames;
    }
    ASSERT_EQ(transport.messagesHandled() - start, std::uint64_t{kBurst + 2}) << "after " << frames << " frames";
    EXPECT_LE(most, std::uint64_t{Transport::kStepFrames}) << "a frame handed over more than one share";
    EXPECT_GT(frames, kBurst / Transport::kStepFrames);
    // The bytes waiting in the client stay within one read.
    EXPECT_LE(mostBuffered, std::size_t{64 * 1024});
    EXPECT_TRUE(chatHas("msg " + std::to_string(kBurst - 1))) << "the last broadcast reached the world chat";
    EXPECT_LE(ChatOptData::instance().getWorldChat().size(), ChatOptData::kCapacity[ChatOptData::World]);
    EXPECT_EQ(RadioSystem::instance().RadioList.size(), RadioSystem::kMaxQueued);
}
