/*
 * Compiles a program's vertex and fragment text into GL programs and draws batches of textured
 * quads with them inside the GL context that SDL's renderer owns. Loading fetches the GL functions
 * into one table, which the class and each handle it compiles share. A draw flushes SDL's queue,
 * learns texture names, saves the GL state it will change, sets its own, draws, and puts the state
 * back, because SDL keeps its own record of that state. A shared flag tells handles at destruction
 * whether they may still call GL.
 */
#include "engine/SdlGlPrograms.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/Texture.h"
#include "platform/Log.h"

namespace kh::engine {

// The GL entry points the programs use, from SDL_GL_GetProcAddress.
struct GlFunctions {
    // Each pointer must carry APIENTRY (the PFN types include it): on 32-bit Windows GL functions
    // use a different calling convention from ordinary ones, and a plain pointer would corrupt the
    // stack.
    void(APIENTRY* GetIntegerv)(GLenum, GLint*) = nullptr;
    GLboolean(APIENTRY* IsEnabled)(GLenum) = nullptr;
    void(APIENTRY* Enable)(GLenum) = nullptr;
    void(APIENTRY* Disable)(GLenum) = nullptr;
    const GLubyte*(APIENTRY* GetString)(GLenum) = nullptr;
    GLenum(APIENTRY* GetError)() = nullptr;
    void(APIENTRY* Viewport)(GLint, GLint, GLsizei, GLsizei) = nullptr;
    void(APIENTRY* Scissor)(GLint, GLint, GLsizei, GLsizei) = nullptr;
    void(APIENTRY* BindTexture)(GLenum, GLuint) = nullptr;
    void(APIENTRY* DrawArrays)(GLenum, GLint, GLsizei) = nullptr;
    void(APIENTRY* EnableClientState)(GLenum) = nullptr;
    void(APIENTRY* DisableClientState)(GLenum) = nullptr;
    PFNGLACTIVETEXTUREPROC ActiveTexture = nullptr;
    PFNGLBLENDFUNCSEPARATEPROC BlendFuncSeparate = nullptr;
    PFNGLBLENDEQUATIONSEPARATEPROC BlendEquationSeparate = nullptr;
    PFNGLBINDBUFFERPROC BindBuffer = nullptr;
    PFNGLCREATESHADERPROC CreateShader = nullptr;
    PFNGLSHADERSOURCEPROC ShaderSource = nullptr;
    PFNGLCOMPILESHADERPROC CompileShader = nullptr;
    PFNGLGETSHADERIVPROC GetShaderiv = nullptr;
    PFNGLGETSHADERINFOLOGPROC GetShaderInfoLog = nullptr;
    PFNGLDELETESHADERPROC DeleteShader = nullptr;
    PFNGLCREATEPROGRAMPROC CreateProgram = nullptr;
    PFNGLATTACHSHADERPROC AttachShader = nullptr;
    PFNGLBINDATTRIBLOCATIONPROC BindAttribLocation = nullptr;
    PFNGLLINKPROGRAMPROC LinkProgram = nullptr;
    PFNGLGETPROGRAMIVPROC GetProgramiv = nullptr;
    PFNGLGETPROGRAMINFOLOGPROC GetProgramInfoLog = nullptr;
    PFNGLDELETEPROGRAMPROC DeleteProgram = nullptr;
    PFNGLUSEPROGRAMPROC UseProgram = nullptr;
    PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation = nullptr;
    PFNGLUNIFORM1IPROC Uniform1i = nullptr;
    PFNGLUNIFORM1FPROC Uniform1f = nullptr;
    PFNGLUNIFORM2FPROC Uniform2f = nullptr;
    PFNGLUNIFORM4FPROC Uniform4f = nullptr;
    PFNGLUNIFORMMATRIX4FVPROC UniformMatrix4fv = nullptr;
    PFNGLVERTEXATTRIBPOINTERPROC VertexAttribPointer = nullptr;
    PFNGLENABLEVERTEXATTRIBARRAYPROC EnableVertexAttribArray = nullptr;
    PFNGLDISABLEVERTEXATTRIBARRAYPROC DisableVertexAttribArray = nullptr;
    PFNGLGETVERTEXATTRIBIVPROC GetVertexAttribiv = nullptr;

