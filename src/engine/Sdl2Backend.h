#pragma once
// The SDL2 backend: a resizable window and renderer that draws the scene
// fitted to it (SceneFit: scaled whole, centred, bars beside it), textures
// (SDL2_image, PNG and JPG), TTF text (SDL2_ttf) with a CJK fallback font,
// clipping, render textures, blending, input mapping (the mouse is the
// single touch, mapped through the scene's fit; Escape and the Android back
// key are the back key; Enter is the return key; F11 and Alt+Enter toggle
// fullscreen; SDL text input feeds edit boxes) and PNG screenshots
// (SDL_RenderReadPixels + IMG_SavePNG). Works under SDL_VIDEODRIVER=offscreen.
//
// Fonts: a label without a font file uses DejaVu Sans (fonts-dejavu-core);
// characters a font lacks are drawn with WenQuanYi Micro Hei
// (fonts-wqy-microhei), so the Chinese placeholder texts of the tables show.
// Without the default font the first of `otherFonts` that opens takes its
// place (logged once), then the first the system's font configuration offers
// (SystemFonts.h), so text is still drawn on a machine that lacks them; with
// none at all the player is told in a message box of the system's own (and
// the terminal), which needs no font of ours.
//
// Blending: each BlendFunc becomes a custom SDL blend mode
// (SDL_ComposeCustomBlendMode) when the renderer supports it. Otherwise:
// (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) -> SDL_BLENDMODE_BLEND, (SRC_ALPHA, ONE)
// -> SDL_BLENDMODE_ADD, (ONE, ZERO) -> SDL_BLENDMODE_NONE, (DST_COLOR, ONE)
// -> SDL_BLENDMODE_ADD (brightens, as the original does), (DST_ALPHA, ZERO)
// -> SDL_BLENDMODE_MOD (keeps the source where the destination is white);
// customBlendSupported() tells which case holds.
//
// Shader programs: on SDL's opengl renderer, through GL calls on its context
// (SdlGlPrograms.h); other renderers have none and say so.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Backend.h"
#include "engine/WindowPlace.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace kh::engine {

class SdlGlPrograms;

struct Sdl2Options {
    int width = 1136;
    int height = 640;
    std::string title = "KeelHaven";
    // The window's class on X11 and its application id on Wayland: the
    // desktop matches the window to its entry (and icon) by it. An
    // SDL_VIDEO_X11_WMCLASS or SDL_VIDEO_WAYLAND_WMCLASS of the
    // environment wins.
    std::string windowClass = "org.keelhaven.KeelHaven";
    bool hidden = false;
    std::string defaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string fallbackFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    // Tried in order when the default font cannot be opened.
    std::vector<std::string> otherFonts = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
        "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    };
    bool audio = true;
    // The system's fonts, best first (tests name their own).
    std::function<std::vector<std::string>()> systemFonts;
    // Tells the player that no font opens; a message box of the system's by default.
    std::function<void(const std::string& text)> noFontNotice;
};

class Sdl2Backend : public Backend {
public:
    // nullptr and an error text when SDL cannot make a window or renderer.
    static std::unique_ptr<Sdl2Backend> create(const Sdl2Options& options, std::string& error);
    ~Sdl2Backend() override;

    const char* rendererName() const { return rendererName_.c_str(); }

    // The window: resizable down to kSmallestWindow, the scene fitted to it
    // (SceneFit); F11 and Alt+Enter toggle the desktop's fullscreen.
    static constexpr std::pair<int, int> kSmallestWindow{284, 160};
    // How much of a restored window must lie on a display (pixels each way).
    static constexpr int kSeenOfWindow = 64;
    SDL_Window* window() const { return window_; }
    WindowPlace windowPlace() const;
    void placeWindow(const WindowPlace& place);
    void showWindow();
    void toggleFullscreen();

