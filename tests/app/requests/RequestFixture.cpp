/*
 * Runs request functions of the sender against a recording sink and compares what they sent with
 * table rows. A World wires the modules, and each send is serialised into the sink at once,
 * because the next call may reuse the same message object. runRequestTable calls a row twice: the
 * frame from a fresh world gives the reference text, and is then merged into a stale object to
 * predict what the second call must send. runSequenceTable makes several calls in one world and
 * checks only the last frame.
 */
#include "RequestFixture.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <sstream>

namespace kh::test {

using google::protobuf::FieldDescriptor;

void RecordingSink::Send(Pkg& pkg) {
    auto id = map_->GetPkgType(pkg);
    ASSERT_TRUE(id.has_value());
    std::string wire;
    // The partial form accepts unset required fields, which can occur in the empty sub-records
    // that primeStale adds.
    ASSERT_TRUE(pkg.SerializePartialToString(&wire));
    const std::size_t frames = LoadingFrame::instance().history().size();
    sent.push_back({*id, wire, frames});
}

std::unique_ptr<Pkg> RecordingSink::parsed(std::size_t i) const {
    // New() makes a separate object, so parsing a recorded frame leaves the shared one as it is.
    std::unique_ptr<Pkg> m(map_->GetPkg(sent.at(i).id)->New());
    EXPECT_TRUE(m->ParsePartialFromString(sent.at(i).wire));
    return m;
}

World::World() {
    modules.add<ProtocolSlot>();
    modules.add<EventManager>();  // what the requests tell as they go out
    ProtocolMgr mgr;
    // The sink holds the map by shared pointer, so the map outlives mgr, which ends with this
    // constructor.
    sink = std::make_unique<RecordingSink>(mgr.GetPkgMap());
    frame = &modules.add<LoadingFrame>();
    alerts = &modules.add<Alerts>();
    modules.add<Config_LocaleText>();
    sender = &modules.add<SocketSender>(*sink);
    needs = &SenderNeedsFake::bindIn(modules);
    frame->LoadingFrame_SetCallback_falg(kUnsetFlag);
}

std::string World::frames() const {
    std::string out;
    for (const auto& e : frame->history()) out += (out.empty() ? "" : ", ") + e;
    return out;
}

void primeStale(Pkg& pkg) {
    const auto* d = pkg.GetDescriptor();
    const auto* r = pkg.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        const bool rep = f->is_repeated();
        switch (f->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                rep ? r->AddInt32(&pkg, f, 77) : r->SetInt32(&pkg, f, 77);
                break;
            case FieldDescriptor::CPPTYPE_INT64:
                rep ? r->AddInt64(&pkg, f, 77) : r->SetInt64(&pkg, f, 77);
                break;
            case FieldDescriptor::CPPTYPE_BOOL:
                rep ? r->AddBool(&pkg, f, true) : r->SetBool(&pkg, f, true);
                break;
            case FieldDescriptor::CPPTYPE_STRING:
                rep ? r->AddString(&pkg, f, "stale") : r->SetString(&pkg, f, "stale");
                break;
            case FieldDescriptor::CPPTYPE_DOUBLE:
                rep ? r->AddDouble(&pkg, f, 7.5) : r->SetDouble(&pkg, f, 7.5);
                break;
            case FieldDescriptor::CPPTYPE_MESSAGE:
                // The sub-record becomes present but its own fields stay unset; the filling does
                // not recurse.
                rep ? (void)r->AddMessage(&pkg, f) : (void)r->MutableMessage(&pkg, f);
                break;
            default:
                break;
        }
    }
}

namespace {

// What the row's request should send over a stale object: the fresh fields
// alone after a clear; otherwise the stale object with the fresh fields merged
// in (list entries appended), the refilled lists holding only the fresh entries.
std::unique_ptr<Pkg> expectedOverStale(const RequestCase& c, const Pkg& stale, const Pkg& fresh) {
    std::unique_ptr<Pkg> expected(stale.New());
    if (!c.clears.all) {
        expected->CopyFrom(stale);
        std::istringstream lists(c.clears.lists);
        for (std::string name; lists >> name;) {
            const FieldDescriptor* f = expected->GetDescriptor()->FindFieldByName(name);
            EXPECT_TRUE(f != nullptr && f->is_repeated()) << "no list named " << name;
            // Merging appends to lists, so a refilled list must be emptied first: a stale 77 and a
            // fresh 5 would otherwise predict 77, 5 instead of 5.
            if (f != nullptr) expected->GetReflection()->ClearField(expected.get(), f);
        }
    }
    // Only fields present in the fresh frame replace stale ones: a single field of 77 merged with
    // 4 becomes 4, and without a fresh value it stays 77.
    expected->MergeFrom(fresh);
    return expected;
}

}  // namespace

void runRequestTable(const std::vector<RequestCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Pkg> fresh;
        {
            World w;  // only one module set may live at a time
            c.call(*w.sender);
            // A failed fatal assertion returns from this function, so the rows after it do not
            // run.
            ASSERT_EQ(w.sink->sent.size(), static_cast<std::size_t>(c.frames));
            EXPECT_EQ(w.sink->sent.back().id, c.id);
            fresh = w.sink->parsed(w.sink->sent.size() - 1);
            EXPECT_EQ(fresh->ShortDebugString(), c.text);
            EXPECT_EQ(w.frames(), c.frame);
            // In a row with several frames the first one decides: zero loading events before it
            // means that the loading frame came up later.
            if (*c.frame != '\0') {
                // Raised before the send: the history had grown by the time of the send.
                EXPECT_EQ(w.sink->sent.front().loadingEventsBefore == 0, c.frameAfterSend)
                    << "loading frame raised on the wrong side of the send";
            }
        }
        World stale;
        Pkg* shared = stale.sink->GetPkg(c.id);
        ASSERT_NE(shared, nullptr);
        primeStale(*shared);
        // Worked out before the call, because the call writes into the same shared object.
        const auto expected = expectedOverStale(c, *shared, *fresh);
        c.call(*stale.sender);
        ASSERT_EQ(stale.sink->sent.size(), static_cast<std::size_t>(c.frames));
        EXPECT_EQ(stale.sink->lastText(), expected->ShortDebugString())
            << (c.clears.all ? "should clear" : "should keep what it does not set");
    }
}

void runSequenceTable(const std::vector<SequenceCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        World w;  // a fresh registry per case
        c.calls(*w.sender);
        ASSERT_FALSE(w.sink->sent.empty());
        EXPECT_EQ(w.sink->sent.back().id, c.id);
        EXPECT_EQ(w.sink->lastText(), c.text);
    }
}

}  // namespace kh::test