    // The name of the first missing entry point, nullptr when all are there.
    const char* load() {
        // Looks up each name even after one has failed, but keeps the first failure for the
        // caller's message. A table with a missing entry must not be used, since the calls
        // elsewhere do not test for null. SDL needs a current GL context for these lookups.
        const char* missing = nullptr;
        auto get = [&missing](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_GL_GetProcAddress(name));
            if (fn == nullptr && missing == nullptr) missing = name;
        };
        get(GetIntegerv, "glGetIntegerv");
        get(IsEnabled, "glIsEnabled");
        get(Enable, "glEnable");
        get(Disable, "glDisable");
        get(GetString, "glGetString");
        get(GetError, "glGetError");
        get(Viewport, "glViewport");
        get(Scissor, "glScissor");
        get(BindTexture, "glBindTexture");
        get(DrawArrays, "glDrawArrays");
        get(EnableClientState, "glEnableClientState");
        get(DisableClientState, "glDisableClientState");
        get(ActiveTexture, "glActiveTexture");
        get(BlendFuncSeparate, "glBlendFuncSeparate");
        get(BlendEquationSeparate, "glBlendEquationSeparate");
        get(BindBuffer, "glBindBuffer");
        get(CreateShader, "glCreateShader");
        get(ShaderSource, "glShaderSource");
        get(CompileShader, "glCompileShader");
        get(GetShaderiv, "glGetShaderiv");
        get(GetShaderInfoLog, "glGetShaderInfoLog");
        get(DeleteShader, "glDeleteShader");
        get(CreateProgram, "glCreateProgram");
        get(AttachShader, "glAttachShader");
        get(BindAttribLocation, "glBindAttribLocation");
        get(LinkProgram, "glLinkProgram");
        get(GetProgramiv, "glGetProgramiv");
        get(GetProgramInfoLog, "glGetProgramInfoLog");
        get(DeleteProgram, "glDeleteProgram");
        get(UseProgram, "glUseProgram");
        get(GetUniformLocation, "glGetUniformLocation");
        get(Uniform1i, "glUniform1i");
        get(Uniform1f, "glUniform1f");
        get(Uniform2f, "glUniform2f");
        get(Uniform4f, "glUniform4f");
        get(UniformMatrix4fv, "glUniformMatrix4fv");
        get(VertexAttribPointer, "glVertexAttribPointer");
        get(EnableVertexAttribArray, "glEnableVertexAttribArray");
        get(DisableVertexAttribArray, "glDisableVertexAttribArray");
        get(GetVertexAttribiv, "glGetVertexAttribiv");
        return missing;
    }
};

