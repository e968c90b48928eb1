// Game-data display lookups and the start-up funnel beacons.
#include <cstdlib>

#include "app/kit/GlobalSystem.h"
#include "app/kit/KitNeeds.h"
#include "app/shell/core/WebAddress.h"
#include "app/kit/FileManager.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/kit/ColorLabel.h"
#include "engine/Sprite.h"
#include "platform/KeyValueStore.h"
#include "platform/NativeBridge.h"
#include "platform/Log.h"
#include "platform/UrlEncode.h"

namespace kh {

namespace {
std::string langText(const std::string& key) {
    return Config_LocaleText::instance().lang(key);
}

// Config::find() can yield null, so every path built in these lookups has a fallback; here it is
// an empty font path.
std::string uiFontPath() { return Config::find() ? Config::find()->RES_FONT_UI_PATH : ""; }

void logMissing(const char* what, int type, int id) {
    platform::logError(std::string(what) + " is Null, dropType:" + std::to_string(type) + ",id:" + std::to_string(id));
}

// A display record from a row with name, icon and quality fields.
template <class Row>
DropRecord recordOf(int type, int id, const Row& row) {
    DropRecord r;
    r.type = type;
    r.id = id;
    r.name = row.name;
    r.icon = row.icon;
    r.quality = row.quality;
    r.row = row;
    return r;
}

// The display record of the table row found for id, or nothing (with the
// table's log line when it has one).
template <class Row>
DropDisplay fromTable(int type, int id, const std::optional<Row>& row, const char* what) {
    // The table row is copied into the record as well, so a caller can reach fields beyond name,
    // icon and quality. An empty optional gives an empty display.
    if (row) return recordOf(type, id, *row);
    if (what) logMissing(what, type, id);
    return {};
}

// A piece shows the quality of the whole thing it makes up. The record is
// the lookup's own copy: the table row keeps no trace of it.
template <class Row, class Quality>
DropDisplay pieceOf(int type, int id, const std::optional<Row>& row, const char* what, Quality quality) {
    // The missing row is dealt with first, so the quality callback runs only with a real row and
    // can take it by reference.
    if (!row) {
        if (what) logMissing(what, type, id);
        return {};
    }
    DropRecord r;
    r.type = type;
    r.id = id;
    r.name = row->name;
    r.icon = row->icon;
    r.quality = quality(*row);
    // Set for both users of this helper, part pieces and medal pieces. The captain and
    // DROP_TYPE_JINGGONG_SUIPIAN cases build their records by hand and leave the flag at its
    // default.
    r.ispartpiece = true;
    r.row = *row;
    return r;
}

std::shared_ptr<engine::Sprite> image(const std::string& name) { return FileManager::loadImg(name).first; }

}  // namespace

// Valid types run from 1 to 8: type 3 looks up "GlobalSystem_ShipType_3", while 0 and 9 give no
// value instead of asking for a key outside the range.
std::optional<std::string> GlobalSystem::getShipType(int type) {
    if (type < 1 || type > 8) return std::nullopt;
    return langText("GlobalSystem_ShipType_" + std::to_string(type));
}

// Splits at the first plus sign and leaves the sign in the second half: "Falcon+3" becomes
// "Falcon" and "+3". A name without a plus comes back whole with no second value.
std::pair<std::string, std::optional<std::string>> GlobalSystem::getShipName(const std::string& name) {
    auto plus = name.find('+');
    if (plus == std::string::npos) return {name, std::nullopt};
    return {name.substr(0, plus), name.substr(plus)};
}

// Reads the number after the first plus, skipping the sign itself, so "Falcon+3" passes "3" to
// toint. A name without a plus is level 0.
int GlobalSystem::getShipNameLevel(const std::string& name) {
    auto plus = name.find('+');
    return plus == std::string::npos ? 0 : static_cast<int>(toint(name.substr(plus + 1)));
}

std::shared_ptr<engine::Sprite> GlobalSystem::getShipTypeIcon(int type) {
    std::string atlas = (Config::find() ? Config::find()->LOCALLIZE_PATH : std::string()) + "shipType";
    // The atlas has to be registered before the sprite is created, because the sprite is looked up
    // by frame name. Without a Config the atlas path has no directory and the texture extension
    // falls back to ".png".
    FileManager::addPlistImage(atlas + ".plist", atlas + (Config::find() ? Config::find()->RES_FORMAT : std::string(".png")));
    std::string frame = "#shipType_" + std::to_string(type) + ".png";
    if (auto s = engine::Sprite::createWithSpriteFrameName(frame)) return s;
    platform::logError("##########Error:ShipType is not Found, name:" + frame);
    return nullptr;
}

// The result takes one of three shapes: empty when nothing is found, the bare type number for
// currencies, or a full record. Callers must handle all three. The count does not affect the
// result.
DropDisplay GlobalSystem::getDropDataByTypeAndId(int type, int id, int /*count*/) {
    const ModelTables& t = tables();
    switch (type) {
    case DROP_TYPE_NIL: return {};
    // These three have no table row to look up, so the type number itself is the answer and the id
    // is ignored.
    case DROP_TYPE_GOLD:
    case DROP_TYPE_CASH:
    case DROP_TYPE_SCIENCE: return type;
    case DROP_TYPE_ITEM: return fromTable(type, id, t.ItemDataLib_getItemById(id), "ItemData");
    case DROP_TYPE_PARTS: return fromTable(type, id, t.PartDataLib_getPartById(id), "PartData");
    case DROP_TYPE_PAPER: return fromTable(type, id, t.PaperDataLib_getDataByPaperId(id), "PaperData");
    case DROP_TYPE_PAPERPIECE: return fromTable(type, id, t.PaperPieceDataLib_getDataById(id), "PaperPieceData");
    case DROP_TYPE_VIRTUAL: return fromTable(type, id, t.VirtualDataLib_getDataById(id), "VirtualData");
    case DROP_TYPE_PARTSPIECE:
        // The piece row supplies name and icon, but the quality comes from the part it names. If
        // that part is missing the piece is still shown, with quality 0.
        return pieceOf(type, id, t.PartspiecesDataLib_getDataByid(id), "PartspiecesData", [&](const PartsPieceRow& p) {
            auto part = t.PartDataLib_getPartById(p.part_id);
            return part ? part->quality : 0;
        });
    // The null table name means an unknown id gives an empty display without a log line; medal
    // pieces below do the same.
    case DROP_TYPE_ACTIVITY: return fromTable(type, id, t.ActivityitemLib_getItemById(id), nullptr);
    case DROP_TYPE_MEDALPIECE:
        return pieceOf(type, id, t.medalpieceDataLib_getDataByid(id), nullptr, [&](const MedalPieceRow& p) {
            auto medal = t.MedalDecDataLib_getDataById(p.medal_id);
            return medal ? medal->quality : 0;
        });
    // Both rows are required here: the piece gives the name, the captain gives quality and
    // picture. Unlike the other pieces, a missing captain empties the whole display rather than
    // falling back to quality 0. The row field of the record is left unset.
    case DROP_TYPE_CAPTAINPIECE: {
        auto piece = t.CaptainPieceDataDataLib_getDataBtId(id);
        if (!piece) return {};
        auto captain = t.CaptainDataLib_getDataBtId(piece->captainId);
        if (!captain) return {};
        DropRecord r;
        r.type = type;
        r.id = id;
        r.name = piece->name;
        r.quality = captain->quality;
        r.icon = (Config::find() ? Config::find()->RES_CAPTAIN_PATH : std::string()) + captain->pictureSmall;
        return r;
    }
    case DROP_TYPE_JINGGONG_SUIPIAN: {
        auto row = t.SeikopieceDataLib_getItemById(id);
        if (!row) return {};
        DropRecord r;
        r.type = type;
        r.id = id;
        r.name = row->name;
        r.icon = row->icon;
        r.quality = row->quality;
        return r;
    }
    default:
        // Types without a case of their own are handed to KitNeeds. Mind the argument order, id
        // before type, which is the reverse of this method's.
        if (auto r = KitNeeds::get().unnamedDrop(id, type)) return *r;
        return {};
    }
}

// The index goes through getChangeHead before it becomes a file name: index 203 turns into 111 and
// asks for "Picture-111" plus the image extension. Zero and negative indices give no sprite.
std::shared_ptr<engine::Sprite> GlobalSystem::getHeadSmallIcon(int, int index) {
    if (index <= 0) return nullptr;
    const Config* c = Config::find();
    return image((c ? c->RES_HEAD_PATH : std::string()) + "Picture-" + std::to_string(getChangeHead(index)) +
                 (c ? c->RES_FORMAT : std::string(".png")));
}

std::optional<std::array<int, 3>> GlobalSystem::gradeColour(int quality) {
    static constexpr std::array<std::array<int, 3>, 6> kColours = {{
        {228, 243, 243},  // D, white
        {8, 244, 69},     // C, green
        {19, 197, 242},   // B, blue
        {184, 37, 232},   // A, purple
        {255, 170, 49},   // S, orange
        {239, 22, 22},    // SS, red
    }};
    if (quality < 1 || quality > 6) return std::nullopt;
    // Qualities count from 1 and the table from 0, so quality 4 reads entry 3, the purple of grade
    // A. The range check above keeps the subtraction from wrapping below zero.
    return kColours[static_cast<std::size_t>(quality - 1)];
}

// The variant for callers that need a colour in every case: a quality outside 1 to 6 becomes plain
// white.
std::array<int, 3> GlobalSystem::getColorByQuality(int quality) {
    return gradeColour(quality).value_or(std::array<int, 3>{255, 255, 255});
}

void GlobalSystem::checkPlayerGuard(const RankedPlayer& player) {
    platform::logInfo("GlobalSystem checkPlayerGuard");
    if (!player.uid || !player.level) return;
    // Ids of eight characters or more are scouted; shorter ones only bring up a toast. A player
    // lacking either id or level has already been dropped without any message.
    if (player.uid->size() > 7) {
        KitNeeds::get().scoutPlayer(*player.uid, *player.level);
        return;
    }
    Wind_Words(nullptr, langText("panel_arena_txt_comment_5"));
}

namespace {

// One step of the colour-markup walk: the white text before the next "#",
// the colour code after it and the run up to the closing "#". A text whose
// last run has no closing "#" keeps the rest as the run.
struct MarkupPiece {
    std::string before;
    std::optional<std::string> code, run;
    bool last = false;  // nothing follows this piece
};

// Example: "Hi #FF0000red# you" gives two pieces. The first has "Hi " before, code "FF0000" and
// run "red"; the second has only " you" before and neither code nor run. The result holds at least
// one piece, even for an empty text.
std::vector<MarkupPiece> splitMarkup(const std::string& text) {
    std::vector<MarkupPiece> out;
    std::size_t i = 0;
    while (true) {
        MarkupPiece p;
        std::size_t hash = text.find('#', i);
        if (hash == std::string::npos) {
            p.before = text.substr(i);
            p.last = true;
            out.push_back(std::move(p));
            return out;
        }
        p.before = text.substr(i, hash - i);
        p.code = text.substr(hash + 1, std::min<std::size_t>(6, text.size() - std::min(text.size(), hash + 1)));
        // The clamp keeps substr from throwing when the text ends inside the code. In "a#FF" the
        // hash is at 1 and the size is 4, so start becomes 4 instead of 8 and the run is empty.
        std::size_t start = std::min(text.size(), hash + 7);
        std::size_t close = text.find('#', start);
        p.run = text.substr(start, close == std::string::npos ? std::string::npos : close - start);
        // A closing hash at the very end also finishes the walk, so "#00FF00ok#" yields one piece
        // and no empty tail after it.
        p.last = close == std::string::npos || close + 1 >= text.size();
        const bool last = p.last;
        out.push_back(std::move(p));
        if (last) return out;
        // Continuing behind the closing hash keeps it from being read as the opening hash of
        // another colour code.
        i = close + 1;
    }
}

engine::Color3B colorOfCode(const std::string& code) {
    // The packed value is cut into bytes from the top: "13C5F2" gives red 19, green 197 and blue
    // 242. A code that getRGBBy16 rejects arrives as 0 and is drawn black.
    int v = GlobalSystem::getRGBBy16(code);
    return engine::Color3B{static_cast<std::uint8_t>((v >> 16) & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF),
                           static_cast<std::uint8_t>(v & 0xFF)};
}

}  // namespace

void GlobalSystem::ColorTextFunc(ColorLabel& label, const std::string& text) {
    const std::string font = uiFontPath();
    for (const auto& p : splitMarkup(text)) {
        // A piece without a run is the plain tail, which splitMarkup emits only as the last one.
        // In the other pieces run and code are set together, so the code can be dereferenced
        // below.
        if (!p.run) {
            label.addString(p.before, font, engine::Color3B::white(), true);
            break;
        }
        label.addString(p.before, font, engine::Color3B::white(), false, std::nullopt, true);
        label.addString(*p.run, font, colorOfCode(*p.code), false, std::nullopt, true);
    }
}

// Maps a head index to its picture number: 105 to 116 pass unchanged, the rest become 100 plus
// four per hundred plus the last two digits, so 302 gives 100 + 12 + 2 = 114. Apply it once only:
// 1 becomes 101, but 101 would become 105.
int GlobalSystem::getChangeHead(int index) {
    if (index >= 105 && index <= 116) return index;
    return 100 + (index / 100) * 4 + index % 100;
}

// Takes six hex digits with or without a leading hash. Any other length gives 0, which callers
// cannot tell from black.
int GlobalSystem::getRGBBy16(const std::string& rrggbb) {
    std::string s = !rrggbb.empty() && rrggbb[0] == '#' ? rrggbb.substr(1) : rrggbb;
    if (s.size() != 6) return 0;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 16);
    // The parse must have reached the terminator, otherwise "12G456" would pass as 0x12.
    return end && *end == '\0' ? static_cast<int>(v) : 0;
}

