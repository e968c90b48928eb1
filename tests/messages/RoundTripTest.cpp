// One round trip over every registered message: an object with every field
// set (nested records included, repeated fields with two elements) is
// serialised, parsed into a fresh object and compared.
#include <gtest/gtest.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>

#include <memory>
#include <string>

#include "MessageTable.h"

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Nested records are filled this deep; below it they are present but empty.
constexpr int kMaxDepth = 8;

// A value per field and element that differs from every default, so that a
// field lost on the way, or swapped with another one, shows in the comparison.
void setValue(Message& msg, const FieldDescriptor* f, int element, int depth);

void fill(Message& msg, int depth) {
    const auto* d = msg.GetDescriptor();
    for (int i = 0; i < d->field_count(); ++i) {
        const auto* f = d->field(i);
        const int count = f->is_repeated() ? 2 : 1;
        for (int e = 0; e < count; ++e) setValue(msg, f, e, depth);
    }
}

void setValue(Message& msg, const FieldDescriptor* f, int element, int depth) {
    const auto* r = msg.GetReflection();
    const int seed = f->number() * 10 + element + 1;
    const bool rep = f->is_repeated();
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: {
        const int32_t v = element == 0 ? seed : -seed;
        rep ? r->AddInt32(&msg, f, v) : r->SetInt32(&msg, f, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_INT64: {
        const int64_t v = (int64_t{1} << 40) + seed;
        rep ? r->AddInt64(&msg, f, v) : r->SetInt64(&msg, f, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_UINT32:
        rep ? r->AddUInt32(&msg, f, seed) : r->SetUInt32(&msg, f, seed);
        break;
    case FieldDescriptor::CPPTYPE_UINT64:
        rep ? r->AddUInt64(&msg, f, seed) : r->SetUInt64(&msg, f, seed);
        break;
    case FieldDescriptor::CPPTYPE_DOUBLE: {
        const double v = seed + 0.25;
        rep ? r->AddDouble(&msg, f, v) : r->SetDouble(&msg, f, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_FLOAT: {
        const float v = seed + 0.5f;
        rep ? r->AddFloat(&msg, f, v) : r->SetFloat(&msg, f, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_BOOL: {
        // The second element is false, so a list keeps both values.
        const bool v = element == 0;
        rep ? r->AddBool(&msg, f, v) : r->SetBool(&msg, f, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_STRING: {
        std::string v = f->name() + "#" + std::to_string(seed);
        if (f->type() == FieldDescriptor::TYPE_BYTES) v += std::string("\0\x80\xff", 3);
        rep ? r->AddString(&msg, f, v) : r->SetString(&msg, f, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_ENUM: {
        const auto* value = f->enum_type()->value(f->enum_type()->value_count() - 1);
        rep ? r->AddEnum(&msg, f, value) : r->SetEnum(&msg, f, value);
        break;
    }
    case FieldDescriptor::CPPTYPE_MESSAGE: {
        Message* sub = rep ? r->AddMessage(&msg, f) : r->MutableMessage(&msg, f);
        if (depth < kMaxDepth) fill(*sub, depth + 1);
        break;
    }
    }
}

TEST(RoundTrip, EveryRegisteredMessageWithEveryFieldSet) {
    ASSERT_FALSE(kh::msg::messageTable().empty());
    for (const auto& entry : kh::msg::messageTable()) {
        SCOPED_TRACE(entry.name);
        std::unique_ptr<Message> sent(entry.prototype().New());
        fill(*sent, 0);

        std::string wire;
        ASSERT_TRUE(sent->SerializePartialToString(&wire));
        EXPECT_EQ(wire.size(), sent->ByteSizeLong());
        if (sent->GetDescriptor()->field_count() > 0) {
            EXPECT_FALSE(wire.empty());
        }

        std::unique_ptr<Message> received(entry.prototype().New());
        ASSERT_TRUE(received->ParsePartialFromString(wire));
        std::string diff;
        google::protobuf::util::MessageDifferencer differ;
        differ.ReportDifferencesToString(&diff);
        EXPECT_TRUE(differ.Compare(*sent, *received)) << diff;

        // Every field arrived, each repeated one with both elements.
        const auto* d = received->GetDescriptor();
        const auto* r = received->GetReflection();
        for (int i = 0; i < d->field_count(); ++i) {
            const auto* f = d->field(i);
            if (f->is_repeated()) {
                EXPECT_EQ(r->FieldSize(*received, f), 2) << f->name();
            } else {
                EXPECT_TRUE(r->HasField(*received, f)) << f->name();
            }
        }

        // Parsing replaces the whole previous content.
        ASSERT_TRUE(received->ParsePartialFromString(""));
        EXPECT_EQ(received->ByteSizeLong(), 0u);
    }
}

}  // namespace
