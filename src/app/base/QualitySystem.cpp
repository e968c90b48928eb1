/*
 * Turns a grade number into a colour, a letter or an image name, and builds background nodes from
 * those names. The colour getters rest on GlobalSystem::gradeColour and differ in what they accept
 * and in what they return for a grade without a colour. Building a sprite goes through `back`,
 * which picks the sheet for the kind, loads it and only then asks for the image by name. The names
 * join a prefix, the grade and the resource format, so the grade must be made valid before it gets
 * into the text.
 */
#include "app/base/QualitySystem.h"

#include <array>
#include <charconv>

#include "app/kit/FileManager.h"
#include "app/kit/GlobalSystem.h"
#include "app/base/SceneKit.h"

namespace kh {

namespace {

constexpr std::array<const char*, 6> kLetters = {"D", "C", "B", "A", "S", "SS"};
constexpr std::array<const char*, 5> kPaperColours = {"white", "green", "blue", "purple", "orange"};

bool inRange(int q) { return q >= 1 && q <= 6; }
// Grades that are missing or not above 0 count as grade 1 for the guarded getters.
int guarded(std::optional<int> q) { return q && *q > 0 ? *q : 1; }

// Loads the background's sheet into the frame cache before the image is asked for.
void loadSheet(const std::string& sheet) {
    // The frame list and its picture share one base name: "itemBack" gives "itemBack.plist" and,
    // with the format ".png", "itemBack.png".
    const std::string base = sheet;
    FileManager::addPlistImage(base + ".plist", base + scenekit::resFormat());
}

}  // namespace

std::optional<QualitySystem::Rgb> QualitySystem::getColorByQuality(int quality) {
    const auto c = GlobalSystem::gradeColour(quality);
    if (!c) return std::nullopt;
    return Rgb{(*c)[0], (*c)[1], (*c)[2]};
}

std::optional<QualitySystem::Rgb> QualitySystem::getColorByQuality(std::string_view quality) {
    int q = 0;
    auto [end, ec] = std::from_chars(quality.data(), quality.data() + quality.size(), q);
    // The whole text has to be one number: "3" gives 3, while "3a", " 3" and an empty text give no
    // colour.
    if (ec != std::errc{} || end != quality.data() + quality.size()) return std::nullopt;
    return getColorByQuality(q);
}

std::array<int, 3> QualitySystem::rgbOrWhite(int quality) {
    const Rgb c = getColorByQuality(quality).value_or(Rgb{255, 255, 255});
    return {c.r, c.g, c.b};
}

std::optional<engine::Color3B> QualitySystem::getCCC3ByQuality(std::optional<int> quality) {
    // Only a missing grade is replaced; a grade that is given but has no colour still yields
    // nothing, so callers must check the result.
    auto c = getColorByQuality(quality.value_or(QUALITY_S));
    if (!c) return std::nullopt;
    return engine::Color3B{static_cast<std::uint8_t>(c->r), static_cast<std::uint8_t>(c->g),
                           static_cast<std::uint8_t>(c->b)};
}

std::string QualitySystem::getStrByQuality(int quality) {
    // The range check has to come before the index: grade 1 reads entry 0 and grade 6 entry 5, but
    // grade 0 would wrap round to a huge unsigned index.
    return inRange(quality) ? kLetters[static_cast<std::size_t>(quality - 1)] : "";
}

std::string QualitySystem::backSheet(Back kind) {
    switch (kind) {
        case Back::ItemBig:
            return scenekit::uiCommonPath() + "itemBack1";
        case Back::Paper:
            return scenekit::uiPath() + "shop_spy_hav_one/shop_spy_hav_one";
        default:
            return scenekit::uiCommonPath() + "itemBack";
    }
}

std::string QualitySystem::backImageName(Back kind, std::optional<int> quality) {
    const std::string fmt = scenekit::resFormat();
    // `q` keeps the grade as given, with 0 for a missing one, while `g` is at least 1. With no
    // grade and the format ".png", ShipBig asks for "#itemBack_ship_big_0.png" but ItemSmall for
    // "#itemBack_item_sml_1.png".
    const std::string q = std::to_string(quality.value_or(0));
    const std::string g = std::to_string(guarded(quality));
    switch (kind) {
        case Back::ShipBig:
            return "#itemBack_ship_big_" + q + fmt;
        case Back::ShipSmall:
        case Back::ShipSmallNew:
            return "#itemBack_ship_sml_" + q + fmt;
        case Back::PlaneSmall:
            return "#itemBack_blank_" + q + fmt;
        case Back::ItemBig:
            return "#itemBack_item_big_" + q + fmt;
        case Back::ItemSmall:
            return "#itemBack_item_sml_" + g + fmt;
        case Back::ItemBar:
            return "#itemBack_bar_" + g + fmt;
        case Back::JGSmall:
            return "itemBack_item_sml_" + g + fmt;
        case Back::Paper: {
            // Grades above orange have no blueprint background of their own:
            // they keep the highest one rather than asking for a missing image.
            const int grade = std::min(guarded(quality), static_cast<int>(kPaperColours.size()));
            // Grade 6 is cut to 5 and reads index 4, "orange"; `guarded` holds the low end at 1,
            // so the index cannot fall below 0.
            return std::string("boat_bg_") + kPaperColours[static_cast<std::size_t>(grade - 1)] + fmt;
        }
    }
    return "";
}

std::string QualitySystem::marineShipBackName(std::optional<int> quality, std::optional<bool> chosen) {
    const std::string g = std::to_string(guarded(quality));
    const bool isChosen = chosen.value_or(false);
    return std::string("#") + (isChosen ? "panel_marine_ship_bg_choose_" : "panel_marine_ship_bg_") + g +
           scenekit::resFormat();
}

std::shared_ptr<engine::Sprite> QualitySystem::back(Back kind, std::optional<int> quality) {
    loadSheet(backSheet(kind));
    return scenekit::image(backImageName(kind, quality));
}

float QualitySystem::alloyStarX(int i, int n) {
    constexpr float kStar = 35.0f * 0.75f, kGap = 1.0f;
    const float width = kStar * static_cast<float>(n) + kGap * static_cast<float>(n - 1);
    // The row is centred on 0, and each x is the middle of a star. For n = 3 the width is 3 *
    // 26.25 + 2 = 80.75, so the stars stand at -27.25, 0 and 27.25.
    return -width / 2 + static_cast<float>(i - 1) * (kStar + kGap) + kStar / 2;
}

std::shared_ptr<engine::Node> QualitySystem::getAlloySmallBack(std::optional<int> quality, std::optional<int> star) {
    const int stars = star && *star > 0 ? *star : 0;
    auto node = engine::Node::create();
    // Without a background image the node is still returned, with its stars alone.
    if (auto bg = getItemSmallBack(quality)) {
        bg->setTag(1001);
        node->addChild(bg, 1);
    }
    const int q = guarded(quality);
    for (int i = 1; i <= stars; ++i) {
        auto s = scenekit::image("alloy_star_" + std::to_string(q) + ".png");
        // A star without an image leaves a gap; the others keep their places, since x depends on i
        // and the full count.
        if (!s) continue;
        // This must stay equal to the 0.75 in alloyStarX, or the stars would overlap or drift
        // apart.
        s->setScale(0.75f);
        s->setPosition(alloyStarX(i, stars), 43);
        node->addChild(s, 2);
    }
    return node;
}

}  // namespace kh
