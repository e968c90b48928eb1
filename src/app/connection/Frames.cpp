#include "app/connection/Frames.h"

#include <algorithm>
#include <array>
#include <exception>
#include <limits>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/reflection.h>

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

// The plan of a frame's message, found again without asking the message for
// its descriptor (which costs as much as a small frame's parse): each slot,
// chosen by the frame's id, remembers the last type seen there and its plan.
const TextPlan& planOfFrame(int id, const google::protobuf::Message& message) {
    struct Slot {
        const std::type_info* type = nullptr;
        const TextPlan* plan = nullptr;
    };
    static std::array<Slot, 256> slots;
    Slot& slot = slots[static_cast<unsigned>(id) % slots.size()];
    const std::type_info* type = &typeid(message);
    if (slot.type != type) slot = {type, &planOf(message.GetDescriptor())};
    return *slot.plan;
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
    const TextPlan& plan = planOfFrame(frame.id, *pkg);
    if (frame.body.size() > plan.leastCap)
        if (const std::size_t cut = capWith(*pkg, plan))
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
