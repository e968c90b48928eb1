// Where the committed layout tables put their controls, checked on every table
// at once with the placeholder frames' sizes: a red dot marks a corner of its
// button instead of covering the caption, a list row's buttons and texts stay
// inside the row, so the next row or the list's edge does not cut them, a
// button's caption stands on it, the chosen tab's marker leaves the captions
// free, and a window's close and title are on the screen at every width.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include "UiFixture.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "TestPaths.h"

using namespace kh;
using namespace kh::engine;
using kh::test::UiTest;

namespace {

namespace fs = std::filesystem;

// The node's own rectangle in the coordinates of the table's root.
Rect boxIn(const Node& root, const Node& n) {
    Size s = n.getContentSize();
    Vec2 a = root.convertToNodeSpace(n.convertToWorldSpace({0, 0}));
    Vec2 b = root.convertToNodeSpace(n.convertToWorldSpace({s.width, s.height}));
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

void collect(const Node& n, std::vector<const Node*>& out) {
    out.push_back(&n);
    for (const auto& c : n.getChildren()) collect(*c, out);
}

// Each committed table by name, loaded, with all its nodes (the root first).
void eachLayout(const std::function<void(const std::string&, const Node&, const std::vector<const Node*>&)>& fn);

bool isRedDot(const Node& n) {
    auto* s = dynamic_cast<const Sprite*>(&n);
    return s && s->getSpriteFrame() && s->getSpriteFrame()->name == "common_red_point.png";
}

bool isStandardButton(const Button& b) {
    auto f = b.getRenderer() ? b.getRenderer()->getSpriteFrame() : nullptr;
    return f && (f->name == "common_btn_blue.png" || f->name == "common_btn_orange.png" || f->name == "common_btn_red.png");
}

// Distance from a point to a rectangle (0 inside).
float distanceTo(const Rect& r, Vec2 p) {
    float dx = std::max({r.getMinX() - p.x, 0.0f, p.x - r.getMaxX()});
    float dy = std::max({r.getMinY() - p.y, 0.0f, p.y - r.getMaxY()});
    return std::hypot(dx, dy);
}

float distanceToNearestCorner(const Rect& r, Vec2 p) {
    float best = 1e9f;
    for (float x : {r.getMinX(), r.getMaxX()})
        for (float y : {r.getMinY(), r.getMaxY()}) best = std::min(best, std::hypot(p.x - x, p.y - y));
    return best;
}

std::vector<std::string> layoutNames() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(fs::path(kh::test::sourceDir()) / "res/normal/layout"))
        if (e.path().extension() == ".lua") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

void eachLayout(const std::function<void(const std::string&, const Node&, const std::vector<const Node*>&)>& fn) {
    for (const auto& name : layoutNames()) {
        auto root = LayoutLoader::load("normal/layout/" + name);
        if (!root) continue;
        std::vector<const Node*> nodes;
        collect(*root, nodes);
        fn(name, *root, nodes);
    }
}

// "List row, W x H" in a row table's header.
std::optional<Size> rowSize(const std::string& name) {
    std::ifstream in(fs::path(kh::test::sourceDir()) / "res/normal/layout" / (name + ".lua"));
    std::string line;
    static const std::regex re(R"(^-- List row, (\d+) x (\d+))");
    for (int i = 0; i < 4 && std::getline(in, line); ++i) {
        std::smatch m;
        if (std::regex_search(line, m, re)) return Size(std::stof(m[1]), std::stof(m[2]));
    }
    return std::nullopt;
}

}  // namespace

class LayoutPlacementTest : public UiTest {};

// A dot that belongs to a button (within half a dot of it) has its centre on
// one of the button's corners (10 px at most away), where it leaves the
// caption free.
TEST_F(LayoutPlacementTest, RedDotsMarkACornerOfTheirButton) {
    int dots = 0;
    eachLayout([&](const std::string& name, const Node& root, const std::vector<const Node*>& nodes) {
        std::vector<const Node*> buttons;
        for (auto* n : nodes)
            if (dynamic_cast<const Button*>(n)) buttons.push_back(n);
        for (auto* n : nodes) {
            if (!isRedDot(*n)) continue;
            Rect dot = boxIn(root, *n);
            Vec2 centre{dot.getMidX(), dot.getMidY()};
            const Node* owner = nullptr;
            float nearest = 1e9f;
            for (auto* b : buttons) {
                float d = distanceTo(boxIn(root, *b), centre);
                if (d < nearest) nearest = d, owner = b;
            }
            if (!owner || nearest > dot.size.width / 2) continue;
            ++dots;
            Rect button = boxIn(root, *owner);
            EXPECT_LE(distanceToNearestCorner(button, centre), 10.0f)
                << name << ": " << n->getName() << " at " << centre.x << "," << centre.y << " over " << owner->getName()
                << " (" << button.getMinX() << ".." << button.getMaxX() << ", " << button.getMinY() << ".."
                << button.getMaxY() << ")";
        }
    });
    EXPECT_GE(dots, 3);
}

