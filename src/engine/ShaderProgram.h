#pragma once
// Shader programs: vertex and fragment text compiled by the backend and kept
// by name for the life of the engine (ProgramCache), and what a sprite draws
// with (ProgramState: its program, its uniforms, whether it binds its own
// texture).
//
// The text is GLSL ES 1.00 without a #version line (the engine writes it):
// precision statements and qualifiers are taken as they stand. What every
// program is given:
//   attribute vec4 a_position   the corner, in pixels of the target (x right, y down)
//   attribute vec2 a_texCoord   the sprite's texture coordinate, v = 0 at the image's top row
//   attribute vec4 a_color      the node's colour and opacity, 0..1
//   uniform mat4 u_mvp          from a_position to normalised device coordinates of
//                               the screen: (-1, 1) is its top-left corner
//   uniform float u_time        the engine's running time in seconds
//   uniform sampler2D u_texture (fragment stage) the sprite's own texture, on unit 0
// A program declares the attributes it reads; the uniforms are declared for
// it. Where the target stores its rows the other way round (a texture), the
// engine turns the position a program writes, so gl_Position is written as
// for the screen.
//
// A sprite with a program draws in a batch of its own; sprites without one
// batch as before. A frame with a program that reads u_time differs from the
// last one whenever the time moved on (by a step, for a program that has one).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace kh::engine {

class Backend;
class Texture;

// A program as the backend compiled it.
class ProgramHandle {
public:
    virtual ~ProgramHandle() = default;
    // Whether the program reads u_time (its picture then changes as time runs).
    virtual bool usesTime() const = 0;
};

struct ProgramSource {
    std::string vertex;
    std::string fragment;
};

class Program {
public:
    Program(std::string name, std::unique_ptr<ProgramHandle> handle) : name_(std::move(name)), handle_(std::move(handle)) {}
    const std::string& name() const { return name_; }
    const ProgramHandle& handle() const { return *handle_; }

private:
    std::string name_;
    std::unique_ptr<ProgramHandle> handle_;
};

// One uniform a sprite sets by name.
struct UniformValue {
    enum class Kind { Texture, Vec2, Vec4 };
    std::string name;
    Kind kind = Kind::Vec4;
    float v[4] = {0, 0, 0, 0};
    int unit = 0;                      // Texture: the texture unit
    std::shared_ptr<Texture> texture;  // Texture
};

// The program a sprite draws with and its uniforms. Frames keep the state
// they drew; a sprite that changes a uniform makes a new one.
struct ProgramState {
    std::shared_ptr<const Program> program;
    std::vector<UniformValue> uniforms;
    // false: the sprite's own texture is not bound on unit 0; the program's
    // textures come only through its uniforms.
    bool bindsOwnTexture = true;
    // 0: u_time is the engine's time of the frame. Otherwise the time the
    // program reads moves on in steps of that many seconds (the start of the
    // step the frame is in): a slow animation drawn at a lower rate than the
    // frames, each frame in between showing what the last one did.
    float timeStep = 0;

    const UniformValue* find(const std::string& name) const;
};

// Programs by name, for the whole process (the engine's life).
class ProgramCache {
public:
    explicit ProgramCache(Backend& backend) : backend_(backend) {}

    // The program registered under the name; nullptr when there is none.
    std::shared_ptr<const Program> get(const std::string& name) const;
    // The program registered under the name, or the text compiled and
    // registered under it. nullptr when the backend has no programs, or the
    // text does not compile or link: logged once for the name, with the
    // driver's message.
    std::shared_ptr<const Program> getOrCompile(const std::string& name, const ProgramSource& source);
    // Whether programs can be compiled at all; the reason when not.
    bool available(std::string* why = nullptr) const;

private:
    Backend& backend_;
    std::map<std::string, std::shared_ptr<const Program>> programs_;
    std::map<std::string, std::string> failed_;  // name -> the message logged
};

}  // namespace kh::engine
