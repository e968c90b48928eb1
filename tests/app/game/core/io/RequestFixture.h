#pragma once
// A request table on a fresh registry with a recording sink and a loading
// frame, and the table-driven check of one request per row: what went on the
// wire, whether the shared object was cleared first, and what the loading
// frame did (and whether it was raised before or after the send).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game/core/LoadingFrame.h"
#include "app/game/core/io/SocketSender.h"
#include "app/game/core/io/protocol/ProtocolMgr.h"

namespace kh::test {

// Serialises at the send, as the connection does, and keeps the frames; also
// notes how far the loading frame's history had got at each send.
class RecordingSink : public kh::MessageSink {
public:
    explicit RecordingSink(std::shared_ptr<kh::PkgMap> map) : map_(std::move(map)) {}
    kh::Pkg* GetPkg(int type) override { return map_->GetPkg(type); }
    void Send(kh::Pkg& pkg) override {
        auto id = map_->GetPkgType(pkg);
        ASSERT_TRUE(id.has_value());
        std::string wire;
        ASSERT_TRUE(pkg.SerializePartialToString(&wire));
        std::size_t frames = kh::LoadingFrame::exists() ? kh::LoadingFrame::instance().history().size() : 0;
        sent.push_back({*id, wire, frames});
    }
    // The sent frame parsed back from its bytes.
    std::unique_ptr<kh::Pkg> parsed(std::size_t i) const {
        std::unique_ptr<kh::Pkg> m(map_->GetPkg(sent.at(i).id)->New());
        EXPECT_TRUE(m->ParsePartialFromString(sent.at(i).wire));
        return m;
    }
    // The text form of a sent frame, parsed back from its bytes.
    std::string text(std::size_t i) const { return parsed(i)->ShortDebugString(); }
    std::string lastText() const { return text(sent.size() - 1); }
    struct Frame {
        int id;
        std::string wire;
        std::size_t loadingEventsBefore;  // loading-frame history length at the send
    };
    std::vector<Frame> sent;

private:
    std::shared_ptr<kh::PkgMap> map_;
};

// A module set with a fresh registry, a loading frame and a sender on a
// recording sink.
struct World {
    World() {
        modules.add<kh::ProtocolSlot>();
        kh::ProtocolMgr mgr;
        sink = std::make_unique<RecordingSink>(mgr.GetPkgMap());
        frame = &modules.add<kh::LoadingFrame>();
        sender = &modules.add<kh::SocketSender>(*sink);
    }
    // The loading frame's history joined with ", ".
    std::string frames() const {
        std::string out;
        for (const auto& e : frame->history()) out += (out.empty() ? "" : ", ") + e;
        return out;
    }
    std::unique_ptr<RecordingSink> sink;
    kh::ModuleSet modules;  // destroyed before the sink it refers to
    kh::LoadingFrame* frame = nullptr;
    kh::SocketSender* sender = nullptr;
};

// One row of a request table.
struct RequestCase {
    const char* what;
    std::function<void(kh::SocketSender&)> call;  // the last frame it sends is checked
    int id;                                      // message id of that frame
    const char* text;                            // its fields, on a fresh registry
    bool clears = false;                         // the object is cleared before filling
    const char* frame = "";                      // loading-frame history ("show 1", "noimg 3", …)
    bool frameAfterSend = false;                 // the frame goes up once the message is queued
    int frames = 1;                              // messages the call sends
};

// Fills every field of a message with a stale marker (7, "stale", true; one
// marker entry in each list), as an earlier send would have left it.
void primeStale(kh::Pkg& pkg);

// Runs each row on a fresh registry, then once more on a registry whose object
// of the row's type was left stale, to check the clearing rule: a clearing
// request sends exactly the fresh fields; any other request carries the stale
// value of every scalar field it does not set.
void runRequestTable(const std::vector<RequestCase>& cases);

}  // namespace kh::test
