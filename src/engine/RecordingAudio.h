/*
 * Stands in for a real audio engine by keeping just enough state to answer queries. Calls that
 * play, preload or stop add entries to the log, while volume changes only update the stored value
 * and leave no entry.
 */
#pragma once
// Headless audio: plays nothing and records every call for assertions.

#include <string>
#include <vector>

#include "engine/AudioEngine.h"

namespace kh::engine {

class RecordingAudio : public AudioEngine {
public:
    // Fields that do not apply stay empty or false; for "stopEffect" path holds the effect id as
    // text.
    struct Entry {
        std::string what;  // "music", "effect", "stopMusic", "stopEffect", "stopAllEffects", "preload"
        std::string path;
        bool loop = false;
    };

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    // Derived from the path, so music counts as playing until stopMusic, even when it was not
    // looped.
    bool isMusicPlaying() const override { return !currentMusic_.empty(); }
    void setMusicVolume(float v) override { musicVolume_ = v; }
    float musicVolume() const override { return musicVolume_; }

    void preloadEffect(const std::string& path) override;
    int playEffect(const std::string& path, bool loop) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float v) override { effectsVolume_ = v; }
    float effectsVolume() const override { return effectsVolume_; }

    const std::vector<Entry>& log() const { return log_; }
    const std::string& currentMusic() const { return currentMusic_; }
    // Drops only the entries; current music, volumes and the next effect id carry on.
    void clearLog() { log_.clear(); }

private:
    std::vector<Entry> log_;
    std::string currentMusic_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    int nextId_ = 1;
};

}  // namespace kh::engine