// A standard button's caption (the "txt_name" of a group that holds just the
// button and its caption) stands on the button's middle line, not below or
// above it.
TEST_F(LayoutPlacementTest, ButtonCaptionsSitOnTheirButton) {
    int captions = 0;
    eachLayout([&](const std::string& name, const Node& root, const std::vector<const Node*>& nodes) {
        for (auto* n : nodes) {
            auto* button = dynamic_cast<const Button*>(n);
            const Node* group = n->getParent();
            if (!button || !isStandardButton(*button) || !group || group == &root || group->getChildrenCount() != 2)
                continue;
            const Node* caption = group->getChildByName("txt_name");
            if (!caption) continue;
            ++captions;
            Rect b = boxIn(root, *n), c = boxIn(root, *caption);
            EXPECT_NEAR(c.getMidY(), b.getMidY(), 4.0f) << name << ": " << group->getName() << "/txt_name";
        }
    });
    EXPECT_GE(captions, 20);
}

// Every caption on a button (the one text whose centre lies on a button of
// one caption line's height and wider than an icon, beside it in its group)
// stands on the button's middle line, whatever the button's frame: a caption
// on the bottom edge reads as the next control's.
TEST_F(LayoutPlacementTest, EveryButtonsCaptionSitsOnItsMiddleLine) {
    int captions = 0;
    eachLayout([&](const std::string& name, const Node& root, const std::vector<const Node*>& nodes) {
        for (auto* n : nodes) {
            auto* button = dynamic_cast<const Button*>(n);
            const Node* group = n->getParent();
            if (!button || !group || !n->isVisible()) continue;
            const Rect b = boxIn(root, *n);
            if (b.size.width <= 80 || b.size.height > 80) continue;  // an icon (caption under it) or a card
            std::vector<const Label*> on;
            for (const auto& sibling : group->getChildren()) {
                auto* text = dynamic_cast<const Label*>(sibling.get());
                if (!text) continue;
                const Rect c = boxIn(root, *text);
                const float cx = c.getMidX(), cy = c.getMidY();
                if (cx >= b.getMinX() && cx <= b.getMaxX() && cy >= b.getMinY() && cy <= b.getMaxY()) on.push_back(text);
            }
            if (on.size() != 1 || on[0]->getString().empty()) continue;  // several texts: a row's backing
            ++captions;
            const Rect c = boxIn(root, *on[0]);
            EXPECT_NEAR(c.getMidY(), b.getMidY(), 4.0f) << name << ": " << group->getName() << "/" << on[0]->getName()
                                                        << " \"" << on[0]->getString() << "\" on " << n->getName();
        }
    });
    EXPECT_GE(captions, 20);
}

// The horizontal extent of a label's drawn text in the root's coordinates.
std::pair<float, float> placedTextSpan(const Node& root, const Label& l) {
    const Rect box = boxIn(root, l);
    const float w = std::min(box.size.width > 0 ? box.size.width : 1e9f, l.layout().size.width);
    switch (l.getHorizontalAlignment()) {
        case TextHAlign::Center: return {box.getMidX() - w / 2, box.getMidX() + w / 2};
        case TextHAlign::Right: return {box.getMaxX() - w, box.getMaxX()};
        default: return {box.getMinX(), box.getMinX() + w};
    }
}

