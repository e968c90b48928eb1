#include "app/connection/Frames.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/reflection.h>

#include "MessageTable.h"
#include "app/shell/utils/CallStack.h"
#include "platform/ByteBuffer.h"
#include "platform/Log.h"
#include "platform/TextCaps.h"

namespace kh::frames {

std::string gatewayHeader(std::string_view ip, int port) {
    std::string out = "tgw_17_forward\r\nHost: ";
    out.append(ip);
    out += ":" + std::to_string(port) + "\r\n\r\n";
    return out;
}

std::optional<std::string> authLine(std::string_view uid, std::string_view secret) {
    std::size_t size = 2 + uid.size() + 1 + secret.size();
    if (size > 0xFFFF) return std::nullopt;
    platform::ByteBuffer b;
    b.writeU16(static_cast<std::uint16_t>(size));
    b.writeBytes("a,");
    b.writeBytes(uid);
    b.writeBytes(",");
    b.writeBytes(secret);
    return b.bytes();
}

std::optional<std::string> outgoingFrame(int id, std::string_view payload) {
    if (payload.size() > kMaxOutgoingPayload) return std::nullopt;
    platform::ByteBuffer b;
    b.writeU16(static_cast<std::uint16_t>(payload.size() + 6));
    b.writeU16(static_cast<std::uint16_t>(id));
    b.writeU32(1);
    b.writeBytes(payload);
    return b.bytes();
}

std::string incomingFrame(int id, std::string_view body, int index) {
    platform::ByteBuffer b;
    b.writeU32(static_cast<std::uint32_t>(body.size() + 4));
    b.writeU16(static_cast<std::uint16_t>(id));
    b.writeU16(static_cast<std::uint16_t>(index));
    b.writeBytes(body);
    return b.bytes();
}

namespace {

std::uint32_t be32(const char* p) {
    auto u = [p](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])); };
    return (u(0) << 24) | (u(1) << 16) | (u(2) << 8) | u(3);
}
int be16(const char* p) {
    return (static_cast<unsigned char>(p[0]) << 8) | static_cast<unsigned char>(p[1]);
}

}  // namespace

void FrameCutter::append(std::string_view bytes) {
    // Drop what has been cut before growing, so the buffer holds at most one
    // partial frame plus the newest read.
    if (pos_ > 0) {
        data_.erase(0, pos_);
        pos_ = 0;
    }
    data_.append(bytes);
}

FrameCutter::Status FrameCutter::next(InFrame& frame, std::string* error) {
    if (failed_) return Status::Error;
    if (buffered() < kIncomingHead) return Status::NeedMore;
    const char* head = data_.data() + pos_;
    std::uint32_t length = be32(head);
    if (length < 4 || length > kMaxIncomingLength) {
        failed_ = true;
        if (error) *error = "bad frame length " + std::to_string(length);
        return Status::Error;
    }
    std::size_t body = length - 4;
    if (buffered() < kIncomingHead + body) return Status::NeedMore;
    frame.id = be16(head + 4);
    frame.index = be16(head + 6);
    frame.body = std::string_view(head + kIncomingHead, body);
    pos_ += kIncomingHead + body;
    return Status::Frame;
}

void FrameCutter::clear() {
    data_.clear();
    pos_ = 0;
    failed_ = false;
}

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

// What capping a type of message reads: its text fields with their caps, its
// message fields whose types hold texts (at any depth), and the smallest cap
// of all those texts. Made once per type, on its first arrival.
struct TextPlan {
    struct Text {
        const FieldDescriptor* field;
        std::size_t cap;
    };
    struct Nested {
        const FieldDescriptor* field;
        const TextPlan* plan;
    };
    std::vector<Text> texts;
    std::vector<Nested> nested;
    // No text of a message of this type can be longer than its whole body:
    // a body of at most this size has nothing to cut.
    std::size_t leastCap = std::numeric_limits<std::size_t>::max();
    bool done = false;
};

const TextPlan& planOf(const Descriptor* type) {
    static std::unordered_map<const Descriptor*, std::unique_ptr<TextPlan>> plans;
    auto& slot = plans[type];
    if (slot) return *slot;
    slot = std::make_unique<TextPlan>();
    TextPlan& plan = *slot;  // stays where it is while the map grows
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* f = type->field(i);
        if (f->type() == FieldDescriptor::TYPE_STRING) {
            const std::size_t cap = platform::textCapFor(f->name());
            plan.texts.push_back({f, cap});
            plan.leastCap = std::min(plan.leastCap, cap);
        } else if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            const TextPlan& inner = planOf(f->message_type());
            // A type that holds itself is still being made: any of its texts
            // may be the shortest.
            const std::size_t least = inner.done ? inner.leastCap : platform::kMaxNameBytes;
            if (inner.done && inner.texts.empty() && inner.nested.empty()) continue;
            plan.nested.push_back({f, &inner});
            plan.leastCap = std::min(plan.leastCap, least);
        }
    }
    plan.done = true;
    return plan;
}

