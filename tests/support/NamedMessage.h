#pragma once
// A recorded server message named by its type and written in protobuf text
// form, handed to a transport's receive path as one frame from the server.

#include <memory>
#include <string>

#include <google/protobuf/text_format.h>

#include "MessageTable.h"
#include "app/connection/Frames.h"
#include "app/connection/Transport.h"

namespace kh::test {

// False when the type is unknown or the text does not parse.
inline bool deliverNamed(Transport& transport, const std::string& type, const std::string& text) {
    for (const auto& e : msg::messageTable()) {
        if (type != e.name) continue;
        std::unique_ptr<google::protobuf::Message> m(e.prototype().New());
        if (!google::protobuf::TextFormat::ParseFromString(text, m.get())) return false;
        std::string body;
        m->SerializePartialToString(&body);
        return transport.receiveBytes(frames::incomingFrame(e.id, body));
    }
    return false;
}

}  // namespace kh::test
