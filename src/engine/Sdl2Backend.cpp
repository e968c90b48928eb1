#include "engine/Sdl2Backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>
#endif
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/DeferredAudio.h"
#include "engine/RecordingAudio.h"
#include "engine/SdlGlPrograms.h"
#include "engine/SdlMixerAudio.h"
#include "engine/TtfTextMetrics.h"
#include "engine/Utf8.h"
#include "engine/SystemFonts.h"
#include "platform/Log.h"
#include "platform/SharedLibrary.h"

namespace kh::engine {

// SDL_image and its codec libraries (TIFF, WebP, JPEG, JBIG, LERC, deflate:
// 0.6 MiB resident, mapped by nothing else of the client) are loaded while
// pictures are decoded and unloaded when none has been for a while.
struct Sdl2Backend::ImageLibrary {
    ImageLibrary() {
        library.bind(Init, "IMG_Init");
        library.bind(Quit, "IMG_Quit");
        library.bind(Load, "IMG_Load");
        library.bind(SavePNG, "IMG_SavePNG");
        if (library.usable()) Init(IMG_INIT_PNG | IMG_INIT_JPG);
    }
    ~ImageLibrary() {
        if (library.usable() && !library.kept()) Quit();
    }
    platform::SharedLibrary library{"libSDL2_image-2.0.so.0"};
    decltype(&IMG_Init) Init = nullptr;
    decltype(&IMG_Quit) Quit = nullptr;
    decltype(&IMG_Load) Load = nullptr;
    decltype(&IMG_SavePNG) SavePNG = nullptr;
};

namespace {

platform::LoadedWhileHeld<Sdl2Backend::ImageLibrary> imageLibrary;

// A texture can outlive its backend (a scene or sprite kept after the
// engine): the renderer frees its textures when it goes, so such a handle
// then touches neither the backend nor SDL.
struct SdlTexture : TextureHandle {
    explicit SdlTexture(Sdl2Backend& b) : backend(b), backendAlive(b.aliveToken()) {}
    ~SdlTexture() override {
        if (!*backendAlive) return;
        backend.textureGoing(this);
        if (texture != nullptr) SDL_DestroyTexture(texture);
    }
    Sdl2Backend& backend;
    std::shared_ptr<const bool> backendAlive;
    SDL_Texture* texture = nullptr;
    bool blank = false;  // every byte zero: drawn over anything, it changes nothing
};

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer only: the GL driver libraries that SDL loaded stay
// mapped until the process ends. SDL unloads them when it quits, and the leak
// check at exit then reports what the driver still holds as leaks of an
// unknown module, which no suppression can name; kept loaded, those blocks are
// reached from the driver's globals or reported under its name.
void keepGraphicsDriverLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            const std::string_view name = info->dlpi_name != nullptr ? info->dlpi_name : "";
            const std::string_view base = name.substr(name.rfind('/') + 1);
            if (base.find("_dri.so") != std::string_view::npos || base.starts_with("libEGL") ||
                base.starts_with("libGL"))
                static_cast<std::vector<std::string>*>(out)->emplace_back(name);
            return 0;
        },
        &names);
    // Handles kept on purpose: the libraries are never closed.
    for (const auto& name : names) (void)dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#endif

// The whole pixels a clip or an update takes: a coordinate a rounding away
// from a pixel's edge is on it (the damage rectangles are whole pixels, and
// two of them must not share a row).
int pixelFloor(float v) {
    const float r = std::round(v);
    return static_cast<int>(std::abs(v - r) < 1e-3f ? r : std::floor(v));
}
int pixelCeil(float v) {
    const float r = std::round(v);
    return static_cast<int>(std::abs(v - r) < 1e-3f ? r : std::ceil(v));
}

// How a piece of a quad came out cut to a box of pixels.
enum class Cut { Kept, Outside, NotCut };

// A texture coordinate along a run from a (at 0) to b (at 1), at f.
float along(float a, float b, double f) {
    if (f == 0) return a;
    if (f == 1) return b;
    return static_cast<float>(a + (static_cast<double>(b) - a) * f);
}

// Cuts a piece of a quad (its corners in pixels of the target) to a box of
// whole pixels (x, y from the top-left, w, h), as a clip to that box would
// draw it: the corners outside it moved onto its edges, and the texture
// coordinates there those the piece has at that place. Only a piece that
// lies along the pixel axes (its first corner's edges to the second and
// third, one across and one down) and whose texture coordinates each run
// along one of those edges is cut (NotCut otherwise); such a piece covers
// the same pixels cut as clipped, and reads the texture alike there.
Cut cutToBox(SlicePiece& p, const std::array<int, 4>& box) {
    const Vec2* c = p.pos;
    const bool acrossFirst = c[0].y == c[1].y && c[0].x == c[2].x && c[3].x == c[1].x && c[3].y == c[2].y;
    const bool downFirst = c[0].x == c[1].x && c[0].y == c[2].y && c[3].y == c[1].y && c[3].x == c[2].x;
    if (!acrossFirst && !downFirst) return Cut::NotCut;
    // Along which edge each coordinate runs: the first (0 to 1) or the second (0 to 2).
    auto runsAlongFirst = [](const float* t, bool& first) {
        if (t[0] == t[2] && t[1] == t[3]) first = true;
        else if (t[0] == t[1] && t[2] == t[3]) first = false;
        else return false;
        return true;
    };
    bool uFirst = true, vFirst = true;
    if (!runsAlongFirst(p.u, uFirst) || !runsAlongFirst(p.v, vFirst)) return Cut::NotCut;
    const float x0 = std::min({c[0].x, c[1].x, c[2].x}), x1 = std::max({c[0].x, c[1].x, c[2].x});
    const float y0 = std::min({c[0].y, c[1].y, c[2].y}), y1 = std::max({c[0].y, c[1].y, c[2].y});
    const float bx0 = static_cast<float>(box[0]), bx1 = static_cast<float>(box[0] + box[2]);
    const float by0 = static_cast<float>(box[1]), by1 = static_cast<float>(box[1] + box[3]);
    const float ix0 = std::max(x0, bx0), ix1 = std::min(x1, bx1), iy0 = std::max(y0, by0), iy1 = std::min(y1, by1);
    if (ix0 >= ix1 || iy0 >= iy1) return Cut::Outside;
    if (ix0 == x0 && ix1 == x1 && iy0 == y0 && iy1 == y1) return Cut::Kept;
    // The place of a point along the first edge and along the second, 0..1.
    const Vec2 a = c[0], first = c[1], second = c[2];
    auto place = [&](Vec2 at, double& s, double& t) {
        s = acrossFirst ? (static_cast<double>(at.x) - a.x) / (static_cast<double>(first.x) - a.x)
                        : (static_cast<double>(at.y) - a.y) / (static_cast<double>(first.y) - a.y);
        t = acrossFirst ? (static_cast<double>(at.y) - a.y) / (static_cast<double>(second.y) - a.y)
                        : (static_cast<double>(at.x) - a.x) / (static_cast<double>(second.x) - a.x);
    };
    const SlicePiece whole = p;
    for (int i = 0; i < 4; ++i) {
        const Vec2 moved{std::clamp(whole.pos[i].x, ix0, ix1), std::clamp(whole.pos[i].y, iy0, iy1)};
        if (moved == whole.pos[i]) continue;
        double s = 0, t = 0;
        place(moved, s, t);
        p.pos[i] = moved;
        p.u[i] = uFirst ? along(whole.u[0], whole.u[1], s) : along(whole.u[0], whole.u[2], t);
        p.v[i] = vFirst ? along(whole.v[0], whole.v[1], s) : along(whole.v[0], whole.v[2], t);
    }
    return Cut::Kept;
}

