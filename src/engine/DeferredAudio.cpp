/*
 * Holds volumes and preload requests until a play call needs the real engine; real() then opens
 * it, hands both over, and later calls pass straight through.
 */
#include "engine/DeferredAudio.h"

#include "engine/RecordingAudio.h"

namespace kh::engine {

AudioEngine& DeferredAudio::real() {
    if (real_) return *real_;
    if (open_) real_ = open_();
    if (!real_) real_ = std::make_unique<RecordingAudio>();
    real_->setMusicVolume(musicVolume_);
    real_->setEffectsVolume(effectsVolume_);
    // The queue is emptied into a local before the replay, which keeps the order in which the
    // requests came in, music and effects mixed.
    auto waiting = std::move(preloads_);
    preloads_.clear();
    for (const auto& [isMusic, path] : waiting) {
        if (isMusic) real_->preloadMusic(path);
        else real_->preloadEffect(path);
    }
    return *real_;
}

void DeferredAudio::preloadMusic(const std::string& path) {
    if (real_) real_->preloadMusic(path);
    else preloads_.push_back({true, path});
}

void DeferredAudio::preloadEffect(const std::string& path) {
    if (real_) real_->preloadEffect(path);
    else preloads_.push_back({false, path});
}

void DeferredAudio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    if (real_) real_->setMusicVolume(volume);
}

void DeferredAudio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    if (real_) real_->setEffectsVolume(volume);
}

}  // namespace kh::engine
