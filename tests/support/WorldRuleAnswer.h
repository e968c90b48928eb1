#pragma once
// A request answered by the devserver's standard rules in a test's own
// world: the rule runs on the test's account state and its replies reach
// the client's receive path, as the server sends them. For test targets
// that see the devserver's world folder.

#include <string>

#include <nlohmann/json.hpp>

#include "WorldRuleCall.h"

namespace kh::test {

// Runs the rule for `request` (its text form) on `state` for `uid` and delivers its replies.
inline void answerWithWorldRule(Transport& transport, const PkgMap& map, nlohmann::json& state, const std::string& uid,
                                const std::string& request, const std::string& text = "") {
    const auto call = callWorldRule(state, uid, request, text);
    for (const auto& m : call.replies()) ASSERT_TRUE(deliverServerMessage(transport, map, *m));
}

}  // namespace kh::test
