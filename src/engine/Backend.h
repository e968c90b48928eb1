#pragma once
// The one interface between the engine core (scene graph, scheduler, actions,
// touch) and a platform. The core never includes SDL; HeadlessBackend and
// Sdl2Backend are the two implementations.
//
// Coordinates handed to a backend are world coordinates in design units
// (origin bottom-left, y up). The backend maps them to pixels of the current
// target: the window (through the scene's fit, SceneFit) or a render texture
// (1 design unit = 1 texture pixel).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/DamageRects.h"
#include "engine/ShaderProgram.h"
#include "engine/TexelCoverage.h"
#include "engine/TextMetrics.h"
#include "engine/TextureSlices.h"
#include "engine/Types.h"

namespace kh::engine {

class AudioEngine;

// A texture living in the backend (an SDL_Texture, or nothing but a size).
class TextureHandle {
public:
    TextureHandle();
    virtual ~TextureHandle() = default;
    // Unique for the life of the process: a texture made where another was
    // freed has another serial, so frames that name them differ.
    std::uint64_t serial() const { return serial_; }
    // Every texel fully opaque (an image without transparency): drawn over
    // anything, it hides it. Set by the backend that made it.
    bool opaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }
    // Where its texels are opaque or clear (nullptr: not known, as for a
    // texture drawn into or made without pixels). Set by the backend.
    const TexelCoverage* coverage() const { return coverage_.get(); }
    void setCoverage(std::shared_ptr<const TexelCoverage> coverage) { coverage_ = std::move(coverage); }

private:
    std::uint64_t serial_;
    bool opaque_ = false;
    std::shared_ptr<const TexelCoverage> coverage_;
};

// Whether every byte of alpha in RGBA pixels is 255.
bool allOpaque(const std::vector<std::uint8_t>& rgba);

// Decoded image: pixels (RGBA, rows top-down) or, headless, only the size.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The largest difference of a channel (0..255) between a texel of the
// columns x0..x1 - 1 and its right and lower neighbours among them; 255
// without pixels. Where it is small, sampling the nearest texel draws within
// that much of filtering between four.
int largestTexelStep(const ImageData& image, int x0, int x1);

struct QuadVertex {
    Vec2 pos;       // world position, design units
    float u = 0;    // texture coordinates, 0..1, v = 0 at the image's top row
    float v = 0;
};

// One textured (or, without texture, solid) quad: vertices bottom-left,
// bottom-right, top-left, top-right.
struct Quad {
    const TextureHandle* texture = nullptr;
    QuadVertex v[4];
    Color4B color;
    BlendFunc blend = kBlendAlpha;
    const char* debugName = "";  // the node's name, recorded by the headless backend
    // A sprite's shader program and uniforms (nullptr: drawn plainly), and
    // the engine time it is drawn at.
    std::shared_ptr<const ProgramState> program;
    float time = 0;
    // How the texture's texels stand for the picture the coordinates name
    // (TextureSlices.h): none, or its kept edges and middle.
    TextureSlices slices;
};

// Whether two quads draw alike as far as their programs go: the same state,
// and the same time where the program reads it.
bool sameProgram(const Quad& a, const Quad& b);

// Where the scene stands in a window: its design size scaled by the largest
// factor that shows it whole, centred, its bottom-left corner `offset`
// whole pixels right of and above the window's; the pixels left over on two
// sides of it are bars. Touches are mapped back through the same transform,
// so a tap lands on what is drawn under it at any window size.
struct SceneFit {
    float scale = 1;
    Vec2 offset;  // pixels, y up from the window's bottom edge
    Size design;  // empty: the scene takes the whole window at `scale`

    static SceneFit of(Size window, Size design);
    // A point of the window (pixels, y up from its bottom edge) in design units.
    Vec2 toScene(Vec2 pixels) const { return {(pixels.x - offset.x) / scale, (pixels.y - offset.y) / scale}; }
    // The world rectangle a window of that size shows: the design rectangle
    // where there is one, cut to the window.
    Rect shown(Size window) const;
    constexpr bool operator==(const SceneFit&) const = default;
};

struct InputEvent {
    enum class Type { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, BackKey, Foreground, TextInput, Backspace, Return, Quit };
    Type type;
    Vec2 point;        // design units, for touches
    std::string text;  // for TextInput
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual bool isHeadless() const = 0;
    // Size of the window's drawable area in pixels.
    virtual Size pixelSize() const = 0;
    // Where the scene stands in the window; set by the director when it fits
    // the design size (at the start and whenever the window's size changed).
    virtual void setSceneFit(const SceneFit& fit) {
        fit_ = fit;
        requestRedraw();
    }
    const SceneFit& sceneFit() const { return fit_; }
    // Design units to window pixels.
    float contentScale() const { return fit_.scale; }

