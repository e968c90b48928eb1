#include "app/kit/PlaceholderFrames.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "app/shell/core/Config.h"
#include "app/kit/ResourcePath.h"
#include "engine/DisabledLook.h"
#include "engine/GreyLook.h"
#include "engine/Engine.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "engine/TextureSlices.h"
#include "engine/Utf8.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace kh {

namespace {

// The largest side drawn; a bigger size in a layout is a full-screen backdrop.
constexpr int kMaxSide = 2048;
constexpr float kNameFontSize = 13;
constexpr int kUniformSide = 4;
// The largest side of an outline's texture.
constexpr int kOutlineSide = 256;
// The texture name of every placeholder frame, before the frame's name.
constexpr std::string_view kPlaceholderTexture = "placeholder:";

struct Rgba {
    std::uint8_t r, g, b, a;
};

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

void PlaceholderFrames::dim(engine::ImageData& img) {
    // Grey, darker and less opaque: a disabled control reads as one beside
    // its enabled neighbours.
    for (std::size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
        std::uint8_t* p = &img.rgba[i];
        const int grey = (p[0] * 30 + p[1] * 59 + p[2] * 11) / 100;
        const auto shade = static_cast<std::uint8_t>(grey * 11 / 20 + 18);
        p[0] = p[1] = p[2] = shade;
        p[3] = static_cast<std::uint8_t>(p[3] * 4 / 5);
    }
}

std::string PlaceholderFrames::listName() {
    return Config::instance().RES_PATH + "dev/placeholders.txt";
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

const PlaceholderFrames::FrameShape* PlaceholderFrames::find(const List& list, std::string_view name) {
    if (auto it = list.find(name); it != list.end()) return &it->second;
    // A family of names ("Picture-*.png": every portrait): the listed name
    // before and after its star frames the asked one.
    for (const auto& [listed, shape] : list) {
        const auto star = listed.find('*');
        if (star == std::string::npos) continue;
        const std::string_view head = std::string_view(listed).substr(0, star);
        const std::string_view tail = std::string_view(listed).substr(star + 1);
        if (name.size() > head.size() + tail.size() && name.starts_with(head) && name.ends_with(tail)) return &shape;
    }
    return nullptr;
}

namespace {

bool hasWord(const std::string& name, std::initializer_list<const char*> words) {
    std::string lower;
    for (char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (const char* w : words)
        if (lower.find(w) != std::string::npos) return true;
    return false;
}

// A point-in-star test for a five-pointed star centred in a w x h box.
bool inStar(float px, float py, float cx, float cy, float r) {
    constexpr float kPi = 3.14159265f;
    float angle = std::atan2(py - cy, px - cx), dist = std::hypot(px - cx, py - cy);
    // The star's outline at this angle: between the outer radius at the
    // points and 0.4 of it between them.
    float a = std::fmod(angle + kPi / 2 + 4 * kPi, 2 * kPi / 5) / (2 * kPi / 5);
    float edge = r * (0.4f + 0.6f * std::abs(1 - 2 * a));
    return dist <= edge;
}

struct Look {
    Rgba border, inner;
    int borderWidth;
};

}  // namespace

std::string PlaceholderFrames::roleOf(const std::string& name, const FrameShape& shape) {
    if (shape.kind == "clear" || shape.kind == "dark" || shape.kind == "arrow" || shape.kind == "dot" || shape.kind == "selected" ||
        shape.kind == "outline" || shape.kind == "fill")
        return shape.kind;
    // A portrait (a figure on its tile, at any size) and a button that is a
    // picture, whatever its proportions, by the list's word.
    if (shape.kind == "portrait" || shape.kind == "icon-button") return shape.kind;
    const int small = std::min(shape.width, shape.height), large = std::max(shape.width, shape.height);
    // A small button much wider than tall is a plate for a caption or a
    // picture the screen puts on it (an icon is square): no icon of its own.
    if (shape.kind == "button")
        return large <= 80 && 2 * shape.width < 3 * shape.height ? "icon-button" : "button";
    if (hasWord(name, {"star"}) && large <= 160) return "star";
    if (small <= 64 && shape.width >= 3 * shape.height) return "bar";
    if (hasWord(name, {"bar"}) && small <= 80) return "bar";
    if (large <= 160) return "icon";
    return "panel";
}

namespace {

std::vector<std::string> nameWords(const std::string& name) {
    std::string base = name.size() > 4 && name.ends_with(".png") ? name.substr(0, name.size() - 4) : name;
    std::vector<std::string> words;
    std::string cur;
    for (char c : base + "_") {
        const auto u = static_cast<unsigned char>(c);
        if (c == '_' || c == '-' || c == ' ' || c == '.' || c == '/' || std::isdigit(u)) {
            if (!cur.empty()) words.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(static_cast<char>(std::tolower(u)));
        }
    }
    return words;
}

constexpr Rgba kIconLight{235, 238, 245, 255};
constexpr Rgba kIconGold{250, 205, 70, 255};
constexpr Rgba kIconGem{110, 215, 250, 255};
constexpr Rgba kIconOil{230, 150, 60, 255};
constexpr Rgba kIconRed{240, 110, 100, 255};
constexpr Rgba kIconGreen{130, 220, 120, 255};
constexpr char32_t kGiftGlyph = 0xF2A1, kFlagGlyph = 0xF23B, kPortraitGlyph = 0xF004;

struct IconRow {
    std::vector<const char*> words;  // the frame-name words that mean this control
    char32_t glyph;                            // its picture in the icon font
    Rgba colour;
};

// What a control is, from the words of its frame name (English and the
// art's own pinyin), to its picture. The first row with a word of the name
// wins, the name read from its end (its most telling word); a name with none
// of them gets the neutral frame.
const std::vector<IconRow>& iconTable() {
    static const std::vector<IconRow> rows = {
        {{"close", "clouse", "guanbi", "closebtn"}, 0xF156, kIconLight},
        {{"back", "return", "fanhui", "left", "prev"}, 0xF141, kIconLight},
        {{"right", "next"}, 0xF142, kIconLight},
        {{"add", "plus", "jia"}, 0xF415, kIconGreen},
        {{"gold", "coin", "jinbi", "money"}, 0xF178, kIconGold},
        {{"gem", "gems", "diamond", "zuanshi", "zuan"}, 0xF1C8, kIconGem},
        {{"oil", "youliao", "fuel", "food"}, 0xF3C7, kIconOil},
        {{"vip"}, 0xF1A5, kIconGold},
        {{"mail", "email", "youjian", "letter"}, 0xF1EE, kIconLight},
        {{"bag", "beibao", "pack", "package"}, 0xF0D6, kIconLight},
        {{"shop", "store", "shangdian", "mall", "buy", "market"}, 0xF110, kIconLight},
        {{"fleet", "jiandui", "formation", "ship", "ships", "chuan"}, 0xF213, kIconLight},
        {{"dock", "port", "gangkou", "harbor", "harbour"}, 0xF031, kIconLight},
        {{"shipyard", "yard", "factory", "zaochuan", "build", "refinery"}, 0xF20F, kIconLight},
        {{"arena", "jingji", "pvp", "fight", "pk"}, 0xF4E5, kIconRed},
        {{"challenge", "tiaozhan", "biwu", "contest"}, 0xF23C, kIconLight},
        {{"campaign", "stage", "guanka", "map", "chapter", "pve", "raid"}, 0xF34D, kIconLight},
        {{"championship", "cup", "trophy", "champion"}, 0xF538, kIconGold},
        {{"event", "events", "activity", "huodong", "limt", "limit", "xianshi", "festival"}, 0xF0ED, kIconLight},
        {{"daily", "richang", "sign", "qiandao"}, 0xF0F0, kIconLight},
        {{"settings", "setting", "shezhi", "config", "set", "system"}, 0xF493, kIconLight},
        {{"chat", "liaotian", "talk", "message", "msg"}, 0xF369, kIconLight},
        {{"ranking", "rank", "paihang", "paiming"}, 0xF128, kIconGold},
        {{"claim", "get", "lingqu", "receive", "reward", "award", "gift", "libao", "chest"}, kGiftGlyph, kIconGold},
        {{"upgrade", "levelup", "shengji", "up", "lvup", "strengthen", "qianghua"}, 0xF05E, kIconGreen},
        {{"friend", "friends", "haoyou", "social"}, 0xF00E, kIconLight},
        // The island war between guilds ("guildbattle", one word in its art's names) is the guilds' too.
        {{"guild", "gonghui", "legion", "union", "alliance", "badge", "emblem", "guildbattle", "guildwar"}, 0xF498, kIconLight},
        {{"tech", "science", "keji", "research", "talent", "talents"}, 0xF093, kIconGem},
        {{"kefu", "help", "service", "question"}, 0xF2D6, kIconLight},
        {{"tujian", "atlas", "book", "collection", "handbook"}, 0xF0BA, kIconLight},
        {{"recharge", "pay", "chongzhi", "charge", "cash"}, 0xF114, kIconGold},
        {{"task", "tasks", "mission", "renwu", "quest", "achievement", "chengjiu"}, 0xF14E, kIconLight},
        {{"adviser", "advisor", "tips", "tip", "hint"}, 0xF335, kIconGold},
        {{"captain", "head", "avatar", "player", "role", "touxiang", "staff", "picture", "portrait"}, kPortraitGlyph, kIconLight},
        {{"lock", "suo", "locked"}, 0xF33E, kIconLight},
        {{"info", "detail", "details", "xiangqing", "look"}, 0xF2FD, kIconLight},
        {{"search", "find", "sousuo"}, 0xF349, kIconLight},
        {{"refresh", "shuaxin", "reset"}, 0xF450, kIconLight},
        {{"exchange", "duihuan", "swap", "change", "trade"}, 0xF4E1, kIconLight},
        {{"parts", "part", "equip", "equipment", "zhuangbei", "gear", "refit"}, 0xF5B7, kIconLight},
        {{"power", "zhanli", "energy"}, 0xF241, kIconGold},
        {{"card", "month", "yueka", "ticket"}, 0xF516, kIconGold},
        // A drawer's toggle: closed it points the way the drawer opens, open the way back.
        {{"closed"}, 0xF13D, kIconLight},
        {{"drawer"}, 0xF13E, kIconLight},
        {{"menu", "more", "side", "bracket"}, 0xF35C, kIconLight},
        {{"plane", "aircraft", "feiji", "air"}, 0xF01D, kIconLight},
        {{"radar", "scout", "zhencha"}, 0xF437, kIconLight},
        {{"attack", "assault", "zhandou", "combat", "target"}, 0xF1A3, kIconRed},
        // "kf": the cross-server entries (kuafu), not the help desk.
        {{"world", "global", "earth", "cross", "kuafu", "kf", "ocean"}, 0xF1E7, kIconGem},
        {{"broadcast", "notice", "gonggao", "news", "announce"}, 0xF0E6, kIconLight},
        {{"sale", "discount", "zhekou"}, 0xF46F, kIconRed},
        {{"lottery", "draw", "cards", "choujiang", "luck", "lucky", "flip"}, 0xF638, kIconGold},
        {{"time", "timer", "clock", "shijian", "cd"}, 0xF51B, kIconLight},
        {{"medal", "xunzhang", "honor", "honour"}, 0xF539, kIconGold},
        {{"home", "city"}, 0xF2DC, kIconLight},
        {{"check", "ok", "confirm", "queding", "yes", "done"}, 0xF12C, kIconGreen},
        {{"skip", "tiaoguo"}, 0xF4AD, kIconLight},
        {{"list", "liebiao", "record", "log", "history"}, 0xF279, kIconLight},
        // The camps' emblems: a flag in the camp's colour; the camp battle's entry a gold one.
        {{"justice"}, kFlagGlyph, kIconGem},
        {{"iron"}, kFlagGlyph, kIconRed},
        {{"glory"}, kFlagGlyph, kIconGreen},
        {{"pacific", "globalcampbattle"}, kFlagGlyph, kIconGold},
        {{"dec", "decor", "decoration", "zhuangshi"}, 0xF3D8, kIconLight},
        {{"exp", "experience", "jingyan", "xp"}, 0xF535, kIconGreen},
        // A card's gold corner ornament.
        {{"golden", "ornament"}, 0xF4CE, kIconGold},
        // The pick control of a list's row: what the row's chosen mark stands on.
        {{"pick"}, 0xF5E1, kIconLight},
    };
    return rows;
}

// The icon font when the developer build has not been told another.
const std::string& defaultIconFont() {
    static const std::string path =
        "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf";
    return path;
}

std::string& iconFontPath() {
    static std::string path = defaultIconFont();
    return path;
}

}  // namespace

std::optional<PlaceholderFrames::Icon> PlaceholderFrames::iconOf(const std::string& name) {
    const std::vector<std::string> words = nameWords(name);
    // A backing or frame is what a picture sits on, not a control.
    for (const std::string& w : words)
        if (w == "bg" || w == "frame" || w == "kuang" || w == "di" || w == "slot" || w == "cell") return std::nullopt;
    // The floating gift button: its own frame only. The frames of its menu
    // (the entries, the arrows) share its name's words and keep theirs.
    if (!words.empty() && words.back() == "cursor") return Icon{kGiftGlyph, kIconGold.r, kIconGold.g, kIconGold.b};
    for (auto it = words.rbegin(); it != words.rend(); ++it)
        for (const IconRow& row : iconTable())
            for (const char* w : row.words)
                if (*it == w) return Icon{row.glyph, row.colour.r, row.colour.g, row.colour.b};
    return std::nullopt;
}

void PlaceholderFrames::setIconFont(std::string path) { iconFontPath() = path.empty() ? defaultIconFont() : std::move(path); }

const std::string& PlaceholderFrames::iconFont() { return iconFontPath(); }

engine::ImageData PlaceholderFrames::draw(const std::string& name, const FrameShape& shape, engine::Backend& backend,
                                          bool withName) {
    engine::ImageData img;
    const std::string role = roleOf(name, shape);
    // One colour all over: a few texels that the frame stretches to its size
    // (a full-screen backdrop would otherwise be megabytes of one colour).
    const bool uniform = role == "clear" || role == "dark";
    // An outline is drawn at a fraction of a large frame's size: the frame
    // stretches it, and its rim with it.
    const int shrink = role == "outline" ? std::max(1, (std::max(shape.width, shape.height) + kOutlineSide - 1) / kOutlineSide) : 1;
    img.width = uniform ? std::min(shape.width, kUniformSide) : std::max(1, shape.width / shrink);
    img.height = uniform ? std::min(shape.height, kUniformSide) : std::max(1, shape.height / shrink);
    if (backend.isHeadless()) return img;  // headless textures are sizes only
    img.rgba.assign(static_cast<std::size_t>(img.width) * img.height * 4, 0);
    if (role == "clear") return img;
    if (role == "dark") {
        fill(img, 0, 0, img.width, img.height, {0, 0, 0, 150});
        return img;
    }
    if (role == "arrow") {
        // A pointer that reads at a glance over any screen: a bright head at
        // the left edge and a shaft to the right, clear around them. Turned,
        // it points wherever its holder turns it.
        const Rgba c{255, 170, 40, 255};
        const int head = std::max(1, img.width * 9 / 20), mid = img.height / 2;
        for (int x = 0; x < head; ++x) {
            const int half = (x + 1) * mid / head;  // the head widens from its tip
            fill(img, x, mid - half, 1, 2 * half + (img.height % 2), c);
        }
        const int shaft = std::max(1, img.height * 2 / 5);
        fill(img, head, mid - shaft / 2, img.width - head, shaft, c);
        return img;
    }
    if (role == "outline") {
        // A frame around what lies under it (a chosen row, a card, a map):
        // a gold rim, clear inside.
        const int rim = std::max(1, std::min({2, img.width / 4, img.height / 4}));
        const Rgba c{250, 215, 110, 255};
        fill(img, 0, 0, img.width, rim, c);
        fill(img, 0, img.height - rim, img.width, rim, c);
        fill(img, 0, 0, rim, img.height, c);
        fill(img, img.width - rim, 0, rim, img.height, c);
        return img;
    }
    if (role == "dot") {
        // A notice mark on a button's corner: a round red dot, clear around
        // it, small enough to leave the button's caption readable.
        const Rgba c{220, 40, 40, 255};
        const float cx = img.width / 2.f, cy = img.height / 2.f, r = std::min(cx, cy);
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) <= r) fill(img, x, y, 1, 1, c);
        return img;
    }
    if (role == "star") {
        // Lit stars gold, empty ones grey: a result's stars read at a glance.
        const bool lit = !hasWord(name, {"dark", "grey", "gray", "empty", "null"});
        const Rgba c = lit ? Rgba{240, 200, 70, 255} : Rgba{95, 100, 112, 255};
        const float cx = img.width / 2.f, cy = img.height / 2.f, r = std::min(cx, cy) - 1;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (inStar(x + 0.5f, y + 0.5f, cx, cy, r)) fill(img, x, y, 1, 1, c);
    } else {
        // Neutral frames by role, all opaque (a panel hides what is under
        // it, as its finished picture would): panels dark with a light rim,
        // bars lower in contrast, icons a lighter tile, buttons blue with a
        // bright rim; the tab of what is shown gold, lit above the others; a
        // bar's filled part green, so a share reads over its track.
        static const std::map<std::string, Look> kLooks = {
            {"panel", {{120, 132, 150, 255}, {40, 46, 58, 255}, 2}},
            {"bar", {{100, 110, 125, 255}, {58, 64, 76, 255}, 1}},
            {"icon", {{150, 160, 175, 255}, {78, 86, 100, 255}, 2}},
            {"button", {{175, 190, 210, 255}, {66, 88, 120, 255}, 2}},
            {"icon-button", {{175, 190, 210, 255}, {66, 88, 120, 255}, 2}},
            {"portrait", {{150, 160, 175, 255}, {78, 86, 100, 255}, 2}},
            {"selected", {{250, 215, 110, 255}, {170, 125, 40, 255}, 3}},
            {"fill", {{150, 225, 120, 255}, {90, 185, 80, 255}, 1}},
        };
        const Look& look = kLooks.at(role);
        fill(img, 0, 0, img.width, img.height, look.border);
        const int b = std::min({look.borderWidth, img.width / 4, img.height / 4});
        fill(img, b, b, img.width - 2 * b, img.height - 2 * b, look.inner);
    }
    // Icons and icon buttons show what they are, from the icon set: the
    // control's picture, centred, as large as the frame allows. Without the
    // icon font (or a picture for the name) the neutral frame stands alone.
    engine::ImageData text;
    if ((role == "icon" || role == "icon-button" || role == "portrait") && img.width >= 16 && img.height >= 16) {
        // A portrait is a figure whatever its name says.
        const auto icon = role == "portrait" ? std::optional<Icon>(Icon{kPortraitGlyph, kIconLight.r, kIconLight.g, kIconLight.b})
                                             : iconOf(name);
        std::error_code ec;
        if (icon && std::filesystem::is_regular_file(iconFont(), ec)) {
            std::string glyph;
            engine::appendUtf8(glyph, icon->glyph);
            const float size = std::floor(static_cast<float>(std::min(img.width, img.height)) * 0.62f);
            if (backend.rasterizeTextLine(glyph, {iconFont(), size}, {icon->r, icon->g, icon->b, 255}, text) &&
                !text.rgba.empty())
                blend(img, text, (img.width - text.width) / 2, (img.height - text.height) / 2, text.width, text.height);
        }
    }
    // The file name, for developers who ask for it.
    if (withName && img.width >= 16 && img.height >= 10) {
        std::string label = name.size() > 4 && name.ends_with(".png") ? name.substr(0, name.size() - 4) : name;
        if (backend.rasterizeTextLine(label, {"", kNameFontSize}, {250, 250, 200, 255}, text) && !text.rgba.empty())
            blend(img, text, 3, 2, img.width - 6, img.height - 4);
    }
    return img;
}

namespace {

// What draw() reads of a frame's name and shape, as one text: two frames of
// the same text are drawn pixel for pixel alike (the role and size, a star's
// lit or empty look, an icon's picture and colour, the name when it is shown).
std::string lookOf(const std::string& name, const PlaceholderFrames::FrameShape& shape, bool withName) {
    const std::string role = PlaceholderFrames::roleOf(name, shape);
    std::string look = role + ' ' + std::to_string(shape.width) + 'x' + std::to_string(shape.height);
    if (role == "star") look += hasWord(name, {"dark", "grey", "gray", "empty", "null"}) ? " empty" : " lit";
    if (role == "icon" || role == "icon-button") {
        if (const auto icon = PlaceholderFrames::iconOf(name))
            look += " icon " + std::to_string(static_cast<std::uint32_t>(icon->glyph)) + ' ' + std::to_string(icon->r) + ',' +
                    std::to_string(icon->g) + ',' + std::to_string(icon->b);
    }
    if (withName) look += " named " + name;
    return look;
}

}  // namespace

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
    // A developer setting: the file name over each placeholder.
    const char* names = std::getenv("KH_PLACEHOLDER_NAMES");
    const bool withNames = names != nullptr && std::string(names) == "1";
    platform::logInfo("placeholders: " + std::to_string(list->size()) + " frames on demand");
    // Frames that look alike share one texture while any of them is shown
    // (the home port's activity entries without a picture of their own are
    // sixteen frames of one look): by what draw() reads of each.
    // A rim around a fill (a panel, bar or button of any size) keeps only
    // its edges and one texel of its middle, and pictures whose kept texels
    // are the same share one backend texture, whatever their sizes.
    struct Alike {
        std::map<std::string, std::weak_ptr<engine::Texture>> byLook;
        std::map<std::string, std::weak_ptr<engine::TextureHandle>> byKept;
        std::size_t sweepAt = 64;  // the count at which looks no frame shows any more are forgotten
    };
    auto alike = std::make_shared<Alike>();
    e->frames().setFrameSource([list, withNames, alike](const std::string& asked) -> std::shared_ptr<engine::SpriteFrame> {
        engine::Engine* eng = engine::Engine::currentOrNull();
        if (!eng) return nullptr;
        // A disabled control's look of a frame, and the grey look of a
        // locked entry's picture: only of a placeholder (real art keeps its
        // own disabled look, and its grey copy is made from its file).
        const bool disabledLook = asked.ends_with(engine::kDisabledLookMark);
        const bool greyLook = asked.ends_with(engine::kGreyLookMark);
        const std::size_t mark = disabledLook ? engine::kDisabledLookMark.size() : greyLook ? engine::kGreyLookMark.size() : 0;
        const std::string name = asked.substr(0, asked.size() - mark);
        const FrameShape* shape = find(*list, name);
        if (shape == nullptr) return nullptr;
        if (mark > 0) {
            auto base = eng->frames().getSpriteFrameByName(name);
            if (!base || !base->texture || !base->texture->path().starts_with(kPlaceholderTexture)) return nullptr;
        }
        std::weak_ptr<engine::Texture>& slot = alike->byLook[lookOf(name, *shape, withNames) + asked.substr(name.size())];
        std::shared_ptr<engine::Texture> texture = slot.lock();
        if (!texture) {
            engine::Backend& backend = eng->backend();
            engine::ImageData img = draw(name, *shape, backend, withNames);
            if (disabledLook) dim(img);
            if (greyLook) engine::toGrey(img);
            // The frame's size, whatever the texels: the texture is drawn over all of it.
            const engine::Size size{static_cast<float>(shape->width), static_cast<float>(shape->height)};
            const std::string path = std::string(kPlaceholderTexture) + asked;
            if (const auto slices = engine::sliceOf(img)) {
                const engine::ImageData kept = engine::keptTexels(img, *slices);
                const std::string key = std::to_string(kept.width) + 'x' + std::to_string(kept.height) + ' ' +
                                        std::string(kept.rgba.begin(), kept.rgba.end());
                std::weak_ptr<engine::TextureHandle>& shared = alike->byKept[key];
                std::shared_ptr<engine::TextureHandle> handle = shared.lock();
                if (!handle) {
                    handle = backend.createTexture(kept);
                    // Its texels say nothing of where a picture of another size is clear.
                    handle->setCoverage(nullptr);
                    shared = handle;
                }
                texture = std::make_shared<engine::Texture>(path, size, std::move(handle), *slices);
            } else {
                texture = std::make_shared<engine::Texture>(path, size, backend.createTexture(img));
            }
            slot = texture;
            if (alike->byLook.size() >= alike->sweepAt) {
                std::erase_if(alike->byLook, [](const auto& entry) { return entry.second.expired(); });
                std::erase_if(alike->byKept, [](const auto& entry) { return entry.second.expired(); });
                alike->sweepAt = 2 * alike->byLook.size() + 64;
            }
        }
        auto frame = engine::SpriteFrame::fromTexture(std::move(texture));
        frame->name = asked;
        return frame;
    });
    return true;
}

}  // namespace kh
