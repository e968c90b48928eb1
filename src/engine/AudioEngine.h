#pragma once
// Background music (one track) and sound effects. RecordingAudio (headless)
// remembers what was played; SdlMixerAudio plays MP3 and OGG through SDL_mixer.

#include <string>

namespace kh::engine {

class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;  // 0..1
    virtual float musicVolume() const = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    // Returns an id for stopEffect; 0 when the sound could not be played.
    virtual int playEffect(const std::string& path, bool loop) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;  // 0..1
    virtual float effectsVolume() const = 0;
};

}  // namespace kh::engine
