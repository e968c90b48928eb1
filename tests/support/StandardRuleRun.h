#pragma once
// The devserver's standard rules asked directly, without a socket: one
// account's state from the standard world, a request given in text form,
// and its replies in order as "Name{text}" (single-line text form), for the
// tests of each feature's world part.

#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "GameServer.h"
#include "WorldRuleCall.h"

namespace kh::test {

struct StandardRuleRun {
    nlohmann::json state = devserver::standardWorld()["state"];
    // The replies of one request, as "Name{text}" in order.
    std::vector<std::string> ask(const std::string& request, const std::string& text = "") {
        const auto call = callWorldRule(state, "30001", request, text, 1000);
        std::vector<std::string> out;
        for (const auto& m : call.replies()) {
            std::string body;
            google::protobuf::TextFormat::Printer p;
            p.SetSingleLineMode(true);
            p.PrintToString(*m, &body);
            while (!body.empty() && body.back() == ' ') body.pop_back();
            out.push_back(m->GetDescriptor()->name() + "{" + body + "}");
        }
        return out;
    }
};

// Whether one of the replies holds `part` of its text.
inline bool repliedWith(const std::vector<std::string>& out, const std::string& part) {
    for (const auto& o : out)
        if (o.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace kh::test
