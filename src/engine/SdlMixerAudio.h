#pragma once
// Music and sound effects through SDL_mixer (MP3 and OGG). Loaded files are
// kept until the audio engine goes; a file that fails to load is logged and
// not played.

#include <map>
#include <memory>
#include <string>

#include "engine/AudioEngine.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace kh::engine {

class SdlMixerAudio : public AudioEngine {
public:
    static std::unique_ptr<SdlMixerAudio> create(std::string& error);
    ~SdlMixerAudio() override;

    void preloadMusic(const std::string& path) override { music(path); }
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    float musicVolume() const override { return musicVolume_; }

    void preloadEffect(const std::string& path) override { chunk(path); }
    int playEffect(const std::string& path, bool loop) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return effectsVolume_; }

private:
    SdlMixerAudio() = default;
    Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);

    std::map<std::string, Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> chunks_;
    float musicVolume_ = 1, effectsVolume_ = 1;
};

}  // namespace kh::engine
