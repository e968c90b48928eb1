#pragma once
// The engine object: owns the backend and every engine service (director,
// scheduler, actions, touch, key events, caches, shader programs, audio). Exactly one engine
// is alive at a time; nodes reach it through Engine::current(). It stands
// apart from the module set so that a restart can destroy the module set and
// the scene graph while the window, the renderer and the caches stay.
//
// The application builds one with the SDL2 backend; tests build their own
// headless engine per test.

#include <memory>

namespace kh::engine {

class ActionManager;
class ArmatureDataManager;
class AudioEngine;
class Backend;
class Director;
class KeyEvents;
class ProgramCache;
class Scheduler;
class SpriteFrameCache;
class TextInput;
class TextureCache;
class TouchDispatcher;

class Engine {
public:
    explicit Engine(std::unique_ptr<Backend> backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* currentOrNull();

    Backend& backend() { return *backend_; }
    Director& director() { return *director_; }
    Scheduler& scheduler() { return *scheduler_; }
    ActionManager& actions() { return *actions_; }
    TouchDispatcher& touch() { return *touch_; }
    KeyEvents& keys() { return *keys_; }
    TextInput& textInput() { return *textInput_; }
    TextureCache& textures() { return *textures_; }
    SpriteFrameCache& frames() { return *frames_; }
    ArmatureDataManager& armatures() { return *armatures_; }
    // Shader programs by name (ShaderProgram.h).
    ProgramCache& programs() { return *programs_; }
    AudioEngine& audio() { return *audio_; }

private:
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<TouchDispatcher> touch_;
    std::unique_ptr<KeyEvents> keys_;
    std::unique_ptr<TextInput> textInput_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SpriteFrameCache> frames_;
    std::unique_ptr<ArmatureDataManager> armatures_;
    std::unique_ptr<ProgramCache> programs_;
    std::unique_ptr<AudioEngine> audio_;
    std::unique_ptr<Director> director_;
};

}  // namespace kh::engine