    bool isHeadless() const override { return false; }
    Size pixelSize() const override;
    void setSceneFit(const SceneFit& fit) override;
    // Whether the window is updated by rectangles (only what a frame changed
    // reaches it); otherwise each drawn frame is presented whole.
    bool presentsByRectangles() const { return subBuffer_ != nullptr; }
    // The software rasteriser (llvmpipe) gathers draws into a scene that it
    // rasterises when flushed, and frees the scene's memory only when the
    // next scene begins. A draw that changes texture, blend, clip, target or
    // program stores a copy of the rasteriser's state there (about 32 KB,
    // one 64 KB block of the scene); draws that change none add only their
    // vertices. A frame of a hundred such changes held some 7 MB from one
    // frame to the next. On it, once a scene holds kChangesPerScene of them,
    // it is rasterised before the next draw (which then reuses the blocks);
    // the pixels are the same. Each such wait wakes every rasteriser thread,
    // so the bound is as high as the memory allows: a frame redrawn where it
    // changed, its batches each drawn once for all their damage
    // (drawBatchIn), is one scene.
    static constexpr int kChangesPerScene = 32;
    // Whether the backend hands its draws to the driver in such scenes, and
    // how many times it has waited for one to be rasterised.
    bool drawsInScenes() const { return finishScene_ != nullptr; }
    std::size_t scenesWaitedFor() const { return scenesWaitedFor_; }
    // The window's pixels as the last frame drawn left them (RGBA, rows
    // top-down), read from the canvas or the kept back buffer without
    // drawing anything; false where no frame is kept.
    bool readKeptFrame(ImageData& out);
    double wallClock() const override;
    double monotonicSeconds() const override;
    void waitUntil(double monotonic) override;
    void pollEvents(std::vector<InputEvent>& out) override;
    void startTextInput() override;
    void stopTextInput() override;

    // Pictures are decoded, and screenshots written, by SDL_image (and the
    // codec libraries it brings), loaded for that and unloaded when nothing
    // was decoded for imageIdleUnload (checked as a frame reads its input).
    // The texture cache decodes on threads of its own: the library stays
    // while any decode runs. Safe on any thread.
    bool decodeImage(const std::string& path, ImageData& out, std::string& error) const override;
    static constexpr std::chrono::milliseconds kImageIdleUnload{5000};
    void setImageIdleUnload(std::chrono::milliseconds after);
    // SDL_image is loaded for this backend (a decode runs, or ran within imageIdleUnload).
    bool holdsImageLibrary() const;
    struct ImageLibrary;  // SDL_image's functions, while loaded
    std::unique_ptr<TextureHandle> createTexture(const ImageData& image) override;
    std::unique_ptr<TextureHandle> createRenderTarget(int width, int height) override;
    void setTextureFilter(TextureHandle& texture, bool linear) override;
    // The SDL pixel format of a texture of this backend (SDL_PIXELFORMAT_UNKNOWN
    // for one without pixels): every texture has one and the same.
    static std::uint32_t pixelFormat(const TextureHandle& texture);
    bool programsAvailable(std::string* why) const override;
    std::unique_ptr<ProgramHandle> compileProgram(const ProgramSource& source, std::string& error) override;

    TextMetrics& textMetrics() override { return *metrics_; }
    std::unique_ptr<TextureHandle> renderTextLine(const std::string& utf8, const FontSpec& font,
                                                  Size& outSize) override;
    bool rasterizeTextLine(const std::string& utf8, const FontSpec& font, Color4B color, ImageData& out) override;

    std::unique_ptr<AudioEngine> createAudio() override;

