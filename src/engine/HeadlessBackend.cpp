/*
 * Answers the backend calls with numbers and records instead of pixels. Quads reach drawBatch,
 * which turns each into a DrawRecord stamped with the clip and offscreen state left by the latest
 * hooks. The log is emptied as a frame begins, so draws() has to be read before the next one.
 * Input events wait in a queue until pollEvents hands them over.
 */
#include "engine/HeadlessBackend.h"

#include "engine/ImageHeader.h"
#include "engine/RecordingAudio.h"
#include "engine/Transform.h"
#include "engine/Utf8.h"

namespace kh::engine {

namespace {
class SizeOnlyTexture : public TextureHandle {};

class RecordedProgram : public ProgramHandle {
public:
    explicit RecordedProgram(bool time) : time_(time) {}
    bool usesTime() const override { return time_; }

private:
    bool time_;
};
}  // namespace

float FixedTextMetrics::lineWidth(std::string_view utf8, const FontSpec& font) {
    float w = 0;
    // A wide code point takes the full font size and others half: at size 20, two narrow letters
    // and one wide one measure 10 + 10 + 20 = 40.
    for (char32_t cp : decodeUtf8All(utf8)) w += isWideCodePoint(cp) ? font.size : font.size / 2;
    return w;
}

float FixedTextMetrics::lineHeight(const FontSpec& font) { return font.size * 1.25f; }

HeadlessBackend::HeadlessBackend(Size pixelSize)
    : pixelSize_(pixelSize), metrics_(std::make_unique<FixedTextMetrics>()) {}

void HeadlessBackend::pollEvents(std::vector<InputEvent>& out) {
    for (auto& e : queue_) out.push_back(std::move(e));
    queue_.clear();
}

bool HeadlessBackend::decodeImage(const std::string& path, ImageData& out, std::string& error) const {
    // Fills in the width and height only; out.rgba is left as it came.
    return readImageSize(path, out.width, out.height, error);
}

std::unique_ptr<TextureHandle> HeadlessBackend::createTexture(const ImageData& image) {
    auto t = std::make_unique<SizeOnlyTexture>();
    t->setOpaque(allOpaque(image.rgba));  // pixels made in memory; a decoded file has none here
    t->setCoverage(TexelCoverage::of(image));
    return t;
}

bool HeadlessBackend::programsAvailable(std::string* why) const {
    if (acceptsPrograms_) return true;
    if (why != nullptr) *why = "the headless backend has no shader programs";
    return false;
}

std::unique_ptr<ProgramHandle> HeadlessBackend::compileProgram(const ProgramSource& source, std::string& error) {
    if (!programsAvailable(&error)) return nullptr;
    // A plain text search, so the name counts even inside a comment or a longer identifier.
    const bool time = source.vertex.find("u_time") != std::string::npos ||
                      source.fragment.find("u_time") != std::string::npos;
    return std::make_unique<RecordedProgram>(time);
}

std::unique_ptr<TextureHandle> HeadlessBackend::createRenderTarget(int, int) {
    return std::make_unique<SizeOnlyTexture>();
}

std::unique_ptr<TextureHandle> HeadlessBackend::renderTextLine(const std::string& utf8, const FontSpec& font,
                                                               Size& outSize) {
    ++textLinesRendered_;
    outSize = {metrics_->lineWidth(utf8, font), metrics_->lineHeight(font)};
    return std::make_unique<SizeOnlyTexture>();
}

bool HeadlessBackend::rasterizeTextLine(const std::string& utf8, const FontSpec& font, Color4B, ImageData& out) {
    // The cast drops the fraction: one narrow letter at size 15 is 7.5 wide and gives 7. Empty
    // text gives width 0, hence false.
    out.width = static_cast<int>(metrics_->lineWidth(utf8, font));
    out.height = static_cast<int>(metrics_->lineHeight(font));
    out.rgba.clear();
    return out.width > 0;
}

void HeadlessBackend::onBeginFrame(Color4B, bool) {
    draws_.clear();
    // Without this, the clip last set in the previous frame would be recorded for the first quads
    // of this one.
    clip_.reset();
}

void HeadlessBackend::drawBatch(const Quad* quads, std::size_t count) {
    // Makes the index start at 0; it relies on batchCount() already including this batch, since an
    // unsigned 0 would wrap.
    const std::size_t batch = batchCount() - 1;
    for (const Quad* q = quads; q != quads + count; ++q) {
        // Starts from a corner, not from zero, so the box stays tight: corners at x 30, 10, 10 and
        // 30 give x 10 and width 20, whatever their order.
        float x0 = q->v[0].pos.x, x1 = x0, y0 = q->v[0].pos.y, y1 = y0;
        for (const auto& v : q->v) {
            x0 = std::min(x0, v.pos.x); x1 = std::max(x1, v.pos.x);
            y0 = std::min(y0, v.pos.y); y1 = std::max(y1, v.pos.y);
        }
        draws_.push_back({q->debugName, {x0, y0, x1 - x0, y1 - y0}, clip_, q->color.a,
                          {q->color.r, q->color.g, q->color.b}, q->blend, q->texture != nullptr, offscreen_, batch,
                          q->program ? q->program->program->name() : std::string(), q->time});
    }
}

void HeadlessBackend::applyClip(const Rect* world) {
    if (world != nullptr) clip_ = *world; else clip_.reset();
}

std::unique_ptr<AudioEngine> HeadlessBackend::createAudio() { return std::make_unique<RecordingAudio>(); }

}  // namespace kh::engine
