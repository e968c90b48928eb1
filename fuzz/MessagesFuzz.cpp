// Wire messages: any bytes parsed into a registered message type, as a frame's
// body reaches its type's shared object. The first two bytes pick the type (big
// endian, modulo the number of types); the rest is the body.

#include "FuzzInput.h"
#include "MessageTable.h"

#include <google/protobuf/stubs/logging.h>

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A string field with invalid UTF-8 is read as it stands and logged by
    // protobuf; the log is of no interest here.
    static const bool quiet = (google::protobuf::SetLogHandler(nullptr), true);
    (void)quiet;
    const auto& table = kh::msg::messageTable();
    if (table.empty() || size < 2) return 0;
    std::size_t index = ((std::size_t{data[0]} << 8) | data[1]) % table.size();
    std::unique_ptr<google::protobuf::Message> message(table[index].prototype().New());
    if (!message->ParsePartialFromArray(data + 2, static_cast<int>(size - 2))) return 0;
    // What was read writes out and reads back to the same message.
    std::string out;
    KH_FUZZ_CHECK(message->SerializePartialToString(&out));
    std::unique_ptr<google::protobuf::Message> again(message->New());
    KH_FUZZ_CHECK(again->ParsePartialFromString(out));
    std::string out2;
    KH_FUZZ_CHECK(again->SerializePartialToString(&out2));
    KH_FUZZ_CHECK(out == out2);
    (void)message->ShortDebugString();
    return 0;
}
