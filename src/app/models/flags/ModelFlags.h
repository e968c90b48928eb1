#pragma once
// The flags and settings that the models keep for the later modules, which
// only store and return them: the red-dot flags of CanUseSystem, the camp
// war's trustee flag, the guild war's fetch flag, build and connection
// settings. What the models ask of the later modules (screens, controllers,
// request functions) is their needs contracts in models/needs; the toasts,
// the loading frame and the delayed calls are the shell's, called directly.

#include <optional>
#include <string>

#include "platform/ModuleSet.h"

namespace kh {

class ModelFlags : public Module<ModelFlags> {
public:
    // Build settings and connection settings.
    struct {
        int LOGIN_CHANNEL = 0;
        int active = 0;                          // __active: the build's origin code
        std::optional<int> ClientBuild;          // __ClientBuild (iOS builds only)
        std::optional<int> ServerBuild;          // __ServerBuild of the version reply
    } build;
    struct { std::string uid; } IODefines;

    // Red-dot flags: CanUseSystem stores each value and returns it.
    struct {
        bool soldierUseFlag = false, guardUseFlag = false, activityUseFlag = false;
        bool scienceUseFlag = false, militaryUseFlag = false, jingGongUseFlag = false;
        bool veveRoeFlag = false, jianzhangUseFlag = false, chatUseFlag = false;
        bool medalUseFlag = false;  // setMedalUseFlag: the next medal step can be bought
        bool limitUseFlag = false;  // the seven goals' red dot
    } CanUseSystem;

    struct { bool isAutoBattle = false; } CampBattleSystem;
    struct { bool justGetData = false; } guildWar;  // GuildBattleSystem.justGetData
};

// The values; the models need them in the module set.
inline ModelFlags& modelFlags() { return ModelFlags::instance(); }

}  // namespace kh
