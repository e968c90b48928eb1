/*
 * Appends playback, preload and stop calls to log_ in call order, and keeps currentMusic_ in step
 * so that the playing state can be queried without sound.
 */
#include "engine/RecordingAudio.h"

namespace kh::engine {

void RecordingAudio::preloadMusic(const std::string& path) { log_.push_back({"preload", path, false}); }

void RecordingAudio::playMusic(const std::string& path, bool loop) {
    currentMusic_ = path;
    log_.push_back({"music", path, loop});
}

void RecordingAudio::stopMusic() {
    currentMusic_.clear();
    log_.push_back({"stopMusic", "", false});
}

void RecordingAudio::preloadEffect(const std::string& path) { log_.push_back({"preload", path, false}); }

int RecordingAudio::playEffect(const std::string& path, bool loop) {
    log_.push_back({"effect", path, loop});
    // Ids count up from 1 and are not reused, even after stopEffect.
    return nextId_++;
}

void RecordingAudio::stopEffect(int id) { log_.push_back({"stopEffect", std::to_string(id), false}); }

void RecordingAudio::stopAllEffects() { log_.push_back({"stopAllEffects", "", false}); }

}  // namespace kh::engine
