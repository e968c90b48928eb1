#pragma once
// System mails, marquee tips, name parts of new players and the name checks.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/TableEngine.h"
#include <string_view>

namespace kh {

// System mail templates ("mailData.txt"); ids run 1 ... n.
class MailDataLib : public library::TableClass<MailDataLib> {
public:
    int id = 0;
    int type = 0;
    std::string conent;
    std::string color;
    int newType = 0;

    static const library::Schema<MailDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    // Title and body pieces (the body cut at "#") of the mails 1 ... n, built once.
    struct Content {
        std::string title;
        std::vector<std::string> pieces;
        bool operator==(const Content&) const = default;
    };
    struct Derived {
        std::vector<Content> contents;
    };
    static void afterLoad(const Map& rows, Derived& d);
    // The mail at position id; nothing outside 1 ... n.
    static const Content* getContent(int id);
};

// Marquee tips ("systembroadcast.txt"), loaded at start; ids run 1 ... n.
class SystemCastDataLib : public library::TableClass<SystemCastDataLib> {
public:
    int id = 0;
    std::string content;
    std::string param;
    library::List<std::string> color;
    int isSys = 0;

    static const library::Schema<SystemCastDataLib>& schema();
    static Ptr getDataContentById(int id) { return get(id); }
    static const Map& getDataContent() { return all(); }
    struct Derived {
        std::vector<std::vector<std::string>> contents;
    };
    static void afterLoad(const Map& rows, Derived& d);
    // The content pieces (cut at "#") of the tip at position id; nothing outside 1 ... n.
    static const std::vector<std::string>* getContent(int id);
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
    static const Map& getNameDataList() { return all(); }
};

// The word list and character checks of name input ("CheckNameData.txt").
class NameCheckDataLib : public library::TableClass<NameCheckDataLib> {
public:
    int id = 0;
    std::string name;

    static const library::Schema<NameCheckDataLib>& schema();
    // No text is refused by the word list.
    static bool check(std::string_view text);
    // Whether the first word (walk from id 1) found in the text has an id in 1682 ... 2286.
    static bool FakeCheck(std::string_view text);
    static std::string replace(std::string_view text);
    // The number of UTF-8 characters (a stray byte counts as one).
    static int tab_cutText(std::string_view text);
    static int printByte(std::string_view text) { return tab_cutText(text); }
    // Whether the text holds a character of two or four bytes.
    static bool checkSpeChar(std::string_view text);
};

}  // namespace kh
