#include "engine/Backend.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

namespace kh::engine {

namespace {

std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

bool sameQuad(const Quad& a, const Quad& b) {
    if (a.texture != b.texture || !(a.blend == b.blend) || a.debugName != b.debugName) return false;
    if (!(a.color == b.color) || !sameProgram(a, b) || !(a.slices == b.slices)) return false;
    for (int i = 0; i < 4; ++i)
        if (a.v[i].pos.x != b.v[i].pos.x || a.v[i].pos.y != b.v[i].pos.y || a.v[i].u != b.v[i].u || a.v[i].v != b.v[i].v)
            return false;
    return true;
}

Rect bounds(const Quad& q) {
    float x0 = q.v[0].pos.x, x1 = x0, y0 = q.v[0].pos.y, y1 = y0;
    for (const auto& v : q.v) {
        x0 = std::min(x0, v.pos.x); x1 = std::max(x1, v.pos.x);
        y0 = std::min(y0, v.pos.y); y1 = std::max(y1, v.pos.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// A quad drawn at the frame's top level, with the clip it was drawn under.
struct TopQuad {
    std::size_t index;
    std::optional<Rect> clip;
};

// Quads snapped to whole pixels and filtered textures may colour a pixel
// beyond a quad's exact box: the damage takes a margin of design units.
constexpr float kDamageMargin = 2;

// Pieces the damage may be cut into around the quads that hide parts of it,
// and the least area (design units) worth a cut.
constexpr std::size_t kMaxDamagePieces = 20;
constexpr float kLeastHidden = 48 * 48;

// Whether a quad's edges run along the world's axes.
bool upright(const Quad& q) {
    return q.v[0].pos.y == q.v[1].pos.y && q.v[0].pos.x == q.v[2].pos.x && q.v[3].pos.y == q.v[2].pos.y &&
           q.v[3].pos.x == q.v[1].pos.x;
}

// Whether a quad decides every pixel it covers, whatever was drawn there:
// upright, and replacing what is there, or an opaque image (or colour)
// blended over it at full opacity.
bool hides(const Quad& q) {
    if (!upright(q)) return false;
    if (q.blend == kBlendReplace) return true;
    if (q.program || q.color.a != 255 || (q.texture != nullptr && !q.texture->opaque())) return false;
    return q.blend == kBlendAlpha;
}

// Whether two boxes share some area (not only an edge: a quad beside a
// damage rectangle draws nothing in it).
bool overlap(const Rect& a, const Rect& b) {
    return a.getMaxX() > b.getMinX() && b.getMaxX() > a.getMinX() && a.getMaxY() > b.getMinY() &&
           b.getMaxY() > a.getMinY();
}

// The whole pixels inside a world box: a quad covers them wherever its
// edges are snapped to.
Rect inner(const Rect& r, float scale) {
    const float pixel = 1 / scale;
    const float x0 = std::ceil(r.getMinX() * scale) * pixel, x1 = std::floor(r.getMaxX() * scale) * pixel;
    const float y0 = std::ceil(r.getMinY() * scale) * pixel, y1 = std::floor(r.getMaxY() * scale) * pixel;
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// How an upright textured quad lays its texture on the world: along each
// world axis one texel coordinate runs evenly, u along x and v along y, or
// the two swapped (a frame stored turned in its atlas).
struct TexelMap {
    bool turned = false;
    float xa = 0, xb = 0, ta = 0, tb = 0;  // world x at the quad's first and second corner, the texel coordinate there
    float ya = 0, yb = 0, sa = 0, sb = 0;  // world y at its first and third corner, the texel coordinate there

    // The world box of a box of texels.
    Rect world(const TexelBox& t) const {
        const float ax0 = static_cast<float>(turned ? t.y0 : t.x0), ax1 = static_cast<float>(turned ? t.y1 : t.x1);
        const float ay0 = static_cast<float>(turned ? t.x0 : t.y0), ay1 = static_cast<float>(turned ? t.x1 : t.y1);
        const float x0 = xa + (ax0 - ta) * (xb - xa) / (tb - ta), x1 = xa + (ax1 - ta) * (xb - xa) / (tb - ta);
        const float y0 = ya + (ay0 - sa) * (yb - ya) / (sb - sa), y1 = ya + (ay1 - sa) * (yb - ya) / (sb - sa);
        return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    }
    // The texel coordinates a world box reads: columns x0..x1, rows y0..y1.
    void texels(const Rect& r, float& x0, float& y0, float& x1, float& y1) const {
        const float t0 = ta + (r.getMinX() - xa) * (tb - ta) / (xb - xa), t1 = ta + (r.getMaxX() - xa) * (tb - ta) / (xb - xa);
        const float s0 = sa + (r.getMinY() - ya) * (sb - sa) / (yb - ya), s1 = sa + (r.getMaxY() - ya) * (sb - sa) / (yb - ya);
        const float across0 = std::min(t0, t1), across1 = std::max(t0, t1);
        const float down0 = std::min(s0, s1), down1 = std::max(s0, s1);
        x0 = turned ? down0 : across0;
        x1 = turned ? down1 : across1;
        y0 = turned ? across0 : down0;
        y1 = turned ? across1 : down1;
    }
};

std::optional<TexelMap> texelMap(const Quad& q) {
    const TexelCoverage* c = q.texture != nullptr ? q.texture->coverage() : nullptr;
    if (c == nullptr || !upright(q)) return std::nullopt;
    const float w = static_cast<float>(c->width()), h = static_cast<float>(c->height());
    TexelMap m;
    m.xa = q.v[0].pos.x;
    m.xb = q.v[1].pos.x;
    m.ya = q.v[0].pos.y;
    m.yb = q.v[2].pos.y;
    if (q.v[0].u == q.v[2].u && q.v[1].u == q.v[3].u && q.v[0].v == q.v[1].v && q.v[2].v == q.v[3].v) {
        m.ta = q.v[0].u * w;
        m.tb = q.v[1].u * w;
        m.sa = q.v[0].v * h;
        m.sb = q.v[2].v * h;
    } else if (q.v[0].u == q.v[1].u && q.v[2].u == q.v[3].u && q.v[0].v == q.v[2].v && q.v[1].v == q.v[3].v) {
        m.turned = true;
        m.ta = q.v[0].v * h;
        m.tb = q.v[1].v * h;
        m.sa = q.v[0].u * w;
        m.sb = q.v[2].u * w;
    } else {
        return std::nullopt;
    }
    if (m.xa == m.xb || m.ya == m.yb || m.ta == m.tb || m.sa == m.sb) return std::nullopt;
    return m;
}

// A backend may snap a quad's edges to whole pixels, moving its texels by up
// to half a pixel: what the texels say is trusted that much inside.
Rect inset(const Rect& r, float by) {
    return {r.getMinX() + by, r.getMinY() + by, std::max(0.0f, r.size.width - 2 * by),
            std::max(0.0f, r.size.height - 2 * by)};
}

// Whether a quad's source leaves the pixel under it as it was where its
// texels are clear (alpha zero, blended by their alpha).
bool clearChangesNothing(const Quad& q) {
    return !q.program && (q.blend == kBlendAlpha || q.blend == kBlendAdditive);
}

// The whole pixels where a top-level quad decides every pixel, whatever was
// drawn there before it: its box where it hides what lies under it, else the
// opaque parts of its texture blended over at full opacity; each cut to the
// clip it is drawn under.
void opaqueParts(const Quad& q, const std::optional<Rect>& clip, float scale, std::vector<Rect>& out) {
    const Rect box = clip ? bounds(q).intersection(*clip) : bounds(q);
    if (hides(q)) {
        out.push_back(inner(box, scale));
        return;
    }
    if (q.program || q.color.a != 255 || !(q.blend == kBlendAlpha)) return;
    const auto map = texelMap(q);
    if (!map) return;
    for (const TexelBox& t : q.texture->coverage()->opaque()) {
        const Rect r = inner(inset(map->world(t), 0.5f / scale).intersection(box), scale);
        if (r.size.width > 0 && r.size.height > 0) out.push_back(r);
    }
}

// The part of a damage rectangle where a quad touching it may change a
// pixel: where its texels there are not clear (with the half pixel a snapped
// edge may shift them by), nothing where all are; the whole rectangle for a
// quad that does not say.
Rect shownIn(const Quad& q, const Rect& damage, float scale) {
    if (!clearChangesNothing(q)) return damage;
    const auto map = texelMap(q);
    if (!map) return damage;
    const Rect r = bounds(q).intersection(damage);
    const float half = 0.5f / scale;
    const Rect read{r.getMinX() - half, r.getMinY() - half, r.size.width + 2 * half, r.size.height + 2 * half};
    float x0, y0, x1, y1;
    map->texels(read, x0, y0, x1, y1);
    const TexelCoverage& c = *q.texture->coverage();
    constexpr int cell = TexelCoverage::kCell;
    const int c0 = std::max(0, static_cast<int>(std::floor(x0 / cell)));
    const int c1 = std::min((c.width() + cell - 1) / cell, static_cast<int>(std::ceil(x1 / cell)));
    const int r0 = std::max(0, static_cast<int>(std::floor(y0 / cell)));
    const int r1 = std::min((c.height() + cell - 1) / cell, static_cast<int>(std::ceil(y1 / cell)));
    if (c0 >= c1 || r0 >= r1) return damage;
    TexelBox shown{c1, r1, c0, r0};  // in cells, grown by each cell that is not clear
    for (int row = r0; row < r1; ++row)
        for (int column = c0; column < c1; ++column)
            if (!c.clearIn(static_cast<float>(column * cell), static_cast<float>(row * cell),
                           static_cast<float>((column + 1) * cell), static_cast<float>((row + 1) * cell))) {
                shown = {std::min(shown.x0, column), std::min(shown.y0, row), std::max(shown.x1, column + 1),
                         std::max(shown.y1, row + 1)};
            }
    if (shown.x0 >= shown.x1) return {};
    const Rect w = map->world({shown.x0 * cell, shown.y0 * cell, shown.x1 * cell, shown.y1 * cell});
    return r.intersection({w.getMinX() - half, w.getMinY() - half, w.size.width + 2 * half, w.size.height + 2 * half});
}

bool contains(const Rect& outer, const Rect& r) {
    return outer.getMinX() <= r.getMinX() && outer.getMinY() <= r.getMinY() && outer.getMaxX() >= r.getMaxX() &&
           outer.getMaxY() >= r.getMaxY();
}

}  // namespace

TextureHandle::TextureHandle() : serial_(nextSerial()) {}

SceneFit SceneFit::of(Size window, Size design) {
    SceneFit fit;
    if (design.width <= 0 || design.height <= 0) return fit;
    fit.design = design;
    if (window.width <= 0 || window.height <= 0) return fit;
    fit.scale = std::min(window.width / design.width, window.height / design.height);
    // Whole pixels: the bars' edges, clips and damage rectangles then lie on
    // the window's own rows and columns.
    fit.offset = {std::round((window.width - design.width * fit.scale) / 2),
                  std::round((window.height - design.height * fit.scale) / 2)};
    return fit;
}

Rect SceneFit::shown(Size window) const {
    const Rect whole{-offset.x / scale, -offset.y / scale, window.width / scale, window.height / scale};
    if (design.width <= 0 || design.height <= 0) return whole;
    return whole.intersection({0, 0, design.width, design.height});
}

bool allOpaque(const std::vector<std::uint8_t>& rgba) {
    if (rgba.empty()) return false;
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

int largestTexelStep(const ImageData& image, int x0, int x1) {
    x0 = std::max(x0, 0);
    x1 = std::min(x1, image.width);
    if (image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4 || x1 <= x0 || image.height <= 0)
        return 255;
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    int largest = 0;
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* p = image.rgba.data() + y * row;
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 4; ++c) {
                const int v = p[x * 4 + c];
                if (x + 1 < x1) largest = std::max(largest, std::abs(v - p[(x + 1) * 4 + c]));
                if (y + 1 < image.height) largest = std::max(largest, std::abs(v - p[row + x * 4 + c]));
            }
    }
    return largest;
}

bool sameProgram(const Quad& a, const Quad& b) {
    if (a.program != b.program) return false;
    return a.program == nullptr || a.time == b.time || !a.program->program->handle().usesTime();
}

bool Backend::programsAvailable(std::string* why) const {
    if (why != nullptr) *why = "this backend has no shader programs";
    return false;
}

std::unique_ptr<ProgramHandle> Backend::compileProgram(const ProgramSource&, std::string& error) {
    programsAvailable(&error);
    return nullptr;
}

// Pointers of the last frame are compared, never followed: its textures may
// be gone; the serials tell a new texture at a freed address apart.
bool Backend::drawsAlike(const Quad& a, const Quad& b) const { return sameQuad(a, b); }

bool Backend::sameFrame(const Frame& x, const Frame& y) const {
    if (!(x.clear == y.clear) || x.ops.size() != y.ops.size() || x.quads.size() != y.quads.size() ||
        x.serials != y.serials)
        return false;
    int depth = 0;  // of render-target passes
    for (std::size_t i = 0; i < x.ops.size(); ++i) {
        const Op& a = x.ops[i];
        const Op& b = y.ops[i];
        if (a.kind != b.kind || a.first != b.first || a.count != b.count) return false;
        switch (a.kind) {
            case Op::Kind::Clip:
                if (!(a.rect == b.rect)) return false;
                break;
            case Op::Kind::BeginTarget:
                if (a.targetSerial != b.targetSerial || !(a.size == b.size) || !(a.clear == b.clear)) return false;
                ++depth;
                break;
            case Op::Kind::EndTarget: --depth; break;
            case Op::Kind::Batch:
                for (std::size_t q = a.first; q < a.first + a.count; ++q)
                    if (depth > 0 ? !sameQuad(x.quads[q], y.quads[q]) : !drawsAlike(x.quads[q], y.quads[q]))
                        return false;
                break;
            case Op::Kind::NoClip: break;
        }
    }
    return true;
}

std::optional<std::vector<Rect>> Backend::damageBetween(const Frame& now, const Frame& before) const {
    if (!(now.clear == before.clear) || before.ops.empty()) return std::nullopt;
    // The top-level quads of each frame and the steps of its render-target
    // passes; a pass that changed changes whatever its texture shows.
    auto split = [](const Frame& f, std::vector<TopQuad>& top, std::vector<const Op*>& passes) {
        int depth = 0;
        std::optional<Rect> clip;
        for (const Op& op : f.ops) {
            switch (op.kind) {
                case Op::Kind::BeginTarget: ++depth; break;
                case Op::Kind::EndTarget:
                    --depth;
                    if (depth == 0) clip.reset();
                    passes.push_back(&op);
                    continue;
                case Op::Kind::Clip: if (depth == 0) clip = op.rect; break;
                case Op::Kind::NoClip: if (depth == 0) clip.reset(); break;
                case Op::Kind::Batch:
                    if (depth == 0)
                        for (std::size_t q = op.first; q < op.first + op.count; ++q) top.push_back({q, clip});
                    break;
            }
            if (depth > 0) passes.push_back(&op);
        }
    };
    std::vector<TopQuad> a, b;
    std::vector<const Op*> pa, pb;
    split(now, a, pa);
    split(before, b, pb);
    if (pa.size() != pb.size()) return std::nullopt;
    for (std::size_t i = 0; i < pa.size(); ++i) {
        const Op& x = *pa[i];
        const Op& y = *pb[i];
        if (x.kind != y.kind || x.count != y.count) return std::nullopt;
        if (x.kind == Op::Kind::Clip && !(x.rect == y.rect)) return std::nullopt;
        if (x.kind == Op::Kind::BeginTarget &&
            (x.targetSerial != y.targetSerial || !(x.size == y.size) || !(x.clear == y.clear)))
            return std::nullopt;
        if (x.kind == Op::Kind::Batch)
            for (std::size_t k = 0; k < x.count; ++k)
                if (now.serials[x.first + k] != before.serials[y.first + k] ||
                    !sameQuad(now.quads[x.first + k], before.quads[y.first + k]))
                    return std::nullopt;
    }
    auto alike = [&](const TopQuad& x, const TopQuad& y) {
        return x.clip == y.clip && now.serials[x.index] == before.serials[y.index] &&
               drawsAlike(now.quads[x.index], before.quads[y.index]);
    };
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && alike(a[head], b[head])) ++head;
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           alike(a[a.size() - 1 - tail], b[b.size() - 1 - tail]))
        ++tail;
    // Only what shows in the window counts: a change wholly past its edges
    // (a marquee scrolled out of view) changes no pixel.
    const float scale = contentScale() > 0 ? contentScale() : 1;
    const Rect window = fit_.shown(pixelSize());
    DamageRects damage(1 / scale);
    // Each changed quad's box and its place in the drawing order.
    struct Change {
        Rect box;
        std::size_t order;
    };
    std::vector<Change> changes;
    auto cover = [&](const Frame& f, const TopQuad& t, std::size_t order) {
        Rect r = bounds(f.quads[t.index]);
        r = {r.getMinX() - kDamageMargin, r.getMinY() - kDamageMargin, r.size.width + 2 * kDamageMargin,
             r.size.height + 2 * kDamageMargin};
        if (t.clip) r = r.intersection(*t.clip);
        r = r.intersection(window);
        if (r.size.width <= 0 || r.size.height <= 0) return;
        damage.add(r);
        changes.push_back({r, order});
    };
    const std::size_t changedNow = a.size() - head - tail, changedBefore = b.size() - head - tail;
    const bool paired = changedNow == changedBefore;
    std::vector<bool> still(a.size(), true);  // drawn alike in both frames
    for (std::size_t i = 0; i < std::max(changedNow, changedBefore); ++i) {
        // The same number of quads between the frames' common ends: each is
        // compared with its counterpart and only those that differ count
        // (the sea below and a pulsing button above leave the quads between
        // them alone). A quad added or gone shifts its followers: all count.
        if (paired && alike(a[head + i], b[head + i])) continue;
        if (i < changedNow) still[head + i] = false;
        // Unpaired, every changed quad lies between the common ends.
        const std::size_t order = paired ? head + i : head;
        if (i < changedNow) cover(now, a[head + i], order);
        if (i < changedBefore) cover(before, b[head + i], order);
    }
    if (damage.empty()) return damage.rects();
    // What a still quad hides, with nothing changed above it, looks as it
    // did: the sea under an opaque panel is not drawn again, nor the panel.
    // The largest go first; a small one saves less than the piece it cuts.
    std::vector<Rect> hidden, parts;
    for (std::size_t j = 0; j < a.size(); ++j) {
        if (!still[j] || (!paired && j >= head && j < a.size() - tail)) continue;
        const Quad& q = now.quads[a[j].index];
        const Rect box = bounds(q);
        if (std::none_of(damage.rects().begin(), damage.rects().end(), [&](const Rect& d) { return overlap(d, box); }))
            continue;
        parts.clear();
        opaqueParts(q, a[j].clip, scale, parts);
        for (const Rect& r : parts) {
            if (r.size.width * r.size.height < kLeastHidden) continue;
            const bool changedAbove = std::any_of(
                changes.begin(), changes.end(), [&](const Change& c) { return c.order >= j && overlap(c.box, r); });
            if (!changedAbove) hidden.push_back(r);
        }
    }
    std::stable_sort(hidden.begin(), hidden.end(), [](const Rect& x, const Rect& y) {
        return x.size.width * x.size.height > y.size.width * y.size.height;
    });
    for (const Rect& r : hidden) damage.subtract(r, kMaxDamagePieces);
    return damage.rects();
}

void Backend::beginFrame(Color4B clear) {
    pending_.clear();
    clip_.reset();
    batches_ = 0;
    frame_.clear = clear;
    frame_.ops.clear();
    frame_.quads.clear();
    frame_.serials.clear();
    frame_.batches = 0;
    inFrame_ = true;
    live_ = false;
}

void Backend::record(Op op) {
    frame_.ops.push_back(op);
    if (live_) replay(frame_.ops.back());
}

void Backend::drawBatchIn(const Quad* quads, const std::size_t* runs, const Rect* clips, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        applyClip(&clips[k]);
        drawBatch(quads, runs[k]);
        quads += runs[k];
    }
}

void Backend::handOver(const Quad* quads, std::size_t count) {
    handedOver_ += count;
    drawBatch(quads, count);
}

void Backend::replay(const Op& op) {
    switch (op.kind) {
        case Op::Kind::Batch: handOver(frame_.quads.data() + op.first, op.count); break;
        case Op::Kind::Clip: applyClip(&op.rect); break;
        case Op::Kind::NoClip: applyClip(nullptr); break;
        case Op::Kind::BeginTarget: onBeginRenderTarget(*op.target, op.size, op.clear); break;
        case Op::Kind::EndTarget: onEndRenderTarget(); break;
    }
}

// At the top level every batch goes to each damage rectangle in turn, with
// its quads that touch it from the first that shows there, under the clip in
// force narrowed to it; render-target passes are drawn whole, once (their
// textures then hold them). The rectangles share no pixel, so a quad drawn
// for each of them is drawn once wherever it shows.
void Backend::replayDamaged(const Op& op, const std::vector<Rect>& damage, const std::vector<std::size_t>& from,
                            int& depth, std::optional<Rect>& clip) {
    const float scale = contentScale() > 0 ? contentScale() : 1;
    if (depth > 0 || op.kind == Op::Kind::BeginTarget) {
        if (op.kind == Op::Kind::BeginTarget) ++depth;
        if (op.kind == Op::Kind::EndTarget) --depth;
        replay(op);
        if (op.kind == Op::Kind::EndTarget && depth == 0) clip.reset();
        return;
    }
    switch (op.kind) {
        case Op::Kind::Batch:
            touching_.clear();
            runs_.clear();
            runClips_.clear();
            for (std::size_t k = 0; k < damage.size(); ++k) {
                const Rect& rect = damage[k];
                const std::size_t before = touching_.size();
                // Where their texels are clear there, they change no pixel:
                // the batch is drawn only where one of them shows.
                std::optional<Rect> shown;
                for (std::size_t q = std::max(op.first, from[k]); q < op.first + op.count; ++q) {
                    const Quad& quad = frame_.quads[q];
                    if (!overlap(bounds(quad), rect)) continue;
                    const Rect part = shownIn(quad, rect, scale);
                    if (part.size.width <= 0 || part.size.height <= 0) continue;
                    shown = shown ? shown->unionWithRect(part) : part;
                    touching_.push_back(quad);
                }
                if (touching_.size() == before) continue;
                Rect r = clip ? clip->intersection(rect) : rect;
                runs_.push_back(touching_.size() - before);
                runClips_.push_back(r.intersection(*shown));
            }
            if (runs_.empty()) break;
            handedOver_ += touching_.size();
            drawBatchIn(touching_.data(), runs_.data(), runClips_.data(), runs_.size());
            break;
        case Op::Kind::Clip: clip = op.rect; break;
        case Op::Kind::NoClip: clip.reset(); break;
        case Op::Kind::BeginTarget:
        case Op::Kind::EndTarget: break;
    }
}

std::optional<std::size_t> Backend::coverOf(const Rect& rect) const {
    const float scale = contentScale() > 0 ? contentScale() : 1;
    std::optional<std::size_t> cover;
    std::vector<Rect> parts;
    int depth = 0;
    bool clipped = false;
    Rect clip;
    for (const Op& op : frame_.ops) {
        switch (op.kind) {
            case Op::Kind::BeginTarget: ++depth; break;
            case Op::Kind::EndTarget:
                if (--depth == 0) clipped = false;
                break;
            case Op::Kind::Clip:
                if (depth == 0) {
                    clipped = true;
                    clip = op.rect;
                }
                break;
            case Op::Kind::NoClip: if (depth == 0) clipped = false; break;
            case Op::Kind::Batch:
                if (depth > 0) break;
                for (std::size_t q = op.first; q < op.first + op.count; ++q) {
                    const Quad& quad = frame_.quads[q];
                    if (!contains(bounds(quad), rect)) continue;
                    parts.clear();
                    opaqueParts(quad, clipped ? std::optional<Rect>(clip) : std::nullopt, scale, parts);
                    if (std::any_of(parts.begin(), parts.end(), [&](const Rect& r) { return contains(r, rect); }))
                        cover = q;
                }
                break;
        }
    }
    return cover;
}

void Backend::goLive(const std::vector<Rect>* damage) {
    if (live_) return;
    live_ = true;
    lastDamage_.reset();
    if (damage != nullptr) lastDamage_ = *damage;
    // drawBatch may ask batchCount() for the batch being drawn: count up as
    // the recorded batches go.
    const std::size_t total = batches_;
    if (damage == nullptr || damage->empty()) {
        onBeginFrame(frame_.clear, true);
        batches_ = 0;
        for (const Op& op : frame_.ops) {
            if (op.kind == Op::Kind::Batch) ++batches_;
            replay(op);
        }
    } else {
        onBeginFrame(frame_.clear, false);
        std::vector<std::size_t> from(damage->size(), 0);
        for (std::size_t k = 0; k < damage->size(); ++k) {
            const auto cover = coverOf((*damage)[k]);
            onDamage(frame_.clear, (*damage)[k], !cover);
            from[k] = cover.value_or(0);
        }
        batches_ = 0;
        int depth = 0;
        std::optional<Rect> clip;
        for (const Op& op : frame_.ops) {
            if (op.kind == Op::Kind::Batch) ++batches_;
            replayDamaged(op, *damage, from, depth, clip);
        }
    }
    batches_ = total;
}

void Backend::drawQuad(const Quad& quad) {
    if (!pending_.empty() && (pending_.front().texture != quad.texture || !(pending_.front().blend == quad.blend) ||
                              pending_.front().program || quad.program))
        flush();
    pending_.push_back(quad);
    if (quad.program) {
        const float step = quad.program->timeStep;
        pending_.back().time = step > 0 ? std::floor(programTime_ / step) * step : programTime_;
    }
}

void Backend::flush() {
    if (pending_.empty()) return;
    ++batches_;
    if (!inFrame_) {
        handOver(pending_.data(), pending_.size());
        pending_.clear();
        return;
    }
    Op op(Op::Kind::Batch);
    op.first = frame_.quads.size();
    op.count = pending_.size();
    for (const Quad& q : pending_) {
        frame_.quads.push_back(q);
        frame_.serials.push_back(q.texture != nullptr ? q.texture->serial() : 0);
    }
    pending_.clear();
    ++frame_.batches;
    record(op);
}

void Backend::setClip(const Rect* world) {
    // Pushing and popping the same rectangle (nested clips that end where
    // they began) keeps the batch going.
    if (world == nullptr ? !clip_.has_value() : clip_.has_value() && *clip_ == *world) return;
    flush();
    if (world != nullptr) clip_ = *world; else clip_.reset();
    if (!inFrame_) {
        applyClip(world);
        return;
    }
    Op op(world != nullptr ? Op::Kind::Clip : Op::Kind::NoClip);
    if (world != nullptr) op.rect = *world;
    record(op);
}

void Backend::beginRenderTarget(TextureHandle& target, Size size, Color4B clear) {
    flush();
    clip_.reset();
    if (!inFrame_) {
        // A texture drawn outside a frame may be on screen already.
        redraw_ = true;
        onBeginRenderTarget(target, size, clear);
        return;
    }
    Op op(Op::Kind::BeginTarget);
    op.target = &target;
    op.targetSerial = target.serial();
    op.size = size;
    op.clear = clear;
    record(op);
}

void Backend::endRenderTarget() {
    flush();
    clip_.reset();
    if (!inFrame_) {
        onEndRenderTarget();
        return;
    }
    record(Op(Op::Kind::EndTarget));
}

bool Backend::saveScreenshot(const std::string& path) {
    flush();
    if (inFrame_) goLive();
    const bool ok = writeScreenshot(path);
    // Reading the target may lift the backend's clip; drawing after it keeps the one in force.
    if (clip_) applyClip(&*clip_);
    return ok;
}

void Backend::endFrame() {
    flush();
    if (!inFrame_) {
        lastDamage_.reset();
        present();
        return;
    }
    inFrame_ = false;
    if (!live_ && !redraw_ && sameFrame(frame_, last_)) {
        ++skipped_;
        batches_ = last_.batches;
        return;
    }
    std::optional<std::vector<Rect>> damage;
    if (!live_ && !redraw_) damage = damageBetween(frame_, last_);
    if (damage && damage->empty()) {
        // Nothing in the window changed: what is on screen stays, and the
        // next frame is compared with this one.
        ++skipped_;
        std::swap(frame_, last_);
        batches_ = last_.batches;
        return;
    }
    if (!keepsLastFrame()) damage.reset();
    goLive(damage ? &*damage : nullptr);
    present();
    ++drawn_;
    redraw_ = false;
    std::swap(frame_, last_);
}

void Backend::releasing(const TextureHandle* texture) {
    if (!pending_.empty() && pending_.front().texture == texture) flush();
    // The recorded frame must not outlive a texture it draws: draw it now.
    if (!inFrame_ || live_) return;
    const bool drawn =
        std::any_of(frame_.quads.begin(), frame_.quads.end(), [texture](const Quad& q) { return q.texture == texture; }) ||
        std::any_of(frame_.ops.begin(), frame_.ops.end(), [texture](const Op& op) { return op.target == texture; });
    if (drawn) goLive();
}

}  // namespace kh::engine