// The one pixel format of every texture, render target and canvas the
// backend makes (bytes R, G, B, A, as decoded images hold them), glyph lines
// included: the GL driver then samples every texture alike.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ABGR8888;

SDL_Texture* raw(const TextureHandle* h) {
    return h != nullptr ? static_cast<const SdlTexture*>(h)->texture : nullptr;
}

SDL_BlendFactor factor(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero: return SDL_BLENDFACTOR_ZERO;
        case BlendFactor::One: return SDL_BLENDFACTOR_ONE;
        case BlendFactor::SrcAlpha: return SDL_BLENDFACTOR_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstColor: return SDL_BLENDFACTOR_DST_COLOR;
        case BlendFactor::DstAlpha: return SDL_BLENDFACTOR_DST_ALPHA;
        case BlendFactor::SrcColor: return SDL_BLENDFACTOR_SRC_COLOR;
        case BlendFactor::OneMinusDstAlpha: return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    }
    return SDL_BLENDFACTOR_ONE;
}

// The alpha channel keeps coverage: a source-alpha factor becomes one.
SDL_BlendFactor alphaFactor(BlendFactor f) {
    if (f == BlendFactor::SrcAlpha) return SDL_BLENDFACTOR_ONE;
    if (f == BlendFactor::DstColor) return SDL_BLENDFACTOR_DST_ALPHA;
    if (f == BlendFactor::SrcColor) return SDL_BLENDFACTOR_SRC_ALPHA;
    return factor(f);
}

SDL_BlendMode composed(BlendFunc b) {
    return SDL_ComposeCustomBlendMode(factor(b.src), factor(b.dst), SDL_BLENDOPERATION_ADD, alphaFactor(b.src),
                                      alphaFactor(b.dst), SDL_BLENDOPERATION_ADD);
}

// The pixels of a surface as RGBA rows, top-down.
bool toImage(SDL_Surface* s, ImageData& out, std::string& error) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, kTextureFormat, 0);
    if (rgba == nullptr) {
        error = SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const Uint8*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

class SdlTextMetrics : public TextMetrics {
public:
    explicit SdlTextMetrics(Sdl2Backend& b) : b_(b) {}
    float lineWidth(std::string_view utf8, const FontSpec& font) override {
        return ttfRunsWidth(b_.fontRuns(std::string(utf8), font));
    }
    float lineHeight(const FontSpec& font) override {
        TTF_Font* f = b_.font(font);
        return f != nullptr ? static_cast<float>(TTF_FontLineSkip(f)) : font.size * 1.25f;
    }

private:
    Sdl2Backend& b_;
};

}  // namespace

std::unique_ptr<Sdl2Backend> Sdl2Backend::create(const Sdl2Options& options, std::string& error) {
    if (!options.windowClass.empty()) {
        setenv("SDL_VIDEO_X11_WMCLASS", options.windowClass.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.windowClass.c_str(), 0);
    }
    // No SDL_INIT_TIMER: nothing uses SDL's timers (the scheduler keeps the
    // time), and its thread, started before the video driver, made every
    // read of the X input method's compose table (half a million single
    // characters) take the C library's lock, some 8 ms before the first frame.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL_Init: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Sdl2Backend> b(new Sdl2Backend());
    b->options_ = options;
    if (TTF_Init() != 0) platform::logError(std::string("TTF_Init: ") + TTF_GetError());
    // Nothing is depth-tested: a window without a depth buffer spares one of
    // its size (SDL asks for 16 bits unless told).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    b->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (b->window_ == nullptr) {
        error = std::string("SDL_CreateWindow: ") + SDL_GetError();
        return nullptr;
    }
    // A window opened smaller than that (a test's) may stay as small.
    SDL_SetWindowMinimumSize(b->window_, std::min(options.width, kSmallestWindow.first),
                             std::min(options.height, kSmallestWindow.second));
    b->keepWindowedPlace();
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (b->renderer_ == nullptr)
        b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (b->renderer_ == nullptr) {
        error = std::string("SDL_CreateRenderer: ") + SDL_GetError();
        return nullptr;
    }
#if defined(__SANITIZE_ADDRESS__)
    keepGraphicsDriverLoaded();
