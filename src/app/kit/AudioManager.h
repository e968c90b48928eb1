#pragma once
// Background music and sound effects by id. One music track plays at a time,
// looping; effects overlap. Both obey the player's two switches of the
// settings (music on, effects on), kept in the key-value store: the settings
// screen turns them, and both are on until the player turns one off.

#include <functional>
#include <optional>
#include <random>
#include <string>

#include "platform/ModuleSet.h"

namespace kh {

inline constexpr int MUSIC_MAIN_UI = 1;
inline constexpr int MUSIC_BATTLE_NORMAL_UI = 2;
inline constexpr int MUSIC_CHOOSE_CHECKPOINT_UI = 3;
inline constexpr int MUSIC_BOOS_BATTLE_UI = 4;
inline constexpr int MUSIC_ARENA_UI = 5;
inline constexpr int MUSIC_CAMPBATTLE = 6;
inline constexpr int MUSIC_BATTLE_NORMAL_UI_2 = 7;
inline constexpr int MUSIC_BATTLE_NORMAL_UI_3 = 8;
inline constexpr int MUSIC_MAIN_UI_2 = 9;
inline constexpr int MUSIC_MAIN_UI_3 = 10;

inline constexpr int SOUND_CLOSE_BTN = 1;
inline constexpr int SOUND_OPEN_BOX = 2;
inline constexpr int SOUND_PARTS_FJ = 3;
inline constexpr int SOUND_SHIPS_GZ = 4;
inline constexpr int SOUND_PARTS_SJ = 5;
inline constexpr int SOUND_BTN = 6;
inline constexpr int SOUND_BATTLE_BTN = 7;
inline constexpr int SOUND_HAV_PAPER_ONE = 8;
inline constexpr int SOUND_HAV_PAPER_TEN = 9;
inline constexpr int SOUND_BATTLE_CHENMO = 10;
inline constexpr int SOUND_BATTLE_MISS = 11;
inline constexpr int SOUND_BATTLE_MINGZHONG = 12;
inline constexpr int SOUND_BATTLE_NORMAL_YULEI = 13;
inline constexpr int SOUND_BATTLE_NORMAL_HUOPAO = 14;
inline constexpr int SOUND_BATTLE_NORMAL_FEIJI = 15;
inline constexpr int SOUND_BATTLE_WENZI = 16;
inline constexpr int SOUND_BATTLE_HUANJING = 17;
inline constexpr int SOUND_BATTLE_DALEI_1 = 18;
inline constexpr int SOUND_BATTLE_DALEI_2 = 19;
inline constexpr int SOUND_BATTLE_DALEI_3 = 20;
inline constexpr int SOUND_BATTLE_BAOFENG = 21;
inline constexpr int SOUND_BATTLE_LVL_UP = 22;
inline constexpr int SOUND_BATTLE_WIN = 23;
inline constexpr int SOUND_BATTLE_LOSE = 24;
inline constexpr int SOUND_BATTLE_HAIDI = 25;
inline constexpr int SOUND_BATTLE_YULEI_MZ = 26;
inline constexpr int SOUND_BATTLE_FJQF = 27;
inline constexpr int SOUND_SHIPS_SC = 28;
inline constexpr int SOUND_SHIPS_TY = 29;
inline constexpr int SOUND_GUAKAJIESUO = 30;
inline constexpr int SOUND_GET_OIL = 31;
inline constexpr int SOUND_ZHOUN_LIPAO = 32;
inline constexpr int SOUND_ALLOY_UPGRADE = 33;
inline constexpr int SOUND_SHOOT = 34;
inline constexpr int SOUND_ZHAOMU_1 = 35;
inline constexpr int SOUND_ZHAOMU_10 = 36;
inline constexpr int SOUND_KAIHUO = 37;
inline constexpr int SOUND_HONGCHA = 38;
inline constexpr int SOUND_XUNLIAN = 39;
inline constexpr int SOUND_PLANE_MINGZHONG = 40;

class AudioManager : public Module<AudioManager> {
public:
    AudioManager();

    // The stored switches of the settings screen (on without a store).
    static constexpr const char* kMusicKey = "setting_music_on";
    static constexpr const char* kEffectKey = "setting_effect_on";
    static bool musicOn();
    static bool effectsOn();
    static void setMusicOn(bool on);
    static void setEffectsOn(bool on);
    // The random pick of the music families (index 0..2); tests fix it.
    std::function<int()> pick3;

    static void init();
    static void playMusic(int id);
    static void playSound(int id, bool loop = false);
    static void playSound(const std::string& file, bool loop = false);
    static void playNormalBattleMusic();
    static void playBaseMusic();

    static const char* musicFile(int id);  // nullptr for an unknown id
    static const char* soundFile(int id);
    std::optional<int> currentMusic() const { return current_; }

private:
    static std::string audioPath(const std::string& file);
    static void playFamily(const int (&family)[3]);
    std::optional<int> current_;
    std::mt19937 rng_;
};

}  // namespace kh
