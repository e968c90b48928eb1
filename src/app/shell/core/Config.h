#pragma once
// The table of resource locations and platform-dependent resource settings,
// computed once from the target platform. All paths are relative and resolved
// through the resource search paths (the writable copy of res/ first, then the
// packaged one). The language of the localised resources is always English.

#include <map>
#include <optional>
#include <string>

#include "platform/ModuleSet.h"

namespace kh {

enum class TargetPlatform { Windows, Mac, Linux, Android, IPhone, IPad };

// The platform this build runs on.
TargetPlatform currentTargetPlatform();

class Config : public Module<Config> {
public:
    explicit Config(TargetPlatform platform = currentTargetPlatform());

    const std::string deviceLanguage = "en";
    const int FRAME;
    const std::string RES_ROOT;
    const std::string resType;
    const std::string RES_FORMAT;
    const std::string RES_PATH;
    const std::string UI_PATH;
    const std::string UI_COMMON_PATH;
    const std::string LOCALLIZE_PATH;
    const std::string LAYOUT_PATH;
    const std::string RES_HEAD_PATH;
    const std::string RES_SHIP_PATH;
    const std::string RES_CAPTAIN_PATH;
    const std::string RES_PLANE_PATH;
    const std::string RES_BASE_PATH;
    const std::string RES_CAMPBATTLE_PATH;
    const std::string RES_GUILDBATTLE_PATH;
    const std::string RES_BATTLE_PATH;
    const std::string RES_BATTLE_MAP_PATH;
    const std::string RES_BATTLE_EFFECT_PATH;
    const std::string RES_BATTLE_SKILL_PATH;
    const std::string RES_BATTLE_WORLD_PATH;
    const std::string RES_BATTLE_WORLD_STAGE_PATH;
    const std::string RES_PARTICLE_PATH;
    const std::string RES_ICON_PATH;
    const std::string RES_FONT_UI_PATH;
    const std::string RES_LOGIN_PATH;
    const std::string RES_PASSWORD_LOGIN_PATH;
    const std::string RES_AUDIO_PATH;
    const std::string RES_TUTORIAL_PATH;
    const std::string RES_LOADING_PATH;
    const std::string CONFIG_PATH;
    const std::string RES_ZHAOCAIMAO_PATH;

    // The AR filter: while `arfilteropen` is false every id is open.
    void initARFilter();
    bool isOpenAR(int id) const;
    std::optional<std::map<int, bool>> _arFilterDic;
    bool arfilteropen = false;
};

}  // namespace kh
