/*
 * Checks that a request to the dev server changed the player's holdings no further than its answer
 * and the price lists account for. holdings turns a state into counts by text key such as "gold"
 * or "item 12", shown reads the same keys out of the drop records in the replies, and
 * checkExchange weighs the states before and after against both. The keys join the parts, so a
 * name must be spelled alike in the figures, the drop keys and the price lists. A shipped row
 * judges first, then the nothing list, then the entry of takes and gives.
 */
#include "Ledger.h"

#include <functional>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "TestPaths.h"
#include "common.pb.h"
#include "login.pb.h"
#include "lottery.pb.h"
#include "mapwar.pb.h"
#include "world/StateKit.h"

namespace kh::test {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using nlohmann::json;

// The record's figures a player holds, by the name the ledger gives them.
constexpr std::pair<const char*, const char*> kLedgerFigures[] = {
    {"gold", "gold"},           {"cash", "gems"},
    {"oil", "oil"},             {"electric", "electricity"},
    {"honour", "honour"},       {"reputation", "reputation"},
    {"prestige", "prestige"},   {"techpoints", "science points"},
    {"seikocoin", "precision points"}, {"exploit", "merit"},
    {"rush_honor", "ladder honour"},   {"remouldmaterial", "remould material"},
    {"material_coin", "material coins"}, {"soul_exp", "medal experience"},
    {"fleetsguesscoin", "race coins"},   {"militaryrankhon", "rank honour"},
};

// A missing path yields a shared null instead of an exception; null is neither an array nor an
// object, so the readers below add nothing for it. The result is a reference into `state` or to
// that static, not a copy, so it must not outlive the state.
const json& ledgerAt(const json& state, const char* pointer) {
    static const json none;
    const json::json_pointer at(pointer);
    // at() throws on a path that is absent, so contains() has to be asked first.
    return state.contains(at) ? state.at(at) : none;
}

// Stacks of {id, count} rows under `pointer` (an array, or an object with the array under `list`).
void ledgerStacks(Holdings& out, const json& state, const char* pointer, const char* list, const char* kind) {
    const json& node = ledgerAt(state, pointer);
    // One arm of the choice is a temporary, so `rows` is a copy of the list whose life this
    // reference extends to the end of the function. A node without the named list becomes null and
    // stops at the array test.
    const json& rows = list == nullptr ? node : (node.is_object() && node.contains(list) ? node[list] : json());
    if (!rows.is_array()) return;
    for (const auto& r : rows)
        if (r.is_object()) {
            // A row without a count reads as 0 and leaves no key, which keeps "absent" and "none
            // held" the same thing for the comparisons later. Rows of one id add up: {id 5, count
            // 2} and {id 5, count 3} under "item" give "item 5" = 5.
            const long long n = devserver::world::jsonInt(r.value("count", json(0)));
            if (n != 0) out[std::string(kind) + " " + std::to_string(devserver::world::jsonInt(r.value("id", json(0))))] += n;
        }
}

// Whole things, one a record, counted by the type named in `typeKey`.
void ledgerThings(Holdings& out, const json& state, const char* pointer, const char* typeKey, const char* kind) {
    // The rows carry no count, so each object in the array weighs 1: two ships whose shipid is 101
    // give "ship 101" = 2. Other fields of a row, such as a level, do not enter the key, so a
    // change to them is no change of holdings.
    const json& rows = ledgerAt(state, pointer);
    if (!rows.is_array()) return;
    for (const auto& r : rows)
        if (r.is_object()) ++out[std::string(kind) + " " + std::to_string(devserver::world::jsonInt(r.value(typeKey, json(0))))];
}

// Counts by id kept as an object ({"101": 3}).
void ledgerCounts(Holdings& out, const json& state, const char* pointer, const char* kind) {
    // The id is already text here, being the object's key, and goes into the ledger key as it
    // stands: {"101": 3} under "part piece" gives "part piece 101" = 3. Zero counts are left out,
    // as in the stacks.
    const json& node = ledgerAt(state, pointer);
    if (!node.is_object()) return;
    for (const auto& [id, n] : node.items())
        if (const long long c = devserver::world::jsonInt(n); c != 0) out[std::string(kind) + " " + id] += c;
}

}  // namespace

// Virtual and activity drops and tournament points are no holding.
std::string ledgerDropKey(int type, int id) {
    // An empty result means the drop is no holding, and ledgerWalk then passes over it. The names
    // returned must match those holdings() gives, or a drop that was both shown and granted would
    // not cancel out. Two types may share a key: type 15 and type 8 with id 3 both come out as
    // "honour", and their counts add up.
    const std::string n = std::to_string(id);
    switch (type) {
    case 1: return "item " + n;
    case 2: return "part " + n;
    case 3: return "gold";
    case 4: return "gems";
    case 5: return "science points";
    case 6: return "paper " + n;
    case 7: return "paper piece " + n;
    case 8: return id == 2 ? "prestige" : id == 3 ? "honour" : std::string();  // the virtual drops held: prestige, honour
    case 9: return "part piece " + n;
    case 11: return "medal piece " + n;
    case 12: return "captain piece " + n;
    case 13: return "seiko piece " + n;
    case 14: return "oil";
    case 15: return "honour";
    case 16: return "reputation";
    case 18: return "precision points";
    case 19: return "merit";
    case 20: return "medal " + n;
    case 21: return "captain " + n;
    default: return {};
    }
}

