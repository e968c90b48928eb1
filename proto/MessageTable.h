#pragma once
// The table of registered messages: id, name and the prototype from which the
// registry creates its one shared object. Generated at build time from the id
// table and the definitions.

#include <google/protobuf/message.h>

#include <vector>

#include "MessageIds.h"

namespace kh::msg {

struct MessageTableEntry {
    int id;
    const char* name;
    const google::protobuf::Message& (*prototype)();
};

// In id-table order.
const std::vector<MessageTableEntry>& messageTable();

}  // namespace kh::msg