#endif
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(b->renderer_, &info) == 0) b->rendererName_ = info.name;
    const char* driver = SDL_GetCurrentVideoDriver();
    platform::logInfo(std::string("SDL window on the ") + (driver ? driver : "unknown") + " video driver, renderer " +
                      b->rendererName_);
    if (const int dropped = SdlGlPrograms::dropVideoFormatPrograms(b->rendererName_))
        platform::logInfo("the renderer's " + std::to_string(dropped) + " video format programs are released");
    // Probe custom blending once with a throwaway texture.
    if (SDL_Texture* probe = SDL_CreateTexture(b->renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
        b->customBlend_ = SDL_SetTextureBlendMode(probe, composed(kBlendDstAlphaMask)) == 0;
        SDL_DestroyTexture(probe);
    }
    // Under the offscreen driver presenting swaps a buffer nobody shows, and
    // the software rasterizer then keeps every frame's commands queued
    // (resident memory grows by tens of KB a frame): a flush after each
    // present hands them over. Window drivers flush in their swap.
    const char* video = SDL_GetCurrentVideoDriver();
    if (video != nullptr && std::strcmp(video, "offscreen") == 0 && b->rendererName_.rfind("opengl", 0) == 0)
        b->flushAfterPresent_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    if (video != nullptr && std::strcmp(video, "x11") == 0) b->subBuffer_ = findSubBuffer(b->rendererName_);
    if (b->rendererName_.rfind("opengl", 0) == 0) {
        auto getString = reinterpret_cast<const GLubyte*(APIENTRY*)(GLenum)>(SDL_GL_GetProcAddress("glGetString"));
        const GLubyte* name = getString != nullptr ? getString(GL_RENDERER) : nullptr;
        if (name != nullptr && std::string_view(reinterpret_cast<const char*>(name)).starts_with("llvmpipe"))
            b->finishScene_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
    platform::logInfo(b->subBuffer_ ? "the window is updated by the rectangles a frame changed"
                                    : "each drawn frame is presented whole");
    b->metrics_ = std::make_unique<SdlTextMetrics>(*b);
    // KH_NO_PROGRAMS: drawn as on a driver without shader programs (the
    // idle benchmark's still sea).
    if (std::getenv("KH_NO_PROGRAMS") != nullptr) b->noPrograms_ = "KH_NO_PROGRAMS is set";
    else b->programs_ = SdlGlPrograms::load(b->renderer_, b->rendererName_, b->alive_, b->noPrograms_);
    if (!b->programs_) platform::logInfo("no shader programs: " + b->noPrograms_);
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(b->renderer_, &pw, &ph);
    b->targetHeight_ = static_cast<float>(ph);
    return b;
}

Sdl2Backend::Sdl2Backend() = default;

std::unique_ptr<Sdl2Backend::SubBuffer> Sdl2Backend::findSubBuffer(const std::string& rendererName) {
    if (rendererName != "opengl") return nullptr;  // SDL's desktop GL renderer
    // A GLX context (SDL may have made an EGL one): its display lists the
    // driver's extensions.
    auto context = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    auto extensions = reinterpret_cast<const char* (*)(void*, int)>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto sub = std::make_unique<SubBuffer>();
    sub->display = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    sub->drawable = reinterpret_cast<unsigned long (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    sub->copy = reinterpret_cast<decltype(sub->copy)>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    // Xlib is loaded already (SDL's x11 driver uses it); the handle is kept.
    if (void* xlib = SDL_LoadObject("libX11.so.6"))
        sub->geometry = reinterpret_cast<decltype(sub->geometry)>(SDL_LoadFunction(xlib, "XGetGeometry"));
    if (context == nullptr || extensions == nullptr || sub->display == nullptr || sub->drawable == nullptr ||
        sub->copy == nullptr || sub->geometry == nullptr || context() == nullptr || sub->display() == nullptr ||
        sub->drawable() == 0)
        return nullptr;
    const char* list = extensions(sub->display(), 0);
    if (list == nullptr) return nullptr;
    const std::string_view names(list);
    const std::string_view wanted = "GLX_MESA_copy_sub_buffer";
    for (std::size_t at = names.find(wanted); at != std::string_view::npos; at = names.find(wanted, at + 1)) {
        const std::size_t end = at + wanted.size();
        if ((at == 0 || names[at - 1] == ' ') && (end == names.size() || names[end] == ' ')) return sub;
    }
    return nullptr;
}

Sdl2Backend::~Sdl2Backend() {
    *alive_ = false;
    programs_.reset();
    for (auto& [key, open] : fonts_)
        if (open.font != nullptr) TTF_CloseFont(open.font);
    fonts_.clear();
    if (canvas_ != nullptr) SDL_DestroyTexture(canvas_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    TTF_Quit();
    {
        std::lock_guard lock(imageMutex_);
        image_.reset();  // a decode still running holds its own
    }
    SDL_Quit();
}

void Sdl2Backend::keepWindowedPlace() {
    // Fullscreen and maximised sizes are the desktop's: the place kept is the
    // window's own, which it takes again when it leaves them.
    if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) != 0) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    windowed_.placed = true;
}

WindowPlace Sdl2Backend::windowPlace() const {
    WindowPlace place = windowed_;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    place.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    place.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    return place;
}

void Sdl2Backend::placeWindow(const WindowPlace& place) {
    int width = std::max(place.width, kSmallestWindow.first);
    int height = std::max(place.height, kSmallestWindow.second);
    // The displays may have changed since: a window larger than the display
    // it opens on is made to fit it, one that would lie off every display is
    // centred on the first.
    const SDL_Rect wanted{place.x, place.y, width, height};
    bool onDisplay = false;
    SDL_Rect usable{0, 0, 0, 0};
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(i, &bounds) != 0) continue;
        if (i == 0) usable = bounds;
        SDL_Rect common;
        if (place.placed && SDL_IntersectRect(&wanted, &bounds, &common) && common.w >= kSeenOfWindow &&
            common.h >= kSeenOfWindow) {
            onDisplay = true;
            usable = bounds;
            break;
        }
    }
    if (usable.w > 0 && usable.h > 0) {
        width = std::min(width, std::max(usable.w, kSmallestWindow.first));
        height = std::min(height, std::max(usable.h, kSmallestWindow.second));
    }
    SDL_SetWindowSize(window_, width, height);
    if (onDisplay) SDL_SetWindowPosition(window_, place.x, place.y);
    else SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    keepWindowedPlace();
    if (place.maximized) SDL_MaximizeWindow(window_);
    if (place.fullscreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    requestRedraw();
}

void Sdl2Backend::showWindow() {
    SDL_ShowWindow(window_);
    requestRedraw();
}

void Sdl2Backend::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        platform::logWarning(std::string("fullscreen: ") + SDL_GetError());
    } else if (full) {
        // Its own place and size again, as it had them: SDL counts on the
        // window manager to give them back, and on a desktop without one it
        // would go on taking the window for one of the screen's size.
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        if (windowed_.placed) SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        platform::logInfo("window: out of fullscreen");
    } else {
        platform::logInfo("window: fullscreen");
    }
    requestRedraw();
}

Size Sdl2Backend::pixelSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

double Sdl2Backend::wallClock() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double Sdl2Backend::monotonicSeconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void Sdl2Backend::waitUntil(double monotonic) {
    const double now = monotonicSeconds();
    if (monotonic > now) SDL_Delay(static_cast<Uint32>((monotonic - now) * 1000));
}

