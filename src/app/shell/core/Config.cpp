/*
 * Works out the resource paths, texture suffix and font from the target platform when the object
 * is built, and answers whether an AR id is open. Each path extends one computed before it, so a
 * change to a base path moves everything below it. The paths are constant afterwards; only the AR
 * filter changes later.
 */
#include "app/shell/core/Config.h"

#include "app/shell/core/Constants.h"
#include "platform/Log.h"

namespace kh {

// Chosen at compile time and yields desktop values only; a mobile platform has to be passed to the
// constructor.
TargetPlatform currentTargetPlatform() {
#if defined(_WIN32)
    return TargetPlatform::Windows;
#elif defined(__APPLE__)
    return TargetPlatform::Mac;
#else
    return TargetPlatform::Linux;
#endif
}

namespace {
bool isIos(TargetPlatform p) { return p == TargetPlatform::IPhone || p == TargetPlatform::IPad; }
}  // namespace

// Members initialise in the header's declaration order, not in the order of this list, so a path
// must be declared after those it is built from. RES_LOGIN_PATH, for example, is RES_PATH plus ui/
// plus panel_login/. On iOS the font is a font name, elsewhere a file path.
Config::Config(TargetPlatform platform)
    : FRAME(Constants::FRAME_NUM_24),
      RES_ROOT(""),
      resType(Constants::RESOURCE_NORMAL),
      RES_FORMAT(isIos(platform) ? ".pvr.ccz" : platform == TargetPlatform::Android ? ".pkm" : ".png"),
      RES_PATH(RES_ROOT + resType + "/"),
      UI_PATH(RES_PATH + "ui/"),
      UI_COMMON_PATH(UI_PATH + "ui_common/"),
      LOCALLIZE_PATH(RES_PATH + "localization/" + deviceLanguage + "/"),
      LAYOUT_PATH(RES_PATH + "layout/"),
      RES_HEAD_PATH(RES_PATH + "headImg/"),
      RES_SHIP_PATH(RES_PATH + "ship/"),
      RES_CAPTAIN_PATH(RES_PATH + "captain/"),
      RES_PLANE_PATH(RES_PATH + "plane/"),
      RES_BASE_PATH(RES_PATH + "base/"),
      RES_CAMPBATTLE_PATH(RES_PATH + "campBattle/"),
      RES_GUILDBATTLE_PATH(RES_PATH + "guildBattle/"),
      RES_BATTLE_PATH(RES_PATH + "battle/"),
      RES_BATTLE_MAP_PATH(RES_BATTLE_PATH + "map/"),
      RES_BATTLE_EFFECT_PATH(RES_BATTLE_PATH + "effect/"),
      RES_BATTLE_SKILL_PATH(RES_BATTLE_PATH + "skill/"),
      RES_BATTLE_WORLD_PATH(RES_PATH + "battleWorld/"),
      RES_BATTLE_WORLD_STAGE_PATH(RES_BATTLE_WORLD_PATH + "stage/"),
      RES_PARTICLE_PATH(RES_PATH + "particle/"),
      RES_ICON_PATH(RES_PATH + "icon/"),
      RES_FONT_UI_PATH(isIos(platform) ? "Microsoft YaHei" : RES_PATH + "font/" + "yahei_Bold.ttf"),
      RES_LOGIN_PATH(UI_PATH + "panel_login/"),
      RES_PASSWORD_LOGIN_PATH(UI_PATH + "panel_password_login/"),
      RES_AUDIO_PATH(RES_PATH + "audio/"),
      RES_TUTORIAL_PATH(RES_PATH + "tutorial/"),
      RES_LOADING_PATH(RES_PATH + "loading/"),
      CONFIG_PATH(RES_ROOT + "config/"),
      RES_ZHAOCAIMAO_PATH(UI_PATH + "panel_zhaocaimao/") {
    platform::logInfo("Config.RES_FONT_UI_PATH: " + RES_FONT_UI_PATH);
}

void Config::initARFilter() {
    // A repeated call keeps the entries already there.
    if (!_arFilterDic) _arFilterDic.emplace();
}

bool Config::isOpenAR(int id) const {
    // Without a filter map every id is open as well. Once the map exists and the switch is on, an
    // id missing from it counts as closed, so an empty map closes them all.
    if (!arfilteropen || !_arFilterDic) return true;
    auto it = _arFilterDic->find(id);
    return it != _arFilterDic->end() && it->second;
}

}  // namespace kh
