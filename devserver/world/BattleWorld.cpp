// The standard world's part for battles: a battle start is answered with the
// recorded campaign battle (its start reply, then its report), in the form
// of the battle type asked for, against the target asked for and with the
// visiting player's own fleet on the attacking side; the won battle's gold
// and experience go into the commander's record.

#include <string>

#include "RecordedBattle.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "battle.pb.h"

#include <google/protobuf/text_format.h>

namespace kh::devserver::world {

namespace {

// The recorded start reply as the answer to a start of `type`.
std::string startOfType(int type) {
    std::string text = kRecordedBattleStart;
    auto swap = [&text](const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        if (at != std::string::npos) text.replace(at, from.size(), to);
    };
    swap("type: 1 ", "type: " + std::to_string(type) + " ");
    return text;
}

// The level the world's level-up gives, once the experience reaches its mark.
void levelUp(nlohmann::json& state) {
    if (!state.contains("levelUp") || !state["levelUp"].is_object()) return;
    const auto& up = state["levelUp"];
    const long long mark = jsonInt(up.value("exp", nlohmann::json(0)));
    const long long level = jsonInt(up.value("level", nlohmann::json(0)));
    if (playerFigure(state, "exp") < mark || playerFigure(state, "level") >= level) return;
    state["player"]["level"] = level;
}

}  // namespace

void addBattleWorld(nlohmann::json&) {}

void addBattleRules(Rules& rules) {
    rules.on<msg::DceBattleStart>([](const msg::DceBattleStart& q, Exchange& ex) {
        msg::DseBattleStart start;
        google::protobuf::TextFormat::ParseFromString(startOfType(q.type() == 0 ? 1 : q.type()), &start);
        start.mutable_atktac()->set_uid(ex.uid());
        if (q.has_targetid()) start.set_targetid(q.targetid());
        if (q.has_rank()) start.set_rank(q.rank());
        ex.reply(start);
        ex.reply("DseBattleInfo", kRecordedBattleInfo);
        if (start.result() != 0) return;
        addToPlayer(ex.state(), "gold", start.gold());
        addToPlayer(ex.state(), "exp", start.exp());
        const long long was = playerFigure(ex.state(), "level");
        levelUp(ex.state());
        pushPlayer(ex);
        // The features that open on the way announce themselves.
        announceLevelsReached(ex, was, playerFigure(ex.state(), "level"));
    });
}

}  // namespace kh::devserver::world
