#pragma once
// Where nodes are drawn, in world coordinates, for the tests that judge what
// lies over what on a screen: whether a node is shown to the player, the box
// of its content, and the boxes of the lines a label draws. With the SDL2
// backend the labels are measured in the real fonts, as a window draws them.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Types.h"

namespace kh::test::drawn {

// Shown to the player: it and its parents visible, and not faded out.
inline bool shown(const engine::Node& n) {
    for (const engine::Node* p = &n; p; p = p->getParent())
        if (!p->isVisible()) return false;
    return n.getDisplayedOpacity() > 0;
}

inline engine::Rect worldBox(const engine::Node& n, const engine::Rect& local) {
    const auto t = n.getNodeToWorldTransform();
    const engine::Vec2 c[4] = {t.apply({local.getMinX(), local.getMinY()}), t.apply({local.getMaxX(), local.getMinY()}),
                               t.apply({local.getMinX(), local.getMaxY()}), t.apply({local.getMaxX(), local.getMaxY()})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The world box of the node's content (its picture, its label box).
inline engine::Rect contentBox(const engine::Node& n) {
    return worldBox(n, {0, 0, n.getContentSize().width, n.getContentSize().height});
}

// Where a label draws its line `i`, in its own space: the line's left end and
// its top, as it aligns its lines in its box.
struct LinePlace {
    float x = 0, top = 0;
};
inline LinePlace linePlace(const engine::Label& label, std::size_t i) {
    const auto& l = label.layout();
    const auto box = label.getContentSize();
    float top = box.height;
    if (label.getVerticalAlignment() == engine::TextVAlign::Center) top = (box.height + l.size.height) / 2;
    if (label.getVerticalAlignment() == engine::TextVAlign::Bottom) top = l.size.height;
    float x = 0;
    const float width = i < l.lines.size() ? l.lines[i].width : 0;
    if (label.getHorizontalAlignment() == engine::TextHAlign::Center) x = (box.width - width) / 2;
    if (label.getHorizontalAlignment() == engine::TextHAlign::Right) x = box.width - width;
    return {x, top - static_cast<float>(i) * l.lineHeight};
}

// The world boxes of the lines a label draws.
inline std::vector<engine::Rect> lines(const engine::Label& label) {
    std::vector<engine::Rect> out;
    const auto& l = label.layout();
    for (std::size_t i = 0; i < l.lines.size(); ++i) {
        if (l.lines[i].width < 1) continue;
        const auto at = linePlace(label, i);
        out.push_back(worldBox(label, {at.x, at.top - l.lineHeight, l.lines[i].width, l.lineHeight}));
    }
    return out;
}

// What a node draws: a label's lines, any other node's content box.
inline std::vector<engine::Rect> boxes(const engine::Node& n) {
    if (auto* l = dynamic_cast<const engine::Label*>(&n)) return lines(*l);
    return {contentBox(n)};
}

// Whether two drawn boxes lie over each other across more than `touch`
// points both ways (the ascent and descent of a line hold a few empty points).
inline bool over(const engine::Rect& a, const engine::Rect& b, float touch = 3) {
    const auto both = a.intersection(b);
    return both.size.width > touch && both.size.height > touch;
}

inline std::string describe(const engine::Rect& r) {
    std::ostringstream s;
    s << "(" << r.getMinX() << ".." << r.getMaxX() << ", " << r.getMinY() << ".." << r.getMaxY() << ")";
    return s.str();
}

}  // namespace kh::test::drawn