namespace {

// The attributes every program may read, at fixed locations (0 must be the
// position: a compatibility context draws nothing without array 0).
constexpr GLuint kPosition = 0, kTexCoord = 1, kColor = 2;
constexpr int kFloatsPerVertex = 8;  // x, y, u, v, r, g, b, a

// What the engine writes around a program's text (ShaderProgram.h). The
// vertex stage's main runs first; the position it wrote is then turned for
// a target that stores its top row first.
constexpr const char* kVertexHead =
    "#version 100\n"
    "uniform highp mat4 u_mvp;\n"
    "uniform highp float u_time;\n"
    "uniform highp float kh_turn_y;\n"
    "#define main kh_program_main\n"
    "#line 1\n";
// The define in the head renames the program's own main to kh_program_main, so the text must
// define main as usual; the undef here lets the real main be added after it. The leading newline
// keeps the undef on a line of its own when the text does not end with one.
constexpr const char* kVertexTail =
    "\n#undef main\n"
    "void main() { kh_program_main(); gl_Position.y *= kh_turn_y; }\n";
// GLSL wants the version directive before any other code, so a program's text cannot bring its
// own. The line directive restarts numbering, so driver messages count from the first line of the
// program's text. u_time is highp here as in the vertex head, because a uniform used by both
// stages must have the same precision or the link fails.
constexpr const char* kFragmentHead =
    "#version 100\n"
    "uniform highp float u_time;\n"
    "uniform lowp sampler2D u_texture;\n"
    "#line 1\n";

// Owns one linked GL program. It shares the function table, so that stays valid for as long as the
// handle exists, even when the SdlGlPrograms that compiled it is gone.
class GlProgram : public ProgramHandle {
public:
    GlProgram(std::shared_ptr<const GlFunctions> gl, std::shared_ptr<const bool> alive, GLuint id)
        : gl_(std::move(gl)), alive_(std::move(alive)), id_(id) {
        // Both heads declare u_time, so its presence in the text says nothing. GL gives a location
        // of -1 to a uniform that does not affect the result, so this is true for programs that
        // really read the time.
        time_ = gl_->GetUniformLocation(id_, "u_time") >= 0;
    }
    ~GlProgram() override {
        // The flag is read at destruction, not copied at construction, so a change made by its
        // owner in between counts. When it is false the GL name is left alone and no GL call is
        // made.
        if (*alive_) gl_->DeleteProgram(id_);
    }
    bool usesTime() const override { return time_; }
    GLuint id() const { return id_; }
    GLint location(const std::string& name) const {
        auto it = locations_.find(name);
        if (it != locations_.end()) return it->second;
        // Remembers -1 as well, so an unused uniform costs one GL query, not one a draw. Locations
        // stay valid because the program is not linked again after it is wrapped.
        return locations_[name] = gl_->GetUniformLocation(id_, name.c_str());
    }

private:
    std::shared_ptr<const GlFunctions> gl_;
    std::shared_ptr<const bool> alive_;
    GLuint id_;
    bool time_ = false;
    mutable std::map<std::string, GLint> locations_;
};

GLenum glFactor(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstColor: return GL_DST_COLOR;
        case BlendFactor::DstAlpha: return GL_DST_ALPHA;
        case BlendFactor::SrcColor: return GL_SRC_COLOR;
        case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
    }
    // Reached when the value matches none of the cases, as an enum may hold a number without a
    // name.
    return GL_ONE;
}

// The alpha channel keeps coverage, as in the SDL backend's blend modes.
GLenum glAlphaFactor(BlendFactor f) {
    // With SrcAlpha the source alpha would be multiplied by itself. Drawing alpha 0.5 over alpha
    // 0.5 with SrcAlpha and OneMinusSrcAlpha gives 0.5 * 1 + 0.5 * 0.5 = 0.75 here; an unchanged
    // factor would give 0.25 + 0.25 = 0.5 and make the target more transparent.
    if (f == BlendFactor::SrcAlpha) return GL_ONE;
    if (f == BlendFactor::DstColor) return GL_DST_ALPHA;
    if (f == BlendFactor::SrcColor) return GL_SRC_ALPHA;
    return glFactor(f);
}

// The driver's message about a shader or program, without trailing blanks.
template <class GetParameter, class GetLog>
std::string infoLog(GLuint object, GetParameter getParameter, GetLog getLog) {
    // GL's length counts the closing zero and is 0 when there is no message. The minimum of 1
    // leaves room for that zero, and the resize by strlen then cuts it off, so no message gives an
    // empty string.
    GLint length = 0;
    getParameter(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    getLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    log.resize(std::strlen(log.c_str()));
    while (!log.empty() && (log.back() == '\n' || log.back() == ' ')) log.pop_back();
    return log;
}

// GL state a program's draw changes, as SDL left it.
struct SavedState {
    GLint program = 0, activeTexture = GL_TEXTURE0, arrayBuffer = 0;
    GLint textures[8] = {};
    GLboolean blend = GL_FALSE, scissor = GL_FALSE;
    GLint blendSrcRgb = 0, blendDstRgb = 0, blendSrcAlpha = 0, blendDstAlpha = 0, eqRgb = 0, eqAlpha = 0;
    GLint viewport[4] = {}, scissorBox[4] = {};
    GLboolean clientArrays[3] = {};
    GLint attribs[3] = {};
};

// The index in this array is also the index in SavedState::clientArrays, so saving and restoring
// rely on the same order.
constexpr GLenum kClientArrays[3] = {GL_VERTEX_ARRAY, GL_COLOR_ARRAY, GL_TEXTURE_COORD_ARRAY};
constexpr int kUnits = 8;

}  // namespace

