// placeholder-atlas: writes a development atlas (frame list + PNG) with one
// placeholder frame for every image that the layout tables and the kit's
// code name, so that a screen built from a layout is readable without art.
// Each frame is a plain rounded shape in a colour taken from its name, with
// a darker border and the frame name written in its top-left corner.
//
//   placeholder-atlas --layouts DIR --frames LIST --out BASE
//
// Frame names are the file names of the layouts' img, img_normal, img_down,
// img_on, img_off and img_disable values (".jpg", ".pvr.ccz" and ".pkm"
// read as ".png"); a sprite's size comes from its width and height when the
// table gives them. LIST adds frames by name ("name [w h [kind]]"). The
// output is BASE.plist and BASE.png; both are rewritten only when their
// content changes.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Frame {
    std::string name;
    int w = 64, h = 64;
    std::string kind = "plain";
    bool sized = false;
    int x = 0, y = 0;
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string frameName(const std::string& path) {
    std::string s = path;
    for (const char* ext : {".jpg", ".pvr.ccz", ".pkm"}) {
        auto pos = s.find(ext);
        if (pos != std::string::npos) {
            s = s.substr(0, pos) + ".png";
            break;
        }
    }
    auto slash = s.find_last_of('/');
    if (slash != std::string::npos) s = s.substr(slash + 1);
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    return s;
}

// The text of the innermost record around position pos, without nested records.
std::string enclosingRecord(const std::string& text, std::size_t pos) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = pos; i-- > 0;) {
        if (text[i] == '}') ++depth;
        else if (text[i] == '{') {
            if (depth == 0) {
                start = i + 1;
                break;
            }
            --depth;
        }
    }
    std::string out;
    depth = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        char c = text[i];
        if (c == '{') ++depth;
        else if (c == '}') {
            if (depth == 0) break;
            --depth;
        } else if (depth == 0) {
            out += c;
        }
    }
    return out;
}

double field(const std::string& record, const std::string& key, double fallback) {
    std::smatch m;
    std::regex re("(^|[^A-Za-z_])" + key + R"(\s*=\s*(-?[0-9.]+))");
    if (std::regex_search(record, m, re)) return std::stod(m[2]);
    return fallback;
}

void addFrame(std::map<std::string, Frame>& frames, Frame f) {
    auto it = frames.find(f.name);
    if (it == frames.end()) {
        frames[f.name] = f;
        return;
    }
    // A size given explicitly wins over a guessed one; the larger wins otherwise.
    if (f.sized && !it->second.sized) it->second = f;
    else if (f.sized == it->second.sized && f.w * f.h > it->second.w * it->second.h) it->second = f;
}