// A window's close button, wherever its table puts it, and its title's text
// are all inside the screen at each width the engine gives the screen (960
// at 3:2, 1136 at 16:9, 1386 at the widest phones'): a window of the design
// width is wider than a 3:2 screen, and the player must still reach its
// close and read its title.
TEST_F(LayoutPlacementTest, CloseButtonsAndTitlesStayInsideTheScreenAtEveryWidth) {
    auto& settings = GlobalSystem::instance().settings;
    const StartupSettings before = settings;
    for (const float width : {960.0f, 1136.0f, 1386.0f}) {
        // The screen's width as the start-up gives it for such a window.
        settings.CONFIG_SIDE_BORDER = 1;
        settings.CONFIG_RES_WIDTH = width;
        const auto [left, right] = GlobalSystem::getLeftAndRight();
        const auto [top, bottom] = GlobalSystem::getTopAndBottom();
        int closes = 0, titles = 0;
        eachLayout([&](const std::string& name, const Node& root, const std::vector<const Node*>& nodes) {
            if (rowSize(name)) return;  // a list row lies inside its window, not on the screen's edge
            for (auto* n : nodes) {
                auto* button = dynamic_cast<const Button*>(n);
                auto frame = button && button->getRenderer() ? button->getRenderer()->getSpriteFrame() : nullptr;
                if (frame && frame->name == "common_btn_close.png") {
                    ++closes;
                    const Rect b = boxIn(root, *n);
                    EXPECT_TRUE(b.getMinX() >= left - 0.5f && b.getMaxX() <= right + 0.5f && b.getMinY() >= bottom - 0.5f &&
                                b.getMaxY() <= top + 0.5f)
                        << name << ": " << n->getName() << " at " << width << ": " << b.getMinX() << ".." << b.getMaxX()
                        << ", " << b.getMinY() << ".." << b.getMaxY();
                }
                auto* title = dynamic_cast<const Label*>(n);
                if (!title || n->getName() != "txt_title" || n->getParent() != &root || title->getString().empty()) continue;
                ++titles;
                const auto [from, to] = placedTextSpan(root, *title);
                EXPECT_TRUE(from >= left - 0.5f && to <= right + 0.5f)
                    << name << ": the title \"" << title->getString() << "\" at " << width << ": " << from << ".." << to;
            }
        });
        EXPECT_GE(closes, 20) << width;
        EXPECT_GE(titles, 20) << width;
    }
    settings = before;
}

// The marker of the chosen tab (the tab marker frame) marks the tab without
// covering the caption of any tab: it is drawn after the captions.
TEST_F(LayoutPlacementTest, TheChosenTabsMarkerLeavesTheCaptionsFree) {
    int markers = 0;
    eachLayout([&](const std::string& name, const Node& root, const std::vector<const Node*>& nodes) {
        for (auto* n : nodes) {
            auto* s = dynamic_cast<const Sprite*>(n);
            if (!s || !s->getSpriteFrame() || s->getSpriteFrame()->name != "common_tab_select.png") continue;
            ++markers;
            const Rect marker = boxIn(root, *n);
            for (auto* other : nodes) {
                auto* caption = dynamic_cast<const Label*>(other);
                if (!caption || caption->getString().empty()) continue;
                const auto [from, to] = placedTextSpan(root, *caption);
                const Rect box = boxIn(root, *other);
                const float lineTop = box.getMidY() + caption->layout().size.height / 2;
                const float lineBottom = box.getMidY() - caption->layout().size.height / 2;
                const bool covers = marker.getMinX() < to && marker.getMaxX() > from && marker.getMinY() < lineTop &&
                                    marker.getMaxY() > lineBottom;
                EXPECT_FALSE(covers) << name << ": " << n->getName() << " covers " << other->getName() << " \""
                                     << caption->getString() << "\"";
            }
        }
    });
    EXPECT_GE(markers, 5);
}

// Every text of a list row, built as the lists build their rows, lies
// inside the row's height: the next row is drawn over whatever crosses the
// row's bottom edge (a reward's name under its picture).
TEST_F(LayoutPlacementTest, RowTextsStayInsideTheirRow) {
    int rows = 0, texts = 0;
    for (const auto& name : layoutNames()) {
        const auto size = rowSize(name);
        if (!size) continue;
        auto root = LayoutLoader::loadRow("normal/layout/" + name, *size);
        if (!root) continue;
        ++rows;
        std::vector<const Node*> nodes;
        collect(*root, nodes);
        for (auto* n : nodes) {
            if (!dynamic_cast<const Label*>(n) || n->getContentSize().height > size->height) continue;
            ++texts;
            const Rect b = boxIn(*root, *n);
            EXPECT_TRUE(b.getMinY() >= -size->height / 2 - 0.5f && b.getMaxY() <= size->height / 2 + 0.5f)
                << name << ": " << n->getName() << " (" << b.getMinY() << ".." << b.getMaxY() << ") in a row of height "
                << size->height;
        }
    }
    EXPECT_GE(rows, 30);
    EXPECT_GE(texts, 100);
}

