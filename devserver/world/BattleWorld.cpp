// The standard world's part for battles: a battle start is answered with the
// recorded campaign battle (its start reply, then its report), in the form
// of the battle type asked for, against the target asked for and with the
// visiting player's own fleet on the attacking side; the won battle's gold
// and experience go into the commander's record (a campaign stage pays its
// row's in place of the recorded battle's), the experience raising the level
// by the level table (LevelRows.h).

#include <string>

#include <iterator>

#include "LevelRows.h"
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

// The experience that takes a commander of `level` to the next level; 0 at
// the top level (or a level the table does not hold).
long long nextLevelExp(long long level) {
    const long long rows = static_cast<long long>(std::size(kLevelExp));
    return level >= 1 && level < rows ? kLevelExp[level] : 0;
}

}  // namespace

void addBattleWorld(nlohmann::json&) {}

void payBattle(Exchange& ex, long long gold, long long exp) {
    addToPlayer(ex.state(), "gold", gold);
    addToPlayer(ex.state(), "exp", exp);
    const long long was = playerFigure(ex.state(), "level");
    long long level = was, held = playerFigure(ex.state(), "exp");
    for (long long need = nextLevelExp(level); need > 0 && held >= need; need = nextLevelExp(level)) {
        held -= need;
        ++level;
    }
    ex.state()["player"]["level"] = level;
    ex.state()["player"]["exp"] = held;
    pushPlayer(ex);
    // The features that open on the way announce themselves.
    announceLevelsReached(ex, was, level);
}

msg::DseBattleStart playRecordedBattle(Exchange& ex, const BattlePay* pay) {
    const auto& q = ex.request<msg::DceBattleStart>();
    msg::DseBattleStart start;
    google::protobuf::TextFormat::ParseFromString(startOfType(q.type() == 0 ? 1 : q.type()), &start);
    start.mutable_atktac()->set_uid(ex.uid());
    if (q.has_targetid()) start.set_targetid(q.targetid());
    if (q.has_rank()) start.set_rank(q.rank());
    if (pay != nullptr) {
        start.set_gold(static_cast<int>(pay->gold));
        start.set_exp(static_cast<int>(pay->exp));
    }
    ex.reply(start);
    ex.reply("DseBattleInfo", kRecordedBattleInfo);
    if (start.result() == 0) payBattle(ex, start.gold(), start.exp());
    return start;
}

void addBattleRules(Rules& rules) {
    rules.on("DceBattleStart", [](Exchange& ex) { playRecordedBattle(ex, nullptr); });
}

}  // namespace kh::devserver::world
