#pragma once
// The table of registered messages: id, name and the prototype from which the
// registry creates its one shared object. Generated at build time from the id
// table and the definitions, with the text and message fields of every message
// type, which the arrivals' text caps read without building the protocol's
// type descriptions.

#include <google/protobuf/message.h>

#include <span>
#include <vector>

#include "MessageIds.h"

namespace kh::msg {

struct MessageTableEntry {
    int id;
    const char* name;
    const google::protobuf::Message& (*prototype)();
    int type;  // its index in messageTypes()
};

// In id-table order.
const std::vector<MessageTableEntry>& messageTable();

// A text field (`type` -1) or a field of a message type (`type` its index in
// messageTypes()) of a message type; fields of other types are not listed.
struct MessageFieldEntry {
    int number;
    const char* name;
    int type;
};
struct MessageTypeEntry {
    const char* name;
    int firstField;
    int fieldCount;
};

// Every message type of the definitions, in the order of their files.
std::span<const MessageTypeEntry> messageTypes();
// The text and message fields of a type, in the order of its definition.
std::span<const MessageFieldEntry> messageFields(const MessageTypeEntry& type);

}  // namespace kh::msg
