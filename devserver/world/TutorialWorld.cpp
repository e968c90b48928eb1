// The standard world's part for the tutorial feature: its starting state and its rules.
//
// DceGuideStep stores the player's guide step and answers it. DceCombineProto
// carries inner frames (u16 id, u32 1, the serialised message, no length):
// each inner request is answered as it would be alone, by its own rule, else
// by the standard world's scripted replies, else not at all; the replies go
// out in the order of the inner frames.

#include <memory>

#include "GameServer.h"
#include "MessageTable.h"
#include "WorldParts.h"
#include "login.pb.h"

namespace kh::devserver::world {

namespace tutorial_world {

void guideStep(const msg::DceGuideStep& q, Exchange& ex) {
    ex.state()["player"]["guidestep"] = q.guidestep();
    msg::DseGuideStep r;
    r.set_guidestep(q.guidestep());
    ex.reply(r);
}

void inner(const std::string& frame, Exchange& ex) {
    if (frame.size() < 6) {
        ex.errors().push_back("combined entry shorter than its head");
        return;
    }
    const int id = (static_cast<unsigned char>(frame[0]) << 8) | static_cast<unsigned char>(frame[1]);
    const auto* entry = messageById(id);
    if (!entry) {
        ex.errors().push_back("combined entry of unknown id " + std::to_string(id));
        return;
    }
    std::unique_ptr<google::protobuf::Message> m(entry->prototype().New());
    if (!m->ParsePartialFromString(frame.substr(6))) {
        ex.errors().push_back(std::string("combined entry ") + entry->name + " does not parse");
        return;
    }
    const std::string name = entry->name;
    if (const Rule* rule = standardRules()->find(name)) {
        // The inner request reads the same server day as the frame that carries it.
        Exchange sub(*m, ex.state(), ex.uid(), ex.now(), ex.zone());
        (*rule)(sub);
        for (auto& out : sub.out()) ex.out().push_back(out);
        for (auto& error : sub.errors()) ex.errors().push_back(error);
        return;
    }
    ex.errors().push_back("combined entry " + name + " has no rule");
}

}  // namespace tutorial_world

void addTutorialWorld(nlohmann::json& world) { world["state"]["tutorial"] = nlohmann::json::object(); }

void addTutorialRules(Rules& rules) {
    rules.on<msg::DceGuideStep>(tutorial_world::guideStep);
    rules.on<msg::DceCombineProto>([](const msg::DceCombineProto& q, Exchange& ex) {
        for (const auto& frame : q.proto_list()) tutorial_world::inner(frame, ex);
    });
}

}  // namespace kh::devserver::world
