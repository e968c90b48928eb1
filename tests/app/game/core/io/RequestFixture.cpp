/*
 * Sends each table row twice and compares the results. runRequestTable makes the first run in an
 * inner scope, parses the last frame back and passes it to checkClearing once that World is gone.
 * checkClearing builds a second World, has primeStale fill the shared object before the call, and
 * compares the new last frame with the first one.
 */
#include "RequestFixture.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace kh::test {

using google::protobuf::FieldDescriptor;

// Reflection has separate calls for lists and single fields, hence the choice on rep. Field types
// without a case stay unset, so a single field of such a type would count as lost in a row that
// does not clear.
void primeStale(kh::Pkg& pkg) {
    const auto* d = pkg.GetDescriptor();
    const auto* r = pkg.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        const bool rep = f->is_repeated();
        switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            rep ? r->AddInt32(&pkg, f, 7) : r->SetInt32(&pkg, f, 7);
            break;
        case FieldDescriptor::CPPTYPE_INT64:
            rep ? r->AddInt64(&pkg, f, 7) : r->SetInt64(&pkg, f, 7);
            break;
        case FieldDescriptor::CPPTYPE_BOOL:
            rep ? r->AddBool(&pkg, f, true) : r->SetBool(&pkg, f, true);
            break;
        case FieldDescriptor::CPPTYPE_STRING:
            rep ? r->AddString(&pkg, f, "stale") : r->SetString(&pkg, f, "stale");
            break;
        case FieldDescriptor::CPPTYPE_DOUBLE:
            rep ? r->AddDouble(&pkg, f, 7.0) : r->SetDouble(&pkg, f, 7.0);
            break;
        case FieldDescriptor::CPPTYPE_MESSAGE:
            rep ? (void)r->AddMessage(&pkg, f) : (void)r->MutableMessage(&pkg, f);
            break;
        default:
            break;
        }
    }
}

namespace {

void checkClearing(const RequestCase& c, const kh::Pkg& fresh) {
    World w;
    kh::Pkg* shared = w.sink->GetPkg(c.id);
    ASSERT_NE(shared, nullptr);
    primeStale(*shared);
    c.call(*w.sender);
    ASSERT_FALSE(w.sink->sent.empty());
    auto primed = w.sink->parsed(w.sink->sent.size() - 1);
    if (c.clears) {
        EXPECT_EQ(primed->ShortDebugString(), fresh.ShortDebugString()) << "a clearing request carried stale fields";
        return;
    }
    const auto* d = fresh.GetDescriptor();
    const auto* r = fresh.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        // HasField may not be asked of a list, and a field the fresh run set says nothing about
        // old values. Only presence is tested below, not the stale value itself.
        if (f->is_repeated() || r->HasField(fresh, f)) continue;
        EXPECT_TRUE(primed->GetReflection()->HasField(*primed, f))
            << "field " << f->name() << " not set by the request lost its earlier value";
    }
}

}  // namespace

void runRequestTable(const std::vector<RequestCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<kh::Pkg> fresh;
        {
            World w;  // only one module set may live at a time
            c.call(*w.sender);
            // A wrong count leaves the function here, so the later rows do not run.
            ASSERT_EQ(w.sink->sent.size(), static_cast<std::size_t>(c.frames));
            const auto& last = w.sink->sent.back();
            EXPECT_EQ(last.id, c.id);
            fresh = w.sink->parsed(w.sink->sent.size() - 1);
            EXPECT_EQ(fresh->ShortDebugString(), c.text);
            EXPECT_EQ(w.frames(), c.frame);
            if (*c.frame != '\0') {
                // Raised before the send: the history had grown by the time of the send.
                EXPECT_EQ(w.sink->sent.front().loadingEventsBefore == 0, c.frameAfterSend)
                    << "loading frame raised on the wrong side of the send";
            }
        }
        checkClearing(c, *fresh);
    }
}

}  // namespace kh::test