void Sdl2Backend::pollEvents(std::vector<InputEvent>& out) {
    // Input is read once a frame, drawn or not.
    ++frameNumber_;
    if (redrawNext_) {
        redrawNext_ = false;
        requestRedraw();
    }
    closeIdleFonts();
    unloadIdleImageLibrary();
    SDL_Event e;
    // Window coordinates -> pixels -> design units, y up, through the fit
    // of the window's size as it is when the event is read (the scene is
    // fitted to it before the next frame is drawn).
    auto point = [&](int x, int y) {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        const Size px = pixelSize();
        const float sx = px.width / static_cast<float>(std::max(1, ww));
        const float sy = px.height / static_cast<float>(std::max(1, wh));
        const SceneFit& set = sceneFit();
        const SceneFit fit = set.design.width > 0 ? SceneFit::of(px, set.design) : set;
        return fit.toScene({static_cast<float>(x) * sx, px.height - static_cast<float>(y) * sy});
    };
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT: out.push_back({InputEvent::Type::Quit, {}, {}}); break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    mouseDown_ = true;
                    out.push_back({InputEvent::Type::TouchBegan, point(e.button.x, e.button.y), {}});
                }
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown_) out.push_back({InputEvent::Type::TouchMoved, point(e.motion.x, e.motion.y), {}});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                    mouseDown_ = false;
                    out.push_back({InputEvent::Type::TouchEnded, point(e.button.x, e.button.y), {}});
                }
                break;
            case SDL_KEYDOWN: {
                const SDL_Keycode key = e.key.keysym.sym;
                const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
                // A held key repeats only where repeating means something
                // (deleting letters); a held Escape closes one panel.
                const bool repeat = e.key.repeat != 0;
                if (key == SDLK_F11 || (enter && (e.key.keysym.mod & KMOD_ALT) != 0)) {
                    if (!repeat) toggleFullscreen();
                } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                    if (!repeat) out.push_back({InputEvent::Type::BackKey, {}, {}});
                } else if (key == SDLK_BACKSPACE) {
                    out.push_back({InputEvent::Type::Backspace, {}, {}});
                } else if (enter) {
                    if (!repeat) out.push_back({InputEvent::Type::Return, {}, {}});
                }
                break;
            }
            case SDL_TEXTINPUT: out.push_back({InputEvent::Type::TextInput, {}, e.text.text}); break;
            case SDL_APP_DIDENTERFOREGROUND:
                requestRedraw();
                out.push_back({InputEvent::Type::Foreground, {}, {}});
                break;
            case SDL_WINDOWEVENT:
                // The window's content was lost or rescaled: the next frame is
                // drawn even when nothing in the scene changed.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESIZED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                    requestRedraw();
                if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                    out.push_back({InputEvent::Type::Foreground, {}, {}});
                if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    keepWindowedPlace();
                if (e.window.event == SDL_WINDOWEVENT_LEAVE && mouseDown_) {
                    mouseDown_ = false;
                    out.push_back({InputEvent::Type::TouchCancelled, {}, {}});
                }
                break;
            default: break;
        }
    }
}

void Sdl2Backend::startTextInput() { SDL_StartTextInput(); }
void Sdl2Backend::stopTextInput() { SDL_StopTextInput(); }

std::shared_ptr<const Sdl2Backend::ImageLibrary> Sdl2Backend::holdImageLibrary(std::string& error) const {
    std::lock_guard lock(imageMutex_);
    if (!image_) image_ = imageLibrary.acquire(error);
    if (!image_) return nullptr;
    ++imageUses_;
    return image_;
}

void Sdl2Backend::releaseImageLibrary() const {
    std::lock_guard lock(imageMutex_);
    --imageUses_;
    imageLastUse_ = std::chrono::steady_clock::now();
}

void Sdl2Backend::unloadIdleImageLibrary() {
    std::shared_ptr<const ImageLibrary> going;
    {
        std::lock_guard lock(imageMutex_);
        if (!image_ || imageUses_ > 0 || std::chrono::steady_clock::now() - imageLastUse_ < imageIdleUnload_) return;
        going = std::move(image_);
    }
    // Unloaded here, outside the lock.
}

void Sdl2Backend::setImageIdleUnload(std::chrono::milliseconds after) {
    std::lock_guard lock(imageMutex_);
    imageIdleUnload_ = after;
}

bool Sdl2Backend::holdsImageLibrary() const {
    std::lock_guard lock(imageMutex_);
    return image_ != nullptr;
}

bool Sdl2Backend::decodeImage(const std::string& path, ImageData& out, std::string& error) const {
    const auto image = holdImageLibrary(error);
    if (!image) return false;
    bool ok = false;
    if (SDL_Surface* s = image->Load(path.c_str())) {
        ok = toImage(s, out, error);
        SDL_FreeSurface(s);
    } else {
        error = IMG_GetError();
    }
    releaseImageLibrary();
    return ok;
}

std::unique_ptr<TextureHandle> Sdl2Backend::createTexture(const ImageData& image) {
    auto t = std::make_unique<SdlTexture>(*this);
    if (image.width <= 0 || image.height <= 0) return t;
    t->texture = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, image.width,
                                   image.height);
    if (t->texture == nullptr) {
        platform::logError(std::string("texture: ") + SDL_GetError());
        return t;
    }
    SDL_UpdateTexture(t->texture, nullptr, image.rgba.data(), image.width * 4);
    t->setOpaque(allOpaque(image.rgba));
    t->setCoverage(TexelCoverage::of(image));
    t->blank = !image.rgba.empty() &&
               std::all_of(image.rgba.begin(), image.rgba.end(), [](std::uint8_t b) { return b == 0; });
    SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t->texture, SDL_ScaleModeLinear);
    return t;
}