namespace {

// Drop records that show what is on offer or what the player will get,
// not what this answer gives: the message and field, with the reason.
const std::set<std::string>& ledgerOffers() {
    // An entry is the message's short name, a dot and the field's name, matched exactly, without
    // the package. It hides the field with everything nested under it, so a field that also
    // carries granted drops cannot be listed here; one that does so in certain answers only
    // belongs in ledgerOfferIn or ledgerShownLead.
    static const std::set<std::string> offers = {
        // The awards that wait in the award centre: DceGetAward grants them.
        "DseAwardCenter.awardlist",
        // A card flip's whole deck and the prizes turned so far; the card
        // turned gives its one prize (the last of openedreward).
        "ModernModData.cardlist",
        "ModernModData.openedreward",
        "DseCenterLuckyCard.cardlist",
        "DseCenterLuckyCard.openedreward",
        // Other players' wins on the goddess's marquee.
        "LuckyGoddnessData.drop",
        // A goddess draw's result as the client keeps it; reallist shows
        // what is given.
        "DseLuckyGoddnessForCharge.droplist",
        "DseLuckyGoddessForFree.droplist",
        "DseLuckyGoddessForCharge.droplist",
        // The rewards a recovery could still bring back.
        "DseLogOffRecoveryOp.recovery_item_list",
        // An island's haul as it stands, collected by DceOceanCruiseGetReward.
        "DseOceanCruiseRefreshReward.rewards",
        // The pick-one offer's three rewards; the one picked is given.
        "DseYouMe.droplist",
    };
    return offers;
}

// Drop records that show an offer in some answers of a message only: the
// dice board's open answer (cmd 2) shows the four rewards the eight dice
// play for; its rolls' drops are what they give.
bool ledgerOfferIn(const Message& m, const FieldDescriptor* f) {
    // The decision needs the message's values and not just its type, which is why this is a
    // function beside the fixed set. With cmd 2 the whole `drop` field is passed over; with
    // another cmd it is walked, less the lead that ledgerShownLead gives.
    if (const auto* board = dynamic_cast<const msg::DseMillionaire*>(&m)) return f->name() == "drop" && board->cmd() == 2;
    return false;
}

// How many leading entries of a drop list only show an offer: a single die's
// answer on the dice board carries the four rewards on show before what the
// marker met.
int ledgerShownLead(const Message& m, const FieldDescriptor* f) {
    // The result is an index to start from: with six entries in a single die's list, entries 0 to
    // 3 are on show and 4 and 5 are counted. A list of four or fewer then counts nothing.
    if (const auto* board = dynamic_cast<const msg::DseMillionaire*>(&m))
        if (f->name() == "drop" && board->cmd() == 0 && board->type() == 0) return 4;
    return 0;
}

// The drops of `m` and the messages it holds, by holding; `where` names the
// fields they were found in.
void ledgerWalk(const Message& m, Holdings& out, std::set<std::string>* where, const std::string& path) {
    // Goes through the message by reflection, so a drop record is found at whatever depth it sits
    // and a new message type needs no code here. Counts are added to `out`, which is not cleared,
    // so one map can collect several replies. `where` may be null when the paths are not wanted.
    const auto* d = m.GetDescriptor();
    const auto* r = m.GetReflection();
    // A generated message type has one descriptor, so comparing the pointers is enough to justify
    // the static_cast below.
    if (d == msg::DropData::descriptor()) {
        const auto& drop = static_cast<const msg::DropData&>(m);
        // A drop that maps to no holding adds neither a count nor a path, so the failure text does
        // not name fields that had no part in the sum.
        if (const std::string key = ledgerDropKey(drop.type(), drop.id()); !key.empty()) {
            out[key] += drop.count();
            if (where) where->insert(path);
        }
        // A drop record is a leaf: its own fields are not searched further.
        return;
    }
    for (int i = 0; i < d->field_count(); ++i) {
        const auto* f = d->field(i);
        if (f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
        // The test goes by the holding message and field, not by the field's type, so the same
        // kind of drop list is skipped in one answer and counted in another.
        if (ledgerOffers().count(d->name() + "." + f->name()) || ledgerOfferIn(m, f)) continue;
        const std::string at = path + "." + f->name();
        // The lead is tested before HasField because HasField must not be asked of a repeated
        // field; a positive lead comes only from the dice board's `drop`, which is taken here as a
        // single DropList. Another message given a lead must have that shape too, or the cast is
        // wrong.
        if (const int lead = ledgerShownLead(m, f); lead > 0 && r->HasField(m, f)) {
            const auto& list = static_cast<const msg::DropList&>(r->GetMessage(m, f));
            // The list's own level is stepped over by hand, so its name is added to the path to
            // keep it like the paths of the ordinary walk, for example
            // "DseMillionaire.drop.droplist".
            for (int k = lead; k < list.droplist_size(); ++k) ledgerWalk(list.droplist(k), out, where, at + ".droplist");
            continue;
        }
        // Repeated and single fields need different reflection calls. An unset single message is
        // skipped: reading it would give the default instance, and a type that holds itself would
        // then be walked without end.
        if (f->is_repeated()) {
            for (int k = 0; k < r->FieldSize(m, f); ++k) ledgerWalk(r->GetRepeatedMessage(m, f, k), out, where, at);
        } else if (r->HasField(m, f)) {
            ledgerWalk(r->GetMessage(m, f), out, where, at);
        }
    }
}

// Walks the replies once more, this time for the paths; the counts go into a map that is thrown
// away. The set sorts the paths and drops repeats, so ten drops in one list are named once, and
// paths are joined with a comma. It serves the failure text of checkExchange.
std::string ledgerShownIn(const Replies& replies) {
    std::set<std::string> where;
    Holdings ignored;
    for (const auto& m : replies)
        if (m) ledgerWalk(*m, ignored, &where, m->GetDescriptor()->name());
    std::string out;
    for (const auto& w : where) out += (out.empty() ? "" : ", ") + w;
    return out;
}

// Prints the request on one line, so it fits inside a failure message and can serve as a key in
// the log's set of forms, where requests with the same printed fields fall together.
std::string ledgerText(const Message& m) {
    std::string out;
    google::protobuf::TextFormat::Printer p;
    p.SetSingleLineMode(true);
    p.PrintToString(m, &out);
    return out;
}

// What a request may take and give besides the drops its answer shows:
// the holdings it pays with (a price, the items or pieces it uses up) and
// those it gives without a drop record (a figure its answer names, what a
// shipped table gives). A kind ends in " *" for every id of it.
struct Economy {
    // The sets name kinds and a direction, not amounts: with "gems" in `takes`, a loss of 10 and a
    // loss of 500 pass alike. Where the amount matters, the request needs a row in ledgerRows,
    // which is compared exactly.
    std::set<std::string> takes, gives;
    const char* reason;
};

const std::map<std::string, Economy>& ledgerEconomies() {
    // Keyed by the request's short message name. Two rows for one name would leave a single one in
    // the map without a warning, so look for an existing row before adding one. A drop that the
    // answer shows needs no mention in `gives`, because checkExchange subtracts it first.
    static const std::map<std::string, Economy> all = {
        {"DceAchievement", {{}, {"gold", "gems", "item *", "captain piece *"}, "an achievement's gift, which its row lists"}},
        {"DceActivity", {{"gems"}, {"oil", "gold", "gems", "item *"},
                         "a welfare page's claim: an oil meal's oil in its hours, a gift pack's package for its gems"}},
        {"DceAirPlaneRemould", {{"gold", "item *", "plane *"}, {"plane *"}, "an aircraft remoulded into the next of its line for its gold and material"}},
        {"DceAirPlaneRetire", {{"plane *"}, {}, "an aircraft retired"}},
        {"DceAirPlaneRnd", {{"gems"}, {"plane *"}, "an aircraft build: its gems, the aircraft built"}},
        {"DceAirPlaneStageOpt", {{"gems"}, {}, "a plane-stage reset bought"}},
        {"DceAlloySmeltOpt", {{"gems", "item *", "alloy *"}, {"alloy *"}, "the furnace: a pour of metal or gems, alloys smelted into others"}},
        {"DceAlloyTowerOpt", {{"gems"}, {"gold"}, "the offshore exercise: a reset bought, a sweep's gold"}},
        {"DceAnniversaryReview", {{"gems"}, {}, "a challenge book bought (a won fight's drops show in its report)"}},
        {"DceArenaExchange", {{"honour"}, {"item *"}, "the honour exchange: its honour, its item"}},
        {"DceAutoUpgradeScience", {{"gold"}, {}, "every science raised for its gold"}},
        {"DceBattleStart", {{"oil", "electricity", "gems"}, {"gold", "item *", "part piece *", "medal piece *"},
                            "a fight: its oil or electricity (an armada attempt's gems), its pay and drops (the battle world's)"}},
        {"DceBattlefieldAidOp", {{}, {"gold"}, "an aid's gold, which its toast names"}},
        {"DceBonusFlyRequest", {{}, {"gems", "gold"}, "a red envelope's gems and gold, which its answer names"}},
        {"DceBuy", {{"gems", "gold"}, {"item *"}, "a shop purchase: its price, its goods"}},
        {"DceBuyGhostShip", {{"gems"}, {}, "ghost-ship tokens bought"}},
        {"DceBuyGuard", {{"gems"}, {}, "an oil-field battle, reset or sweep's end bought"}},
        {"DceBuyLimitCaptain", {{"gems"}, {"item *"}, "limited-captain recruitment items bought"}},
        {"DceBuyOil", {{"gems"}, {"oil"}, "oil bought for gems"}},
        {"DceBuyRecruitItem", {{"gems"}, {"item *"}, "recruitment items bought"}},
        {"DceBuySpyItem", {{"gems"}, {"item *"}, "draw items bought at the shop's prices"}},
        {"DceCampBattleBuy", {{"gems"}, {}, "a camp war purchase"}},
        {"DceCaptainPieceSale", {{"captain piece *"}, {}, "captain pieces sold for captain souls"}},
        {"DceCaptureOneKeyCompose", {{"part piece *", "medal piece *"}, {}, "the pieces a one-key composition uses"}},
        {"DceCenterCampBattleBuy", {{"gems"}, {}, "a cross-server camp war purchase"}},
        {"DceCenterLuckyCard", {{"gems"}, {"item *"}, "a card turned gives its prize; a new deal for gems"}},
        {"DceChallengeRefreshCharge", {{"gems"}, {}, "the tournament's paid refresh"}},
        {"DceChallengeWorship", {{"gems"}, {"gold", "item *"}, "a worship of the champions: its tier's gems, its gift"}},
        {"DceChargePaper", {{}, {"paper piece *"}, "a blueprint piece bought with blueprint points"}},
        {"DceChritmasLotteryStart", {{"gems"}, {}, "a Christmas-tree draw paid in gems"}},
        {"DceClearCampBattleCD", {{"gems"}, {}, "a camp war cool-down cleared"}},
        {"DceClearGuildBattleCD", {{"gems"}, {}, "an island war cool-down cleared"}},
        {"DceCoastalStormOp", {{"gems"}, {}, "an attack's gems, once its free ones are spent (its drops show; a score reward is its row's)"}},
        {"DceCollectionSuitOp", {{"gold"}, {}, "a collection set upgraded for its gold"}},
        {"DceComposeCaptain", {{"captain piece *"}, {"captain *"}, "a captain composed of its pieces"}},
        {"DceComposeParts", {{"part piece *"}, {"part *"}, "a part composed of its pieces"}},
        {"DceComposeSeiko", {{"seiko piece *"}, {"seiko *"}, "precision equipment composed of its pieces"}},
        {"DceComposeSouls", {{"medal piece *"}, {"medal *"}, "a medal composed of its pieces"}},
        {"DceAirPlaneCompose", {{"plane piece *"}, {"plane *"}, "an aircraft composed of its pieces"}},
        {"DceCreateGuild", {{"gold"}, {}, "a guild founded for its gold"}},
        {"DceCreateShip", {{"gold", "paper *"}, {"ship *"}, "a ship built of its blueprint for its gold"}},
        {"DceDailyConsume", {{}, {"item *"}, "the day's spend reward: the gift its switch names"}},
        {"DceGoddessReward", {{}, {"gold", "gems", "item *"}, "a goddess point reward: the drop its table row names"}},
        {"DceDayDayExchange", {{"gems"}, {}, "a daily discount purchase: its discounted price (its goods, experience, are no holding)"}},
        {"DceDayDayDiscountRefresh", {{"gems"}, {}, "the daily discount's refresh, free first, then for gems"}},
        {"DceDrawAllElectric", {{}, {"electricity"}, "every friend's electricity gift drawn"}},
        {"DceDecomposeParts", {{"part *"}, {}, "parts decomposed"}},
        {"DceDecomposeSeiko", {{"seiko *"}, {"gold", "remould material"}, "precision equipment decomposed for its gold and material"}},
        {"DceDrawElectric", {{}, {"electricity"}, "a friend's electricity gift drawn"}},
        {"DceExchangeCaptain", {{}, {"captain *", "item *"}, "a captain-soul exchange (the souls are not a holding)"}},
        {"DceFireCaptain", {{"captain *"}, {}, "a captain dismissed"}},
        {"DceFleetRaidOpt", {{"gems"}, {"gold", "item *"}, "a raid's fight (the battle world's pay) and the attacks bought"}},
        {"DceForgeSeiko", {{"gold"}, {}, "a forging's gold"}},
        {"DceFullAssaultOp", {{}, {"gold", "item *"}, "a full-assault task's gift, which its table names"}},
        {"DceGeneralWelfareOp", {{}, {"gems", "gold", "item *", "captain piece *", "paper piece *"}, "a welfare tier's gift, which its table names"}},
        {"DceGetCenterGold", {{}, {"gold"}, "the supply centre's gold"}},
        {"DceGetMailProp", {{}, {"item *", "gold", "gems"}, "a mail's attachments, which the mail lists"}},
        {"DceGetMedal", {{"gold"}, {}, "a medal level: its gold (the stars are not a holding)"}},
        {"DceGoldLeaderBuyOrder", {{"gems"}, {"item *"}, "gold-leader orders bought"}},
        {"DceGoldLeaderExplore", {{"item *"}, {}, "the orders an exploration uses"}},
        {"DceGoldLeaderGetOrder", {{}, {"item *"}, "the free order"}},
        {"DceGuildBattleBuy", {{"gems"}, {}, "island war repairs"}},
        {"DceGuildCoffersDonate", {{"gems", "gold"}, {}, "a donation to the coffers"}},
        {"DceGuildDinner", {{}, {"gold"}, "a dinner a join fills pays its guests its kind's gold, which the dinner table names"}},
        {"DceGuildDonate", {{"gems", "gold"}, {}, "a guild donation"}},
        {"DceGuildSalary", {{}, {"gold"}, "the guild's salary of the day, which the coffers list"}},
        {"DceGuildTransformRobbery", {{}, {"gold"}, "a won robbery's half of the leader's gold, which its result names"}},
        {"DceLegendaryCaptainOp", {{"gems"}, {}, "a legendary draw's gems"}},
        {"DceLegendaryShipOp", {{"gems"}, {}, "a legendary draw's gems"}},
        {"DceLimitDiscountShop", {{"gems"}, {}, "a discounted offer's price"}},
        {"DceLimitShip", {{"gems"}, {"paper *"}, "a limited-warship draw: its gems, its blueprints"}},
        {"DceLimitSpecialSpy", {{"gems"}, {"paper *"}, "a limited draw: its gems, its blueprints"}},
        {"DceLimitTimeShopBuy", {{"gems"}, {"gold", "item *"}, "a limited gift: its gems, its gold and items"}},
        {"DceLuckBoxPointExchange", {{}, {"item *"}, "a lucky-box exchange paid in points"}},
        {"DceLoginBigGift", {{}, {"gold", "gems", "item *", "captain piece *", "paper piece *"}, "a login day's gift, which its table names"}},
        {"DceLoginPokerAction", {{}, {"gems"}, "a card turned: its gems, which the answer names"}},
        {"DceLoginPokerFinal", {{}, {"gold"}, "the final reward's gold, which the answer names"}},
        {"DceLuckyCatRequest", {{"gems"}, {"gems"}, "a lucky-cat spin: its price, twice of it back"}},
        {"DceHolidayPackOp", {{}, {"gold", "gems", "item *"}, "a holiday pack's gift, which its table names"}},
        {"DceNewGuildBattleBuyAttack", {{"gems"}, {}, "an extra tournament attack's price"}},
        {"DceLuckyGodBuyItem", {{"gems"}, {"item *"}, "goddess tokens bought"}},
        {"DceLuckyGoddnessForCharge", {{"item *"}, {}, "the tokens a goddess draw uses"}},
        {"DceLuckyRobbery", {{"gems"}, {}, "a lucky robbery paid in gems"}},
        {"DceLuckyRobberyShop", {{"item *"}, {"gems", "gold", "item *"}, "a robbery shop exchange: its keys, its gift"}},
        {"DceMaterialExchange", {{"item *"}, {"gems", "gold"}, "a material exchange: its items, its gold or gems"}},
        {"DceMilitaryGoodsAction", {{}, {"item *"}, "a military-goods exchange paid in event tokens"}},
        {"DceMilitaryRankGetDailyReward", {{}, {"gems"}, "the rank's daily gems, which the answer names"}},
        {"DceMilitaryRankUpgrad", {{"gold", "rank honour"}, {}, "a promotion's honour and gold"}},
        {"DceMonthCard", {{}, {"gems"}, "the month card's gems of the day (its top-up row's)"}},
        {"DceMisteryShopRefresh", {{"gems"}, {}, "the mystery shop's refresh, free first, then for gems"}},
        {"DceModernMod", {{"gems"}, {"item *"}, "a card turned gives its prize; a turn or a new deal for gems"}},
        {"DceNavySupply", {{}, {"gems", "gold", "item *"}, "a navy shop's gift paid in score"}},
        {"DceOceanCruisePort", {{"gold", "gems", "item *"}, {}, "a cruise sent: its kind's cost for its hours, the item island's item"}},
        {"DceOceanExploration", {{"gems"}, {}, "an exploration's gems"}},
        {"DceOnearmedBanditRequest", {{"gems"}, {}, "a spin's gems"}},
        {"DceOnearmedBanditTen", {{"gems"}, {}, "ten spins' gems"}},
        {"DcePaperChange", {{"paper *"}, {"paper *"}, "a blueprint converted into another"}},
        {"DcePlaneMilitaryGoodsAction", {{"gems", "item *"}, {"gold", "item *"}, "the plane goods: the recharge reward items, a login gift, a pack for its gems, a card exchange (LedgerRows.cpp)"}},
        {"DceRegSecondDayGift", {{}, {"gems", "item *"}, "the second-day gift, the package its screen lists"}},
        {"DceRechargeLoginOp", {{"gems"}, {"gold", "gems", "item *"}, "a five-day login gift made up for gems; a claim gives the gift its table names"}},
        {"DceRecruitCaptain", {{"gems", "item *"}, {"captain *", "captain piece *"},
                               "a recruitment: its items or gems, its captains, the pieces of those held already"}},
        {"DceReductionParts", {{}, {"gold"}, "a part's gold back, which the answer names"}},
        {"DceReductionSeiko", {{}, {"gold", "remould material"}, "precision equipment reduced: its gold and material back"}},
        {"DceRemouldParts", {{"gold"}, {}, "a part remould's gold"}},
        {"DceRemouldShip", {{"gold", "paper *", "ship *", "item *"}, {"ship *"}, "a ship remoulded into the next of its line for what its row names"}},
        {"DceResetStageCount", {{"gems"}, {}, "a stage's attempts bought"}},
        {"DceResourceBuy", {{"gems"}, {}, "a resource contest's attempt, for its row's gems (LedgerRows.cpp)"}},
        {"DceResourceRefresh", {{"gems"}, {}, "a resource contest refresh"}},
        {"DceRetireShip", {{"ship *"}, {}, "a ship retired"}},
        {"DceRobGoldOp", {{}, {"gold"}, "a gold-island haul, which the answer names"}},
        {"DceRobberyOneKey", {{"electricity", "item *"}, {}, "a one-key plunder's electricity and tokens"}},
        {"DceRunesUpgrade", {{"gold"}, {}, "a rune level's gold"}},
        {"DceRunesUpgradeOnekey", {{"gold"}, {}, "the rune levels' gold"}},
        {"DceRushHourOp", {{"ladder honour"}, {"gold", "gems", "item *", "captain piece *"},
                           "a ladder shop purchase paid in honour; a reward claimed: the gift its row names"}},
        {"DceRushHourWelfareOp", {{}, {"gold", "item *"}, "an all-server welfare gift claimed: the gift package its row names"}},
        {"DceSalePaper", {{"paper *"}, {"gold"}, "blueprints sold for gold"}},
        {"DceSalute", {{"gems"}, {}, "a VIP or ten salutes' gems"}},
        {"DceSaveTrain", {{}, {}, "a training kept or dropped (the ship's figures, not a holding)"}},
        {"DceStageTowerPurchaseAndResurr", {{"gems"}, {}, "the tower's buffs and revivals for gems (its boxes are priced by their rows, LedgerRows.cpp)"}},
        {"DceSeiKoExchange", {{}, {"gold", "item *"}, "a box exchange paid in score"}},
        {"DceSeikoShopHandle", {{"gems"}, {}, "the tower shop's refresh, free first, then for gems (a purchase is priced by its row, LedgerRows.cpp)"}},
        {"DceSellProp", {{"item *"}, {"gold"}, "items sold for gold"}},
        {"DceSevenDaysExchange", {{}, {"item *"}, "a seven-day exchange's items"}},
        {"DceShineTimesAction", {{"gems"}, {"gold"}, "flowers given: their gems, their gold"}},
        {"DceSndWorldMilitaryGoodsAction", {{}, {"item *"}, "a military-goods exchange paid in event tokens"}},
        {"DceSndWorldOpt", {{"oil"}, {"gold", "item *"}, "a second-world fight's oil (its drops show in its report); a won stage's reward box, its row's gift"}},
        {"DceSoul", {{"gold", "gems"}, {"medal *"}, "a medal exploration: the gold or gems its screen reads, its medals"}},
        {"DceSoulDecompose", {{"medal *"}, {}, "medals decomposed"}},
        {"DceSoulEat", {{"medal *"}, {}, "medals fed to another"}},
        {"DceSpy", {{"item *"}, {"paper *"}, "a blueprint draw: its draw items, its blueprints"}},
        {"DceStageList", {{}, {"gold", "gems", "item *"}, "a chapter award's gift, which its award row names (the lists change no holding)"}},
        {"DceSuperSupplyOp", {{}, {"gems", "gold", "item *", "captain piece *", "paper piece *"}, "a super-supply day's gift, which its table names"}},
        {"DceTeamBuyRewardCount", {{"gems"}, {}, "a peak-challenge reward purchase's price"}},
        {"DceTeamOperation", {{}, {"gold"}, "a won team battle's gold, which its battle data names (the other operations change no holding)"}},
        {"DceTeamRankWorship", {{"gems", "gold"}, {}, "a worship's price"}},
        {"DceThunderBombingOp", {{"gems"}, {}, "a shot's gems"}},
        {"DceTradeFleet", {{"gems"}, {"item *", "captain piece *"}, "trade-fleet goods bought: their row's goods for its gems (LedgerRows.cpp)"}},
        {"DceUniversalBlackMarket", {{"item *", "paper *"}, {"item *"}, "the black market: blueprints sold for its currency, offers paid in it"}},
        {"DceUpgradeCaptain", {{"gold"}, {}, "a captain level's gold"}},
        {"DceUpgradeParts", {{"gold"}, {}, "a part level's gold"}},
        {"DceUpgradeScience", {{"gold"}, {}, "a science level's gold"}},
        {"DceUpgradeSeiko", {{"gold"}, {}, "a precision level's gold"}},
        {"DceUpgradeShip", {{"gold"}, {}, "a ship level's gold"}},
        {"DceUpgradeTalent", {{"gold"}, {}, "a talent level's gold"}},
        {"DceUrgentDispatch", {{"gems"}, {}, "an urgent dispatch's gems"}},
        {"DceUrgentRecruit", {{"gems"}, {}, "an urgent recruitment's gems"}},
        {"DceUpdateElectric", {{}, {"electricity"}, "an electricity unit regenerated"}},
        {"DceUpdateOil", {{}, {"oil"}, "an oil unit regenerated"}},
        {"DceUseAirPlaneGift", {{"item *"}, {"plane *"}, "an aircraft box opened"}},
        {"DceUsePaperPieceGift", {{"item *"}, {}, "a blueprint-piece box opened"}},
        {"DceUseProp", {{"item *"}, {}, "the item used"}},
        {"DceUseSoulGift", {{"item *"}, {"medal *"}, "a medal gift used: its medals drawn"}},
        {"DceUseSuperCaptainGift", {{"item *"}, {"captain *"}, "a captain box opened"}},
        {"DceUserComeBackReward", {{}, {"gold", "item *"}, "the welcome-back gift, which the offer listed"}},
        {"DceWeal", {{}, {"gold", "gems", "item *"}, "a trainee pack claimed once its product is bought: the gift its row names"}},
        {"DceValentineGiveGift", {{"gems"}, {}, "a Valentine gift paid in gems once the roses run out"}},
        {"DceWechatShare", {{}, {"gems"}, "the first and the daily share's gems, which their share screens name"}},
        {"DceWorldWar", {{"gems"}, {"gold", "item *"}, "the world campaign: attacks and buffs for gems, a star gift"}},
        {"DceYouMe", {{}, {"gold", "gems", "oil"}, "the pick-one offer picked (one of the three its answer shows)"}},
    };
    return all;
}

}  // namespace

// Tells whether the request has an entry, not whether that entry allows anything: DceSaveTrain has
// both sets empty and still counts as having an economy.
bool ledgerHasEconomy(const std::string& request) { return ledgerEconomies().count(request) > 0; }

namespace {

// An entry without a star has to equal the key, as "gems" does.
bool ledgerListed(const std::set<std::string>& kinds, const std::string& key) {
    for (const auto& k : kinds) {
        if (k == key) return true;
        // Cuts off the star alone and keeps the space: "item *" becomes "item ", and "item 12"
        // begins with it. The size test comes first so that the subtraction cannot wrap on a very
        // short entry.
        if (k.size() > 2 && k.compare(k.size() - 2, 2, " *") == 0 && key.rfind(k.substr(0, k.size() - 1), 0) == 0) return true;
    }
    return false;
}

// Whether the answer of the request's own reply refuses it (its result
// field, by the usual names, is not 0; a success flag is false).
bool ledgerRefused(const Message& request, const Replies& replies) {
    // The reply is found by name: "DceBuy" loses its first three letters and becomes "DseBuy". The
    // request's name must therefore have at least three letters, since substr throws beyond the
    // end. When no reply bears that name, the request counts as granted.
    const std::string own = "Dse" + request.GetDescriptor()->name().substr(3);
    for (const auto& m : replies) {
        if (!m || m->GetDescriptor()->name() != own) continue;
        const auto* d = m->GetDescriptor();
        const auto* r = m->GetReflection();
        // The names are tried in this order and the first single field found decides alone; a
        // later one in the list is not looked at. The spelling has to match the message definition
        // letter for letter, so the odd spellings must stay.
        for (const char* name : {"res", "result", "ret", "errorcode", "ErrorCode", "error", "sucess", "issucess"}) {
            const auto* f = d->FindFieldByName(name);
            if (f == nullptr || f->is_repeated()) continue;
            // The field's type decides how it is read: an int32 refuses with a value other than 0,
            // a bool refuses with false. A field of another type counts as no refusal.
            switch (f->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32: return r->GetInt32(*m, f) != 0;
            case FieldDescriptor::CPPTYPE_BOOL: return !r->GetBool(*m, f);
            default: return false;
            }
        }
        // The first reply of that name settles it, even when it has none of the result fields.
        return false;
    }
    return false;
}

// The English texts of the shipped tables' localised columns, by key.
const std::map<std::string, std::string>& ledgerTableTexts() {
    // Read once, at the first call, and kept for the rest of the process. If the file cannot be
    // opened the map stays empty, and the template checks then find no key and pass over every
    // push.
    static const std::map<std::string, std::string> texts = [] {
        std::map<std::string, std::string> out;
        std::ifstream in(sourceDir() + "/res/normal/localization/en/configLocalText.txt");
        for (std::string line; std::getline(in, line);) {
            // getline removes the newline but leaves the carriage return of a Windows line ending,
            // which would otherwise become part of the text.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const auto tab = line.find('\t');
            // The first tab parts key from text, so further tabs stay in the text. A line without
            // a tab is skipped, and a key met twice keeps its last text.
            if (tab != std::string::npos) out[line.substr(0, tab)] = line.substr(tab + 1);
        }
        return out;
    }();
    return texts;
}

// The highest slot (#n#) a template fills.
int ledgerSlots(const std::string& text) {
    // The highest number counts, not how many slots there are: "#1# meets #3#" gives 3, because a
    // text for slot 3 has to stand third in the parameter list. A text without slots gives 0.
    int top = 0;
    for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1)) {
        const auto end = text.find('#', at + 1);
        if (end == std::string::npos) break;
        const std::string inner = text.substr(at + 1, end - at - 1);
        // After a slot the search goes on behind its closing sign. When the inside is no number,
        // `at` stays on the opening sign, so the closing one is tried as an opening in turn:
        // "#red#1#" fails on "red", then finds 1.
        if (!inner.empty() && std::all_of(inner.begin(), inner.end(), ::isdigit)) {
            top = std::max(top, std::stoi(inner));
            at = end;
        }
    }
    return top;
}

