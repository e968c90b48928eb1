#pragma once
// A harness for tables of request cases: a fresh registry, loading frame and
// alert module per case, a sink that serialises at the send as the connection
// does, and the check that a function clears its object or leaves the fields
// it does not set as an earlier send left them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game/core/Alerts.h"
#include "app/game/core/LoadingFrame.h"
#include "app/game/core/io/SocketSender.h"
#include "app/game/core/io/protocol/ProtocolMgr.h"

namespace kh::test {

class WireSink : public MessageSink {
public:
    explicit WireSink(std::shared_ptr<PkgMap> map) : map_(std::move(map)) {}
    Pkg* GetPkg(int type) override { return map_->GetPkg(type); }
    void Send(Pkg& pkg) override {
        auto id = map_->GetPkgType(pkg);
        ASSERT_TRUE(id.has_value());
        std::string wire;
        ASSERT_TRUE(pkg.SerializePartialToString(&wire));
        sent.push_back({*id, wire});
    }
    // The sent frame `i` parsed back from its bytes into a new object of its type.
    std::unique_ptr<Pkg> parsed(std::size_t i) const {
        std::unique_ptr<Pkg> m(map_->GetPkg(sent.at(i).id)->New());
        EXPECT_TRUE(m->ParsePartialFromString(sent.at(i).wire));
        return m;
    }
    std::string text(std::size_t i) const { return parsed(i)->ShortDebugString(); }
    std::string lastText() const { return sent.empty() ? "<nothing sent>" : text(sent.size() - 1); }

    struct Frame {
        int id;
        std::string wire;
    };
    std::vector<Frame> sent;

private:
    std::shared_ptr<PkgMap> map_;
};

// A module set with a fresh registry, the loading frame, the alerts and a
// sender on a recording sink.
struct SenderWorld {
    SenderWorld() {
        modules.add<ProtocolSlot>();
        ProtocolMgr mgr;
        sink = std::make_unique<WireSink>(mgr.GetPkgMap());
        frame = &modules.add<LoadingFrame>();
        alerts = &modules.add<Alerts>();
        sender = &modules.add<SocketSender>(*sink);
        // A distinct flag, so that a show with the last flag reads "show 7".
        frame->LoadingFrame_SetCallback_falg(7);
    }
    std::string frames() const {
        std::string out;
        for (const auto& h : frame->history()) out += (out.empty() ? "" : ", ") + h;
        return out;
    }
    std::unique_ptr<WireSink> sink;
    ModuleSet modules;  // destroyed before the sink it refers to
    LoadingFrame* frame = nullptr;
    Alerts* alerts = nullptr;
    SocketSender* sender = nullptr;
};

// Fills every field of the message with a stale value: scalars set, one entry
// in every list, sub-records present.
inline void poison(google::protobuf::Message& m) {
    using google::protobuf::FieldDescriptor;
    const auto* d = m.GetDescriptor();
    const auto* r = m.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        const bool rep = f->is_repeated();
        switch (f->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                rep ? r->AddInt32(&m, f, 77) : r->SetInt32(&m, f, 77);
                break;
            case FieldDescriptor::CPPTYPE_INT64:
                rep ? r->AddInt64(&m, f, 77) : r->SetInt64(&m, f, 77);
                break;
            case FieldDescriptor::CPPTYPE_BOOL:
                rep ? r->AddBool(&m, f, true) : r->SetBool(&m, f, true);
                break;
            case FieldDescriptor::CPPTYPE_STRING:
                rep ? r->AddString(&m, f, "stale") : r->SetString(&m, f, "stale");
                break;
            case FieldDescriptor::CPPTYPE_DOUBLE:
                rep ? r->AddDouble(&m, f, 7.5) : r->SetDouble(&m, f, 7.5);
                break;
            case FieldDescriptor::CPPTYPE_MESSAGE:
                rep ? (void)r->AddMessage(&m, f) : (void)r->MutableMessage(&m, f);
                break;
            default:
                break;
        }
    }
}

// One request function: what it sends on a fresh registry, whether it clears
// its object first, and the loading-frame history it leaves ("show 7" is a
// framed show with the flag that was set last).
struct RequestCase {
    const char* what;
    std::function<void(SocketSender&)> call;
    int id;
    const char* text;
    bool clears;
    const char* frames;
};

inline void expectRequests(const std::vector<RequestCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Pkg> sent;
        {
            SenderWorld fresh;
            c.call(*fresh.sender);
            ASSERT_EQ(fresh.sink->sent.size(), 1u);
            EXPECT_EQ(fresh.sink->sent[0].id, c.id);
            EXPECT_EQ(fresh.sink->text(0), c.text);
            EXPECT_EQ(fresh.frames(), c.frames);
            sent = fresh.sink->parsed(0);
        }
        // Again over an object that an earlier send left full: a clearing
        // function sends the same; any other keeps what it does not set.
        SenderWorld stale;
        Pkg* shared = stale.sink->GetPkg(c.id);
        ASSERT_NE(shared, nullptr);
        poison(*shared);
        std::unique_ptr<Pkg> expected(shared->New());
        if (!c.clears) expected->CopyFrom(*shared);
        expected->MergeFrom(*sent);
        c.call(*stale.sender);
        ASSERT_EQ(stale.sink->sent.size(), 1u);
        EXPECT_EQ(stale.sink->text(0), expected->ShortDebugString()) << (c.clears ? "should clear" : "should keep");
    }
}

// Several calls in a row: the fields of the last frame.
struct SequenceCase {
    const char* what;
    std::function<void(SocketSender&)> calls;
    int id;
    const char* text;
};

inline void expectSequences(const std::vector<SequenceCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SenderWorld w;
        c.calls(*w.sender);
        ASSERT_FALSE(w.sink->sent.empty());
        EXPECT_EQ(w.sink->sent.back().id, c.id);
        EXPECT_EQ(w.sink->lastText(), c.text);
    }
}

}  // namespace kh::test