std::unique_ptr<TextureHandle> Sdl2Backend::createRenderTarget(int width, int height) {
    auto t = std::make_unique<SdlTexture>(*this);
    t->texture = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (t->texture == nullptr) {
        platform::logError(std::string("render target: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_BLEND);
    return t;
}

std::uint32_t Sdl2Backend::pixelFormat(const TextureHandle& texture) {
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    if (SDL_Texture* t = raw(&texture)) SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr);
    return format;
}

void Sdl2Backend::setTextureFilter(TextureHandle& texture, bool linear) {
    if (SDL_Texture* t = raw(&texture)) SDL_SetTextureScaleMode(t, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    requestRedraw();
}

bool Sdl2Backend::programsAvailable(std::string* why) const {
    if (programs_) return true;
    if (why != nullptr) *why = noPrograms_;
    return false;
}

std::unique_ptr<ProgramHandle> Sdl2Backend::compileProgram(const ProgramSource& source, std::string& error) {
    if (!programs_) {
        error = noPrograms_;
        return nullptr;
    }
    return programs_->compile(source, error);
}

const std::string& Sdl2Backend::defaultFontFile() {
    if (defaultFontFile_) return *defaultFontFile_;
    std::vector<std::string> candidates{options_.defaultFont};
    candidates.insert(candidates.end(), options_.otherFonts.begin(), options_.otherFonts.end());
    std::string tried;
    for (const auto& file : candidates) {
        if (TTF_Font* probe = TTF_OpenFont(file.c_str(), 12)) {
            TTF_CloseFont(probe);
            defaultFontFile_ = file;
            break;
        }
        tried += (tried.empty() ? "" : ", ") + file + " (" + TTF_GetError() + ")";
    }
    if (!defaultFontFile_) {
        // Any font the system has draws the text rather than none.
        std::string why;
        const auto system = options_.systemFonts ? options_.systemFonts() : systemFontFiles(&why);
        for (const auto& file : system) {
            if (TTF_Font* probe = TTF_OpenFont(file.c_str(), 12)) {
                TTF_CloseFont(probe);
                defaultFontFile_ = file;
                platform::logWarning("font: none of the game's fonts can be opened (" + tried +
                                     "); text is drawn with the system's font " + file);
                return *defaultFontFile_;
            }
        }
        if (system.empty() && !why.empty()) tried += ", the system's fonts (" + why + ")";
    }
    if (!defaultFontFile_) {
        platform::logError("font: no font could be opened, so no text can be drawn; tried " + tried +
                           ". Install fonts-dejavu-core.");
        // Nothing on the screen can say it, and a release build's log goes to
        // no terminal: the terminal is told, once, and the player in a
        // message box of the system's, which draws with its own font.
        const std::string text =
            "The game cannot draw any text: no font could be opened. Install the package fonts-dejavu-core "
            "(sudo apt-get install fonts-dejavu-core).";
        std::fprintf(stderr, "keelhaven: %s\n", text.c_str());
        if (options_.noFontNotice) options_.noFontNotice(text);
        else SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, options_.title.c_str(), text.c_str(), window_);
        defaultFontFile_ = options_.defaultFont;
    } else if (*defaultFontFile_ != options_.defaultFont) {
        platform::logWarning("font: the default font cannot be opened: " + tried + "; text is drawn with " +
                             *defaultFontFile_ + " instead");
    }
    return *defaultFontFile_;
}

TTF_Font* Sdl2Backend::font(const FontSpec& fontSpec) {
    const std::string file = fontSpec.file.empty() ? defaultFontFile() : fontSpec.file;
    const int size = std::max(1, static_cast<int>(std::lround(fontSpec.size)));
    auto key = std::make_pair(file, size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        it->second.lastFrame = frameNumber_;
        return it->second.font;
    }
    TTF_Font* f = TTF_OpenFont(file.c_str(), size);
    if (f == nullptr && file != defaultFontFile()) {
        platform::logWarning("font: cannot open " + file + ", using the default font");
        f = TTF_OpenFont(defaultFontFile().c_str(), size);
    }
    fonts_[key] = {f, frameNumber_};
    return f;
}

void Sdl2Backend::closeIdleFonts() {
    if (fonts_.size() <= kKeptFonts) return;
    std::erase_if(fonts_, [this](const auto& entry) {
        const OpenFont& open = entry.second;
        if (frameNumber_ - open.lastFrame < kFontIdleFrames) return false;
        if (open.font != nullptr) TTF_CloseFont(open.font);
        return true;
    });
}

TTF_Font* Sdl2Backend::fallbackFont(float size) { return font({options_.fallbackFont, size}); }

std::vector<std::pair<std::string, TTF_Font*>> Sdl2Backend::fontRuns(const std::string& utf8, const FontSpec& fontSpec) {
    return ttfFontRuns(utf8, font(fontSpec), [&] { return fallbackFont(fontSpec.size); });
}

SDL_Surface* Sdl2Backend::lineSurface(const std::string& utf8, const FontSpec& fontSpec, Color4B color,
                                      Size& outSize) {
    std::vector<SDL_Surface*> parts;
    int width = 0, height = 0;
    if (TTF_Font* f = font(fontSpec)) height = TTF_FontHeight(f);
    for (auto& [text, f] : fontRuns(utf8, fontSpec)) {
        if (f == nullptr) continue;
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{color.r, color.g, color.b, color.a});
        if (s == nullptr) continue;
        parts.push_back(s);
        width += s->w;
        height = std::max(height, s->h);
    }
    outSize = {static_cast<float>(width), static_cast<float>(height)};
    if (parts.empty() || width == 0) {
        for (auto* s : parts) SDL_FreeSurface(s);
        return nullptr;
    }
    SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kTextureFormat);
    SDL_FillRect(line, nullptr, SDL_MapRGBA(line->format, color.r, color.g, color.b, 0));
    int x = 0;
    for (auto* s : parts) {
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_Rect dst{x, (height - s->h) / 2, s->w, s->h};
        SDL_BlitSurface(s, nullptr, line, &dst);
        x += s->w;
        SDL_FreeSurface(s);
    }
    return line;
}

std::unique_ptr<TextureHandle> Sdl2Backend::renderTextLine(const std::string& utf8, const FontSpec& fontSpec,
                                                           Size& outSize) {
    SDL_Surface* line = lineSurface(utf8, fontSpec, {255, 255, 255, 255}, outSize);
    if (line == nullptr) return nullptr;
    auto t = std::make_unique<SdlTexture>(*this);
    t->texture = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, line->w, line->h);
    if (t->texture != nullptr) {
        SDL_UpdateTexture(t->texture, nullptr, line->pixels, line->pitch);
        SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_BLEND);
    } else {
        platform::logError(std::string("text texture: ") + SDL_GetError());
    }
    SDL_FreeSurface(line);
    return t;
}

bool Sdl2Backend::rasterizeTextLine(const std::string& utf8, const FontSpec& fontSpec, Color4B color,
                                    ImageData& out) {
    Size size;
    SDL_Surface* line = lineSurface(utf8, fontSpec, color, size);
    if (line == nullptr) return false;
    std::string error;
    const bool ok = toImage(line, out, error);
    SDL_FreeSurface(line);
    return ok;
}

int Sdl2Backend::blendModeFor(BlendFunc b) {
    if (b == kBlendAlpha) return SDL_BLENDMODE_BLEND;
    if (b == kBlendAdditive) return SDL_BLENDMODE_ADD;
    if (b == kBlendReplace) return SDL_BLENDMODE_NONE;
    if (customBlend_) return composed(b);
    if (b == kBlendDstAlphaMask) return SDL_BLENDMODE_MOD;
    return SDL_BLENDMODE_ADD;
}

