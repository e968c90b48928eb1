#include "engine/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/Log.h"

namespace kh::engine {

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::create(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("Mix_OpenAudio: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(32);
    return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio());
}

SdlMixerAudio::~SdlMixerAudio() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [p, m] : music_)
        if (m != nullptr) Mix_FreeMusic(m);
    for (auto& [p, c] : chunks_)
        if (c != nullptr) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* SdlMixerAudio::music(const std::string& path) {
    auto it = music_.find(path);
    if (it != music_.end()) return it->second;
    Mix_Music* m = Mix_LoadMUS(path.c_str());
    if (m == nullptr) platform::logError("audio: cannot load music " + path + ": " + Mix_GetError());
    music_[path] = m;
    return m;
}

Mix_Chunk* SdlMixerAudio::chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (c == nullptr) platform::logError("audio: cannot load sound " + path + ": " + Mix_GetError());
    chunks_[path] = c;
    return c;
}

void SdlMixerAudio::playMusic(const std::string& path, bool loop) {
    if (Mix_Music* m = music(path)) Mix_PlayMusic(m, loop ? -1 : 1);
}

void SdlMixerAudio::stopMusic() { Mix_HaltMusic(); }

bool SdlMixerAudio::isMusicPlaying() const { return Mix_PlayingMusic() != 0; }

void SdlMixerAudio::setMusicVolume(float v) {
    musicVolume_ = std::clamp(v, 0.0f, 1.0f);
    Mix_VolumeMusic(static_cast<int>(musicVolume_ * MIX_MAX_VOLUME));
}

int SdlMixerAudio::playEffect(const std::string& path, bool loop) {
    Mix_Chunk* c = chunk(path);
    if (c == nullptr) return 0;
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    return channel < 0 ? 0 : channel + 1;
}

void SdlMixerAudio::stopEffect(int id) {
    if (id > 0) Mix_HaltChannel(id - 1);
}

void SdlMixerAudio::stopAllEffects() { Mix_HaltChannel(-1); }

void SdlMixerAudio::setEffectsVolume(float v) {
    effectsVolume_ = std::clamp(v, 0.0f, 1.0f);
    Mix_Volume(-1, static_cast<int>(effectsVolume_ * MIX_MAX_VOLUME));
}

}  // namespace kh::engine
