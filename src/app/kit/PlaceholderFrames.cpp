#include "app/kit/PlaceholderFrames.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "app/game/core/Config.h"
#include "app/kit/ResourcePath.h"
#include "engine/Engine.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace kh {

namespace {

// The largest side drawn; a bigger size in a layout is a full-screen backdrop.
constexpr int kMaxSide = 2048;
constexpr float kNameFontSize = 13;
constexpr int kUniformSide = 4;

struct Rgba {
    std::uint8_t r, g, b, a;
};

Rgba colourOf(const std::string& name) {
    unsigned h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // Pastel: each channel between 110 and 230.
    return {static_cast<std::uint8_t>(110 + h % 120), static_cast<std::uint8_t>(110 + (h >> 8) % 120),
            static_cast<std::uint8_t>(110 + (h >> 16) % 120), 255};
}

void fill(engine::ImageData& img, int x0, int y0, int w, int h, Rgba c) {
    for (int y = std::max(0, y0); y < std::min(img.height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width, x0 + w); ++x) {
            std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
            p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
        }
}

// Source-over of straight-alpha pixels, as a surface blit blends them.
void blend(engine::ImageData& dst, const engine::ImageData& src, int x0, int y0, int w, int h) {
    for (int y = 0; y < std::min(h, src.height); ++y) {
        const int dy = y0 + y;
        if (dy < 0 || dy >= dst.height) continue;
        for (int x = 0; x < std::min(w, src.width); ++x) {
            const int dx = x0 + x;
            if (dx < 0 || dx >= dst.width) continue;
            const std::uint8_t* s = &src.rgba[(static_cast<std::size_t>(y) * src.width + x) * 4];
            std::uint8_t* d = &dst.rgba[(static_cast<std::size_t>(dy) * dst.width + dx) * 4];
            const int a = s[3];
            for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((s[c] - d[c]) * a / 255 + d[c]);
            d[3] = static_cast<std::uint8_t>(a + d[3] - a * d[3] / 255);
        }
    }
}

}  // namespace

std::string PlaceholderFrames::listName() {
    return (Module<Config>::exists() ? Config::instance().RES_PATH : std::string("normal/")) + "dev/placeholders.txt";
}

PlaceholderFrames::List PlaceholderFrames::parse(std::string_view text) {
    List out;
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // The last three fields are width, height and kind; the name is the rest.
        std::vector<std::string> fields;
        std::istringstream ls(line);
        for (std::string f; ls >> f;) fields.push_back(f);
        if (fields.size() < 4) continue;
        FrameShape shape;
        try {
            shape.width = std::stoi(fields[fields.size() - 3]);
            shape.height = std::stoi(fields[fields.size() - 2]);
        } catch (const std::exception&) {
            continue;
        }
        if (shape.width <= 0 || shape.height <= 0) continue;
        shape.width = std::min(shape.width, kMaxSide);
        shape.height = std::min(shape.height, kMaxSide);
        shape.kind = fields.back();
        std::string name = fields[0];
        for (std::size_t i = 1; i + 3 < fields.size(); ++i) name += " " + fields[i];
        out[name] = shape;
    }
    return out;
}

engine::ImageData PlaceholderFrames::draw(const std::string& name, const FrameShape& shape, engine::Backend& backend) {
    engine::ImageData img;
    // One colour all over: a few texels that the frame stretches to its size
    // (a full-screen backdrop would otherwise be megabytes of one colour).
    const bool uniform = shape.kind == "clear" || shape.kind == "dark";
    img.width = uniform ? std::min(shape.width, kUniformSide) : shape.width;
    img.height = uniform ? std::min(shape.height, kUniformSide) : shape.height;
    if (backend.isHeadless()) return img;  // headless textures are sizes only
    img.rgba.assign(static_cast<std::size_t>(img.width) * img.height * 4, 0);
    if (shape.kind == "clear") return img;
    if (shape.kind == "dark") {
        fill(img, 0, 0, img.width, img.height, {0, 0, 0, 150});
        return img;
    }
    const Rgba c = colourOf(name);
    fill(img, 0, 0, img.width, img.height,
         {static_cast<std::uint8_t>(c.r / 2), static_cast<std::uint8_t>(c.g / 2), static_cast<std::uint8_t>(c.b / 2), 255});
    const int b = std::min({2, img.width / 4, img.height / 4});
    fill(img, b, b, img.width - 2 * b, img.height - 2 * b,
         {c.r, c.g, c.b, static_cast<std::uint8_t>(shape.kind == "button" ? 255 : 235)});
    if (img.width < 16 || img.height < 10) return img;
    // The name sits in the top-left corner, clear of the captions that screens centre on a frame.
    std::string label = name.size() > 4 && name.ends_with(".png") ? name.substr(0, name.size() - 4) : name;
    engine::ImageData text;
    if (backend.rasterizeTextLine(label, {"", kNameFontSize}, {20, 20, 20, 255}, text) && !text.rgba.empty())
        blend(img, text, 3, 2, img.width - 6, img.height - 4);
    return img;
}

bool PlaceholderFrames::install() {
    engine::Engine* e = engine::Engine::currentOrNull();
    auto path = resolveResource(listName());
    if (!e || !path) return false;
    auto text = platform::Files::readFile(*path);
    if (!text) {
        platform::logError("placeholders: cannot read " + *path);
        return false;
    }
    auto list = std::make_shared<const List>(parse(*text));
    platform::logInfo("placeholders: " + std::to_string(list->size()) + " frames on demand");
    e->frames().setFrameSource([list](const std::string& name) -> std::shared_ptr<engine::SpriteFrame> {
        auto it = list->find(name);
        engine::Engine* eng = engine::Engine::currentOrNull();
        if (it == list->end() || !eng) return nullptr;
        engine::Backend& backend = eng->backend();
        const engine::ImageData img = draw(name, it->second, backend);
        // The frame's size, whatever the texels: the texture is drawn over all of it.
        const engine::Size size{static_cast<float>(it->second.width), static_cast<float>(it->second.height)};
        auto texture = std::make_shared<engine::Texture>("placeholder:" + name, size, backend.createTexture(img));
        auto frame = engine::SpriteFrame::fromTexture(std::move(texture));
        frame->name = name;
        return frame;
    });
    return true;
}

}  // namespace kh