void scanLayout(const std::string& text, std::map<std::string, Frame>& frames) {
    std::regex re(R"re((img|img_normal|img_down|img_on|img_off|img_disable)\s*=\s*"([^"]*)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) {
        std::string path = (*it)[2];
        if (path.empty()) continue;
        Frame f;
        f.name = frameName(path);
        std::string key = (*it)[1];
        std::string rec = enclosingRecord(text, static_cast<std::size_t>(it->position()));
        if (key == "img") {
            double w = field(rec, "width", -1), h = field(rec, "height", -1);
            if (w > 0 && h > 0) {
                f.w = static_cast<int>(std::min(w, 512.0));
                f.h = static_cast<int>(std::min(h, 512.0));
                f.sized = true;
            }
        } else if (key == "img_on" || key == "img_off" || key == "img_disable") {
            f.w = f.h = 40;
            f.kind = "button";
        } else {
            f.w = 150;
            f.h = 56;
            f.kind = "button";
            if (f.name.find("close") != std::string::npos || f.name.find("Close") != std::string::npos) f.w = f.h = 52;
        }
        addFrame(frames, f);
    }
}

SDL_Color colorOf(const std::string& name) {
    unsigned h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // Pastel: each channel between 110 and 230.
    return {static_cast<Uint8>(110 + h % 120), static_cast<Uint8>(110 + (h >> 8) % 120),
            static_cast<Uint8>(110 + (h >> 16) % 120), 255};
}

void drawFrame(SDL_Surface* atlas, const Frame& f, TTF_Font* font) {
    SDL_Rect r{f.x, f.y, f.w, f.h};
    const SDL_PixelFormat* fmt = atlas->format;
    if (f.kind == "clear") return;  // stays transparent
    if (f.kind == "dark") {
        SDL_FillRect(atlas, &r, SDL_MapRGBA(fmt, 0, 0, 0, 150));
        return;
    }
    SDL_Color c = colorOf(f.name);
    Uint32 border = SDL_MapRGBA(fmt, static_cast<Uint8>(c.r / 2), static_cast<Uint8>(c.g / 2),
                                static_cast<Uint8>(c.b / 2), 255);
    SDL_FillRect(atlas, &r, border);
    int b = std::min({2, f.w / 4, f.h / 4});
    SDL_Rect inner{f.x + b, f.y + b, f.w - 2 * b, f.h - 2 * b};
    SDL_FillRect(atlas, &inner, SDL_MapRGBA(fmt, c.r, c.g, c.b, f.kind == "button" ? 255 : 235));
    if (!font || f.w < 16 || f.h < 10) return;
    std::string label = f.name.size() > 4 && f.name.ends_with(".png") ? f.name.substr(0, f.name.size() - 4) : f.name;
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, label.c_str(), SDL_Color{20, 20, 20, 255});
    if (!text) return;
    SDL_Rect src{0, 0, std::min(text->w, f.w - 6), std::min(text->h, f.h - 4)};
    // The name sits in the top-left corner, clear of the captions that screens centre on a frame.
    SDL_Rect dst{f.x + 3, f.y + 2, src.w, src.h};
    SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(text, &src, atlas, &dst);
    SDL_FreeSurface(text);
}

bool writeIfChanged(const fs::path& path, const std::string& bytes) {
    if (fs::exists(path) && readFile(path) == bytes) return true;
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    std::string layouts, list, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string k = argv[i];
        if (k == "--layouts") layouts = argv[i + 1];
        else if (k == "--frames") list = argv[i + 1];
        else if (k == "--out") out = argv[i + 1];
    }
    if (out.empty()) {
        std::cerr << "usage: placeholder-atlas --layouts DIR --frames LIST --out BASE\n";
        return 2;
    }
    std::map<std::string, Frame> frames;
    if (!layouts.empty() && fs::is_directory(layouts)) {
        std::vector<fs::path> files;
        for (auto& e : fs::recursive_directory_iterator(layouts))
            if (e.is_regular_file() && e.path().extension() == ".lua") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (auto& p : files) scanLayout(readFile(p), frames);
    }
    if (!list.empty()) {
        std::istringstream in(readFile(list));
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream ls(line);
            Frame f;
            ls >> f.name;
            if (f.name.empty()) continue;
            if (ls >> f.w >> f.h) f.sized = true;
            else f.w = f.h = 64;
            if (!(ls >> f.kind)) f.kind = "plain";
            frames[f.name] = f;  // the list wins
        }
    }

    // Shelf packing, tallest first, into a texture 2048 wide.
    std::vector<Frame*> order;
    for (auto& [n, f] : frames) order.push_back(&f);
    std::stable_sort(order.begin(), order.end(), [](Frame* a, Frame* b) { return a->h > b->h; });
    const int width = 2048;
    int x = 0, y = 0, shelf = 0;
    for (Frame* f : order) {
        if (x + f->w > width) {
            x = 0;
            y += shelf + 2;
            shelf = 0;
        }
        f->x = x;
        f->y = y;
        x += f->w + 2;
        shelf = std::max(shelf, f->h);
    }
    int height = std::max(1, y + shelf);

    if (TTF_Init() != 0) {
        std::cerr << "placeholder-atlas: " << TTF_GetError() << "\n";
        return 1;
    }
    TTF_Font* font = TTF_OpenFont(KH_PLACEHOLDER_FONT, 13);
    SDL_Surface* atlas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!atlas) {
        std::cerr << "placeholder-atlas: " << SDL_GetError() << "\n";
        return 1;
    }
    SDL_FillRect(atlas, nullptr, SDL_MapRGBA(atlas->format, 0, 0, 0, 0));
    for (Frame* f : order) drawFrame(atlas, *f, font);

    fs::path base(out);
    fs::create_directories(base.parent_path());
    fs::path png = base.string() + ".png", plist = base.string() + ".plist";
    fs::path tmp = base.string() + ".tmp.png";
    if (IMG_SavePNG(atlas, tmp.string().c_str()) != 0) {
        std::cerr << "placeholder-atlas: " << IMG_GetError() << "\n";
        return 1;
    }
    writeIfChanged(png, readFile(tmp));
    fs::remove(tmp);

    std::ostringstream p;
    p << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      << "<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (auto& [name, f] : frames) {
        p << "<key>" << name << "</key>\n<dict>\n"
          << "<key>frame</key><string>{{" << f.x << "," << f.y << "},{" << f.w << "," << f.h << "}}</string>\n"
          << "<key>offset</key><string>{0,0}</string>\n<key>rotated</key><false/>\n"
          << "<key>sourceSize</key><string>{" << f.w << "," << f.h << "}</string>\n</dict>\n";
    }
    p << "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key><integer>2</integer>\n"
      << "<key>textureFileName</key><string>" << base.filename().string() << ".png</string>\n"
      << "<key>size</key><string>{" << width << "," << height << "}</string>\n</dict>\n</dict>\n</plist>\n";
    writeIfChanged(plist, p.str());
    SDL_FreeSurface(atlas);
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    std::cout << "placeholder-atlas: " << frames.size() << " frames, " << width << "x" << height << "\n";
    return 0;
}
