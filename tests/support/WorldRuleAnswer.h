#pragma once
// A request answered by the devserver's standard rules in a test's own
// world: the rule runs on the test's account state and its replies reach
// the client's receive path, as the server sends them. For test targets
// that see the devserver's world folder.

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "MessageTable.h"
#include "Rules.h"
#include "app/game/core/io/Frames.h"
#include "app/game/core/io/Transport.h"
#include "app/game/core/io/protocol/PkgMap.h"

namespace kh::test {

// Runs the rule for `request` (its text form) on `state` for `uid` and delivers its replies.
inline void answerWithWorldRule(Transport& transport, const PkgMap& map, nlohmann::json& state, const std::string& uid,
                                const std::string& request, const std::string& text = "") {
    const auto* rule = devserver::world::standardRules()->find(request);
    ASSERT_NE(rule, nullptr) << request;
    std::unique_ptr<google::protobuf::Message> q;
    for (const auto& e : msg::messageTable())
        if (request == e.name) q.reset(e.prototype().New());
    ASSERT_NE(q, nullptr) << request;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, q.get())) << text;
    devserver::world::Exchange ex(*q, state, uid, 0);
    (*rule)(ex);
    for (const auto& out : ex.out()) {
        std::string body;
        out.message->SerializePartialToString(&body);
        ASSERT_TRUE(
            transport.receiveBytes(frames::incomingFrame(map.IdOf(out.message->GetDescriptor()).value_or(0), body)));
    }
}

}  // namespace kh::test