// Every standard blue, orange or red button of a list row (the frames every screen
// draws at one size, with a caption of their width over them) lies inside
// the row's own frame (the sprite of the row's size), so the next row or the
// list's edge does not cut it.
TEST_F(LayoutPlacementTest, RowButtonsStayInsideTheirRow) {
    int rows = 0;
    eachLayout([&](const std::string& name, const Node& root, const std::vector<const Node*>& nodes) {
        auto size = rowSize(name);
        if (!size) return;
        std::optional<Rect> row;
        for (auto* n : nodes) {
            if (!dynamic_cast<const Sprite*>(n) || dynamic_cast<const Button*>(n->getParent())) continue;
            Rect b = boxIn(root, *n);
            if (std::abs(b.size.width - size->width) <= 1 && std::abs(b.size.height - size->height) <= 1) {
                row = b;
                break;
            }
        }
        if (!row) return;
        ++rows;
        for (auto* n : nodes) {
            auto* button = dynamic_cast<const Button*>(n);
            if (!button || !isStandardButton(*button)) continue;
            Rect b = boxIn(root, *n);
            bool inside = b.getMinX() >= row->getMinX() - 0.5f && b.getMaxX() <= row->getMaxX() + 0.5f &&
                          b.getMinY() >= row->getMinY() - 0.5f && b.getMaxY() <= row->getMaxY() + 0.5f;
            EXPECT_TRUE(inside) << name << ": " << n->getName() << " (" << b.getMinX() << ".." << b.getMaxX() << ", "
                                << b.getMinY() << ".." << b.getMaxY() << ") in a row frame (" << row->getMinX() << ".."
                                << row->getMaxX() << ", " << row->getMinY() << ".." << row->getMaxY() << ")";
        }
    });
    EXPECT_GE(rows, 30);
}

// Every in-fleet mark (a corner mark on a ship card, its caption over it)
// holds its caption's box and drawn text inside the mark, "Deployed" included.
TEST_F(LayoutPlacementTest, TheInFleetMarksCaptionStaysOnTheMark) {
    int marks = 0;
    eachLayout([&](const std::string& name, const Node& root, const std::vector<const Node*>& nodes) {
        for (auto* n : nodes) {
            if (n->getName() != "shangzhen") continue;
            const Node* mark = n->getChildByName("bg");
            auto* caption = dynamic_cast<const Label*>(n->getChildByName("comment"));
            if (!mark || !caption) continue;
            ++marks;
            const Rect m = boxIn(root, *mark);
            const Rect c = boxIn(root, *caption);
            EXPECT_TRUE(c.getMinX() >= m.getMinX() - 0.5f && c.getMaxX() <= m.getMaxX() + 0.5f)
                << name << ": the caption " << c.getMinX() << ".." << c.getMaxX() << " on the mark " << m.getMinX() << ".."
                << m.getMaxX();
            const auto [from, to] = placedTextSpan(root, *caption);
            EXPECT_TRUE(from >= m.getMinX() - 0.5f && to <= m.getMaxX() + 0.5f)
                << name << ": \"" << caption->getString() << "\" drawn " << from << ".." << to;
        }
    });
    EXPECT_GE(marks, 3);
}

// No red dot lies over a text of its table: a dot marks the corner of what it
// tells of, and a text under it reads cut ("Supp" for "Support").
TEST_F(LayoutPlacementTest, NoRedDotLiesOverAText) {
    int dots = 0;
    eachLayout([&](const std::string& name, const Node& root, const std::vector<const Node*>& nodes) {
        for (auto* d : nodes) {
            auto* s = dynamic_cast<const Sprite*>(d);
            const std::string frame = s && s->getSpriteFrame() ? s->getSpriteFrame()->name : "";
            if (frame != "Indication-marks_03.png" && frame != "common_red_point.png" && frame != "ui_main_red_pot.png") continue;
            ++dots;
            const Rect dot = boxIn(root, *d);
            for (auto* n : nodes) {
                auto* text = dynamic_cast<const Label*>(n);
                if (!text || text->getString().empty() || n->getParent() != d->getParent()) continue;
                const Rect box = boxIn(root, *n);
                const auto [from, to] = placedTextSpan(root, *text);
                const float lineTop = box.getMidY() + text->layout().size.height / 2, lineBottom = box.getMidY() - text->layout().size.height / 2;
                const bool over = std::min(to, dot.getMaxX()) - std::max(from, dot.getMinX()) > 2 &&
                                  std::min(lineTop, dot.getMaxY()) - std::max(lineBottom, dot.getMinY()) > 2;
                EXPECT_FALSE(over) << name << ": " << d->getName() << " over \"" << text->getString() << "\" (" << n->getName() << ")";
            }
        }
    });
    EXPECT_GE(dots, 20);
}

