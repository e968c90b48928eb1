#pragma once
// What an account holds, read from its state, and what an answer shows it
// was given: each exchange of a standard account (StandardAccount.h) is held
// to it, so that a rule that shows a prize and keeps none, or takes what it
// does not say, fails in whichever case sends it.
//
// An exchange's change of holdings must be what its replies' drop records
// show; beyond that a request may take only what its entry of the ledger
// (Ledger.cpp) names it paying with, and give only what the entry names it
// giving unshown (a figure its answer names, a shipped table's gift); a
// request without an entry changes exactly what it shows, and a refused one
// nothing. The cases that send a request check its amounts. Every template
// push among the replies (a broadcast, a mail of a template) carries a
// parameter for each slot of its template.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <google/protobuf/message.h>
#include <nlohmann/json.hpp>

namespace kh::test {

// Holdings by name: the record's figures ("gold", "gems", "oil", "honour",
// ...) and the stacks of each kind by id ("item 1004", "paper 1101",
// "captain piece 2101", "ship 110100": how many ships of that type).
using Holdings = std::map<std::string, long long>;

Holdings holdings(const nlohmann::json& state);
// What each holding changed by from one state of an account to another (the
// holdings that did not change are left out).
Holdings changeOf(const nlohmann::json& before, const nlohmann::json& after);

using Replies = std::vector<std::shared_ptr<google::protobuf::Message>>;

// The drop records the replies show as given, by the holding each goes to;
// the drop lists that show what is on offer (not given) are left out.
Holdings shown(const Replies& replies);

// The holding a drop of `type` and `id` goes to ("item 1004", "gold");
// empty for the kinds an account keeps no count of.
std::string ledgerDropKey(int type, int id);

// The requests whose prize and price a shipped table's row names, as their
// screens show them (LedgerRows.cpp): what a granted one changes, in all,
// from the request, the account before it and the replies; nothing for an
// operation of the request that the rows do not price (its list, a refusal).
using LedgerRow = std::function<std::optional<Holdings>(const google::protobuf::Message& request,
                                                        const nlohmann::json& before, const Replies& replies)>;
const std::map<std::string, LedgerRow>& ledgerRows();

// Whether the ledger names what the request takes or gives unshown.
bool ledgerHasEconomy(const std::string& request);
// The rules that give only what their answers show, and those that rightly
// grant and take nothing, with their reasons (LedgerLists.cpp).
const std::map<std::string, std::string>& ledgerShows();
const std::map<std::string, std::string>& ledgerNothing();

// Holds one exchange to the ledger (gtest failures naming the request).
void checkExchange(const google::protobuf::Message& request, const nlohmann::json& before, const nlohmann::json& after,
                   const Replies& replies);

// The requests sent through standard accounts in this process: each
// request's distinct forms and whether a send of it moved a holding.
struct Sent {
    std::set<std::string> forms;
    bool moved = false;
};
std::map<std::string, Sent>& sentLog();

}  // namespace kh::test
