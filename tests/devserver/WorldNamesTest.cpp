// The names the standard world gives the server's other commanders, teams
// and fleets are names, never a word and a number in turn ("Rival 1",
// "Captain 2-3"): every request of the world, sent once in each form its
// senders use (its operation fields at 0, 1 and 2), on a commander of level
// 140, answers with none.

#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "GameServer.h"
#include "world/Rules.h"

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// The text fields of a message, its records' included, that hold a name.
void namesIn(const Message& m, std::set<std::string>& out) {
    const auto* d = m.GetDescriptor();
    const auto* r = m.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const auto* f = d->field(i);
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (f->is_repeated()) {
                for (int k = 0; k < r->FieldSize(m, f); ++k) namesIn(r->GetRepeatedMessage(m, f, k), out);
            } else if (r->HasField(m, f)) {
                namesIn(r->GetMessage(m, f), out);
            }
            continue;
        }
        if (f->cpp_type() != FieldDescriptor::CPPTYPE_STRING || f->name().find("name") == std::string::npos) continue;
        if (f->is_repeated()) {
            for (int k = 0; k < r->FieldSize(m, f); ++k) out.insert(r->GetRepeatedString(m, f, k));
        } else {
            out.insert(r->GetString(m, f));
        }
    }
}

TEST(WorldNames, NoCommanderTeamOrFleetOfTheWorldIsAWordAndANumber) {
    const std::regex sample(R"(^[A-Z][a-z]+ \d+(-\d+)?$)");
    const auto rules = kh::devserver::world::standardRules();
    auto world = kh::devserver::standardWorld();
    kh::devserver::setPlayerLevel(world, 140);
    auto* factory = google::protobuf::MessageFactory::generated_factory();
    std::set<std::string> found;
    for (const auto& name : rules->requests()) {
        const auto* d = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName("kh.msg." + name);
        if (d == nullptr) continue;
        for (int form = 0; form <= 2; ++form) {
            std::unique_ptr<Message> q(factory->GetPrototype(d)->New());
            for (const char* field : {"type", "op_type", "opcode", "cmd", "op", "mode", "opt"})
                if (const auto* f = d->FindFieldByName(field); f && f->cpp_type() == FieldDescriptor::CPPTYPE_INT32 && !f->is_repeated())
                    q->GetReflection()->SetInt32(q.get(), f, form);
            nlohmann::json state = world["state"];
            kh::devserver::world::Exchange ex(*q, state, "30001", 1798502400);
            (*rules->find(name))(ex);
            std::set<std::string> names;
            for (const auto& o : ex.out())
                if (o.message) namesIn(*o.message, names);
            for (const auto& n : names)
                if (std::regex_match(n, sample)) found.insert(name + " (form " + std::to_string(form) + "): " + n);
        }
    }
    EXPECT_EQ(found, std::set<std::string>{});
}

}  // namespace
