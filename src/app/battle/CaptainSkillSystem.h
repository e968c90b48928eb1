#pragma once
// The small picture nodes that announce a captain's skill above a ship (the
// portrait, a buff name spelled in glyph images with an up or down arrow, the
// name of a forced captain skill), and the two flags by which the stepper
// and the battle scene hand over the captain-skill display of an action.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ModuleSet.h"

namespace kh {

namespace engine {
class Node;
}

class CaptainSkillSystem : public Module<CaptainSkillSystem> {
public:
    struct SkillNameRow {
        int key = 0;  // buff type or captain skill id
        std::vector<std::string> skillname;
    };
    static const std::vector<SkillNameRow>& SkillNameTab();
    static const std::vector<SkillNameRow>& ForcedSkillNameTab();

    bool before_action = false;
    bool after_action = false;

    static std::shared_ptr<engine::Node> getCaptain(int captainId);
    static std::optional<SkillNameRow> getForcedSkillNameBySkillId(int skillId);
    static std::optional<SkillNameRow> getForcedSkillNameByCaptainId(int captainId);
    static std::shared_ptr<engine::Node> getSkillNameByCaptainSkillId(const std::string& captainSkillId);
    static std::shared_ptr<engine::Node> getSkillNameByBuffType(const std::string& buffType, int showType);

private:
    static std::shared_ptr<engine::Node> glyphRow(const std::vector<SkillNameRow>& table, const std::string& key,
                                                  std::optional<int> arrow);
};

}  // namespace kh