SdlGlPrograms::~SdlGlPrograms() = default;

// Finds the programs by their fragment text, deletes them and returns how many went; 0 also covers
// another renderer, no current context or a missing GL function. The match does not ask who made
// the program, so one compiled earlier from a text that contains the searched words would go too.
int SdlGlPrograms::dropVideoFormatPrograms(const std::string& rendererName) {
    if (rendererName != "opengl" || SDL_GL_GetCurrentContext() == nullptr) return 0;
    auto isProgram = reinterpret_cast<PFNGLISPROGRAMPROC>(SDL_GL_GetProcAddress("glIsProgram"));
    auto attached = reinterpret_cast<PFNGLGETATTACHEDSHADERSPROC>(SDL_GL_GetProcAddress("glGetAttachedShaders"));
    auto shaderParameter = reinterpret_cast<PFNGLGETSHADERIVPROC>(SDL_GL_GetProcAddress("glGetShaderiv"));
    auto shaderSource = reinterpret_cast<PFNGLGETSHADERSOURCEPROC>(SDL_GL_GetProcAddress("glGetShaderSource"));
    auto deleteProgram = reinterpret_cast<PFNGLDELETEPROGRAMPROC>(SDL_GL_GetProcAddress("glDeleteProgram"));
    auto getError = reinterpret_cast<GLenum(APIENTRY*)()>(SDL_GL_GetProcAddress("glGetError"));
    if (isProgram == nullptr || attached == nullptr || shaderParameter == nullptr || shaderSource == nullptr ||
        deleteProgram == nullptr || getError == nullptr)
        return 0;
    // SDL's programs and their stages are the context's first names.
    constexpr GLuint kNames = 256;
    int dropped = 0;
    for (GLuint id = 1; id <= kNames; ++id) {
        if (isProgram(id) != GL_TRUE) continue;
        GLuint stages[4] = {};
        GLsizei count = 0;
        // GL writes at most four stage names and sets count to the number written, so the loop
        // below stays inside the array.
        attached(id, 4, &count, stages);
        bool planes = false;
        for (GLsizei k = 0; k < count && !planes; ++k) {
            GLint kind = 0, length = 0;
            shaderParameter(stages[k], GL_SHADER_TYPE, &kind);
            if (kind != GL_FRAGMENT_SHADER) continue;
            shaderParameter(stages[k], GL_SHADER_SOURCE_LENGTH, &length);
            std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
            GLsizei got = 0;
            shaderSource(stages[k], static_cast<GLsizei>(text.size()), &got, text.data());
            // GL reports the characters written without the closing zero, so this trims the text
            // to its real length before the search.
            text.resize(static_cast<std::size_t>(std::max(got, 0)));
            // A second texture: the colour planes of a video format.
            planes = text.find("sampler2D tex1") != std::string::npos ||
                     text.find("sampler2DRect tex1") != std::string::npos;
        }
        if (!planes) continue;
        deleteProgram(id);
        ++dropped;
    }
    // The errors of names that were no program (a bounded drain: a lost
    // context may report one for ever).
    for (int k = 0; k < 64 && getError() != GL_NO_ERROR; ++k) {
    }
    return dropped;
}

