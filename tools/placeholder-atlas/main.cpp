// placeholder-atlas: writes the list of development placeholder frames, one
// line per image that the layout tables and the kit's code name, so that a
// screen built from a layout is readable without art. The client draws each
// frame only when a screen first shows it (see PlaceholderFrames), so the
// cost of the list does not grow with the number of names.
//
//   placeholder-atlas --layouts DIR --frames LIST --out BASE
//
// Frame names are the file names of the layouts' img, img_normal, img_down,
// img_on, img_off and img_disable values (".jpg", ".pvr.ccz" and ".pkm"
// read as ".png"); a sprite's size comes from its width and height when the
// table gives them, and so does a button's. LIST adds frames by name ("name [w h [kind]]"). The
// output is BASE.txt, "name width height kind" per line (kinds: plain, arrow,
// button, dark, clear, dot, selected, outline, fill, portrait, icon-button), rewritten only when its content changes.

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
            // A button is as large as its image: a table that gives the
            // button a width and height sizes its image, so the button
            // reacts across the whole box the table gives it.
            f.kind = "button";
            double w = field(rec, "width", -1), h = field(rec, "height", -1);
            if (w > 0 && h > 0) {
                f.w = static_cast<int>(std::min(w, 512.0));
                f.h = static_cast<int>(std::min(h, 512.0));
                f.sized = true;
            } else {
                f.w = 150;
                f.h = 56;
                if (f.name.find("close") != std::string::npos || f.name.find("Close") != std::string::npos) f.w = f.h = 52;
            }
        }
        addFrame(frames, f);
    }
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

    std::ostringstream o;
    o << "# Placeholder frames of the development build: name width height kind.\n";
    for (auto& [name, f] : frames) o << name << ' ' << f.w << ' ' << f.h << ' ' << f.kind << '\n';
    fs::path base(out);
    if (base.has_parent_path()) fs::create_directories(base.parent_path());
    if (!writeIfChanged(base.string() + ".txt", o.str())) {
        std::cerr << "placeholder-atlas: cannot write " << base.string() << ".txt\n";
        return 1;
    }
    std::cout << "placeholder-atlas: " << frames.size() << " frames\n";
    return 0;
}
