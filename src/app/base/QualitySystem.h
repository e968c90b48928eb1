#pragma once
// The quality grades of ships, blueprints, parts and every other item: their
// letters, their colours and the framed background images that item icons
// are drawn on. Stateless; lists, cards and reward rows all over the client
// draw grades through it.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Types.h"

namespace kh {

class QualitySystem {
public:
    static constexpr int QUALITY_D = 1, QUALITY_C = 2, QUALITY_B = 3, QUALITY_A = 4, QUALITY_S = 5, QUALITY_SS = 6;

    struct Rgb {
        int r = 0, g = 0, b = 0;
        bool operator==(const Rgb&) const = default;
    };

    // The grade's colour; a numeric text is converted first; nothing outside 1-6.
    static std::optional<Rgb> getColorByQuality(int quality);
    static std::optional<Rgb> getColorByQuality(std::string_view quality);
    // The colour as {r, g, b}, white outside 1-6 (the kit's and the
    // controllers' colour hooks take this form).
    static std::array<int, 3> rgbOrWhite(int quality);
    // The same as an engine colour; no grade means grade 5.
    static std::optional<engine::Color3B> getCCC3ByQuality(std::optional<int> quality = std::nullopt);
    // The letter ("D" to "SS"); the empty text outside 1-6.
    static std::string getStrByQuality(int quality);

    // The image names the background getters ask for (sheet loaded first).
    enum class Back { ShipBig, ShipSmall, ShipSmallNew, PlaneSmall, ItemBig, ItemSmall, ItemBar, JGSmall, Paper };
    static std::string backImageName(Back kind, std::optional<int> quality);
    static std::string marineShipBackName(std::optional<int> quality, std::optional<bool> chosen = std::nullopt);
    // The sheet each background is cut from (below the common or the ui folder).
    static std::string backSheet(Back kind);

    static std::shared_ptr<engine::Sprite> getShipSmallBack(int q) { return back(Back::ShipSmall, q); }
    static std::shared_ptr<engine::Sprite> getItemSmallBack(std::optional<int> q) { return back(Back::ItemSmall, q); }
    // The small item background with `star` stars in a centred row above it
    // (background tag 1001 at z 1, stars at z 2, scaled to 0.75).
    static std::shared_ptr<engine::Node> getAlloySmallBack(std::optional<int> quality, std::optional<int> star);
    // The x of star i (from 1) in a row of n stars.
    static float alloyStarX(int i, int n);

private:
    static std::shared_ptr<engine::Sprite> back(Back kind, std::optional<int> quality);
};

}  // namespace kh
