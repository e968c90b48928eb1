#pragma once
// The byte forms of the game connection: the gateway header and the auth line
// that open every connection, outgoing frames, and the cutter that splits the
// incoming byte stream into frames. All integers are big-endian
// (platform::ByteBuffer).
//
// Outgoing frame: u16 length (payload + 6), u16 id, u32 constant 1, payload.
// Incoming frame: u32 length (body + 4), u16 id, u16 index (ignored), body.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/protocol/PkgMap.h"

namespace kh::frames {

inline constexpr std::size_t kOutgoingHead = 8;
inline constexpr std::size_t kIncomingHead = 8;
// The largest payload the 16-bit outgoing length can describe.
inline constexpr std::size_t kMaxOutgoingPayload = 0xFFFF - 6;
// Incoming length fields above this are a protocol error (no frame of the game
// comes near it); nothing is allocated from a length before this check.
inline constexpr std::uint32_t kMaxIncomingLength = 16u * 1024u * 1024u;

// "tgw_17_forward\r\nHost: IP:PORT\r\n\r\n"
std::string gatewayHeader(std::string_view ip, int port);
// u16 length, then "a," uid "," secret; nothing when the text does not fit the
// 16-bit length. The result holds the login secret: never log it.
std::optional<std::string> authLine(std::string_view uid, std::string_view secret);
// An outgoing frame of a clear payload; nothing when the payload is too long.
std::optional<std::string> outgoingFrame(int id, std::string_view payload);
// An incoming frame (the server's form), for the devserver and tests.
std::string incomingFrame(int id, std::string_view body, int index = 0);

struct InFrame {
    int id = 0;
    int index = 0;
    std::string_view body;  // valid until the next append or clear of the cutter
};

// Collects received bytes and cuts complete frames off the front.
class FrameCutter {
public:
    enum class Status { Frame, NeedMore, Error };

    void append(std::string_view bytes);
    // The next complete frame, NeedMore when the buffer holds none, or Error
    // (with a reason) for a length below 4 or above the cap. After an error
    // the cutter stays in error until clear().
    Status next(InFrame& frame, std::string* error = nullptr);
    void clear();
    std::size_t buffered() const { return data_.size() - pos_; }

private:
    std::string data_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

// Cuts every text of a message from the server to its field's cap
// (platform/TextCaps.h), nested messages included; returns how many were cut.
std::size_t capMessageTexts(google::protobuf::Message& message);

enum class DispatchResult { Handled, NoHandler, NoObject, BadBody, HandlerFailed };

// Parses the body into the registry's object of the id (replacing its previous
// content) and calls the id's handler under a guard: a handler that throws is
// reported with a call stack and the caller goes on with the next frame.
DispatchResult dispatchFrame(const PkgMap& map, const InFrame& frame);

}  // namespace kh::frames
