#pragma once
// One request answered by the devserver's standard rules without a socket:
// the request in its text form runs its rule on an account's state (which
// the rule changes as the server would), and the replies it gives are
// there in order, to read or to hand to the client's receive path. For test
// targets that see the devserver's world folder.

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MessageTable.h"
#include "Rules.h"
#include "app/connection/Frames.h"
#include "app/connection/Transport.h"
#include "app/protocol/PkgMap.h"

namespace kh::test {

struct WorldRuleCall {
    std::unique_ptr<google::protobuf::Message> request;
    std::unique_ptr<devserver::world::Exchange> exchange;  // none when the request or its rule is unknown
    std::vector<std::shared_ptr<google::protobuf::Message>> replies() const {
        std::vector<std::shared_ptr<google::protobuf::Message>> out;
        if (exchange)
            for (const auto& o : exchange->out()) out.push_back(o.message);
        return out;
    }
};

// Runs the rule of `request` (a message name, with its text form) on `state`
// for `uid` at server time `now`; an unknown request or one without a rule
// fails the test and gives no replies.
inline WorldRuleCall callWorldRule(nlohmann::json& state, const std::string& uid, const std::string& request,
                                   const std::string& text = "", long long now = 0) {
    WorldRuleCall call;
    const auto* rule = devserver::world::standardRules()->find(request);
    EXPECT_NE(rule, nullptr) << "no rule answers " << request;
    for (const auto& e : msg::messageTable())
        if (request == e.name) call.request.reset(e.prototype().New());
    EXPECT_NE(call.request, nullptr) << "no message " << request;
    if (!rule || !call.request) return call;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, call.request.get())) << text;
    call.exchange = std::make_unique<devserver::world::Exchange>(*call.request, state, uid, now);
    (*rule)(*call.exchange);
    return call;
}

// Hands a server message to the client's receive path as one frame.
inline ::testing::AssertionResult deliverServerMessage(Transport& transport, const PkgMap& map,
                                                       const google::protobuf::Message& m) {
    const auto id = map.IdOf(m.GetDescriptor());
    if (!id) return ::testing::AssertionFailure() << "no id for " << m.GetDescriptor()->name();
    std::string body;
    m.SerializePartialToString(&body);
    if (!transport.receiveBytes(frames::incomingFrame(*id, body)))
        return ::testing::AssertionFailure() << "the client refused " << m.GetDescriptor()->name();
    return ::testing::AssertionSuccess();
}

}  // namespace kh::test