// Returns nullptr and fills why when programs cannot be used. The renderer's name is tested first,
// then the context, then the functions, as each step relies on the one before: without a current
// context the lookups mean nothing.
std::unique_ptr<SdlGlPrograms> SdlGlPrograms::load(SDL_Renderer* renderer, const std::string& rendererName,
                                                   std::shared_ptr<const bool> alive, std::string& why) {
    if (rendererName != "opengl") {
        why = "shader programs need SDL's opengl renderer; this window has the " + rendererName + " renderer";
        return nullptr;
    }
    if (SDL_GL_GetCurrentContext() == nullptr) {
        why = std::string("no GL context: ") + SDL_GetError();
        return nullptr;
    }
    auto gl = std::make_shared<GlFunctions>();
    if (const char* missing = gl->load()) {
        why = std::string("the GL driver has no ") + missing;
        return nullptr;
    }
    std::unique_ptr<SdlGlPrograms> p(new SdlGlPrograms());
    p->renderer_ = renderer;
    p->gl_ = std::move(gl);
    p->alive_ = std::move(alive);
    // GL may return null for these strings, and building a std::string from null is undefined,
    // hence the question marks.
    const auto* version = p->gl_->GetString(GL_VERSION);
    const auto* glsl = p->gl_->GetString(GL_SHADING_LANGUAGE_VERSION);
    platform::logInfo(std::string("shader programs on GL ") + (version ? reinterpret_cast<const char*>(version) : "?") +
                      ", GLSL " + (glsl ? reinterpret_cast<const char*>(glsl) : "?"));
    return p;
}

// Builds both stages, links them and hands the program to a GlProgram. On failure it returns
// nullptr with the driver's message in error, after deleting the GL objects made so far. SDL's
// queued draws are flushed before any of its own GL calls.
std::unique_ptr<ProgramHandle> SdlGlPrograms::compile(const ProgramSource& source, std::string& error) {
    const GlFunctions& gl = *gl_;
    SDL_RenderFlush(renderer_);
    // Returns the compiled shader, or 0 after writing error and deleting the failed one. 0 can
    // stand for failure because GL does not use it as a shader name.
    auto stage = [&](GLenum kind, const std::string& text, const char* name) -> GLuint {
        GLuint shader = gl.CreateShader(kind);
        const std::string full = kind == GL_VERTEX_SHADER ? kVertexHead + text + kVertexTail : kFragmentHead + text;
        const char* parts[] = {full.c_str()};
        gl.ShaderSource(shader, 1, parts, nullptr);
        gl.CompileShader(shader);
        GLint ok = GL_FALSE;
        gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (ok != GL_TRUE) {
            error = std::string("the ") + name + " stage does not compile: " + infoLog(shader, gl.GetShaderiv, gl.GetShaderInfoLog);
            gl.DeleteShader(shader);
            return 0;
        }
        return shader;
    };
    const GLuint vs = stage(GL_VERTEX_SHADER, source.vertex, "vertex");
    if (vs == 0) return nullptr;
    const GLuint fs = stage(GL_FRAGMENT_SHADER, source.fragment, "fragment");
    if (fs == 0) {
        gl.DeleteShader(vs);
        return nullptr;
    }
    const GLuint id = gl.CreateProgram();
    gl.AttachShader(id, vs);
    gl.AttachShader(id, fs);
    // Locations bound here take effect at the next link, so these calls must come before
    // LinkProgram. They let draw set up the same three arrays for each program; binding a name the
    // program does not have is no error.
    gl.BindAttribLocation(id, kPosition, "a_position");
    gl.BindAttribLocation(id, kTexCoord, "a_texCoord");
    gl.BindAttribLocation(id, kColor, "a_color");
    gl.LinkProgram(id);
    // A shader attached to a program is just marked for deletion and goes with the program.
    // Deleting here, before the link status is tested, covers both the success and the failure
    // path.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint ok = GL_FALSE;
    gl.GetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "the program does not link: " + infoLog(id, gl.GetProgramiv, gl.GetProgramInfoLog);
        gl.DeleteProgram(id);
        return nullptr;
    }
    return std::make_unique<GlProgram>(gl_, alive_, id);
}

// Gets the GL name by letting SDL bind the texture and then asking GL what is bound. It returns 0
// for a null texture or a failed bind. The texture stays bound on unit 0 afterwards, while the
// active unit is put back.
unsigned SdlGlPrograms::nameOf(SDL_Texture* texture) {
    if (texture == nullptr) return 0;
    // SDL binds it on the active unit and notes it as its own binding there:
    // unit 0, where SDL draws, so its record stays true.
    GLint active = GL_TEXTURE0;
    gl_->GetIntegerv(GL_ACTIVE_TEXTURE, &active);
    gl_->ActiveTexture(GL_TEXTURE0);
    float w = 0, h = 0;
    GLint name = 0;
    if (SDL_GL_BindTexture(texture, &w, &h) == 0) gl_->GetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    gl_->ActiveTexture(static_cast<GLenum>(active));
    return static_cast<unsigned>(name);
}