std::size_t capWith(google::protobuf::Message& message, const TextPlan& plan) {
    const google::protobuf::Reflection* r = message.GetReflection();
    std::size_t cut = 0;
    std::string scratch;
    for (const auto& [f, cap] : plan.texts) {
        const bool repeated = f->is_repeated();
        const int n = repeated ? r->FieldSize(message, f) : (r->HasField(message, f) ? 1 : 0);
        for (int i = 0; i < n; ++i) {
            const std::string& held = repeated ? r->GetRepeatedStringReference(message, f, i, &scratch)
                                               : r->GetStringReference(message, f, &scratch);
            if (held.size() <= cap) continue;
            std::string value = held;
            platform::capUtf8(value, cap);
            ++cut;
            if (repeated) r->SetRepeatedString(&message, f, i, std::move(value));
            else r->SetString(&message, f, std::move(value));
        }
    }
    for (const auto& [f, inner] : plan.nested) {
        if (!f->is_repeated()) {
            if (r->HasField(message, f)) cut += capWith(*r->MutableMessage(&message, f), *inner);
            continue;
        }
        for (int i = 0, n = r->FieldSize(message, f); i < n; ++i)
            cut += capWith(*r->MutableRepeatedMessage(&message, f, i), *inner);
    }
    return cut;
}

// What capping a registered message reads on the wire, from the generated
// field table (MessageTable.h), so that an arrival builds no type
// description: the numbers of its text fields with their caps, of its fields
// of types that hold texts, and the smallest cap of all those texts.
struct WirePlan {
    struct Field {
        std::uint32_t number;
        std::size_t cap;               // a text field's cap
        const WirePlan* plan = nullptr;  // a message field's type
    };
    std::vector<Field> fields;
    std::size_t leastCap = std::numeric_limits<std::size_t>::max();
    bool done = false;
};

const WirePlan& wirePlanOf(int type) {
    static std::unordered_map<int, std::unique_ptr<WirePlan>> plans;
    auto& slot = plans[type];
    if (slot) return *slot;
    slot = std::make_unique<WirePlan>();
    WirePlan& plan = *slot;  // stays where it is while the map grows
    const auto types = msg::messageTypes();
    for (const msg::MessageFieldEntry& f : msg::messageFields(types[static_cast<std::size_t>(type)])) {
        const auto number = static_cast<std::uint32_t>(f.number);
        if (f.type < 0) {
            const std::size_t cap = platform::textCapFor(f.name);
            plan.fields.push_back({number, cap});
            plan.leastCap = std::min(plan.leastCap, cap);
            continue;
        }
        const WirePlan& inner = wirePlanOf(f.type);
        // A type that holds itself is still being made: any of its texts may
        // be the shortest.
        if (inner.done && inner.fields.empty()) continue;
        plan.fields.push_back({number, 0, &inner});
        plan.leastCap = std::min(plan.leastCap, inner.done ? inner.leastCap : platform::kMaxNameBytes);
    }
    plan.done = true;
    return plan;
}

bool readVarint(const char*& p, const char* end, std::uint64_t& value) {
    value = 0;
    for (int shift = 0; shift < 64 && p < end; shift += 7) {
        const auto byte = static_cast<unsigned char>(*p++);
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return true;
    }
    return false;
}

