#pragma once
// The catalogue of buff types (ids 1-59): their localised names, in the
// normal and the remould wording, and three formatters that write a buff
// value as display text (v, v/10 % or v/100 %, by id).

#include <string>
#include <vector>

#include "platform/ModuleSet.h"

namespace kh {

class BuffSystem : public Module<BuffSystem> {
public:
    static constexpr int FIRE_ATK_CON = 1, FIRE_ATK_PER = 2, EXPL_ATK_CON = 3, EXPL_ATK_PER = 4, FIER_DEF_CON = 5,
                         FIRE_DEF_PER = 6, EXPL_DEF_CON = 7, EXPL_DEF_PER = 8, HP_CON = 9, HP_PER = 10, SPD_CON = 11,
                         SPD_PER = 12, HIT_CON = 13, HIT_PER = 14, EVA_CON = 15, EVA_PER = 16, CRI_CON = 17,
                         CRI_PER = 18, DECRI_CON = 19, DECRI_PER = 20, CRI_DMG_PER = 21, SKILL_USE_PER = 22,
                         SKILL_DMG_PER = 23, SKILL_HIT_PER = 24, TO_JAP_DEF_CON = 25, TO_GAR_DEF_CON = 26,
                         TO_USA_DEF_CON = 27, TO_ENG_DEF_CON = 28, ADD_SH_CON = 29, SUB_SH_CON = 30,
                         BUFF_NO_42 = 42;
    static constexpr int kCount = 59;

    struct Name {
        std::string name;
    };

    void init();
    Name getBuffNameById(int id) const;
    Name getBuffNameByIdForRemould(int id) const;
    static std::string getBuffValueById(int id, long long value);
    static std::string getBuffCurValueById(int id, long long value);
    static std::string getBuffValueByIdEx(int id, long long value);
    // The locale keys of an id (normal, remould); empty outside 1-59.
    static std::string nameKey(int id);
    static std::string remouldKey(int id);

private:
    std::vector<Name> names_, remould_;
};

}  // namespace kh
