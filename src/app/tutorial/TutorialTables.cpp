/*
 * Answers three questions about a tutorial step from its name: which arrow number it uses, which
 * dialogue it has, and which mark string belongs to it. Each answer comes from its own constant
 * map, and the accessors at the end are thin lookups that differ in how they report a missing
 * name: a fallback arrow, a null pointer or an empty optional. The maps are filled during static
 * initialisation and not changed afterwards, so lookups need no setup call once main has started.
 * A static initialiser in another source file could run before they are built and must not rely on
 * them.
 */
#include "app/tutorial/TutorialTables.h"

#include <functional>
#include <map>

namespace kh {

namespace tutorial_tables {

using Talk = TutorialTables::Talk;

// Keys are spelled like the names from TutorialSystem::mainStepName and branchStepName, not like
// counters. Counter 70 gives "onStep67", and counters 57 and 58 both give "onStep57", so they
// share one row. Branch 1006 with its flag set turns position 3 into step 7, hence
// "lvl18_onStep07" with the value 3. Numbers below ten keep their leading zero; "onStep5" would
// find nothing. The transparent comparator std::less<> lets find() take a string_view directly;
// with the default comparator that call would not compile.
const std::map<std::string, int, std::less<>> kArrows = {
    {"lvl10_onStep01", 4}, {"lvl10_onStep02", 4}, {"lvl10_onStep03", 2}, {"lvl10_onStep04", 1},
    {"lvl10_onStep05", 1}, {"lvl10_onStep08", 4}, {"lvl10_onStep09", 2}, {"lvl10_onStep12", 1},
    {"lvl10_onStep13", 4}, {"lvl10_onStep14", 2}, {"lvl10_onStep16", 1}, {"lvl10_onStep17", 4},
    {"lvl10_onStep18", 4}, {"lvl11_onStep03", 2}, {"lvl11_onStep04", 1}, {"lvl11_onStep05", 3},
    {"lvl11_onStep06", 4}, {"lvl11_onStep07", 3}, {"lvl11_onStep09", 1}, {"lvl12_onStep01", 4},
    {"lvl12_onStep02", 4}, {"lvl12_onStep03", 2}, {"lvl12_onStep04", 3}, {"lvl12_onStep05", 1},
    {"lvl12_onStep06", 4}, {"lvl13_onStep03", 2}, {"lvl13_onStep05", 1}, {"lvl14_onStep01", 4},
    {"lvl14_onStep02", 4}, {"lvl14_onStep03", 2}, {"lvl14_onStep04", 3}, {"lvl14_onStep05", 3},
    {"lvl14_onStep06", 4}, {"lvl14_onStep07", 4}, {"lvl17_onStep01", 4}, {"lvl17_onStep02", 4},
    {"lvl17_onStep03", 3}, {"lvl17_onStep04", 4}, {"lvl17_onStep05", 3}, {"lvl17_onStep06", 4},
    {"lvl17_onStep07", 4}, {"lvl18_onStep01", 4}, {"lvl18_onStep02", 4}, {"lvl18_onStep03", 4},
    {"lvl18_onStep04", 3}, {"lvl18_onStep05", 1}, {"lvl18_onStep06", 3}, {"lvl18_onStep07", 3},
    {"lvl18_onStep08", 4}, {"lvl18_onStep09", 4}, {"lvl19_onStep01", 4}, {"lvl19_onStep02", 4},
    {"lvl19_onStep03", 4}, {"lvl19_onStep04", 4}, {"lvl19_onStep05", 1}, {"lvl19_onStep06", 3},
    {"lvl19_onStep07", 1}, {"lvl19_onStep08", 1}, {"lvl19_onStep09", 2}, {"lvl19_onStep10", 1},
    {"lvl19_onStep11", 1}, {"lvl19_onStep12", 4}, {"lvl19_onStep13", 1}, {"lvl20_onStep03", 3},
    {"lvl20_onStep05", 3}, {"lvl25_onStep01", 4}, {"lvl25_onStep02", 4}, {"lvl25_onStep03", 2},
    {"lvl25_onStep04", 3}, {"lvl25_onStep05", 1}, {"lvl25_onStep06", 3}, {"lvl25_onStep07", 4},
    {"lvl8_onStep02", 3}, {"lvl8_onStep03", 2}, {"lvl8_onStep04", 1}, {"lvl8_onStep05", 4},
    {"lvl9_onStep01", 4}, {"lvl9_onStep02", 4}, {"lvl9_onStep03", 2}, {"lvl9_onStep04", 3},
    {"lvl9_onStep05", 1}, {"lvl9_onStep06", 3}, {"lvl9_onStep07", 3}, {"lvl9_onStep08", 3},
    {"onStep01", 2}, {"onStep02", 2}, {"onStep03", 1}, {"onStep04", 2},
    {"onStep05", 1}, {"onStep06", 4}, {"onStep07", 2}, {"onStep08", 2},
    {"onStep09", 1}, {"onStep10", 4}, {"onStep11", 4}, {"onStep12", 1},
    {"onStep13", 2}, {"onStep14", 2}, {"onStep15", 2}, {"onStep16", 1},
    {"onStep17", 4}, {"onStep18", 1}, {"onStep19", 2}, {"onStep20", 4},
    {"onStep21", 2}, {"onStep22", 1}, {"onStep23", 2}, {"onStep24", 1},
    {"onStep25", 4}, {"onStep26", 2}, {"onStep27", 2}, {"onStep28", 1},
    {"onStep29", 2}, {"onStep30", 4}, {"onStep31", 1}, {"onStep32", 1},
    {"onStep33", 2}, {"onStep34", 2}, {"onStep35", 1}, {"onStep36", 1},
    {"onStep37", 4}, {"onStep38", 4}, {"onStep39", 2}, {"onStep40", 2},
    {"onStep41", 2}, {"onStep42", 1}, {"onStep43", 2}, {"onStep44", 4},
    {"onStep45", 1}, {"onStep46", 1}, {"onStep47", 2}, {"onStep48", 2},
    {"onStep49", 1}, {"onStep50", 4}, {"onStep51", 2}, {"onStep52", 2},
    {"onStep53", 4}, {"onStep54", 2}, {"onStep55", 4}, {"onStep56", 2},
    {"onStep57", 2}, {"onStep58", 1}, {"onStep59", 2}, {"onStep60", 4},
    {"onStep61", 1}, {"onStep62", 2}, {"onStep63", 2}, {"onStep64", 1},
    {"onStep65", 1}, {"onStep66", 4}, {"onStep66_1", 4}, {"onStep66_2", 4},
    {"onStep67", 2}, {"onStep68", 2}, {"onStep69", 1}, {"onStep70", 2},
    {"onStep71", 4}, {"onStep72", 1}, {"onStep73", 1}, {"onStep74", 2},
    {"onStep75", 2}, {"onStep76", 1}, {"onStep77", 4}, {"onStep78", 4},
    {"onStep79", 4}, {"onStep80", 2}, {"onStep80_1", 2}, {"onStep80_10", 2},
    {"onStep80_11", 1}, {"onStep80_12", 4}, {"onStep80_13", 1}, {"onStep80_14", 1},
    {"onStep80_2", 1}, {"onStep80_3", 1}, {"onStep80_4", 4}, {"onStep80_5", 4},
    {"onStep80_6", 4}, {"onStep80_7", 1}, {"onStep80_8", 1}, {"onStep80_9", 2},
    {"onStep81", 4}, {"onStep82", 4}, {"onStep83", 2}, {"onStep84", 3},
    {"onStep85", 1}, {"onStep86", 3}, {"onStep87", 3}, {"onStep88", 4},
    {"onStep89", 4}, {"onStep90", 3}, {"onStep91", 1}, {"onStep92", 3},
    {"onStep93", 4}, {"onStep94", 4}, {"onStep95", 3}, {"onStep96", 4},
    {"onStep97", 4}, {"onStep98", 4},
};
// Not limited to tutorial steps: the DemoSystem rows at the end share the map. Values need not be
// unique, since onStep80_3 to onStep80_6 all carry the same string, so a mark cannot be turned
// back into one step. Coverage differs from the arrow table as well: onStep99 has a mark but no
// arrow row, while onStep03 has an arrow and no mark. Rows may stand in any order, because the map
// sorts by key. A key written twice compiles without an error, yet just one of its rows is kept.
const std::map<std::string, std::string, std::less<>> kMarks = {
    {"onStep01", "1zjsc01zaochuanchang"}, {"onStep02", "1zjsc02shengchan"}, {"onStep05", "2sz01zhenrong"},
    {"onStep06", "2sz02kongwei"}, {"onStep07", "2sz03shangzhen"}, {"onStep09", "3zy01zhanyi"},
    {"onStep10", "3zy02quyu"}, {"onStep11", "3zy03guanqia"}, {"onStep14", "3zy04fanhuijidi"},
    {"onStep16", "4jd01sc"}, {"onStep17", "4jd02zhongjijiandie"}, {"onStep18", "4jd03queding"},
    {"onStep20", "5zjsc01zaochuanchang"}, {"onStep21", "5zjsc01shengchan"}, {"onStep24", "6sz01zhenrong"},
    {"onStep25", "6sz02kongwei"}, {"onStep26", "6sz03shangzhen"}, {"onStep28", "7zy01zhanyi"},
    {"onStep29", "7zy02quyu"}, {"onStep30", "7zy03guanqia"}, {"onStep33", "7zy06fanhuijidi"},
    {"onStep35", "8zjsj01zhenrong"}, {"onStep36", "8zjsj02zhanjian"}, {"onStep37", "8zjsj03shengjijiemian"},
    {"onStep38", "8zjsj04shengji"}, {"onStep39", "8zjsj05guanbi"}, {"onStep42", "9zy01zhanyi"},
    {"onStep43", "9zy02quyu"}, {"onStep44", "9zy03guanqia"}, {"onStep47", "9zy06fanhuijidi"},
    {"onStep49", "10pj01zhenrong"}, {"onStep50", "10pj02peijianlanwei"}, {"onStep51", "10pj03peijianzhuangbei"},
    {"onStep52", "10pj04peijianshengjiduihua"}, {"onStep53", "11pjsj01peijianlanwei"}, {"onStep54", "11pjsj02shengjijiemian"},
    {"onStep55", "11pjsj03shengji"}, {"onStep56", "11pjsj04guanbi"}, {"onStep58", "12zy01zhanyi"},
    {"onStep59", "12zy02quyu"}, {"onStep60", "12zy03guanqia"}, {"onStep62", "12zy04fanhuijidi"},
    {"onStep64", "13jnsj01zhenrong"}, {"onStep65", "13jnsj02jineng"}, {"onStep66", "13jnsj03shengji_1"},
    {"onStep66_1", "13jnsj03shengji_2"}, {"onStep66_2", "13jnsj03shengji_3"}, {"onStep67", "13jnsj04guanbi_1"},
    {"onStep68", "13jnsj04guanbi_2"}, {"onStep69", "14zy01zhanyi"}, {"onStep70", "14zy02quyu"},
    {"onStep71", "14zy03guanqia"}, {"onStep74", "14zy04fanhuijidi"}, {"onStep76", "15pjgz01zhenrong"},
    {"onStep77", "15pjgz02peijian"}, {"onStep78", "15pjgz03gaizaojiemian"}, {"onStep79", "15pjgz04gaizao"},
    {"onStep80", "16yjdydjs"}, {"onStep83", "22jjc01fanhuijidi"}, {"onStep85", "22jjc02zhengba"},
    {"onStep86", "22jjc03jjc"}, {"onStep87", "22jjc03tiaozhan"}, {"onStep90", "22jjc01guanbi"},
    {"onStep91", "23xl01zhenrong"}, {"onStep92", "23xl02chuan"}, {"onStep96", "23xl03xunlianjiemian"},
    {"onStep97", "23xl04xunlian"}, {"onStep98", "23xl05baocunshuxing"}, {"onStep99", "23xl06qingchuzhezhao"},
    {"onStep80_1", "16yjdydjs_jidi"}, {"onStep80_2", "16yjdydjs_zhanyi"}, {"onStep80_3", "16yjdydjs_duihua"},
    {"onStep80_4", "16yjdydjs_duihua"}, {"onStep80_5", "16yjdydjs_duihua"}, {"onStep80_6", "16yjdydjs_duihua"},
    {"lvl9_onStep03", "18slb01fanhuijidi"}, {"lvl9_onStep05", "18slb02silingbu"}, {"lvl9_onStep06", "18slb03putongbuji"},
    {"lvl9_onStep07", "18slb04qingchuzhezhao"}, {"lvl9_onStep08", "18slb05silingbu"}, {"lvl10_onStep03", "19djlb01fanhuijidi"},
    {"lvl10_onStep04", "19djlb01huodong"}, {"lvl10_onStep05", "19djlb02dengjilibao"}, {"lvl10_onStep08", "19dszw01zaochuanchang"},
    {"lvl10_onStep09", "19dszw02shengchan"}, {"lvl10_onStep12", "19dszw03zhenrong"}, {"lvl10_onStep13", "19dszw04kongwei"},
    {"lvl10_onStep14", "19dszw05shangzhen"}, {"lvl10_onStep16", "19zjgz01zhanjian"}, {"lvl10_onStep17", "19zjgz02gaizaoanniu"},
    {"lvl10_onStep18", "19zjgz03gaizao"}, {"lvl14_onStep03", "21kjzx01fanhuijidi"}, {"lvl14_onStep05", "21kjzx02kejizhongxin"},
    {"lvl14_onStep06", "21kjzx03kejishengji"}, {"lvl14_onStep07", "21kjzx04qingchuzhezhao"}, {"lvl17_onStep02", "24jyfb01guanbijiesuanjiemian"},
    {"lvl17_onStep03", "24jyfb02guanbiguanqiajiemian"}, {"lvl17_onStep04", "24jyfb03jingying"}, {"lvl17_onStep05", "24jyfb04duihua"},
    {"lvl25_onStep02", "25swyt01guanbijiesuanjiemian"}, {"lvl25_onStep03", "25swyt02fanhuijidi"}, {"lvl25_onStep05", "25swyt03zhengba"},
    {"lvl25_onStep06", "25swyt04shouweiyoutian"}, {"lvl8_onStep03", "17qd01fanhuijidi"}, {"lvl8_onStep04", "17qd02huodong"},
    {"lvl12_onStep03", "20hdbz01fanhuijidi"}, {"lvl12_onStep05", "20hdbz02zhengba"}, {"lvl12_onStep06", "20hdbz03duihua"},
    {"lvl13_onStep03", "20scyd01fanhuijidi"}, {"lvl13_onStep05", "20scyd02huodong"}, {"lvl18_onStep02", "26jtyd01gbjsjm"},
    {"lvl18_onStep03", "26jtyd02fhjd"}, {"lvl18_onStep05", "26jtyd03jt"}, {"lvl19_onStep02", "27ldyd01fanhuijidi"},
    {"lvl19_onStep03", "27ldyd02zhengba"}, {"lvl19_onStep05", "27ldyd03duobaoqibing"}, {"lvl19_onStep06", "27ldyd04dianjisuipiancao"},
    {"lvl19_onStep07", "27ldyd05dianjiqiangduo"}, {"lvl19_onStep09", "27ldyd06xuanzemubiaoqiangduo"}, {"lvl19_onStep10", "27ldyd07lingquzhanlipin"},
    {"lvl19_onStep12", "27ldyd08hecheng"}, {"lvl11_onStep03", "11dyxh01fanhuijidi"}, {"lvl11_onStep04", "11dyxh02tiaozhan"},
    {"lvl11_onStep05", "11dyxh03dyxh"}, {"lvl11_onStep06", "11dyxh04diyigejungang"}, {"lvl11_onStep07", "11dyxh05zhandou"},
    {"lvl11_onStep09", "11dyxh06tianjiachuan"}, {"DemoSystem01", "0kaichangdonghua"}, {"DemoSystem02", "0guanshangdazhan"},
    {"DemoSystem03", "0guochangjvqing"}, {"DemoSystem04", "0xuanzezhenying"}, {"DemoSystem05", "0chuangjianjuese"},
    {"DemoSystem06", "0diyichangzhandou"},
};
// Each row holds a list of numbers and a list of text keys, and both have the same length in every
// row. Keep it so when editing, because code that walks the two lists together depends on it. The
// text keys are separate from the row keys: onStep16 reuses onStep01_1 and onStep01_2 before its
// own text. Likewise "onStep66_1" is a text inside the onStep66 row, so talk("onStep66_1") finds
// no row, although the arrow and mark tables do have that key.
const std::map<std::string, Talk, std::less<>> kTalks = {
    {"lvl10_onStep04", {{2}, {"lvl10_onStep04"}}},
    {"lvl10_onStep08", {{2}, {"lvl10_onStep08"}}},
    {"lvl10_onStep12", {{3}, {"lvl10_onStep12"}}},
    {"lvl10_onStep16", {{2}, {"lvl10_onStep16"}}},
    {"lvl10_onStep18", {{2}, {"lvl10_onStep18"}}},
    {"lvl11_onStep04", {{3}, {"lvl11_onStep04"}}},
    {"lvl11_onStep09", {{2}, {"lvl11_onStep09"}}},
    {"lvl12_onStep05", {{3}, {"lvl12_onStep05"}}},
    {"lvl12_onStep06", {{3}, {"lvl12_onStep06"}}},
    {"lvl13_onStep05", {{3}, {"lvl13_onStep05"}}},
    {"lvl14_onStep05", {{2}, {"lvl14_onStep05"}}},
    {"lvl17_onStep04", {{3}, {"lvl17_onStep04"}}},
    {"lvl17_onStep05", {{2}, {"lvl17_onStep05"}}},
    {"lvl18_onStep05", {{2}, {"lvl18_onStep05"}}},
    {"lvl19_onStep05", {{3}, {"lvl19_onStep05"}}},
    {"lvl19_onStep06", {{3}, {"lvl19_onStep06"}}},
    {"lvl19_onStep07", {{3}, {"lvl19_onStep07"}}},
    {"lvl19_onStep09", {{3}, {"lvl19_onStep09"}}},
    {"lvl19_onStep10", {{3}, {"lvl19_onStep10"}}},
    {"lvl19_onStep12", {{3}, {"lvl19_onStep12"}}},
    {"lvl20_onStep05", {{3}, {"lvl20_onStep05"}}},
    {"lvl25_onStep05", {{3}, {"lvl25_onStep05"}}},
    {"lvl25_onStep06", {{2}, {"lvl25_onStep06"}}},
    {"lvl8_onStep04", {{3}, {"lvl8_onStep04"}}},
    {"lvl9_onStep05", {{2}, {"lvl9_onStep05"}}},
    {"lvl9_onStep06", {{3}, {"lvl9_onStep06"}}},
    {"onStep01", {{1, 5, 2}, {"onStep01_1", "onStep01_2", "onStep01_3"}}},
    {"onStep05", {{2}, {"onStep05"}}},
    {"onStep06", {{3}, {"onStep06"}}},
    {"onStep09", {{1}, {"onStep09"}}},
    {"onStep16", {{1, 5, 2}, {"onStep01_1", "onStep01_2", "onStep16"}}},
    {"onStep20", {{2}, {"onStep20"}}},
    {"onStep24", {{3}, {"onStep24"}}},
    {"onStep28", {{3}, {"onStep28"}}},
    {"onStep35", {{2}, {"onStep35"}}},
    {"onStep38", {{2}, {"onStep38"}}},
    {"onStep42", {{3}, {"onStep42"}}},
    {"onStep44", {{2}, {"onStep44"}}},
    {"onStep49", {{3}, {"onStep49"}}},
    {"onStep50", {{2}, {"onStep50"}}},
    {"onStep52", {{2}, {"onStep52"}}},
    {"onStep55", {{3}, {"onStep55"}}},
    {"onStep58", {{3}, {"onStep58"}}},
    {"onStep64", {{2}, {"onStep64"}}},
    {"onStep66", {{3, 2}, {"onStep66_1", "onStep66_2"}}},
    {"onStep69", {{2}, {"onStep69"}}},
    {"onStep76", {{2}, {"onStep76"}}},
    {"onStep80_11", {{3}, {"onStep80_11"}}},
    {"onStep80_13", {{2, 2}, {"onStep80_13a", "onStep80_13b"}}},
    {"onStep80_3", {{2}, {"onStep80_3"}}},
    {"onStep80_6", {{3}, {"onStep80_6"}}},
    {"onStep80_7", {{3}, {"onStep80_7"}}},
    {"onStep85", {{3}, {"onStep85"}}},
    {"onStep86", {{3}, {"onStep86"}}},
    {"onStep91", {{3}, {"onStep91"}}},
    {"onStep97", {{3}, {"onStep97"}}},
};

}  // namespace tutorial_tables


// The result does not tell whether a row was found: a missing key gives the same number as a row
// that holds ArrowLeft's value. For example "lvl19_onStep14", which branchStepName can return for
// branch 1011, has no row and gets the fallback, while "onStep06" gives 4 from its row. A new step
// therefore gets an arrow even if nobody adds a row for it.
int TutorialTables::arrow(std::string_view talkKey) {
    auto it = tutorial_tables::kArrows.find(talkKey);
    // The comparison with end() has to come before it->second is read, since dereferencing the end
    // iterator is undefined behaviour.
    return it == tutorial_tables::kArrows.end() ? ArrowLeft : it->second;
}

// Null means that the step has no dialogue row, as for "onStep02", so callers must check before
// they dereference. For "onStep01" the pointer leads to the numbers 1, 5, 2 and their three text
// keys.
const TutorialTables::Talk* TutorialTables::talk(std::string_view talkKey) {
    auto it = tutorial_tables::kTalks.find(talkKey);
    // The address is that of the entry inside the map, not of a copy. The caller does not own it
    // and must not delete it. It stays valid until static destruction at program exit, because the
    // map is const and its entries do not move.
    return it == tutorial_tables::kTalks.end() ? nullptr : &it->second;
}

// An absent mark is an empty optional, not an empty string: "onStep80_6" returns its string, while
// "onStep80_7" returns nullopt although it has both an arrow and a dialogue.
std::optional<std::string> TutorialTables::mark(std::string_view markKey) {
    auto it = tutorial_tables::kMarks.find(markKey);
    // A separate return is needed here because nullopt and a string have no common type, so the
    // conditional form used in arrow() and talk() would not compile without a conversion.
    if (it == tutorial_tables::kMarks.end()) return std::nullopt;
    // Copies the string into the optional, so the caller's result does not depend on the map's
    // lifetime, unlike the pointer from talk().
    return it->second;
}

// Counts distinct keys after the map is built, so a repeated row does not raise it. Names served
// by the ArrowLeft fallback are not included.
std::size_t TutorialTables::arrowCount() { return tutorial_tables::kArrows.size(); }
// Counts rows, not lines of dialogue: onStep01 with its three texts adds one.
std::size_t TutorialTables::talkCount() { return tutorial_tables::kTalks.size(); }
// Counts keys, not different marks: the four steps from onStep80_3 to onStep80_6 add four, and the
// DemoSystem rows are included.
std::size_t TutorialTables::markCount() { return tutorial_tables::kMarks.size(); }

}  // namespace kh