void Sdl2Backend::setSceneFit(const SceneFit& fit) {
    Backend::setSceneFit(fit);
    windowScale_ = fit.scale;
    windowOffset_ = fit.offset;
    if (targets_.empty()) {
        scale_ = windowScale_;
        offset_ = windowOffset_;
    }
}

std::optional<std::array<int, 4>> Sdl2Backend::sceneClip() const {
    const SceneFit& fit = sceneFit();
    if (fit.design.width <= 0 || fit.design.height <= 0) return std::nullopt;
    const int w = static_cast<int>(std::lround(fit.design.width * fit.scale));
    const int h = static_cast<int>(std::lround(fit.design.height * fit.scale));
    const int x = static_cast<int>(fit.offset.x);
    const int y = static_cast<int>(windowHeight_) - static_cast<int>(fit.offset.y) - h;
    // A scene that covers the window leaves no bar to keep clear.
    if (x <= 0 && y <= 0 && x + w >= static_cast<int>(pixelSize().width) && y + h >= static_cast<int>(windowHeight_))
        return std::nullopt;
    return std::array<int, 4>{x, y, w, h};
}

Vec2 Sdl2Backend::toPixels(Vec2 world) const {
    return {world.x * scale_ + offset_.x, targetHeight_ - (world.y * scale_ + offset_.y)};
}

void Sdl2Backend::corners(const Quad& q, float scale, Vec2 offset, float height, Vec2 out[4]) {
    // An upright quad is snapped to whole pixels: at fractional positions
    // the two triangles of the quad sample the texture a little
    // differently, which shows as a kink along the diagonal in text.
    const bool upright = q.v[0].pos.y == q.v[1].pos.y && q.v[0].pos.x == q.v[2].pos.x &&
                         q.v[3].pos.y == q.v[2].pos.y && q.v[3].pos.x == q.v[1].pos.x;
    for (int i = 0; i < 4; ++i) {
        out[i] = {q.v[i].pos.x * scale + offset.x, height - (q.v[i].pos.y * scale + offset.y)};
        if (upright) out[i] = {std::round(out[i].x), std::round(out[i].y)};
    }
}

bool Sdl2Backend::drawsAlike(const Quad& a, const Quad& b) const {
    if (a.texture != b.texture || !(a.blend == b.blend) || a.debugName != b.debugName || !(a.color == b.color) ||
        !sameProgram(a, b) || !(a.slices == b.slices))
        return false;
    for (int i = 0; i < 4; ++i)
        if (a.v[i].u != b.v[i].u || a.v[i].v != b.v[i].v) return false;
    Vec2 pa[4], pb[4];
    corners(a, windowScale_, windowOffset_, windowHeight_, pa);
    corners(b, windowScale_, windowOffset_, windowHeight_, pb);
    for (int i = 0; i < 4; ++i)
        if (!(pa[i] == pb[i])) return false;
    return true;
}

bool Sdl2Backend::keepsLastFrame() const {
    if ((canvas_ == nullptr && !subBuffer_) || !canvasDrawn_) return false;
    const Size px = pixelSize();
    return static_cast<int>(px.width) == canvasW_ && static_cast<int>(px.height) == canvasH_;
}

void Sdl2Backend::onBeginFrame(Color4B clear, bool whole) {
    const Size px = pixelSize();
    const int w = static_cast<int>(px.width), h = static_cast<int>(px.height);
    if (subBuffer_) {
        // The back buffer is the window target and keeps the last frame.
        canvasW_ = w;
        canvasH_ = h;
    } else {
        if (canvas_ != nullptr && (w != canvasW_ || h != canvasH_)) {
            SDL_DestroyTexture(canvas_);
            canvas_ = nullptr;
        }
        if (canvas_ == nullptr && w > 0 && h > 0) {
            canvas_ = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_TARGET, w, h);
            canvasW_ = w;
            canvasH_ = h;
            canvasDrawn_ = false;
            if (canvas_ != nullptr) SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
            else platform::logWarning(std::string("canvas: ") + SDL_GetError() + "; every frame is drawn whole");
        }
    }
    SDL_SetRenderTarget(renderer_, windowTarget());
    targets_.clear();
    scale_ = windowScale_;
    offset_ = windowOffset_;
    targetHeight_ = px.height;
    windowHeight_ = targetHeight_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipPixels_.reset();
    if (whole) {
        // The whole window, the bars beside the scene included.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(renderer_);
        drew(nullptr, SDL_BLENDMODE_NONE);
    }
    // Nothing of the scene is drawn over the bars.
    applyClip(nullptr);
    canvasDrawn_ = canvas_ != nullptr || subBuffer_ != nullptr;
}

void Sdl2Backend::onDamage(Color4B clear, const Rect& damage, bool fill) {
    SDL_SetRenderTarget(renderer_, windowTarget());
    targets_.clear();
    scale_ = windowScale_;
    offset_ = windowOffset_;
    targetHeight_ = windowHeight_;
    applyClip(&damage);
    if (!fill) return;
    // A clear ignores the clip: the rectangle is filled instead.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderFillRect(renderer_, nullptr);
    drew(nullptr, SDL_BLENDMODE_NONE);
}

std::size_t Sdl2Backend::piecesOf(const Quad& q, SlicePiece out[kMostSlicePieces]) const {
    corners(q, scale_, offset_, targetHeight_, out[0].pos);
    for (int i = 0; i < 4; ++i) {
        out[0].u[i] = q.v[i].u;
        out[0].v[i] = q.v[i].v;
    }
    // A sliced texture is drawn in the pieces that read its kept texels; a
    // program that samples textures of its own only reads the coordinates.
    if (!q.slices.any() || (q.program && programs_ && !q.program->bindsOwnTexture)) return 1;
    const SlicePiece whole = out[0];
    return slicePieces(q.slices, whole.pos, whole.u, whole.v, out);
}

void Sdl2Backend::drawBatch(const Quad* quads, std::size_t count) {
    pieces_.clear();
    runCounts_.clear();
    runClips_.clear();
    for (std::size_t k = 0; k < count; ++k) {
        SlicePiece cut[kMostSlicePieces];
        const std::size_t n = piecesOf(quads[k], cut);
        for (std::size_t j = 0; j < n; ++j) pieces_.push_back({k, cut[j]});
    }
    drawPieces(quads);
}

