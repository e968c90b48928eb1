#pragma once
// What a player reads in a line of coloured pieces (a colour label's runs):
// its texts in their colours, in reading order, a piece that the label broke
// over two lines read as one, with the space the break took.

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

// The pieces of every label under `node`, in the order they were drawn; a
// label that starts a lower line than the one before it reads after a space,
// as the words of a wrapped text do. A piece's drop shadow (a copy named
// "shadow") is not read again.
inline std::vector<ShownPiece> shownPieces(const engine::Node* node) {
    std::vector<ShownPiece> out;
    float lastY = 0;
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
        if (n.getName() == "shadow") return;
        if (const auto* l = dynamic_cast<const engine::Label*>(&n)) {
            const float y = l->convertToWorldSpace({0, 0}).y;
            std::string text = l->getString();
            if (!out.empty() && y < lastY - 1 && !out.back().text.empty() && out.back().text.back() != ' ' &&
                !text.empty() && text.front() != ' ')
                text = " " + text;
            lastY = y;
            if (!out.empty() && out.back().color == l->getColor())
                out.back().text += text;
            else
                out.push_back({text, l->getColor()});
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