// Every template push of the replies (a broadcast, an ocean room's
// broadcast, a mail of a template) carries a text for each slot its
// template fills.
void ledgerTemplates(const Message& m, const std::string& request) {
    const auto* d = m.GetDescriptor();
    // Compares one push with its text. Surplus parameters are accepted; missing ones and empty
    // ones within the slots are reported.
    const auto check = [&request](const std::string& key, const std::vector<std::string>& params) {
        const auto it = ledgerTableTexts().find(key);
        // A key the table does not hold gives nothing to compare with, so the push is passed over.
        if (it == ledgerTableTexts().end()) return;
        const int slots = ledgerSlots(it->second);
        EXPECT_GE(static_cast<int>(params.size()), slots) << request << ": " << key << " \"" << it->second << "\" gets "
                                                           << params.size() << " of its " << slots << " parameters";
        // EXPECT_GE does not stop the test, so the loop is bounded by the number of parameters as
        // well as by the slots; with three slots and one parameter it looks at index 0 only.
        for (int i = 0; i < slots && i < static_cast<int>(params.size()); ++i)
            EXPECT_FALSE(params[static_cast<std::size_t>(i)].empty())
                << request << ": " << key << " \"" << it->second << "\" gets an empty parameter " << i + 1;
    };
    if (d == msg::DseBroadcast::descriptor()) {
        const auto& b = static_cast<const msg::DseBroadcast&>(m);
        // The id is looked up in the table for type 2 alone; a broadcast of another type is not
        // checked.
        if (b.type() == 2) check("Config_broadcast_5_" + std::to_string(b.id()), {b.param().begin(), b.param().end()});
    } else if (d == msg::NOceanBattleBroadcastMessage::descriptor()) {
        const auto& b = static_cast<const msg::NOceanBattleBroadcastMessage&>(m);
        // This message has three fixed fields, so unused ones arrive as empty texts. Those at the
        // end are removed and count as missing, while one in the middle stays: "A", "", "C" keeps
        // three parameters, and the second is reported as empty if the template has a slot for it.
        std::vector<std::string> params = {b.param1(), b.param2(), b.param3()};
        while (!params.empty() && params.back().empty()) params.pop_back();
        check("Config_broadcast_5_" + std::to_string(b.broadcasttype()), params);
    } else if (d == msg::MailData::descriptor()) {
        const auto& mail = static_cast<const msg::MailData&>(m);
        // A mail id of 0 or below names no template, so such a mail is not checked.
        if (mail.mailid() > 0) check("Config_mailData_2_" + std::to_string(mail.mailid()), {mail.paramlist().begin(), mail.paramlist().end()});
    }
    const auto* r = m.GetReflection();
    // The search goes on below a push that was just checked, unlike ledgerWalk, which stops at a
    // drop record. That is how a mail inside a list, or inside another message, is reached.
    for (int i = 0; i < d->field_count(); ++i) {
        const auto* f = d->field(i);
        if (f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (f->is_repeated()) {
            for (int k = 0; k < r->FieldSize(m, f); ++k) ledgerTemplates(r->GetRepeatedMessage(m, f, k), request);
        } else if (r->HasField(m, f)) {
            ledgerTemplates(r->GetMessage(m, f), request);
        }
    }
}

}  // namespace

