#pragma once

#include <initializer_list>
// What the rules share: a message kept in an account's state as JSON (by
// its field names, so /control/state shows it plainly), read back as the
// message; the commander's record and the figures in it; and a helper that
// registers a rule for a request whose answer is a kept message.

#include <functional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>
#include <nlohmann/json.hpp>

#include "Rules.h"

namespace kh::msg {
class DropList;
class DseUserData;
class DsePropList;
class DsePaperList;
}

namespace kh::devserver::world {

// A message as JSON by field names: numbers stay numbers (64-bit ones too),
// repeated fields are arrays, unset fields are left out.
nlohmann::json toJson(const google::protobuf::Message& m);
// Fills `m` from such JSON; a number may stand for a text field and a text
// of digits for a number field; unknown keys are skipped.
void fromJson(const nlohmann::json& j, google::protobuf::Message& m);

template <class M>
M fromJson(const nlohmann::json& j) {
    M m;
    if (j.is_object()) fromJson(j, m);
    return m;
}
// The JSON of a message given in text form (a starting state written as the
// scripted replies were).
nlohmann::json textToJson(const google::protobuf::Message& prototype, const std::string& text);
template <class M>
nlohmann::json textToJson(const std::string& text) {
    return textToJson(M(), text);
}

// The message kept at state[area][key] (empty when none is kept yet), and
// a way to keep it.
template <class M>
M kept(const nlohmann::json& state, const char* area, const char* key) {
    if (!state.contains(area) || !state[area].contains(key)) return M();
    return fromJson<M>(state[area][key]);
}
inline void keep(nlohmann::json& state, const char* area, const char* key, const google::protobuf::Message& m) {
    state[area][key] = toJson(m);
}

// A world's starting state as one account's: every text "{uid}" in it (a
// world file's name for the commander itself: its place among a guild's
// members, say) becomes the account's uid.
nlohmann::json accountState(const nlohmann::json& worldState, const std::string& uid);

// The commander's record: the login defaults with state["player"] over them,
// its power the line-up's (lineUpPower, BattleReport.h).
msg::DseUserData playerRecord(const nlohmann::json& state);
// The template id of the fleet's ship of that instance id (0 for a ship not held).
int shipTemplateOf(const nlohmann::json& state, const std::string& shipId);
// One figure of the record as a number ("gold" is a text on the wire).
long long playerFigure(const nlohmann::json& state, const std::string& field);
// Adds `delta` to a figure (gold, cash, oil, exp, ...) in state["player"].
void addToPlayer(nlohmann::json& state, const std::string& field, long long delta);
// The record pushed after a change of its figures, as the server announces them.
void pushPlayer(Exchange& ex);
// Gems spent: taken from the record (the caller has checked that they are
// held) and counted in the day's spend (state["spend"]), which the daily
// spend event reads. Every rule that takes gems takes them through it.
void spendGems(Exchange& ex, long long gems);
// The gems spent on the server day of `ex`.
long long gemsSpentToday(Exchange& ex);

// Parameter n (from 1) of the switch row `id` that the login burst sends
// (state["switches"]: its "rows", and its "closed" ones while
// "everyActivity" is on), the row's "a|b|c" as numbers; `fallback` when the
// row or the parameter is absent.
long long switchParam(const nlohmann::json& state, int id, int n, long long fallback = 0);
// Whether that row of switch `id` is sent, and enabled.
bool switchListed(const nlohmann::json& state, int id);

// The day marks of the rules that count a server day: `record` keeps under
// `dayKey` the start of the server day it was last set on. Whether that is
// the server day of `ex`, and the mark set to it.
bool markedToday(const nlohmann::json& record, const char* dayKey, const Exchange& ex);
void markToday(nlohmann::json& record, const char* dayKey, const Exchange& ex);
// A record of the server day: when its mark is another day, its figures
// `keys` start from nothing again (they are dropped); then it is marked
// today. A record the world starts with (no mark) belongs to the day it is
// first read on.
void startDay(nlohmann::json& record, const Exchange& ex, std::initializer_list<const char*> keys,
              const char* dayKey = "day");
// Such a record replaced by the message `m`, its day mark and the figures
// `kept` (the day's counts it keeps beside the message) staying.
void keepDayRecord(nlohmann::json& record, const google::protobuf::Message& m,
                   std::initializer_list<const char*> kept = {}, const char* dayKey = "day");

// Grants what a drop list holds, each kind where the account keeps it:
// items (type 1) to the bag; gold (3), gems (4), science points (5), oil
// (14), honour (15), reputation (16), precision points (18) and merit (19)
// to the commander's record; parts (2), blueprints (6), their pieces (7),
// part and medal pieces (9, 11), captain and precision pieces (12, 13),
// medals (20) and captains (21) to their lists; the virtual drop of
// experience (8, row 1) to the commander, raising his level as a battle's
// experience does. Then each list that changed is pushed (the record, the
// bag, ...), before the caller's answer. The other virtual drops, activity
// drops and tournament points are left.
void grantDrops(Exchange& ex, const msg::DropList& drops);
// A part of type `partsid` joins the fleet's parts at level 1 with the next free id.
void addFleetPart(Exchange& ex, int partsid);
// What the gift package `gift` holds (GiftRows.h), a drop a line; empty for a
// gift the server does not know.
msg::DropList giftDrops(int gift);

// The bag of state["bag"]["items"] ({id, count} stacks): the count held, a
// change (a negative one takes; a stack at 0 leaves the list), and the bag
// list the server pushes after a change.
long long bagHeld(const nlohmann::json& state, int id);
void addBagItem(nlohmann::json& state, int id, long long by);
msg::DsePropList bagList(const nlohmann::json& state);
// `by` more blueprints of `id` in a blueprint list (a row of its own when
// none was held; a negative `by` takes, and a row at 0 leaves the list).
void addPapers(msg::DsePaperList& papers, int id, long long by);

// The name of the server's `n`-th other commander (from 0) where no table
// names him: the ladder's opponents, the contests' players and teams. The
// names are the world's own, one list taken in turn.
const std::string& worldCommanderName(int n);

// A request answered with the kept message state[area][key] as it stands.
template <class Request, class Kept>
void answerKept(Rules& rules, const char* area, const char* key) {
    rules.on<Request>([area, key](const Request&, Exchange& ex) { ex.reply(kept<Kept>(ex.state(), area, key)); });
}

// A request answered in its own form: each reply (a message name and its
// text form) gets the request's set fields of the same name and kind (mode,
// type, op, cmd, the ids it names), so every operation has its own answer.
struct FormReply {
    std::string message;
    std::string text;
};
void copyForm(const google::protobuf::Message& request, google::protobuf::Message& reply);
void answerInForm(Rules& rules, const std::string& request, std::vector<FormReply> replies);
// One such reply to the request of `ex`.
void replyInForm(Exchange& ex, const FormReply& reply);

}  // namespace kh::devserver::world