    // Fonts for the text metric: the font of a FontSpec and the fallback.
    // A font stays open while it is in use; past kKeptFonts open fonts, one
    // no text asked for in the last kFontIdleFrames frames is closed when a
    // frame reads its input (a later text opens it again), so the fonts of screens
    // left long ago do not stay. A font handed out is valid until the next
    // frame reads its input.
    static constexpr std::size_t kKeptFonts = 12;
    static constexpr std::uint64_t kFontIdleFrames = 300;
    TTF_Font* font(const FontSpec& fontSpec);
    std::size_t openFonts() const { return fonts_.size(); }
    TTF_Font* fallbackFont(float size);
    // The default font, or the installed font that stands in for it.
    const std::string& defaultFontFile();
    // Splits a line into runs of one font each (primary or fallback).
    std::vector<std::pair<std::string, TTF_Font*>> fontRuns(const std::string& utf8, const FontSpec& fontSpec);

    // Called by a texture of this backend before it goes.
    void textureGoing(const TextureHandle* texture) { releasing(texture); }
    // True while the backend lives; its textures hold it.
    std::shared_ptr<const bool> aliveToken() const { return alive_; }

protected:
    // Where the GL driver copies a rectangle of the back buffer to the window
    // (an X11 window with GLX_MESA_copy_sub_buffer), frames are drawn in the
    // back buffer and never swapped: it keeps the last frame, a change is
    // redrawn in its rectangles only, and only those are copied to the
    // window. Elsewhere frames are drawn into a canvas texture of the
    // window's size, which keeps the last frame as well, and presented whole
    // (the canvas copied to the window, the buffers swapped).
    void onBeginFrame(Color4B clear, bool whole) override;
    void onDamage(Color4B clear, const Rect& damage, bool fill) override;
    bool keepsLastFrame() const override;
    // Upright quads are drawn snapped to whole pixels, so two that land on
    // the same pixels draw alike: a slow move redraws only when it shows.
    bool drawsAlike(const Quad& a, const Quad& b) const override;
    void drawBatch(const Quad* quads, std::size_t count) override;
    void drawBatchIn(const Quad* quads, const std::size_t* runs, const Rect* clips, std::size_t count) override;
    void applyClip(const Rect* world) override;
    void onBeginRenderTarget(TextureHandle& target, Size size, Color4B clear) override;
    void onEndRenderTarget() override;
    bool writeScreenshot(const std::string& path) override;
    void present() override;

private:
    Sdl2Backend();
    int blendModeFor(BlendFunc b);
    // One line of text in a colour on a transparent surface (nullptr when empty).
    SDL_Surface* lineSurface(const std::string& utf8, const FontSpec& fontSpec, Color4B color, Size& outSize);
    Vec2 toPixels(Vec2 world) const;
    // The corners of a quad in pixels of a target of that scale, offset and
    // pixel height, as drawn: an upright quad's snapped to whole pixels.
    static void corners(const Quad& q, float scale, Vec2 offset, float height, Vec2 out[4]);
    // The window's pixels that show the scene (SDL's rows, top-down);
    // nothing when the scene covers the whole window.
    std::optional<std::array<int, 4>> sceneClip() const;

