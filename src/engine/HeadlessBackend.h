#pragma once
// The backend without window or renderer, for tests and tools: a manual
// clock that Director::step/advance move on, textures known by size only
// (from the image header), text measured by an injectable deterministic
// metric (FixedTextMetrics by default), audio that records what was played,
// and a log of the quads each frame would draw (with the clip in force and
// the batch each went in). It has no shader programs, as a machine without a
// GL driver, unless a test lets it take them (nothing runs them; the quads
// record the program's name).

#include <memory>
#include <optional>
#include <vector>

#include "engine/Backend.h"

namespace kh::engine {

class HeadlessBackend : public Backend {
public:
    struct DrawRecord {
        std::string name;
        Rect bounds;                // world box of the quad
        std::optional<Rect> clip;   // clip rectangle in force
        std::uint8_t opacity;
        Color3B color;
        BlendFunc blend;
        bool textured;
        bool offscreen;             // drawn into a render texture
        std::size_t batch;          // index of the batch it went in, counted from the frame's start
        std::string program;        // the shader program's name, empty without one
        float time = 0;             // the time the program was given
    };

    explicit HeadlessBackend(Size pixelSize = {1136, 640});

    void setTextMetrics(std::unique_ptr<TextMetrics> metrics) { metrics_ = std::move(metrics); }
    // A window that keeps its last frame, as the SDL backend's canvas does:
    // a changed frame is drawn only where it changed.
    void setKeepsLastFrame(bool keeps) { keepsLastFrame_ = keeps; }
    void injectEvent(InputEvent e) { queue_.push_back(std::move(e)); }
    // Programs compile (a program reads the time when its text names u_time).
    void setAcceptsPrograms(bool accepts) { acceptsPrograms_ = accepts; }
    // Draw records of the last frame (and of render-texture passes since);
    // of a frame drawn only where it changed, the quads drawn again (for
    // each damage rectangle, those that touch it).
    const std::vector<DrawRecord>& draws() const { return draws_; }
    // Lines of text rendered into textures so far.
    int textLinesRendered() const { return textLinesRendered_; }
    bool textInputActive() const { return textInputActive_; }

    bool isHeadless() const override { return true; }
    Size pixelSize() const override { return pixelSize_; }
    double wallClock() const override { return wall_; }
    double monotonicSeconds() const override { return monotonic_; }
    void waitUntil(double) override {}
    void advanceClock(double dt) override { wall_ += dt; monotonic_ += dt; }
    void pollEvents(std::vector<InputEvent>& out) override;
    void startTextInput() override { textInputActive_ = true; }
    void stopTextInput() override { textInputActive_ = false; }

    bool decodeImage(const std::string& path, ImageData& out, std::string& error) const override;
    std::unique_ptr<TextureHandle> createTexture(const ImageData& image) override;
    std::unique_ptr<TextureHandle> createRenderTarget(int width, int height) override;
    void setTextureFilter(TextureHandle&, bool) override {}
    bool programsAvailable(std::string* why) const override;
    std::unique_ptr<ProgramHandle> compileProgram(const ProgramSource& source, std::string& error) override;

    TextMetrics& textMetrics() override { return *metrics_; }
    std::unique_ptr<TextureHandle> renderTextLine(const std::string& utf8, const FontSpec& font,
                                                  Size& outSize) override;
    bool rasterizeTextLine(const std::string& utf8, const FontSpec& font, Color4B, ImageData& out) override;

    std::unique_ptr<AudioEngine> createAudio() override;

protected:
    void onBeginFrame(Color4B, bool) override;
    void onDamage(Color4B, const Rect& damage, bool) override { clip_ = damage; }
    bool keepsLastFrame() const override { return keepsLastFrame_; }
    void drawBatch(const Quad* quads, std::size_t count) override;
    void applyClip(const Rect* world) override;
    void onBeginRenderTarget(TextureHandle&, Size, Color4B) override { offscreen_ = true; clip_.reset(); }
    void onEndRenderTarget() override { offscreen_ = false; clip_.reset(); }
    bool writeScreenshot(const std::string&) override { return false; }
    void present() override {}

private:
    Size pixelSize_;
    double wall_ = 1.7e9;  // a fixed, deterministic start
    double monotonic_ = 0;
    std::unique_ptr<TextMetrics> metrics_;
    std::vector<InputEvent> queue_;
    std::vector<DrawRecord> draws_;
    std::optional<Rect> clip_;
    bool offscreen_ = false;
    bool keepsLastFrame_ = false;
    bool acceptsPrograms_ = false;
    int textLinesRendered_ = 0;
    bool textInputActive_ = false;
};

}  // namespace kh::engine
