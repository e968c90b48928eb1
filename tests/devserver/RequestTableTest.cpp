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
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "BareClient.h"
#include "GameServer.h"
#include "Ledger.h"
#include "MessageTable.h"
#include "TestPaths.h"
#include "world/StateKit.h"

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
    // The team battle's requests the client never sends; no reply message exists for them.
    "DceTeamBattleRankUpdate",
    "DceTeamOptGM",
    "DceTeamRankReward",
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

// A request naming target `v` (0 or 1): each of its scalar fields (and one
// value of each list of scalars) set to its first or second value, 1 or 2
// (the operation field to the operation its senders use first or second).
std::unique_ptr<google::protobuf::Message> targetOf(const kh::msg::MessageTableEntry& e, int v) {
    using FD = google::protobuf::FieldDescriptor;
    std::unique_ptr<google::protobuf::Message> m(e.prototype().New());
    const auto* d = m->GetDescriptor();
    const auto* r = m->GetReflection();
    const auto* form = formField(*d);
    const auto ops = kOperations.find(e.name);
    for (int i = 0; i < d->field_count(); ++i) {
        const auto* f = d->field(i);
        const int n = f == form && ops != kOperations.end() ? ops->second[static_cast<std::size_t>(v) % ops->second.size()] : v + 1;
        const bool rep = f->is_repeated();
        switch (f->cpp_type()) {
        case FD::CPPTYPE_INT32: rep ? r->AddInt32(m.get(), f, n) : r->SetInt32(m.get(), f, n); break;
        case FD::CPPTYPE_INT64: rep ? r->AddInt64(m.get(), f, n) : r->SetInt64(m.get(), f, n); break;
        case FD::CPPTYPE_UINT32: rep ? r->AddUInt32(m.get(), f, n) : r->SetUInt32(m.get(), f, n); break;
        case FD::CPPTYPE_UINT64: rep ? r->AddUInt64(m.get(), f, n) : r->SetUInt64(m.get(), f, n); break;
        case FD::CPPTYPE_BOOL: rep ? r->AddBool(m.get(), f, v == 1) : r->SetBool(m.get(), f, v == 1); break;
        case FD::CPPTYPE_STRING: rep ? r->AddString(m.get(), f, std::to_string(n)) : r->SetString(m.get(), f, std::to_string(n)); break;
        default: break;
        }
    }
    return m;
}

// The fields of `request` that `reply` has under the same name and kind
// and sets to another value: "field: asked 1, answered 2".
std::vector<std::string> answeredOtherwise(const google::protobuf::Message& request, const google::protobuf::Message& reply) {
    std::vector<std::string> out;
    const auto* qd = request.GetDescriptor();
    for (int i = 0; i < qd->field_count(); ++i) {
        const auto* qf = qd->field(i);
        const auto* rf = reply.GetDescriptor()->FindFieldByName(qf->name());
        if (rf == nullptr || qf->is_repeated() || rf->is_repeated() || rf->cpp_type() != qf->cpp_type() ||
            qf->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE || !reply.GetReflection()->HasField(reply, rf))
            continue;
        std::string asked, answered;
        google::protobuf::TextFormat::PrintFieldValueToString(request, qf, -1, &asked);
        google::protobuf::TextFormat::PrintFieldValueToString(reply, rf, -1, &answered);
        if (asked != answered) out.push_back(qf->name() + ": asked " + asked + ", answered " + answered);
    }
    return out;
}

// The answers that rightly name another value than the request's under a
// field of the same name, with the reason.
const std::map<std::string, const char*> kAnsweredOtherwise = {
    {"DceSearchPlayer", "a uid the world holds no commander of is answered -1, none found"},
    {"DceCentennialNavy", "the answer names the event's day, a claim of another day refused"},
    {"DceDragonboatRace", "the kilometres a cheer adds are the race's, whatever the request carries"},
    {"DceFleetGuess", "the race's state names the bet kept (0 before one), whichever fleet the info named"},
    {"DceLimitSpecialSpy", "a draw is of one or of ten; any other count is one"},
    {"DceNewGuildBattleTips", "its fields are the client's own figures; the answer gives the world's"},
    {"DceOceanBattle", "the answer names the room and season the account is in"},
    {"DceResourceEnter", "the client sends it empty; the answer names the resource held"},
    {"DceTeamData", "the answer names the version of the team data the world keeps"},
    {"DceTeamOperation", "the answer names the team the commander is in (a team made has an id of its own)"},
    {"DceGuildDinner", "the answer names the dinner laid, by its own id"},
};

