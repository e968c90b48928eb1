/*
 * Maps a buff id to its display name and a buff value to its display text. init() must run before
 * names are asked for: it resolves both locale keys of each id into two tables indexed by id, and
 * the getters copy from them. The three value formatters are static and need no init(); they
 * differ in which ids they print whole, as tenths or as hundredths of a percent.
 */
#include "app/base/BuffSystem.h"

#include <cstdio>
#include <set>

#include "app/base/SceneKit.h"

namespace kh {

namespace {

// The attribute names of ids 1-30; ids 31-59 are "BUFF_NO_<id>".
const char* const kNames[30] = {"FIRE_ATK_CON", "FIRE_ATK_PER", "EXPL_ATK_CON",  "EXPL_ATK_PER",   "FIER_DEF_CON",
                                "FIRE_DEF_PER", "EXPL_DEF_CON", "EXPL_DEF_PER",  "HP_CON",         "HP_PER",
                                "SPD_CON",      "SPD_PER",      "HIT_CON",       "HIT_PER",        "EVA_CON",
                                "EVA_PER",      "CRI_CON",      "CRI_PER",       "DECRI_CON",      "DECRI_PER",
                                "CRI_DMG_PER",  "SKILL_USE_PER", "SKILL_DMG_PER", "SKILL_HIT_PER", "TO_JAP_DEF_CON",
                                "TO_GAR_DEF_CON", "TO_USA_DEF_CON", "TO_ENG_DEF_CON", "ADD_SH_CON", "SUB_SH_CON"};

// Shortest decimal form with at most 14 significant digits.
std::string number(double v) {
    char buf[64];
    // The g format drops trailing zeros, so 1250 in hundredths reads "12.5%" and 1200 reads "12%".
    std::snprintf(buf, sizeof buf, "%.14g", v);
    return buf;
}
std::string plain(long long v) { return std::to_string(v); }
std::string tenths(long long v) { return number(static_cast<double>(v) / 10) + "%"; }
std::string hundredths(long long v) { return number(static_cast<double>(v) / 100) + "%"; }

bool in(int id, std::initializer_list<int> ids) { return std::set<int>(ids).count(id) > 0; }

}  // namespace

std::string BuffSystem::nameKey(int id) {
    if (id < 1 || id > kCount) return {};
    if (id <= 30) return std::string("BUFFSYSTEM_") + kNames[id - 1];
    // 47 and 48 share the wording of 45 and 46.
    const int key = id == 47 ? 45 : id == 48 ? 46 : id;
    return "BUFFSYSTEM_BUFF_NO_" + std::to_string(key);
}

std::string BuffSystem::remouldKey(int id) {
    if (id >= 1 && id <= 30) return nameKey(id) + "_2";
    return nameKey(id);
}

void BuffSystem::init() {
    // One extra element lets the id be the index; element 0 keeps "Error". Before init() the
    // tables are empty, so the getters' size check answers "Error" for every id.
    names_.assign(kCount + 1, Name{"Error"});
    remould_.assign(kCount + 1, Name{"Error"});
    for (int id = 1; id <= kCount; ++id) {
        names_[id].name = scenekit::text(nameKey(id));
        remould_[id].name = scenekit::text(remouldKey(id));
    }
}

BuffSystem::Name BuffSystem::getBuffNameById(int id) const {
    if (id < 1 || id >= static_cast<int>(names_.size())) return Name{"Error"};
    return names_[id];
}

BuffSystem::Name BuffSystem::getBuffNameByIdForRemould(int id) const {
    if (id < 1 || id >= static_cast<int>(remould_.size())) return Name{"Error"};
    return remould_[id];
}

std::string BuffSystem::getBuffValueById(int id, long long v) {
    return in(id, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}) ? tenths(v) : hundredths(v);
}

std::string BuffSystem::getBuffCurValueById(int id, long long v) {
    if (in(id, {2, 4, 6, 8, 10, 12, 21, 22, 23, 24, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 47, 48, 59}))
        return hundredths(v);
    if (id >= 13 && id <= 20) return tenths(v);
    return plain(v);
}

std::string BuffSystem::getBuffValueByIdEx(int id, long long v) {
    if (in(id, {1, 3, 5, 7, 9, 11, 24, 25, 26, 27, 28, 29, 30, 58})) return plain(v);
    if (in(id, {13, 15, 17, 19})) return tenths(v);
    return hundredths(v);
}

}  // namespace kh