    // Seconds since the epoch, sub-second precision.
    virtual double wallClock() const = 0;
    // Monotonic seconds for frame pacing.
    virtual double monotonicSeconds() const = 0;
    // Sleeps until the monotonic clock reaches the time (headless: returns).
    virtual void waitUntil(double monotonic) = 0;
    // Moves a manual clock on by one frame's delta (headless); real clocks ignore it.
    virtual void advanceClock(double) {}

    virtual void pollEvents(std::vector<InputEvent>& out) = 0;
    virtual void startTextInput() {}
    virtual void stopTextInput() {}

    // Images. decodeImage may run off the main thread; the others may not.
    virtual bool decodeImage(const std::string& path, ImageData& out, std::string& error) const = 0;
    virtual std::unique_ptr<TextureHandle> createTexture(const ImageData& image) = 0;
    virtual std::unique_ptr<TextureHandle> createRenderTarget(int width, int height) = 0;
    virtual void setTextureFilter(TextureHandle& texture, bool linear) = 0;

    // Shader programs (ShaderProgram.h). A backend without them says why.
    virtual bool programsAvailable(std::string* why) const;
    // nullptr and the driver's message when the text does not compile or link.
    virtual std::unique_ptr<ProgramHandle> compileProgram(const ProgramSource& source, std::string& error);
    // The engine's running time in seconds, given to the programs of the
    // quads drawn from now on.
    void setProgramTime(float seconds) { programTime_ = seconds; }

    // Text.
    virtual TextMetrics& textMetrics() = 0;
    // A white rendering of one line; the caller tints it. Size in design units.
    virtual std::unique_ptr<TextureHandle> renderTextLine(const std::string& utf8, const FontSpec& font,
                                                          Size& outSize) = 0;
    // One line in a colour as pixels (RGBA, straight alpha), for images made
    // in memory. Headless: the size only, no pixels. False when nothing
    // could be drawn.
    virtual bool rasterizeTextLine(const std::string& utf8, const FontSpec& font, Color4B color, ImageData& out) = 0;

    // A frame: begin, quads and clips, optional screenshot, end (present).
    // Quads are batched: consecutive quads that share texture and blend pair,
    // none with a shader program, collect in a batch that goes to the
    // backend as one drawBatch when the next quad differs, the clip changes,
    // a render target begins or ends, or the frame is read or presented; a
    // quad with a program is a batch of its own. Draw order is kept exactly;
    // nothing is sorted. Every frame and render-target pass starts without a
    // clip. A quad with a program that reads the time is never drawn alike
    // at another time.
    //
    // A frame is recorded first and handed to the backend at its end, unless
    // it is exactly the frame presented last (same clear colour, and the same
    // batches, quads, clips and render-target passes in the same order, with
    // textures compared by serial, and each quad where the backend puts the
    // same pixels: see drawsAlike): then nothing is drawn or presented and
    // the last frame stays on screen. Reading the frame (a screenshot), a
    // texture freed during the frame, requestRedraw() and the first frame
    // draw it in any case.
    //
    // A backend that keeps the pixels of the frame it drew last
    // (keepsLastFrame) gets only what changed: the quads of this frame and of
    // the last one are matched in order (the first and last that both frames
    // draw alike bound the change; between them, with as many quads in each,
    // quad by quad), and the boxes of those that differ, cut to the window,
    // are the damage: a few rectangles (DamageRects), each redrawn in turn,
    // every quad that touches it drawn again under a clip to it, the rest of
    // the window left as it is; the backend then updates the window only
    // there. Where a quad that hides what lies under it (an opaque image,
    // drawn alike in both frames, with no change above it) covers part of
    // the damage, that part is left out; a rectangle wholly under an opaque
    // quad is drawn from that quad on, without clearing it. A frame whose
    // changes all lie outside the window is not drawn (on any backend). A
    // change inside a render-target pass, another clear
    // colour, or a frame gone live before its end (a screenshot, a texture
    // freed) redraws the whole frame.
    void beginFrame(Color4B clear);
    void drawQuad(const Quad& quad);
    // Restricts drawing to a world rectangle; nullptr lifts the restriction.
    void setClip(const Rect* world);
    void beginRenderTarget(TextureHandle& target, Size size, Color4B clear);
    void endRenderTarget();
    bool saveScreenshot(const std::string& path);
    void endFrame();
    // Hands the pending batch to the backend now.
    void flush();
    // Batches of the frame so far (of the last drawn frame after a skipped one).
    std::size_t batchCount() const { return batches_; }
    // The next frame is drawn even if it is the same as the last (the window
    // was exposed, resized or restored, or something drew outside a frame).
    void requestRedraw() { redraw_ = true; }
    // Frames handed to the backend, and frames skipped as unchanged.
    std::size_t framesDrawn() const { return drawn_; }
    std::size_t framesSkipped() const { return skipped_; }
    // Quads handed to the backend's drawing so far, every frame counted.
    std::size_t quadsHandedOver() const { return handedOver_; }
    // The world rectangles the last drawn frame redrew; nothing when it drew
    // the whole frame.
    const std::optional<std::vector<Rect>>& lastDamage() const { return lastDamage_; }