void Sdl2Backend::drawBatchIn(const Quad* quads, const std::size_t* runs, const Rect* clips, std::size_t count) {
    // The software rasteriser keeps a copy of its state for every draw that
    // changes texture, clip or program, and the damage of a frame may be a
    // score of rectangles. In the window, a batch drawn plainly has each
    // quad's pieces cut to their run's rectangle and goes to the driver as
    // one draw under one clip. A program's batch is set up once and drawn
    // run by run under a clip to each: were its quads cut, the coordinates
    // the program interpolates would differ in their last bits from the
    // whole quad's, enough to sample the next texel where a pixel lies on a
    // texel's edge. A batch with a quad that cannot be cut (turned off the
    // pixel axes), or in a render target, has each run drawn in turn.
    pieces_.clear();
    runCounts_.clear();
    runClips_.clear();
    const bool program = quads[0].program && programs_;
    bool together = targets_.empty();
    std::size_t at = 0;
    for (std::size_t k = 0; k < count && together; ++k) {
        const auto box = clipBox(clips[k]);
        const std::size_t before = pieces_.size();
        for (std::size_t j = 0; j < runs[k] && together; ++j, ++at) {
            SlicePiece made[kMostSlicePieces];
            const std::size_t n = piecesOf(quads[at], made);
            for (std::size_t i = 0; i < n && box; ++i) {
                const Cut c = program ? Cut::Kept : cutToBox(made[i], *box);
                if (c == Cut::NotCut) {
                    together = false;
                    break;
                }
                if (c == Cut::Kept) pieces_.push_back({at, made[i]});
            }
        }
        if (program && pieces_.size() > before) {
            runCounts_.push_back(pieces_.size() - before);
            runClips_.push_back(*box);
        }
    }
    if (!together) {
        Backend::drawBatchIn(quads, runs, clips, count);
        return;
    }
    // The scene's own rectangle, as for every run: the pieces lie inside it.
    applyClip(nullptr);
    drawPieces(quads);
}

void Sdl2Backend::drawPieces(const Quad* quads) {
    // Every quad of a batch shares the texture and blend pair of the first.
    const Quad& first = quads[0];
    if (pieces_.empty()) return;
    if (first.program && programs_) {
        pieceQuads_.clear();
        corners_.clear();
        for (const auto& [index, piece] : pieces_) {
            Quad q = quads[index];
            for (int i = 0; i < 4; ++i) {
                q.v[i].u = piece.u[i];
                q.v[i].v = piece.v[i];
                corners_.push_back(piece.pos[i]);
            }
            pieceQuads_.push_back(std::move(q));
        }
        SdlGlPrograms::Target target;
        if (!targets_.empty()) {
            target.width = static_cast<int>(targets_.back().width);
            target.height = static_cast<int>(targets_.back().height);
            target.topRowFirst = true;
        } else {
            const Size px = pixelSize();
            target.width = static_cast<int>(px.width);
            target.height = static_cast<int>(px.height);
            target.topRowFirst = windowTarget() != nullptr;  // the canvas texture
        }
        target.clip = clipPixels_;
        target.runCounts.swap(runCounts_);
        target.runClips.swap(runClips_);
        programs_->draw(pieceQuads_.data(), pieceQuads_.size(), corners_.data(), target,
                        [](const TextureHandle* t) { return raw(t); });
        // Each run's clip changes the rasteriser's state.
        for (std::size_t k = 0; k < std::max<std::size_t>(1, target.runCounts.size()); ++k) drew(nullptr, 0, true);
        return;
    }
    SDL_Texture* tex = raw(first.texture);
    if (tex == nullptr && first.texture != nullptr) return;  // a texture that failed to load draws nothing
    // A blank texture (a clear placeholder) under a blend that keeps the
    // destination where the source is zero changes no pixel: nothing to draw.
    if (tex != nullptr && static_cast<const SdlTexture*>(first.texture)->blank &&
        (first.blend.dst == BlendFactor::One || first.blend.dst == BlendFactor::OneMinusSrcAlpha))
        return;
    const auto mode = static_cast<SDL_BlendMode>(blendModeFor(first.blend));
    if (tex != nullptr) SDL_SetTextureBlendMode(tex, mode);
    else SDL_SetRenderDrawBlendMode(renderer_, mode);
    vertices_.clear();
    indices_.clear();
    for (const auto& [index, piece] : pieces_) {
        const Color4B color = quads[index].color;
        const int base = static_cast<int>(vertices_.size());
        for (int i = 0; i < 4; ++i)
            vertices_.push_back({{piece.pos[i].x, piece.pos[i].y}, {color.r, color.g, color.b, color.a},
                                 {piece.u[i], piece.v[i]}});
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    }
    SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    drew(tex, mode);
}

void Sdl2Backend::drew(SDL_Texture* texture, int blend, bool program) {
    if (finishScene_ == nullptr) return;
    const DrawnState now{texture, blend, clipPixels_, targets_.empty() ? windowTarget() : targets_.back().texture,
                         program};
    // A program's draw sets its own state and puts SDL's back: it changes
    // the rasteriser's state, and so does the draw after it.
    const bool changed = !drawnState_ || program || drawnState_->program || !(*drawnState_ == now);
    drawnState_ = now;
    if (!changed || ++changesInScene_ < kChangesPerScene) return;
    changesInScene_ = 0;
    drawnState_.reset();
    // SDL's queue to GL, then the scene rasterised: the next draw begins a
    // new scene in the blocks of this one.
    SDL_RenderFlush(renderer_);
    finishScene_();
    ++scenesWaitedFor_;
}

void Sdl2Backend::applyClip(const Rect* world) {
    if (world == nullptr) {
        const auto scene = targets_.empty() ? sceneClip() : std::nullopt;
        if (!scene) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipPixels_.reset();
            return;
        }
        const SDL_Rect r{(*scene)[0], (*scene)[1], (*scene)[2], (*scene)[3]};
        SDL_RenderSetClipRect(renderer_, &r);
        clipPixels_ = scene;
        return;
    }
    const auto box = clipBox(*world);
    // Nothing visible: a clip off the target.
    SDL_Rect r = box ? SDL_Rect{(*box)[0], (*box)[1], (*box)[2], (*box)[3]} : SDL_Rect{-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
    clipPixels_ = std::array<int, 4>{r.x, r.y, r.w, r.h};
}