// Device and login channel must agree: an American Android channel on an iPhone gives 0, as does
// any other mismatch. checkEnterGame treats 0 as not being an American build.
int GlobalSystem::getCurUSATargetPlatform() {
    const GlobalSystem& g = instance();
    const bool usa = g.LOGIN_CHANNEL == NEW_USA_ANDROID_SERVER || g.LOGIN_CHANNEL == NEW_USA_ANDROID_SERVER_FB;
    if (g.platform == TargetPlatform::Android && usa) return PLATFORM_ANDROID;
    if ((g.platform == TargetPlatform::IPhone || g.platform == TargetPlatform::IPad) &&
        (g.LOGIN_CHANNEL == NEW_USA_IOS_SERVER || g.LOGIN_CHANNEL == NEW_USA_IOS_SERVER_FB))
        return PLATFORM_IOS;
    return 0;
}

void GlobalSystem::checkNewUserStep(const std::string& step) {
    GlobalSystem& g = instance();
    // The login replies' world holds no store: no open id then.
    std::string openid;
    if (auto* store = platform::KeyValueStore::find()) openid = store->getStringForKey("OpenIdKey", "");
    // The beacon's address carries the open id: it is built by the one
    // address builder and never logged.
    platform::QueryBuilder q;
    auto& needs = KitNeeds::get();
    q.add("channel", g.LOGIN_CHANNEL).add("deviceType", needs.deviceName());
    q.add("uniqueCode", needs.uniqueCode()).add("openid", openid).add("step", step);
    // The beacon is posted even when no open id was found; that parameter is then empty.
    needs.postBeacon(webAddress(g.SERVER_ADDRESS, "loss", q));
}

