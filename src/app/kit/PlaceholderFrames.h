#pragma once
// Development placeholders: frames for every image name of the layouts and
// of the kit's code, so that a screen built from layouts is readable without
// art. The build writes their list (`tools/placeholder-atlas`, from the
// layouts and `code_frames.txt`) to RES_PATH + "dev/placeholders.txt": one
// "name width height kind" line each. install() reads only that list; a
// frame is drawn when a screen first asks for its name, as a small texture
// of its own: a neutral frame for its role (panel, bar, icon, button, star;
// icons and small buttons show the picture of what they are from an icon
// font, no part of their name; the file name only with the
// developer setting KH_PLACEHOLDER_NAMES=1; the one-colour kinds "dark" and
// "clear" are a few texels stretched over the frame; the kind "arrow" is a
// bright pointer, its tip at the left; the kind "dot" a round red dot; the
// kind "outline" a gold rim, clear inside, around what lies under it; the
// kind "fill" the bright filled part of a bar over its track (a share);
// the kind "portrait" a figure on its tile, at any size), and
// the frame cache
// shares it by name; frames that look alike (the same role and size, the
// same picture or none) share one texture while any of them is shown. A
// picture whose middle is alike all across (a rim around a fill: panels,
// bars, buttons and tiles without a picture, the chosen tab, an outline)
// keeps only its edges and one texel of its middle (engine/TextureSlices.h),
// and every frame whose kept texels are the same shares that small texture,
// whatever its size. So
// nothing is decoded at start and the cost grows with what screens show,
// not with the number of names. Real atlas frames always win over these.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Backend.h"

namespace kh {

class PlaceholderFrames {
public:
    struct FrameShape {
        int width = 64, height = 64;
        std::string kind = "plain";  // plain, button, dark, clear, arrow, dot, selected, outline, fill, portrait, icon-button
    };
    using List = std::map<std::string, FrameShape, std::less<>>;

    // The list's resource name (RES_PATH + "dev/placeholders.txt").
    static std::string listName();
    // Reads the list when the build provides it and makes the engine's frame
    // cache draw its frames on demand. False (and no change) without a list.
    static bool install();
    // The list's lines; unreadable lines are skipped.
    static List parse(std::string_view text);
    // The shape of a frame name: its own line, else the line of a family of
    // names it belongs to (a "*" in the listed name stands for any text, so
    // "Picture-*.png" gives every portrait); nullptr when neither is listed.
    static const FrameShape* find(const List& list, std::string_view name);
    // The role a frame is drawn for: "clear", "dark", "arrow", "dot", "selected", "outline", "portrait" (a figure
    // on its tile, at any size), "button", "icon-button" (a button of 80 or less each way and less than 1.5 times
    // as wide as tall, or one listed so), "star", "bar", "icon" (160 or less each way) or "panel".
    static std::string roleOf(const std::string& name, const FrameShape& shape);
    // The picture of an icon or small button: a glyph of the icon set and
    // its colour, chosen by what the frame's name says the control is (gold,
    // gems, oil, VIP, mail, bag, shop, fleet, dock, close, back ...). Nothing
    // for a name that says none of them: it keeps the neutral frame.
    struct Icon {
        char32_t glyph = 0;
        std::uint8_t r = 255, g = 255, b = 255;
    };
    static std::optional<Icon> iconOf(const std::string& name);
    // The icon set's font file (a Debian package's; see scripts/install-deps).
    // When it is not there, icons are neutral frames. An empty path restores
    // the package's.
    static void setIconFont(std::string path);
    static const std::string& iconFont();
    // The pixels of one placeholder (text drawn through the backend); the
    // one-colour kinds give at most 4 x 4 texels. The file name is drawn only
    // when asked (KH_PLACEHOLDER_NAMES=1 for the installed frames).
    static engine::ImageData draw(const std::string& name, const FrameShape& shape, engine::Backend& backend,
                                  bool withName = false);
    // The disabled look of a drawn placeholder, in place: grey, darker and a
    // little see-through. The frame source gives it for a placeholder's name
    // followed by the frame cache's disabled-look mark.
    static void dim(engine::ImageData& img);
};

}  // namespace kh
