#pragma once
// What a player reads in a line of coloured pieces (a colour label's runs):
// its texts in their colours, in reading order, a piece that the label broke
// over two lines read as one.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Types.h"

namespace kh::test {

struct ShownPiece {
    std::string text;
    engine::Color3B color;
    bool operator==(const ShownPiece&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const ShownPiece& p) {
    return os << "\"" << p.text << "\" (" << int(p.color.r) << ", " << int(p.color.g) << ", " << int(p.color.b) << ")";
}

// The pieces of every label under `node`, in the order they were drawn.
inline std::vector<ShownPiece> shownPieces(const engine::Node* node) {
    std::vector<ShownPiece> out;
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
        if (const auto* l = dynamic_cast<const engine::Label*>(&n)) {
            if (!out.empty() && out.back().color == l->getColor())
                out.back().text += l->getString();
            else
                out.push_back({l->getString(), l->getColor()});
        }
        for (const auto& c : n.getChildren()) walk(*c);
    };
    if (node) walk(*node);
    return out;
}

// The same line as one text.
inline std::string shownText(const engine::Node* node) {
    std::string s;
    for (const auto& p : shownPieces(node)) s += p.text;
    return s;
}

}  // namespace kh::test