// The arguments travel as one JSON array in the order given. Without a bridge the call is dropped
// and the caller is not told.
void GlobalSystem::callAndroid(const std::string& cls, const std::string& method, const std::string& signature,
                               const std::vector<std::string>& args) {
    if (auto* bridge = platform::NativeBridge::find()) bridge->callAndroid(cls, method, platform::Json(args), signature);
}

// The flag tells how to read the text: the result when true, the error when false. A missing
// bridge reports failure with an empty text.
std::pair<bool, std::string> GlobalSystem::callIos(const std::string& cls, const std::string& method,
                                                   const std::map<std::string, std::string>& args) {
    auto* bridge = platform::NativeBridge::find();
    if (!bridge) return {false, ""};
    const auto r = bridge->callIos(cls, method, platform::Json(args));
    if (!r.ok) return {false, r.error};
    // A string result is taken out directly because dump would wrap it in quotes. Null becomes an
    // empty text, and other values become their JSON form, so the number 5 reads "5".
    return {true, r.value.is_string() ? r.value.get<std::string>() : (r.value.is_null() ? "" : r.value.dump())};
}

// The funnel step is reported for every platform; the customer support report follows only where
// getCurUSATargetPlatform finds a match.
void GlobalSystem::checkEnterGame() {
    checkNewUserStep("enterGame");
    if (getCurUSATargetPlatform() != 0) KitNeeds::get().customerSupportReport();
}

}  // namespace kh
