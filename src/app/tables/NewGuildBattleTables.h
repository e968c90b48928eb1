/*
 * Defines the row classes of the guild battle tables, one class per text file. A row class serves
 * as both record and access point: its fields hold one line of the file, and its static methods
 * reach the whole table. The base class, given the row class as its template argument, provides
 * get() and all(), and the static methods here are mostly thin names over those two. The schema()
 * functions tie the fields to file columns through member pointers, so renaming a field means
 * changing its schema too.
 */
#pragma once
// The new guild battle: settings, seasons, map posts, NPC defenders and awards.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/TableEngine.h"

namespace kh {

// "NewGuildBattleBaseData.txt"
class NewGuildBattleBaseDataLib : public library::TableClass<NewGuildBattleBaseDataLib> {
public:
    // The initialisers here and in the classes below make a newly built row start from zeros and
    // empty text instead of undefined values.
    int id = 0;
    int enable = 0;
    int startDays = 0;
    int levelLimit = 0;
    int memberLimit = 0;
    int memberLevelLimit = 0;
    int memberApplyCount = 0;
    int guildApplyCount = 0;
    int power = 0;
    int member = 0;
    int level = 0;
    int attackCash = 0;
    int Ra = 0;
    int K1 = 0;
    int K2 = 0;
    int supportCash = 0;
    // Text, although its neighbour supportCash is a number, so code that needs amounts has to
    // parse it first.
    std::string supportAwardCash;
    int attackgold = 0;
    int matchnum = 0;
    std::string cheerNum;
    std::string worshipCost;
    std::string worshipAward;

    // The declared type names this class, so a schema built for another row class cannot be
    // returned by mistake.
    static const library::Schema<NewGuildBattleBaseDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    // Gives the table's own map by const reference: callers can read it without copying, but must
    // make a copy to change it.
    static const Map& getItemList() { return all(); }
};

// "NewGuildBattleData.txt"
class NewGuildBattleDataLib : public library::TableClass<NewGuildBattleDataLib> {
public:
    int id = 0;
    // A list, so one row can hold several dates. They are kept as text and not turned into time
    // values here.
    library::List<std::string> applyStartDate;
    library::List<std::string> applyEndDate;
    library::List<std::string> regularStartDate;
    library::List<std::string> regularEndDate;
    library::List<std::string> playoffStartDate;
    library::List<std::string> playoffEndDate;
    library::List<std::string> regularStartDateAll;
    library::List<std::string> regularEndDateAll;
    library::List<std::string> playoffStartDateAll;
    // The one number among the list columns; the schema places it between playoffStartDateAll and
    // startTime.
    int playoffnum = 0;
    library::List<std::string> startTime;
    library::List<std::string> awardTime;
    library::List<std::string> rematchTime;

    static const library::Schema<NewGuildBattleDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "NewGuildBattleMap.txt"
class NewGuildBattleMapDataLib : public library::TableClass<NewGuildBattleMapDataLib> {
public:
    int id = 0;
    int posX = 0;
    int posY = 0;
    int head = 0;
    std::string icon;

    static const library::Schema<NewGuildBattleMapDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "NewGuildBattleNPCData.txt"
class NewGuildBattleNPCDataLib : public library::TableClass<NewGuildBattleNPCDataLib> {
public:
    int id = 0;
    int level = 0;
    // Eight separate fields and not an array, because the schema binds one member pointer per
    // column. Code that loops over positions has to name them one by one.
    int pos1 = 0;
    int pos2 = 0;
    int pos3 = 0;
    int pos4 = 0;
    int pos5 = 0;
    int pos6 = 0;
    int pos7 = 0;
    int pos8 = 0;
    int power = 0;
    // Distinct from level above: the schema reads level from column 2 and this field from column
    // 12.
    int NPClevel = 0;

    static const library::Schema<NewGuildBattleNPCDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "NewGuildBattleGuildRankAward.txt"
class NewGuildBattleGuildRankAwardDataLib : public library::TableClass<NewGuildBattleGuildRankAwardDataLib> {
public:
    // Bound to column 1, ahead of id, and a separate number from it.
    int ind = 0;
    int id = 0;
    int commanderAward = 0;
    int memberCount = 0;
    int globalCommanderAward = 0;
    int globalMemberCount = 0;

    static const library::Schema<NewGuildBattleGuildRankAwardDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "NewGuildBattlePlayerRankAward.txt"
class NewGuildBattlePlayerRankAwardDataLib : public library::TableClass<NewGuildBattlePlayerRankAwardDataLib> {
public:
    int ind = 0;
    int id = 0;
    int Award = 0;

    static const library::Schema<NewGuildBattlePlayerRankAwardDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "NewGuildBattleMatchAward.txt"
class NewGuildBattleMatchAwardDataLib : public library::TableClass<NewGuildBattleMatchAwardDataLib> {
public:
    int ind = 0;
    int id = 0;
    int contribute = 0;
    int goldCount = 0;

    static const library::Schema<NewGuildBattleMatchAwardDataLib>& schema();
    // The single-row lookup matches the other tables, but the list below is a vector returned by
    // value, so a caller may reorder or trim its copy without touching the table.
    static Ptr getItemById(int id) { return get(id); }
    // The rows of the key run, highest `ind` first.
    static std::vector<Ptr> getDataList();
};

}  // namespace kh