// A zero is not stored, so a missing key stands for 0 and two states can be compared key by key. A
// new kind of holding has to be read here under the name that ledgerDropKey and the economies use
// for it.
Holdings holdings(const json& state) {
    Holdings out;
    // The figures are read from the player record made from the state, not from the state's own
    // layout, so the first column of kLedgerFigures has to match the record's field names. A field
    // the record lacks is skipped.
    const auto record = devserver::world::toJson(devserver::world::playerRecord(state));
    for (const auto& [field, name] : kLedgerFigures)
        if (record.contains(field))
            if (const long long n = devserver::world::jsonInt(record[field]); n != 0) out[name] = n;
    // The bag is itself the array, hence no list name; the stacks after it keep theirs one level
    // down.
    ledgerStacks(out, state, "/bag/items", nullptr, "item");
    ledgerStacks(out, state, "/fleet/papers", "paperlist", "paper");
    ledgerStacks(out, state, "/fleet/paperPieces", "paperpiecelist", "paper piece");
    ledgerStacks(out, state, "/gear/captainPieces", "captainpiecelist", "captain piece");
    ledgerStacks(out, state, "/gear/seikoPieces", "seikopiecelist", "seiko piece");
    ledgerStacks(out, state, "/gear/planePieces", "planepiecelist", "plane piece");
    // These two are kept as objects with the id as key, so they need the other reader.
    ledgerCounts(out, state, "/plunder/parts", "part piece");
    ledgerCounts(out, state, "/plunder/souls", "medal piece");
    // From here on one row is one thing, and the third argument names the field that holds its
    // type.
    ledgerThings(out, state, "/fleet/ships/shiplist", "shipid", "ship");
    ledgerThings(out, state, "/fleet/parts/parts/list", "partsid", "part");
    ledgerThings(out, state, "/medal/store/soul/list", "soulid", "medal");
    ledgerThings(out, state, "/gear/captains/captainlist", "id", "captain");
    ledgerThings(out, state, "/gear/planes/planelist", "planeid", "plane");
    ledgerThings(out, state, "/gear/seiko/Seiko/list", "seikoid", "seiko");
    ledgerThings(out, state, "/gear/alloys/datalist", "alloypartsid", "alloy");
    return out;
}