// Draws all quads in one state: program, uniforms, texture, blend and time come from the first
// quad, so the caller must batch quads that agree on these. Place, texture coordinates and colour
// are taken from each quad; corners must hold four points a quad, in the order that kOrder
// expects.
void SdlGlPrograms::draw(const Quad* quads, std::size_t count, const Vec2* corners, const Target& target,
                         const std::function<SDL_Texture*(const TextureHandle*)>& textureOf) {
    if (count == 0 || target.width <= 0 || target.height <= 0) return;
    const GlFunctions& gl = *gl_;
    // SDL's queued draws go first, in order.
    SDL_RenderFlush(renderer_);
    while (gl.GetError() != GL_NO_ERROR) {
    }
    const Quad& first = quads[0];
    const ProgramState& state = *first.program;
    // The cast is unchecked: the handle must be one that compile made.
    const auto& program = static_cast<const GlProgram&>(state.program->handle());

    // Texture names before the state is saved (learning one binds it on unit 0).
    GLuint units[kUnits] = {};
    bool used[kUnits] = {};
    if (state.bindsOwnTexture && first.texture != nullptr) {
        units[0] = nameOf(textureOf(first.texture));
        used[0] = true;
    }
    for (const auto& u : state.uniforms)
        if (u.kind == UniformValue::Kind::Texture && u.unit >= 0 && u.unit < kUnits) {
            // A texture uniform on unit 0 replaces the quad's own texture set above. One without a
            // handle still marks its unit as used, so name 0 is bound there and no leftover
            // texture is sampled.
            units[u.unit] = u.texture && u.texture->handle() ? nameOf(textureOf(u.texture->handle())) : 0;
            used[u.unit] = true;
        }

    // Saving after the names are learnt matters: unit 0 now holds the texture SDL has on record.
    // Saved earlier, the restore would bring back an older texture while SDL believed the newer
    // one was bound.
    SavedState saved;
    gl.GetIntegerv(GL_CURRENT_PROGRAM, &saved.program);
    gl.GetIntegerv(GL_ACTIVE_TEXTURE, &saved.activeTexture);
    for (int i = 0; i < kUnits; ++i)
        if (used[i] || i == 0) {
            gl.ActiveTexture(GL_TEXTURE0 + i);
            gl.GetIntegerv(GL_TEXTURE_BINDING_2D, &saved.textures[i]);
        }
    gl.GetIntegerv(GL_ARRAY_BUFFER_BINDING, &saved.arrayBuffer);
    saved.blend = gl.IsEnabled(GL_BLEND);
    gl.GetIntegerv(GL_BLEND_SRC_RGB, &saved.blendSrcRgb);
    gl.GetIntegerv(GL_BLEND_DST_RGB, &saved.blendDstRgb);
    gl.GetIntegerv(GL_BLEND_SRC_ALPHA, &saved.blendSrcAlpha);
    gl.GetIntegerv(GL_BLEND_DST_ALPHA, &saved.blendDstAlpha);
    gl.GetIntegerv(GL_BLEND_EQUATION_RGB, &saved.eqRgb);
    gl.GetIntegerv(GL_BLEND_EQUATION_ALPHA, &saved.eqAlpha);
    gl.GetIntegerv(GL_VIEWPORT, saved.viewport);
    saved.scissor = gl.IsEnabled(GL_SCISSOR_TEST);
    gl.GetIntegerv(GL_SCISSOR_BOX, saved.scissorBox);
    for (int i = 0; i < 3; ++i) {
        saved.clientArrays[i] = gl.IsEnabled(kClientArrays[i]);
        gl.GetVertexAttribiv(static_cast<GLuint>(i), GL_VERTEX_ATTRIB_ARRAY_ENABLED, &saved.attribs[i]);
    }

    gl.UseProgram(program.id());
    // Pixels of the target (y down) to the screen's device coordinates (y up).
    const float w = static_cast<float>(target.width), h = static_cast<float>(target.height);
    // Stored by columns, so the last four numbers are the shift. On a 200 by 100 target, pixel
    // (50, 25) becomes x = 50 * 2 / 200 - 1 = -0.5 and y = -25 * 2 / 100 + 1 = 0.5.
    const GLfloat mvp[16] = {2 / w, 0, 0, 0, 0, -2 / h, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
    // The four settings here skip the location test because GL ignores a write to location -1. The
    // program must already be current, as uniforms are written to the current one.
    gl.UniformMatrix4fv(program.location("u_mvp"), 1, GL_FALSE, mvp);
    gl.Uniform1f(program.location("u_time"), first.time);
    gl.Uniform1f(program.location("kh_turn_y"), target.topRowFirst ? -1.0f : 1.0f);
    gl.Uniform1i(program.location("u_texture"), 0);
    for (const auto& u : state.uniforms) {
        const GLint at = program.location(u.name);
        if (at < 0) continue;
        switch (u.kind) {
            case UniformValue::Kind::Texture: gl.Uniform1i(at, u.unit); break;
            case UniformValue::Kind::Vec2: gl.Uniform2f(at, u.v[0], u.v[1]); break;
            case UniformValue::Kind::Vec4: gl.Uniform4f(at, u.v[0], u.v[1], u.v[2], u.v[3]); break;
        }
    }
    for (int i = 0; i < kUnits; ++i)
        if (used[i] || i == 0) {
            gl.ActiveTexture(GL_TEXTURE0 + i);
            gl.BindTexture(GL_TEXTURE_2D, used[i] ? units[i] : 0);
        }
    gl.ActiveTexture(GL_TEXTURE0);

    gl.Viewport(0, 0, target.width, target.height);
    if (target.clip) {
        const auto& c = *target.clip;
        gl.Enable(GL_SCISSOR_TEST);
        // GL counts scissor rows from the first stored row. With height 100, a clip at y 10 and 20
        // high starts at 100 - 10 - 20 = 70 when the bottom row is first; when the top row is
        // first, y is used as it is.
        gl.Scissor(c[0], target.topRowFirst ? c[1] : target.height - c[1] - c[3], c[2], c[3]);
    } else {
        gl.Disable(GL_SCISSOR_TEST);
    }
    // Replacing what is there needs no blending: the destination is not read.
    if (first.blend == kBlendReplace) gl.Disable(GL_BLEND);
    else gl.Enable(GL_BLEND);
    gl.BlendFuncSeparate(glFactor(first.blend.src), glFactor(first.blend.dst), glAlphaFactor(first.blend.src),
                         glAlphaFactor(first.blend.dst));
    gl.BlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);

    // Two triangles a quad: bottom-left, bottom-right, top-left; bottom-right, top-right, top-left.
    vertices_.resize(count * 6 * kFloatsPerVertex);
    // The resize above gives 6 vertices of 8 floats a quad, so 3 quads take 144 floats. The loop
    // must write exactly that many, in the order the attribute offsets below expect.
    float* out = vertices_.data();
    static constexpr int kOrder[6] = {0, 1, 2, 1, 3, 2};
    for (std::size_t k = 0; k < count; ++k) {
        const Quad& q = quads[k];
        for (int i : kOrder) {
            const Vec2 p = corners[k * 4 + static_cast<std::size_t>(i)];
            *out++ = p.x;
            *out++ = p.y;
            *out++ = q.v[i].u;
            *out++ = q.v[i].v;
            *out++ = q.color.r / 255.0f;
            *out++ = q.color.g / 255.0f;
            *out++ = q.color.b / 255.0f;
            *out++ = q.color.a / 255.0f;
        }
    }
    // With no buffer bound, GL takes the pointers below as addresses in our own memory. It reads
    // them when drawing, so vertices_ must not be resized before the last DrawArrays.
    gl.BindBuffer(GL_ARRAY_BUFFER, 0);
    for (GLenum a : kClientArrays) gl.DisableClientState(a);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    // Offsets count floats inside one vertex: position at 0, texture coordinates at 2, colour at
    // 4. The stride is in bytes, 8 * 4 = 32.
    gl.VertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, vertices_.data());
    gl.VertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, stride, vertices_.data() + 2);
    gl.VertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, vertices_.data() + 4);
    for (GLuint a : {kPosition, kTexCoord, kColor}) gl.EnableVertexAttribArray(a);
    if (target.runCounts.empty()) {
        gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count * 6));
    } else {
        // Each run sets its own scissor box in place of the target's clip, so runClips needs an
        // entry for each run. The test is enabled again because a target without a clip has just
        // disabled it.
        gl.Enable(GL_SCISSOR_TEST);
        std::size_t first = 0;
        for (std::size_t k = 0; k < target.runCounts.size() && first < count; ++k) {
            const auto& c = target.runClips[k];
            // Keeps a run inside the vertex array. With 5 quads and runs of 2 and 4, the second
            // run is cut to 3 and draws 18 vertices from vertex 12. In this block first is a quad
            // index and hides the outer reference.
            const std::size_t n = std::min(target.runCounts[k], count - first);
            gl.Scissor(c[0], target.topRowFirst ? c[1] : target.height - c[1] - c[3], c[2], c[3]);
            gl.DrawArrays(GL_TRIANGLES, static_cast<GLint>(first * 6), static_cast<GLsizei>(n * 6));
            first += n;
        }
    }

    // Everything back as SDL left it.
    for (GLuint a : {kPosition, kTexCoord, kColor})
        if (saved.attribs[a] == 0) gl.DisableVertexAttribArray(a);
    // The draw switched all three client arrays off, so just those that were on need a call; the
    // attribute arrays above are the reverse case.
    for (int i = 0; i < 3; ++i)
        if (saved.clientArrays[i] == GL_TRUE) gl.EnableClientState(kClientArrays[i]);
    gl.BindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(saved.arrayBuffer));
    gl.Viewport(saved.viewport[0], saved.viewport[1], saved.viewport[2], saved.viewport[3]);
    gl.Scissor(saved.scissorBox[0], saved.scissorBox[1], saved.scissorBox[2], saved.scissorBox[3]);
    if (saved.scissor == GL_TRUE) gl.Enable(GL_SCISSOR_TEST); else gl.Disable(GL_SCISSOR_TEST);
    // Factors and equations are restored even if blending was off, since GL keeps them apart from
    // the switch and SDL may enable blending later without setting them again.
    gl.BlendFuncSeparate(static_cast<GLenum>(saved.blendSrcRgb), static_cast<GLenum>(saved.blendDstRgb),
                         static_cast<GLenum>(saved.blendSrcAlpha), static_cast<GLenum>(saved.blendDstAlpha));
    gl.BlendEquationSeparate(static_cast<GLenum>(saved.eqRgb), static_cast<GLenum>(saved.eqAlpha));
    if (saved.blend == GL_TRUE) gl.Enable(GL_BLEND); else gl.Disable(GL_BLEND);
    for (int i = kUnits - 1; i >= 0; --i)
        if (used[i] || i == 0) {
            gl.ActiveTexture(GL_TEXTURE0 + i);
            gl.BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(saved.textures[i]));
        }
    // Comes after the loop, which changes the active unit with each texture it binds.
    gl.ActiveTexture(static_cast<GLenum>(saved.activeTexture));
    gl.UseProgram(static_cast<GLuint>(saved.program));
    // Asked after the restore, so an error from putting state back is caught too. The flag lets
    // one message through for this object, which keeps a program that fails each frame from
    // filling the log.
    if (const GLenum e = gl.GetError(); e != GL_NO_ERROR && !reportedError_) {
        reportedError_ = true;
        platform::logError("shader program " + state.program->name() + ": GL error " + std::to_string(e) +
                           " while drawing");
    }
}

}  // namespace kh::engine