// Whether a message of `plan` in `body` may hold a text longer than its cap:
// true for every text the parsed message holds over its cap (each copy of a
// field is looked at, the one that stands among them), and for anything the
// walk does not follow (groups, bytes cut short, too deep).
bool mayHoldLongText(std::string_view body, const WirePlan& plan, int depth) {
    if (depth > 100) return true;
    const char* p = body.data();
    const char* const end = p + body.size();
    while (p < end) {
        std::uint64_t tag = 0, length = 0;
        if (!readVarint(p, end, tag)) return true;
        switch (tag & 7) {
            case 0:
                if (!readVarint(p, end, length)) return true;
                continue;
            case 1:
                if (end - p < 8) return true;
                p += 8;
                continue;
            case 5:
                if (end - p < 4) return true;
                p += 4;
                continue;
            case 2: break;
            default: return true;
        }
        if (!readVarint(p, end, length) || length > static_cast<std::uint64_t>(end - p)) return true;
        const std::string_view value(p, static_cast<std::size_t>(length));
        p += length;
        const auto number = tag >> 3;
        for (const WirePlan::Field& f : plan.fields) {
            if (f.number != number) continue;
            if (f.plan == nullptr ? value.size() > f.cap
                                  : value.size() > f.plan->leastCap && mayHoldLongText(value, *f.plan, depth + 1))
                return true;
            break;
        }
    }
    return false;
}

// How a frame's message is capped, found again by its id: the wire plan of
// the id's type when the registry's object is of that type, else (an object
// registered by hand) the plan of its description.
struct FramePlan {
    const std::type_info* type = nullptr;
    const WirePlan* wire = nullptr;
    const TextPlan* described = nullptr;
};

const FramePlan& planOfFrame(int id, const google::protobuf::Message& message) {
    static std::array<std::pair<int, FramePlan>, 256> slots{};
    auto& [slotId, slot] = slots[static_cast<unsigned>(id) % slots.size()];
    const std::type_info* type = &typeid(message);
    if (slotId == id && slot.type == type) return slot;
    // The table's types by id, made once.
    static const std::vector<std::pair<int, const msg::MessageTableEntry*>> byId = [] {
        std::vector<std::pair<int, const msg::MessageTableEntry*>> index;
        index.reserve(msg::messageTable().size());
        for (const auto& entry : msg::messageTable()) index.emplace_back(entry.id, &entry);
        std::sort(index.begin(), index.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return index;
    }();
    const auto at = std::lower_bound(byId.begin(), byId.end(), id, [](const auto& e, int v) { return e.first < v; });
    slotId = id;
    slot = {type};
    const google::protobuf::Message* prototype = at != byId.end() && at->first == id ? &at->second->prototype() : nullptr;
    if (prototype != nullptr && typeid(*prototype) == *type)
        slot.wire = &wirePlanOf(at->second->type);
    else
        slot.described = &planOf(message.GetDescriptor());
    return slot;
}

// Cuts the texts of a frame's message that are longer than their fields;
// how many were cut.
std::size_t capFrameTexts(int id, std::string_view body, google::protobuf::Message& message) {
    const FramePlan& plan = planOfFrame(id, message);
    if (plan.described != nullptr)
        return body.size() > plan.described->leastCap ? capWith(message, *plan.described) : 0;
    if (body.size() <= plan.wire->leastCap || !mayHoldLongText(body, *plan.wire, 0)) return 0;
    return capWith(message, planOf(message.GetDescriptor()));
}

}  // namespace

std::size_t capMessageTexts(google::protobuf::Message& message) {
    return capWith(message, planOf(message.GetDescriptor()));
}

DispatchResult dispatchFrame(const PkgMap& map, const InFrame& frame) {
    Pkg* pkg = map.GetPkgByType(frame.id);
    if (pkg == nullptr) {
        platform::logWarning("no message object for id " + std::to_string(frame.id) + ", frame dropped");
        return DispatchResult::NoObject;
    }
    if (!pkg->ParsePartialFromArray(frame.body.data(), static_cast<int>(frame.body.size()))) {
        platform::logWarning("cannot parse " + pkgName(*pkg) + " (" + std::to_string(frame.body.size()) +
                             " bytes), frame dropped");
        pkg->Clear();
        return DispatchResult::BadBody;
    }
    if (const std::size_t cut = capFrameTexts(frame.id, frame.body, *pkg))
        platform::logWarning(pkgName(*pkg) + ": " + std::to_string(cut) + " texts longer than their fields cut");
    const PkgHandler* handler = map.GetPkgHandler(frame.id);
    if (handler == nullptr || !*handler) return DispatchResult::NoHandler;
    try {
        (*handler)(*pkg);
    } catch (const std::exception& e) {
        platform::logError("handler of " + pkgName(*pkg) + " failed: " + e.what() + "\n" + currentCallStack());
        return DispatchResult::HandlerFailed;
    } catch (...) {
        platform::logError("handler of " + pkgName(*pkg) + " failed\n" + currentCallStack());
        return DispatchResult::HandlerFailed;
    }
    return DispatchResult::Handled;
}

}  // namespace kh::frames