    virtual std::unique_ptr<AudioEngine> createAudio() = 0;

protected:
    // A texture about to be destroyed: its pending quads are drawn first.
    void releasing(const TextureHandle* texture);

    // A frame's drawing begins: the whole frame, cleared, or (only when
    // keepsLastFrame() said so) the damage, the last frame's pixels kept.
    virtual void onBeginFrame(Color4B clear, bool whole) = 0;
    // The next damage rectangle of a frame drawn where it changed: drawing
    // is clipped to it until the next applyClip, and it is cleared first
    // unless what is drawn there covers it (`fill` false). The frame's quads
    // that touch it come after.
    virtual void onDamage(Color4B clear, const Rect& damage, bool fill) = 0;
    // Whether the pixels of the last frame drawn are still there to be drawn
    // over (a window whose back buffer is kept, a canvas texture).
    virtual bool keepsLastFrame() const { return false; }
    // Whether two quads of a frame's top level (outside render-target
    // passes) come out as the same pixels: by default when they are equal;
    // a backend that snaps quads to whole pixels compares where they land.
    virtual bool drawsAlike(const Quad& a, const Quad& b) const;
    // Quads that share texture and blend pair, in draw order, under the clip
    // last given to applyClip.
    virtual void drawBatch(const Quad* quads, std::size_t count) = 0;
    // One batch of a frame redrawn where it changed: `count` runs of its
    // quads, in draw order, the k-th of runs[k] quads drawn only inside
    // clips[k] (world rectangles of the window that share no pixel). The
    // clip left in force after it is the backend's to choose: each step
    // that follows sets its own. By default each run is drawn in turn
    // under applyClip of its rectangle; a backend may draw them at once,
    // each quad cut to its rectangle, where that draws the same pixels.
    virtual void drawBatchIn(const Quad* quads, const std::size_t* runs, const Rect* clips, std::size_t count);
    virtual void applyClip(const Rect* world) = 0;
    virtual void onBeginRenderTarget(TextureHandle& target, Size size, Color4B clear) = 0;
    virtual void onEndRenderTarget() = 0;
    virtual bool writeScreenshot(const std::string& path) = 0;
    virtual void present() = 0;

private:
    // One step of a recorded frame.
    struct Op {
        enum class Kind : std::uint8_t { Batch, Clip, NoClip, BeginTarget, EndTarget };
        explicit Op(Kind k) : kind(k) {}
        Kind kind;
        std::size_t first = 0, count = 0;  // Batch: quads_[first, first + count)
        Rect rect{};                       // Clip
        TextureHandle* target = nullptr;   // BeginTarget
        std::uint64_t targetSerial = 0;
        Size size{};
        Color4B clear{};
    };
    struct Frame {
        Color4B clear;
        std::vector<Op> ops;
        std::vector<Quad> quads;
        std::vector<std::uint64_t> serials;  // of each quad's texture, 0 without one
        std::size_t batches = 0;
    };
    // The last frame drawn again: same steps, and each quad alike.
    bool sameFrame(const Frame& a, const Frame& b) const;
    // What differs between a frame and the last one drawn, as world
    // rectangles inside the window (none: nothing there changed); nothing
    // when the whole frame must be drawn.
    std::optional<std::vector<Rect>> damageBetween(const Frame& now, const Frame& before) const;
    void record(Op op);
    // Hands what the frame recorded so far to the backend; from then on the
    // rest of the frame goes to it as it comes. With damage rectangles, only
    // the quads that touch them, clipped to each.
    void goLive(const std::vector<Rect>* damage = nullptr);
    void replay(const Op& op);
    // from[k]: the first top-level quad that shows in damage[k] (the last
    // one that covers the whole rectangle hides those before it); `clip`:
    // the top level's clip in force.
    void replayDamaged(const Op& op, const std::vector<Rect>& damage, const std::vector<std::size_t>& from,
                       int& depth, std::optional<Rect>& clip);
    // The top-level quad that decides every pixel of a rectangle, drawn
    // last of those that do; nothing when none covers it.
    std::optional<std::size_t> coverOf(const Rect& rect) const;
    void handOver(const Quad* quads, std::size_t count);

    std::vector<Quad> pending_;
    std::optional<Rect> clip_;
    std::size_t batches_ = 0;
    Frame frame_, last_;
    bool inFrame_ = false;
    bool live_ = false;
    bool redraw_ = true;
    std::size_t drawn_ = 0, skipped_ = 0;
    std::size_t handedOver_ = 0;
    std::optional<std::vector<Rect>> lastDamage_;
    std::vector<Quad> touching_;  // the quads of a batch that touch the damage, rectangle by rectangle
    std::vector<std::size_t> runs_;  // how many of them touch each rectangle
    std::vector<Rect> runClips_;     // where each run is drawn
    float programTime_ = 0;
    SceneFit fit_;
};

}  // namespace kh::engine
