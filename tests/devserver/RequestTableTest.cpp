// The whole request table against the standard world: every client message
// that has a reply gets, from the standard world, a reply of its type, and a
// request that names its operation (mode, type, op, cmd) gets a reply of
// that operation. The requests that get no reply by design, and those whose
// feature is not built yet (data/requests_not_built.txt, "Name feature" a
// line), are listed; any other request left unanswered fails here.

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include "BareClient.h"
#include "GameServer.h"
#include "MessageTable.h"
#include "TestPaths.h"

namespace {

using kh::devserver::GameServer;
using kh::devserver::GameWorld;
using kh::test::BareClient;

// Requests that get no reply of their own by design.
const std::set<std::string> kNoReply = {
    "DceEstablishKey",  // answered by the connection's key exchange, not by the world
    "DceCombineProto",  // a carrier: each message it carries gets its own reply (TutorialRules)
    "DceNewGuildBattleAttackAuto",  // never sent by the client; no reply belongs to it
    "DceNewGuildBattleGuildAward",  // never sent by the client; no reply message of its name
};

// Requests answered by a reply of another name.
const std::map<std::string, std::string> kRepliedBy = {
    {"DceCenterRecovery", "DseUserData"},  // the record brought up to date
    {"DceUpdateOil", "DseUserData"},       // the oil credited
    {"DceUpdateElectric", "DseUserData"},  // the electricity credited
    {"DceSaveTrain", "DseUpdateShip"},     // the ship with the training kept or dropped
    {"DceSaveForge", "DseUpdateSeiko"},    // the piece with the forging kept or dropped
    {"DceCenterCampBattleRankList", "DseRankList"},  // the cross-server war ranking, a rank list of type 8
};

// The fields that name a request's operation.
const char* const kFormFields[] = {"mode", "type", "op", "op_type", "opcode", "cmd"};

// The operations each request of a mode is sent with: the values its
// senders use. A request with a form field and no row here is sent with
// the values 1 and 2.
const std::map<std::string, std::vector<int>> kOperations = {
    {"DceAlloyTowerOpt", {0, 1, 2, 3, 4, 5}},
    {"DceFleetRaidOpt", {1, 2, 3, 4, 5, 6, 7}},
    {"DceAirPlaneStageOpt", {1, 2, 3, 4}},
    {"DceFullAssaultOp", {0, 1, 2, 3}},
    {"DcePaperChange", {1, 2, 3}},
    {"DceSpy", {0, 1, 2}},
    {"DceAirPlaneRnd", {1, 2}},
    {"DceAirPlaneRetire", {1, 2}},
    {"DceStrategyOpt", {1, 2, 3}},
    {"DceReductionSeikoInfo", {1, 2}},
    {"DceChallengeTaskData", {1, 2, 3}},
    {"DceSoul", {1, 2, 3, 4, 5, 6, 7}},
    {"DceSeiKoExchange", {1, 2}},
};

std::map<std::string, std::string> notBuilt() {
    std::map<std::string, std::string> out;
    std::ifstream in(std::string(kh::test::sourceDir()) + "/tests/devserver/data/requests_not_built.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string name, feature;
        words >> name >> feature;
        out[name] = feature;
    }
    return out;
}

const google::protobuf::FieldDescriptor* formField(const google::protobuf::Descriptor& d) {
    for (const char* f : kFormFields)
        if (const auto* field = d.FindFieldByName(f); field && !field->is_repeated() &&
                                                      field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT32)
            return field;
    return nullptr;
}

class RequestTable : public ::testing::Test {
protected:
    RequestTable() : server(standard()) {
        std::string error;
        EXPECT_TRUE(server.start(0, error)) << error;
    }
    static GameWorld standard() {
        GameWorld w;
        std::string error;
        EXPECT_TRUE(GameWorld::fromJson(kh::devserver::standardWorld(), w, error)) << error;
        return w;
    }
    // The replies to one request: everything before the heartbeat sent after it.
    std::vector<std::pair<std::string, std::string>> exchange(BareClient& c, const google::protobuf::Message& request) {
        c.request(request);
        c.request(kh::msg::DceHeartbeat());
        std::vector<std::pair<std::string, std::string>> out;
        for (std::string body, name; (name = c.next(&body)) != "DseHeartbeat" && !name.empty();) out.emplace_back(name, body);
        return out;
    }
    GameServer server;
};

TEST_F(RequestTable, EveryRequestOfABuiltFeatureGetsItsReplyInItsOwnForm) {
    const auto listed = notBuilt();
    BareClient client(server.port(), "30001");
    ASSERT_TRUE(client.connected());
    std::vector<std::string> unanswered, wrongForm, unknownListed;
    int checked = 0;
    for (const auto& [name, feature] : listed)
        if (kh::devserver::messageByName(name) == nullptr) unknownListed.push_back(name);
    for (const auto& e : kh::msg::messageTable()) {
        const std::string name = e.name;
        if (name.rfind("Dce", 0) != 0 || name == "DceHeartbeat" || kNoReply.count(name) || listed.count(name)) continue;
        const auto by = kRepliedBy.find(name);
        const std::string expected = by != kRepliedBy.end() ? by->second : "Dse" + name.substr(3);
        if (kh::devserver::messageByName(expected) == nullptr) {
            unanswered.push_back(name + " (no reply message " + expected + ")");
            continue;
        }
        const auto* field = formField(*e.prototype().GetDescriptor());
        const auto* replyField =
            field ? kh::devserver::messageByName(expected)->prototype().GetDescriptor()->FindFieldByName(field->name()) : nullptr;
        std::vector<std::optional<int>> forms{std::nullopt};
        if (replyField) {
            const auto ops = kOperations.find(name);
            forms.clear();
            for (int v : ops != kOperations.end() ? ops->second : std::vector<int>{1, 2}) forms.push_back(v);
        }
        for (const auto& form : forms) {
            std::unique_ptr<google::protobuf::Message> request(e.prototype().New());
            if (form) request->GetReflection()->SetInt32(request.get(), field, *form);
            const auto replies = exchange(client, *request);
            const std::string label = name + (form ? " " + field->name() + "=" + std::to_string(*form) : "");
            bool got = false, sameForm = false;
            for (const auto& [replyName, body] : replies) {
                if (replyName != expected) continue;
                got = true;
                if (!form) continue;
                std::unique_ptr<google::protobuf::Message> m(kh::devserver::messageByName(expected)->prototype().New());
                m->ParsePartialFromString(body);
                sameForm = sameForm || m->GetReflection()->GetInt32(*m, replyField) == *form;
            }
            if (!got) unanswered.push_back(label);
            else if (form && !sameForm) wrongForm.push_back(label);
            ++checked;
        }
    }
    auto join = [](const std::vector<std::string>& v) {
        std::string s;
        for (const auto& x : v) s += "\n  " + x;
        return s;
    };
    EXPECT_GT(checked, 100);
    EXPECT_TRUE(unanswered.empty()) << unanswered.size() << " requests of built features get no reply of their type:" << join(unanswered);
    EXPECT_TRUE(wrongForm.empty()) << wrongForm.size() << " requests get a reply of another operation:" << join(wrongForm);
    EXPECT_TRUE(unknownListed.empty()) << "listed as not built but no such request:" << join(unknownListed);
}

}  // namespace