std::optional<std::array<int, 4>> Sdl2Backend::clipBox(const Rect& world) const {
    // In the window the scene's own rectangle bounds every clip.
    const Size design = sceneFit().design;
    const bool fitted = targets_.empty() && design.width > 0 && design.height > 0;
    const Rect inside = fitted ? world.intersection({0, 0, design.width, design.height}) : world;
    const Vec2 a = toPixels({inside.getMinX(), inside.getMaxY()});
    const Vec2 b = toPixels({inside.getMaxX(), inside.getMinY()});
    const int x = pixelFloor(a.x), y = pixelFloor(a.y);
    const int w = std::max(0, pixelCeil(b.x) - x), h = std::max(0, pixelCeil(b.y) - y);
    if (w == 0 || h == 0) return std::nullopt;
    return std::array<int, 4>{x, y, w, h};
}

void Sdl2Backend::onBeginRenderTarget(TextureHandle& target, Size size, Color4B clear) {
    SDL_Texture* t = raw(&target);
    if (t == nullptr) return;
    targets_.push_back({t, size.width, size.height});
    SDL_SetRenderTarget(renderer_, t);
    scale_ = 1;
    offset_ = {};
    targetHeight_ = size.height;
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipPixels_.reset();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    drew(nullptr, SDL_BLENDMODE_NONE);
}

void Sdl2Backend::onEndRenderTarget() {
    if (!targets_.empty()) targets_.pop_back();
    if (targets_.empty()) {
        SDL_SetRenderTarget(renderer_, windowTarget());
        scale_ = windowScale_;
        offset_ = windowOffset_;
        targetHeight_ = pixelSize().height;
    } else {
        SDL_SetRenderTarget(renderer_, targets_.back().texture);
        scale_ = 1;
        offset_ = {};
        targetHeight_ = targets_.back().height;
    }
    applyClip(nullptr);
}

bool Sdl2Backend::writeScreenshot(const std::string& path) {
    const Size px = pixelSize();
    const int w = static_cast<int>(px.width), h = static_cast<int>(px.height);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (s == nullptr) return false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipPixels_.reset();
    std::string error;
    const auto image = holdImageLibrary(error);
    bool ok = image && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, s->pixels, s->pitch) == 0 &&
              image->SavePNG(s, path.c_str()) == 0;
    if (!ok) platform::logError("screenshot: " + (image ? std::string(SDL_GetError()) : error));
    if (image) releaseImageLibrary();
    SDL_FreeSurface(s);
    return ok;
}

bool Sdl2Backend::readKeptFrame(ImageData& out) {
    if (!keepsLastFrame()) return false;
    out.width = canvasW_;
    out.height = canvasH_;
    out.rgba.assign(static_cast<std::size_t>(canvasW_) * canvasH_ * 4, 0);
    SDL_SetRenderTarget(renderer_, windowTarget());
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipPixels_.reset();
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, out.rgba.data(), canvasW_ * 4) == 0;
}

void Sdl2Backend::present() {
    // Presenting rasterises the scene.
    changesInScene_ = 0;
    drawnState_.reset();
    if (subBuffer_) {
        SDL_RenderFlush(renderer_);
        void* display = subBuffer_->display();
        const unsigned long drawable = subBuffer_->drawable();
        // A window whose size changed since the last present may still have
        // the back buffer of its old size, and copying rectangles of the new
        // one out of it is an error the X server ends the client for (or
        // copies the wrong rows): frames are drawn and swapped whole, a still
        // screen's too, until the X server has had the window at the size
        // SDL gave for two presents; the back buffer takes the window's size
        // at the frame after a swap. Fullscreen asked of a desktop without a
        // window manager never comes, so every frame is swapped whole then.
        bool resized = canvasW_ != presentedW_ || canvasH_ != presentedH_;
        presentedW_ = canvasW_;
        presentedH_ = canvasH_;
        if (resized) presentsAtSize_ = 0;
        if (presentsAtSize_ < kPresentsToSettle && display != nullptr && drawable != 0) {
            unsigned long root = 0;
            int x = 0, y = 0;
            unsigned width = 0, height = 0, border = 0, depth = 0;
            const bool atSize =
                subBuffer_->geometry(display, drawable, &root, &x, &y, &width, &height, &border, &depth) != 0 &&
                static_cast<int>(width) == canvasW_ && static_cast<int>(height) == canvasH_;
            presentsAtSize_ = atSize ? presentsAtSize_ + 1 : 0;
            resized = true;
            redrawNext_ = true;
        }
        if (display != nullptr && drawable != 0 && !resized) {
            // GL's window coordinates: pixels from the bottom-left, as the
            // world's y runs.
            const int w = canvasW_, h = canvasH_;
            auto copy = [&](const Rect& world) {
                const Vec2 o = windowOffset_;
                const int x0 = std::clamp(pixelFloor(world.getMinX() * windowScale_ + o.x), 0, w);
                const int y0 = std::clamp(pixelFloor(world.getMinY() * windowScale_ + o.y), 0, h);
                const int x1 = std::clamp(pixelCeil(world.getMaxX() * windowScale_ + o.x), 0, w);
                const int y1 = std::clamp(pixelCeil(world.getMaxY() * windowScale_ + o.y), 0, h);
                if (x1 > x0 && y1 > y0) subBuffer_->copy(display, drawable, x0, y0, x1 - x0, y1 - y0);
            };
            if (const auto& damage = lastDamage()) {
                // Each copy waits for the X server to take it. The pieces a
                // redraw was cut into around what it left alone (up to
                // twenty) are copied as a few boxes instead: outside what
                // was redrawn the back buffer holds what the window shows.
                DamageRects boxes;
                for (const Rect& r : *damage) boxes.add(r);
                for (const Rect& r : boxes.rects()) copy(r);
            } else {
                subBuffer_->copy(display, drawable, 0, 0, w, h);
            }
            return;
        }
        // No current drawable, or a new size: the buffers are swapped and the
        // next frame drawn whole.
        canvasDrawn_ = false;
        SDL_RenderPresent(renderer_);
        return;
    }
    if (canvas_ != nullptr) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
    if (flushAfterPresent_ != nullptr) flushAfterPresent_();
}

std::unique_ptr<AudioEngine> Sdl2Backend::createAudio() {
    if (!options_.audio) return std::make_unique<RecordingAudio>();
    // The device opens when the first sound plays.
    return std::make_unique<DeferredAudio>([]() -> std::unique_ptr<AudioEngine> {
        std::string error;
        if (auto a = SdlMixerAudio::create(error)) return a;
        platform::logWarning("audio: " + error + "; sounds are recorded, not played");
        return nullptr;
    });
}

}  // namespace kh::engine
