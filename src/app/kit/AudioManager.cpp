/*
 * Plays the game's music and sound effects by number. An id is checked against a file table,
 * turned into a path and handed to the engine's audio, provided the player's stored switch is on.
 * The manager remembers the last music id it started, which lets a repeated request leave a
 * running track alone and lets the battle and base families resume a stopped one. Without an
 * engine, playback requests do nothing.
 */
#include "app/kit/AudioManager.h"

#include "app/shell/core/Config.h"
#include "app/kit/ResourcePath.h"
#include "engine/AudioEngine.h"
#include "engine/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace kh {

namespace {

// Position is meaning here: id 1 is the first entry. Inserting a name in the middle shifts the ids
// after it, and musicFile and init both carry the count of 10.
const char* const kMusic[] = {
    "music-01bayofhonor.mp3", "music-03battleship.mp3",  "music-02opensea.mp3",     "music-04engage.mp3",
    "music-05behindenemylines.mp3", "music-06CampBattle.mp3", "music-03battleship1.mp3", "music-03battleship2.mp3",
    "music-01bayofhonor1.mp3", "music-01bayofhonor2.mp3"};

// Also indexed by id - 1; the count of 40 is repeated in soundFile and init.
const char* const kSounds[] = {
    "UI_guanbianniu.mp3",        "UI_kaiqibaoxiang.mp3",     "UI_peijianfenjie.mp3",     "UI_jianchuangaizao.mp3",
    "UI_peijianshengji.mp3",     "UI_dianjianniu.mp3",       "UI_dianjizhandou.mp3",     "UI_choutuzhi.mp3",
    "UI_shilianchou.mp3",        "battle_chenmo.mp3",        "battle_weimingzhong.mp3",  "battle_mingzhong.mp3",
    "battle_fasheyulei.mp3",     "battle_huopaokaihuo.mp3",  "battle_feijigongji.mp3",   "skill_wenzitexiao.mp3",
    "battle_huanjing_putong.mp3", "battle_huanjing_lei_1.mp3", "battle_huanjing_lei_2.mp3", "battle_huanjing_lei_3.mp3",
    "battle_huanjing_baofengyu.mp3", "UI_wanjiashengji.mp3", "battle_result_win.mp3",    "battle_result_lose.mp3",
    "skill_haidihuanjingyin.mp3", "battle_yuleimingzhong.mp3", "battle_feijiqifei.mp3",  "UI_jianchuanshengchan.mp3",
    "UI_jianchuantuiyi.mp3",     "UI_xinguanqiajiesuo.mp3",  "UI_getOil.mp3",            "lipaoyinpin.mp3",
    "alloy_upgrade.mp3",         "UI_shoot.mp3",             "UI_jiangzhangzhaomu1.mp3", "UI_jiangzhangzhaomu2.mp3",
    "battle_camp_fight.mp3",     "battle_camp_kill.mp3",     "UI_xunlian.mp3",           "airplane_mingzhong.mp3"};

constexpr int kNormalBattle[3] = {MUSIC_BATTLE_NORMAL_UI, MUSIC_BATTLE_NORMAL_UI_2, MUSIC_BATTLE_NORMAL_UI_3};
constexpr int kBase[3] = {MUSIC_MAIN_UI, MUSIC_MAIN_UI_2, MUSIC_MAIN_UI_3};

// Null while no engine exists, so callers check before use.
engine::AudioEngine* audio() {
    engine::Engine* e = engine::Engine::currentOrNull();
    return e ? &e->audio() : nullptr;
}

}  // namespace

AudioManager::AudioManager() : rng_(std::random_device{}()) {}

namespace {

// Sound counts as on when there is no store or nothing has been saved under the key.
bool storedSwitch(const char* key) {
    auto* store = platform::KeyValueStore::find();
    return store == nullptr || store->getBoolForKey(key, true);
}

void storeSwitch(const char* key, bool on) {
    if (auto* store = platform::KeyValueStore::find()) store->setBoolForKey(key, on);
}

}  // namespace

bool AudioManager::musicOn() { return storedSwitch(kMusicKey); }
bool AudioManager::effectsOn() { return storedSwitch(kEffectKey); }
// Saves the choice only; a track that is already playing is not touched here.
void AudioManager::setMusicOn(bool on) { storeSwitch(kMusicKey, on); }
void AudioManager::setEffectsOn(bool on) { storeSwitch(kEffectKey, on); }

const char* AudioManager::musicFile(int id) { return id >= 1 && id <= 10 ? kMusic[id - 1] : nullptr; }
const char* AudioManager::soundFile(int id) { return id >= 1 && id <= 40 ? kSounds[id - 1] : nullptr; }

std::string AudioManager::audioPath(const std::string& file) {
    std::string base = Config::instance().RES_AUDIO_PATH;
    return resourcePathOrName(base + file);
}

void AudioManager::init() {
    auto* a = audio();
    if (!a) return;
    for (int id = 1; id <= 10; ++id) a->preloadMusic(audioPath(kMusic[id - 1]));
    for (int id = 1; id <= 40; ++id) a->preloadEffect(audioPath(kSounds[id - 1]));
}

void AudioManager::playMusic(int id) {
    AudioManager& m = instance();
    auto* a = audio();
    if (m.current_ == id && a && a->isMusicPlaying()) return;
    const bool on = musicOn();
    platform::logInfo(std::string("AudioManager.playMusic switch: ") + (on ? "on" : "off"));
    if (!on) return;
    const char* file = musicFile(id);
    if (!file || !a) return;
    // Set only after the switch, file and engine checks, so a refused request does not change
    // which track counts as current.
    m.current_ = id;
    platform::logInfo("AudioManager.playMusic: " + std::to_string(id));
    a->playMusic(audioPath(file), true);
}

void AudioManager::playSound(int id, bool loop) {
    const char* file = soundFile(id);
    // An id outside 1 to 40 is passed on as its digits, so 99 asks for a file named "99" and shows
    // up in the log.
    playSound(file ? std::string(file) : std::to_string(id), loop);
}

void AudioManager::playSound(const std::string& file, bool loop) {
    if (!effectsOn()) return;
    auto* a = audio();
    if (!a) return;
    platform::logInfo("AudioManager.playSound: " + file);
    a->playEffect(audioPath(file), loop);
}

// If the last track belongs to this family and music has stopped, that track starts again;
// otherwise one of the three is picked. A pick that matches the running track changes nothing,
// because playMusic returns early.
void AudioManager::playFamily(const int (&family)[3]) {
    AudioManager& m = instance();
    auto* a = audio();
    bool playing = a && a->isMusicPlaying();
    if (m.current_ && !playing) {
        for (int id : family) {
            if (id == *m.current_) {
                platform::logInfo("AudioManager: again " + std::to_string(id));
                playMusic(id);
                return;
            }
        }
    }
    int index = m.pick3 ? m.pick3() : static_cast<int>(std::uniform_int_distribution<int>(0, 2)(m.rng_));
    // Wraps whatever pick3 returns into 0 to 2, negatives included: 5 gives 2, and -1 gives -1 + 3
    // = 2.
    int id = family[((index % 3) + 3) % 3];
    platform::logInfo("AudioManager: picked " + std::to_string(id));
    playMusic(id);
}

void AudioManager::playNormalBattleMusic() { playFamily(kNormalBattle); }
void AudioManager::playBaseMusic() { playFamily(kBase); }

}  // namespace kh
