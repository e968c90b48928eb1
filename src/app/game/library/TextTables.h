/*
 * Declares the row types of four text tables, where an object is one row and the static side of
 * the same class is the table. Each type passes itself to TableClass, which supplies the storage
 * behind get and all, and its schema() describes the table. The named getters are thin forwards to
 * that storage and keep no state of their own.
 */
#pragma once
// System mails, marquee tips, name parts of new players and the name checks.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/game/library/TableEngine.h"

namespace kh {

// "mailData.txt"
class MailDataLib : public library::TableClass<MailDataLib> {
public:
    int id = 0;
    int type = 0;
    std::string conent;
    std::string color;
    int newType = 0;

    static const library::Schema<MailDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

// "systembroadcast.txt", loaded at start
class SystemCastDataLib : public library::TableClass<SystemCastDataLib> {
public:
    int id = 0;
    std::string content;
    std::string param;
    // A list here, while the color of MailDataLib is a single text.
    std::vector<std::string> color;
    int isSys = 0;

    static const library::Schema<SystemCastDataLib>& schema();
    // Gives the whole row, not just its content text.
    static Ptr getDataContentById(int id) { return get(id); }
    static const Map& getDataContent() { return all(); }
};

// "namePlayerData.txt", loaded at start
class PlayerNameDataLib : public library::TableClass<PlayerNameDataLib> {
public:
    int id = 0;
    std::string name;
    int nametype = 0;
    int wordnumber = 0;
    int sex = 0;
    int firstmatch = 0;

    static const library::Schema<PlayerNameDataLib>& schema();
    static Ptr getNameDataById(int id) { return get(id); }
    // A reference to the table's own map, so no rows are copied.
    static const Map& getNameDataList() { return all(); }
};

// "CheckNameData.txt"
class NameCheckDataLib : public library::TableClass<NameCheckDataLib> {
public:
    int id = 0;
    std::string name;

    static const library::Schema<NameCheckDataLib>& schema();
};

}  // namespace kh
