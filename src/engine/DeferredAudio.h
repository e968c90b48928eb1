#pragma once
// An audio engine that opens the real one only when something is first
// played: opening an audio device starts a mixing thread, loads the codec
// libraries and, on some drivers, costs tens of milliseconds at open and at
// close, which a start or a run that plays nothing should not pay. Volumes
// set before are kept and handed over; preloads wait and run at the open;
// stops before the open have nothing to stop. When the factory gives
// nothing, a recording engine stands in (nothing is played).

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/AudioEngine.h"

namespace kh::engine {

class DeferredAudio : public AudioEngine {
public:
    using Factory = std::function<std::unique_ptr<AudioEngine>()>;
    explicit DeferredAudio(Factory open) : open_(std::move(open)) {}

    bool isOpen() const { return real_ != nullptr; }
    // The engine in use, opening it first.
    AudioEngine& real();

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override { real().playMusic(path, loop); }
    void stopMusic() override { if (real_) real_->stopMusic(); }
    bool isMusicPlaying() const override { return real_ && real_->isMusicPlaying(); }
    void setMusicVolume(float volume) override;
    float musicVolume() const override { return musicVolume_; }

    void preloadEffect(const std::string& path) override;
    int playEffect(const std::string& path, bool loop) override { return real().playEffect(path, loop); }
    void stopEffect(int id) override { if (real_) real_->stopEffect(id); }
    void stopAllEffects() override { if (real_) real_->stopAllEffects(); }
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return effectsVolume_; }

private:
    Factory open_;
    std::unique_ptr<AudioEngine> real_;
    std::vector<std::pair<bool, std::string>> preloads_;  // (music, path), in order
    float musicVolume_ = 1, effectsVolume_ = 1;
};

}  // namespace kh::engine