// Gives the signed difference and leaves out what stayed the same. Going from gold 100 and "item
// 5" 2 to gold 70 and no such item yields gold -30 and "item 5" -2.
Holdings changeOf(const json& before, const json& after) {
    const Holdings was = holdings(before), now = holdings(after);
    Holdings out;
    for (const auto& [key, n] : now)
        if (const auto it = was.find(key); it == was.end() || it->second != n) out[key] = n - (it == was.end() ? 0 : it->second);
    // A holding that fell to zero has no key in the later map, so the loop above cannot see it;
    // this second pass adds it as a loss of the whole former count.
    for (const auto& [key, n] : was)
        if (!now.count(key)) out[key] = -n;
    return out;
}

// Sums the granted drops over the replies, null entries skipped, so a drop record repeated in two
// replies counts twice. Offers have been left out by ledgerWalk.
Holdings shown(const Replies& replies) {
    Holdings out;
    for (const auto& m : replies)
        if (m) ledgerWalk(*m, out, nullptr, "");
    return out;
}

// Both states must belong to this one request: a change made in between by something else would be
// charged to it. Failures are reported with EXPECT, so one call can name several holdings that do
// not add up.
void checkExchange(const Message& request, const json& before, const json& after, const Replies& replies) {
    const std::string name = request.GetDescriptor()->name();
    // Creates the entry at the first request of this name, so a request that changes nothing is
    // logged as well.
    auto& log = sentLog()[name];
    log.forms.insert(ledgerText(request));
    for (const auto& m : replies)
        if (m) ledgerTemplates(*m, name);
    // `given` is what the answer claims; `now` less `was` is what really happened.
    const Holdings was = holdings(before), now = holdings(after), given = shown(replies);
    const auto economy = ledgerEconomies().find(name);
    const bool refused = ledgerRefused(request, replies);
    // The union of the three is needed: a holding used up is found in `was` alone, a new one in
    // `now`, and a drop shown but not granted may be in `given` alone.
    std::set<std::string> keys;
    for (const Holdings* h : std::initializer_list<const Holdings*>{&was, &now, &given})
        for (const auto& [key, n] : *h) keys.insert(key);
    // Looks a key up without adding it, with 0 for one that is absent; operator[] would not work
    // on these const maps.
    const auto get = [](const Holdings& h, const std::string& key) {
        const auto it = h.find(key);
        return it == h.end() ? 0LL : it->second;
    };
    // A request priced by a shipped row changes, once granted, exactly what the row gives and takes.
    std::optional<Holdings> byRow;
    // The row is worked out from the state before the request, as its price may depend on it. A
    // refused request gets no row and falls to the rules below.
    if (const auto row = ledgerRows().find(name); row != ledgerRows().end() && !refused)
        byRow = row->second(request, before, replies);
    // A holding the row promises but the player did not get may be in none of the three maps.
    // Without its key here, the row's count of 1 against a change of 0 would go unnoticed.
    if (byRow)
        for (const auto& [key, n] : *byRow) keys.insert(key);
    for (const auto& key : keys) {
        const long long change = get(now, key) - get(was, key), shownHere = get(given, key);
        // Set before the checks, so a change that fails them is logged too. Nothing here sets it
        // back, so one request that moved a holding marks its name for good.
        if (change != 0) log.moved = true;
        if (byRow) {
            // The row is held to the exact amount in both directions, and what the answer shows is
            // not weighed. A key the row does not name must not change.
            EXPECT_EQ(change, get(*byRow, key)) << name << " {" << ledgerText(request) << "}: " << key << " went from "
                                                << get(was, key) << " to " << get(now, key)
                                                << "; its shipped row gives " << get(*byRow, key);
            continue;
        }
        // A rule of the nothing list changes no holding at all.
        if (ledgerNothing().count(name)) {
            // Here too the change alone counts, and the reason from the list goes into the failure
            // text.
            EXPECT_EQ(change, 0) << name << " {" << ledgerText(request) << "} is listed as granting and taking nothing ("
                                 << ledgerNothing().at(name) << ") but " << key << " went from " << get(was, key) << " to "
                                 << get(now, key);
            continue;
        }
        // What the answer shows is given; beyond it the request takes only
        // what it pays with and gives only what it gives unshown, and a
        // refusal changes nothing.
        const long long beyond = change - shownHere;
        // If gems go from 500 to 450 and "item 7" from 0 to 3 with three shown, the item leaves 0
        // and is settled, while gems leave -50 and need a price. Showing three but granting one
        // leaves -2, which is treated like a loss.
        if (beyond == 0) continue;
        // The order of the tests matters: the end of the map must be ruled out before `economy` is
        // read. The sign picks the set, so a kind listed under `takes` does not excuse a gain.
        const bool allowed = !refused && economy != ledgerEconomies().end() &&
                             ledgerListed(beyond < 0 ? economy->second.takes : economy->second.gives, key);
        EXPECT_TRUE(allowed) << name << " {" << ledgerText(request) << "}" << (refused ? " (refused)" : "") << ": " << key
                             << " went from " << get(was, key) << " to " << get(now, key) << "; the answer shows "
                             << shownHere << (shownHere != 0 ? " (" + ledgerShownIn(replies) + ")" : std::string())
                             << (beyond < 0 ? ", and the ledger names no price of it" : ", and the ledger names no gain of it");
    }
}

// The map is built at the first call and lives as long as the process, so entries gather over the
// tests run in it. The reference allows changes, and references to entries stay valid as others
// are added, which checkExchange relies on while it holds `log`. There is no lock, so calls have
// to come from one thread at a time.
std::map<std::string, Sent>& sentLog() {
    static std::map<std::string, Sent> log;
    return log;
}

}  // namespace kh::test