// Every request of a built feature sent twice on one account, naming two
// targets: its answer names what it asked for (a field of one name in
// both carries the request's value), and each exchange is held to the
// ledger on the account's state before and after (Ledger.h): it changes
// what the account holds by what it shows and its price, a refusal nothing.
TEST_F(RequestTable, EveryRequestNamingTwoTargetsIsAnsweredForThemAndHeldToTheLedger) {
    const auto listed = notBuilt();
    const std::string uid = "30001";
    BareClient client(server.port(), uid);
    ASSERT_TRUE(client.connected());
    std::vector<std::string> otherwise;
    int sent = 0;
    for (const auto& e : kh::msg::messageTable()) {
        const std::string name = e.name;
        if (name.rfind("Dce", 0) != 0 || name == "DceHeartbeat" || kNoReply.count(name) || listed.count(name)) continue;
        const auto by = kRepliedBy.find(name);
        const std::string expected = by != kRepliedBy.end() ? by->second : "Dse" + name.substr(3);
        const auto* replyEntry = kh::devserver::messageByName(expected);
        if (replyEntry == nullptr) continue;
        for (int v = 0; v < 2; ++v) {
            const auto request = targetOf(e, v);
            SCOPED_TRACE(name + " {" + request->ShortDebugString() + "}");
            auto before = server.state(uid);
            if (before.is_null()) before = kh::devserver::world::accountState(kh::devserver::standardWorld()["state"], uid);
            kh::test::Replies replies;
            bool answered = false;
            for (const auto& [replyName, body] : exchange(client, *request)) {
                const auto* entry = kh::devserver::messageByName(replyName);
                if (entry == nullptr) continue;
                std::shared_ptr<google::protobuf::Message> m(entry->prototype().New());
                m->ParsePartialFromString(body);
                // The request's own answer (the first of its type; a list that follows it names the state).
                if (replyName == expected && !answered && !kAnsweredOtherwise.count(name))
                    for (const auto& why : answeredOtherwise(*request, *m)) otherwise.push_back(name + " " + why);
                answered = answered || replyName == expected;
                replies.push_back(std::move(m));
            }
            kh::test::checkExchange(*request, before, server.state(uid), replies);
            ++sent;
        }
    }
    std::string list;
    for (const auto& o : otherwise) list += "\n  " + o;
    EXPECT_GT(sent, 400);
    EXPECT_TRUE(otherwise.empty()) << otherwise.size() << " answers name another target than their request's:" << list;
}

// Every rule of the standard world is in exactly one list of the ledger:
// what it takes and gives beyond its drops, the drops alone, or nothing.
TEST(RequestTableLedger, EveryRuleIsInOneListOfTheLedger) {
    std::vector<std::string> unlisted, twice;
    std::set<std::string> rules;
    for (const auto& name : kh::devserver::world::standardRules()->requests()) {
        rules.insert(name);
        const int lists = (kh::test::ledgerHasEconomy(name) ? 1 : 0) + static_cast<int>(kh::test::ledgerShows().count(name)) +
                          static_cast<int>(kh::test::ledgerNothing().count(name));
        if (lists == 0) unlisted.push_back(name);
        if (lists > 1) twice.push_back(name);
    }
    std::vector<std::string> unknown, priced;
    for (const auto* list : {&kh::test::ledgerShows(), &kh::test::ledgerNothing()})
        for (const auto& [name, reason] : *list)
            if (!rules.count(name)) unknown.push_back(name);
    // A rule whose prize or price a shipped row names grants and takes it: never one that changes nothing.
    for (const auto& [name, row] : kh::test::ledgerRows()) {
        if (!rules.count(name)) unknown.push_back(name);
        if (kh::test::ledgerNothing().count(name)) priced.push_back(name);
    }
    auto join = [](const std::vector<std::string>& v) {
        std::string s;
        for (const auto& x : v) s += " " + x;
        return s;
    };
    EXPECT_TRUE(unlisted.empty()) << "rules in no list of the ledger:" << join(unlisted);
    EXPECT_TRUE(twice.empty()) << "rules in two lists:" << join(twice);
    EXPECT_TRUE(unknown.empty()) << "listed but no rule:" << join(unknown);
    EXPECT_TRUE(priced.empty()) << "priced by a shipped row, yet listed as granting and taking nothing:" << join(priced);
}

}  // namespace