    Sdl2Options options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string rendererName_;
    bool customBlend_ = false;
    void (*flushAfterPresent_)() = nullptr;
    float scale_ = 1;        // of the current target
    Vec2 offset_;            // of the current target: the scene's place in the window, none in a texture
    float windowScale_ = 1;
    Vec2 windowOffset_;
    float targetHeight_ = 0; // pixel height of the current target
    float windowHeight_ = 0; // of the window when the last frame began
    struct Target {
        SDL_Texture* texture;
        float width;
        float height;
    };
    std::vector<Target> targets_;
    SDL_Texture* canvas_ = nullptr;  // nullptr: frames go straight to the window
    int canvasW_ = 0, canvasH_ = 0;
    // The window size of the last present through the rectangle copy.
    int presentedW_ = 0, presentedH_ = 0;
    bool canvasDrawn_ = false;       // holds a whole frame (the canvas, or the kept back buffer)
    // The GL driver's copy of a back-buffer rectangle to the window, and the
    // display and drawable of the current context it takes.
    struct SubBuffer {
        void (*copy)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
        void* (*display)() = nullptr;
        unsigned long (*drawable)() = nullptr;
        // The X server's own size of the drawable (Xlib's XGetGeometry).
        int (*geometry)(void* display, unsigned long drawable, unsigned long* root, int* x, int* y, unsigned* width,
                        unsigned* height, unsigned* border, unsigned* depth) = nullptr;
    };
    // Presents since the last size change at which the X server had the
    // window at the size SDL gave; rectangles are copied from kPresentsToSettle on.
    static constexpr int kPresentsToSettle = 2;
    int presentsAtSize_ = 0;
    bool redrawNext_ = false;  // the next frame is drawn even if unchanged
    std::unique_ptr<SubBuffer> subBuffer_;
    static std::unique_ptr<SubBuffer> findSubBuffer(const std::string& rendererName);
    // The window target: the canvas where there is one.
    SDL_Texture* windowTarget() const { return canvas_; }
    // Reused between batches: one SDL_RenderGeometry call per batch.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::uint64_t lastFrame = 0;  // the frame that last asked for it
    };
    std::map<std::pair<std::string, int>, OpenFont> fonts_;
    std::uint64_t frameNumber_ = 0;
    void closeIdleFonts();
    // SDL_image while held, with the decodes running in it, under imageMutex_.
    std::shared_ptr<const ImageLibrary> holdImageLibrary(std::string& error) const;
    void releaseImageLibrary() const;
    void unloadIdleImageLibrary();
    mutable std::mutex imageMutex_;
    mutable std::shared_ptr<const ImageLibrary> image_;
    mutable int imageUses_ = 0;
    mutable std::chrono::steady_clock::time_point imageLastUse_{};
    std::chrono::milliseconds imageIdleUnload_ = kImageIdleUnload;
    std::optional<std::string> defaultFontFile_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<TextMetrics> metrics_;
    bool mouseDown_ = false;
    WindowPlace windowed_;  // the window's last place and size out of fullscreen and unmaximised
    void keepWindowedPlace();
    std::unique_ptr<SdlGlPrograms> programs_;
    std::string noPrograms_;  // why there are none
    std::optional<std::array<int, 4>> clipPixels_;  // the clip in force, pixels of the target
    std::vector<Vec2> corners_;
    // The pixels of the current target a world clip keeps (x, y from the
    // top-left, w, h; in the window, inside the scene); nothing when none.
    std::optional<std::array<int, 4>> clipBox(const Rect& world) const;
    // The pieces a quad is drawn in on the current target (one, or those of
    // its sliced texture), their corners in pixels; their count.
    std::size_t piecesOf(const Quad& q, SlicePiece out[kMostSlicePieces]) const;
    // Draws pieces_ (each naming its quad among `quads`) as one batch.
    void drawPieces(const Quad* quads);
    struct QuadPiece {
        std::size_t quad;
        SlicePiece piece;
    };
    std::vector<QuadPiece> pieces_;
    // A program's pieces_ in runs under clips of their own (drawBatchIn).
    std::vector<std::size_t> runCounts_;
    std::vector<std::array<int, 4>> runClips_;
    std::vector<Quad> pieceQuads_;

    void (*finishScene_)() = nullptr;  // glFinish, where the driver is llvmpipe
    // What the last draw handed to the driver drew with.
    struct DrawnState {
        SDL_Texture* texture = nullptr;
        int blend = 0;
        std::optional<std::array<int, 4>> clip;
        SDL_Texture* target = nullptr;
        bool program = false;
        bool operator==(const DrawnState&) const = default;
    };
    std::optional<DrawnState> drawnState_;
    int changesInScene_ = 0;
    std::size_t scenesWaitedFor_ = 0;
    // Called after each draw handed to SDL: its texture and blend mode
    // (none for a fill), or a shader program's draw.
    void drew(SDL_Texture* texture, int blend, bool program = false);
};

}  // namespace kh::engine
