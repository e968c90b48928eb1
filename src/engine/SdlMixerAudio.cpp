/*
 * Plays music and sound effects through SDL_mixer, whose functions are looked up at run time
 * instead of being linked. create() starts SDL's audio, has mixer() load the library and opens the
 * device; the object exists only when these steps succeed, so the methods call mix() without
 * checking. Playback goes through music() and chunk(), which load a path on first use and keep the
 * pointer in a map. The destructor stops playback, frees what the maps hold, then closes what
 * create() opened.
 */
#include "engine/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <type_traits>

#include "platform/Log.h"

namespace kh::engine {

namespace {

// SDL_mixer and its codec libraries (a dozen, from the MIDI synthesiser to
// the sound servers' clients) load when the first sound plays, not at
// start-up: the login screen shows without them.
struct Mixer {
    // decltype takes the exact function types from SDL_mixer's header without evaluating the
    // names, so the linker sees no reference to the library.
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
};

// The library's functions, or nothing (with the reason) when it cannot be
// loaded. Loaded once and kept for the life of the process.
const Mixer* mixer(std::string& error) {
    static Mixer m;
    static std::string failure;
    // This initialiser runs once, on the first call, and fills m and failure, so both have to be
    // declared above it. Later calls reuse the outcome: a failed load is not tried again.
    static const bool loaded = [] {
        void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (lib == nullptr) {
            const char* why = dlerror();
            failure = std::string("SDL_mixer: ") + (why != nullptr ? why : "cannot be loaded");
            return false;
        }
        // One missing function is enough to refuse the whole library, so callers never meet a null
        // pointer in the table. With several missing, failure names the last one.
        bool all = true;
        auto bind = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            if (fn == nullptr) {
                all = false;
                failure = std::string("SDL_mixer: no ") + name;
            }
        };
        bind(m.Init, "Mix_Init");
        bind(m.Quit, "Mix_Quit");
        bind(m.OpenAudio, "Mix_OpenAudio");
        bind(m.CloseAudio, "Mix_CloseAudio");
        bind(m.AllocateChannels, "Mix_AllocateChannels");
        bind(m.LoadMUS, "Mix_LoadMUS");
        bind(m.LoadWAV_RW, "Mix_LoadWAV_RW");
        bind(m.FreeMusic, "Mix_FreeMusic");
        bind(m.FreeChunk, "Mix_FreeChunk");
        bind(m.PlayMusic, "Mix_PlayMusic");
        bind(m.HaltMusic, "Mix_HaltMusic");
        bind(m.PlayingMusic, "Mix_PlayingMusic");
        bind(m.VolumeMusic, "Mix_VolumeMusic");
        bind(m.PlayChannelTimed, "Mix_PlayChannelTimed");
        bind(m.HaltChannel, "Mix_HaltChannel");
        bind(m.Volume, "Mix_Volume");
        return all;
    }();
    if (!loaded) error = failure;
    return loaded ? &m : nullptr;
}

// Only reached after create() loaded the library.
const Mixer& mix() {
    // After the first call mixer() only hands back the stored table. The dereference relies on
    // that load having succeeded.
    std::string unused;
    return *mixer(unused);
}

}  // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::create(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    // From here on each failure undoes the steps already taken, in reverse order, before returning
    // nullptr with the reason in error.
    if (mixer(error) == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix().Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("Mix_OpenAudio: ") + SDL_GetError();
        mix().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The channel count caps how many effects sound at once: with 32 playing, a further
    // playEffect() finds no free channel and returns 0.
    mix().AllocateChannels(32);
    return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio());
}

SdlMixerAudio::~SdlMixerAudio() {
    // Playback stops before the music and chunks are freed, and they are freed while the device is
    // still open.
    mix().HaltMusic();
    mix().HaltChannel(-1);
    for (auto& [p, m] : music_)
        if (m != nullptr) mix().FreeMusic(m);
    for (auto& [p, c] : chunks_)
        if (c != nullptr) mix().FreeChunk(c);
    mix().CloseAudio();
    mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* SdlMixerAudio::music(const std::string& path) {
    auto it = music_.find(path);
    if (it != music_.end()) return it->second;
    Mix_Music* m = mix().LoadMUS(path.c_str());
    if (m == nullptr) platform::logError("audio: cannot load music " + path + ": " + SDL_GetError());
    // A failed load is stored too, as nullptr, so the path is logged once and not read again. The
    // destructor skips such entries.
    music_[path] = m;
    return m;
}

Mix_Chunk* SdlMixerAudio::chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    // The final 1 makes SDL_mixer close the file stream itself, whether or not the load succeeds.
    Mix_Chunk* c = mix().LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (c == nullptr) platform::logError("audio: cannot load sound " + path + ": " + SDL_GetError());
    chunks_[path] = c;
    return c;
}

void SdlMixerAudio::playMusic(const std::string& path, bool loop) {
    // The two play calls count differently: for music 1 means play once, while for an effect 0
    // means no repeats. In both, -1 repeats until stopped.
    if (Mix_Music* m = music(path)) mix().PlayMusic(m, loop ? -1 : 1);
}

void SdlMixerAudio::stopMusic() { mix().HaltMusic(); }

bool SdlMixerAudio::isMusicPlaying() const { return mix().PlayingMusic() != 0; }

void SdlMixerAudio::setMusicVolume(float v) {
    musicVolume_ = std::clamp(v, 0.0f, 1.0f);
    // The 0 to 1 volume is scaled to SDL_mixer's integer range and truncated: with a maximum of
    // 128, 0.3 gives 38, and 1.5 is clamped first and gives 128.
    mix().VolumeMusic(static_cast<int>(musicVolume_ * MIX_MAX_VOLUME));
}

int SdlMixerAudio::playEffect(const std::string& path, bool loop) {
    Mix_Chunk* c = chunk(path);
    if (c == nullptr) return 0;
    const int channel = mix().PlayChannelTimed(-1, c, loop ? -1 : 0, -1);
    // Ids are the channel plus one, so 0 is free to mean that nothing plays: channel 0 becomes id
    // 1. The id stands for the channel, which SDL_mixer reuses once its sound has ended.
    return channel < 0 ? 0 : channel + 1;
}

void SdlMixerAudio::stopEffect(int id) {
    // The check matters because id 0 would turn into channel -1, which halts all channels.
    if (id > 0) mix().HaltChannel(id - 1);
}

void SdlMixerAudio::stopAllEffects() { mix().HaltChannel(-1); }

void SdlMixerAudio::setEffectsVolume(float v) {
    effectsVolume_ = std::clamp(v, 0.0f, 1.0f);
    mix().Volume(-1, static_cast<int>(effectsVolume_ * MIX_MAX_VOLUME));
}

}  // namespace kh::engine