// A reward cell's count tag sits at its icon's lower edge, over no part of the
// cell's name: a tag drawn larger than its count's box covered the name that
// lies under the icon.
TEST_F(LayoutPlacementTest, ARewardCellsCountTagLeavesItsNameFree) {
    int cells = 0;
    eachLayout([&](const std::string& name, const Node& root, const std::vector<const Node*>& nodes) {
        for (auto* cell : nodes) {
            auto* label = dynamic_cast<const Label*>(cell->getChildByName("item_name"));
            const Node* count = cell->getChildByName("item_count");
            const Node* tag = count ? count->getChildByName("background") : nullptr;
            if (!label || !tag || !cell->getChildByName("item_img")) continue;
            ++cells;
            const Rect text = boxIn(root, *label), box = boxIn(root, *tag);
            const auto [from, to] = placedTextSpan(root, *label);
            const float lines = label->layout().size.height;
            const float across = std::min(to, box.getMaxX()) - std::max(from, box.getMinX());
            const float down = std::min(text.getMidY() + lines / 2, box.getMaxY()) - std::max(text.getMidY() - lines / 2, box.getMinY());
            EXPECT_FALSE(across > 2 && down > 2) << name << ": " << cell->getName() << "'s count tag " << box.size.width << " x "
                                                 << box.size.height << " over its name";
        }
    });
    EXPECT_GE(cells, 50);
}

// A reward cell of a list row whose name the row moves up onto its icon (a
// 94-wide icon, centred on the cell's anchor) reads whole: the name is drawn
// after the icon, and the count tag, drawn before or after it, lies over no
// part of the name's line.
TEST_F(LayoutPlacementTest, ARowsRewardNameMovedOntoItsIconReadsWhole) {
    constexpr float kIconHalf = 47;
    int moved = 0;
    for (const auto& name : layoutNames()) {
        const auto size = rowSize(name);
        if (!size) continue;
        auto root = LayoutLoader::loadRow("normal/layout/" + name, *size);
        if (!root) continue;
        std::vector<const Node*> nodes;
        collect(*root, nodes);
        for (auto* cell : nodes) {
            auto* label = dynamic_cast<const Label*>(cell->getChildByName("item_name"));
            const Node* anchor = cell->getChildByName("item_img");
            if (!label || !anchor) continue;
            const Rect text = boxIn(*root, *label);
            const float lineTop = text.getMidY() + label->layout().size.height / 2;
            const float iconBottom = boxIn(*root, *anchor).getMidY() - kIconHalf;
            if (lineTop <= iconBottom || text.getMidY() >= boxIn(*root, *anchor).getMidY()) continue;
            ++moved;
            const auto& kids = cell->getChildren();
            auto at = [&](const Node* n) {
                return std::find_if(kids.begin(), kids.end(), [n](const auto& k) { return k.get() == n; }) - kids.begin();
            };
            EXPECT_GT(at(label), at(anchor)) << name << ": " << cell->getName() << "'s name is drawn under its icon";
            const Node* count = cell->getChildByName("item_count");
            const Node* tag = count ? count->getChildByName("background") : nullptr;
            if (!tag) continue;
            const Rect box = boxIn(*root, *tag);
            const auto [from, to] = placedTextSpan(*root, *label);
            const float across = std::min(to, box.getMaxX()) - std::max(from, box.getMinX());
            const float down = std::min(lineTop, box.getMaxY()) - std::max(text.getMidY() - label->layout().size.height / 2, box.getMinY());
            EXPECT_FALSE(across > 2 && down > 2) << name << ": " << cell->getName() << "'s count tag over its name";
        }
    }
    EXPECT_GE(moved, 10);
}
