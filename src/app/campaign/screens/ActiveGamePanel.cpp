#include "app/campaign/screens/ActiveGamePanel.h"

#include "app/campaign/screens/ShownCards.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "app/base/CanUseSystem.h"
#include "app/base/LockedEntry.h"
#include "app/kit/ColorLabel.h"
#include "app/kit/FileManager.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/ResourcePath.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/ports/StateChanges.h"
#include "app/ports/campaign/CombatHubSettled.h"
#include "app/shell/managers/EventManager.h"
#include "app/ports/JumpTargets.h"
#include "app/ports/TutorialAnchors.h"
#include "app/ports/HubList.h"
#include "app/base/SceneKit.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/GreyLook.h"
#include "engine/Label.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "app/campaign/screens/PveScreenKit.h"

namespace kh {

bool ActiveGamePanel::isPVE = true;
std::array<bool, 4> ActiveGamePanel::autoFlags{};

ActiveGamePanel::ActiveGamePanel() = default;
ActiveGamePanel::~ActiveGamePanel() = default;

void ActiveGamePanel::SetAutoFlag(bool camp, bool crossCamp, bool guild, bool guildPrepared) {
    autoFlags = {camp, crossCamp, guild, guildPrepared};
    for (const char* mode : {"camp", "crossCamp", "guild"}) refreshCard(mode);
}

namespace {
constexpr float kCardY = 13;
constexpr float kDragThreshold = 10;
constexpr float kLineRoom = 600;   // a counter line never wraps
constexpr float kLineWidth = 150;  // the card's width for its lines
constexpr float kCardFoot = 236;   // the lowest a card's text goes, below the card's middle
constexpr float kSmallestFont = 12;
constexpr float kRowEndRoom = 10;
constexpr const char* kFightBack = "stageselect_normal_bg_fight.png";
constexpr const char* kGoldenCorner = "mai_golden.png";
float screenWidth() {
    if (auto* e = engine::Engine::currentOrNull()) return e->director().getVisibleSize().width;
    return engine::Director::kDesignSize.width;
}
// The double-reward corner ribbon: its text turned a quarter to the left of
// upright, its background mirrored, both grey on a locked card.
void drawRibbon(LayoutNode* card, bool locked) {
    const engine::Color3B tint = locked ? engine::Color3B{100, 100, 100} : engine::Color3B{255, 255, 255};
    pvescreen::label(card, "right_top_label", pvescreen::text("panel_pirate_text_reward"));
    if (auto* label = card->getChild("right_top_label").get()) {
        label->setVisible(true);
        // Turned about its middle, so it stays within the corner.
        const auto box = label->getContentSize();
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(label->getPositionX() + box.width / 2, label->getPositionY());
        label->setRotation(-45);
        label->setColor(tint);
    }
    if (auto* bg = card->getChild("right_top_bg").get()) {
        bg->setVisible(true);
        bg->setScaleX(-std::abs(bg->getScaleX()));
        bg->setColor(tint);
    }
}
// A card's line in its coloured pieces under `anchor`, in place of what was
// drawn there. A centred line (the counter) stands on one line with its
// middle on the anchor, in a smaller font while it is wider than the card,
// and on two centred lines when even the smallest does not fit; any other
// (the description) starts at the anchor, broken between words across the
// card's width, in a smaller font until it ends above the card's foot.
void drawLine(LayoutNode* card, const char* anchor, const ports::CardLine& line, float fontSize, bool centred) {
    LayoutNode* at = card ? card->getNode(anchor) : nullptr;
    if (!at) return;
    constexpr const char* kName = "line";
    while (auto old = at->getChildByName(kName)) old->removeFromParent();
    if (line.pieces.empty()) return;
    const std::string font = uiFontFile();
    const float room = at->getPositionY() + kCardFoot;
    auto fill = [&](float width, float size) {
        auto t = ColorLabel::create(width, size + 10, size);
        for (const auto& p : line.pieces) t->addString(p.text, font, p.color, false, std::nullopt, false);
        return t;
    };
    std::shared_ptr<ColorLabel> text;
    for (float size = fontSize;; size -= 1) {
        text = fill(centred ? kLineRoom : kLineWidth, size);
        const bool fits = centred ? text->width <= kLineWidth : text->textHeight() <= room;
        if (fits || size <= kSmallestFont) break;
    }
    text->layer->setName(kName);
    if (centred && text->width > kLineWidth) {
        // Too long for one readable line even in the smallest font: two lines,
        // each centred, the first still on the anchor.
        text = fill(kLineWidth, kSmallestFont + 2);
        text->layer->setName(kName);
        text->centreLines();
        text->layer->setPosition(-kLineWidth / 2, text->fontSize / 2 + 5);
    } else if (centred) {
        // The line is as wide as its pieces.
        text->layer->setContentSize({text->width, text->layer->getContentSize().height});
        // The pieces' middle line lies 5 points and half a font below the top.
        text->layer->setPosition(-text->width / 2, text->fontSize / 2 + 5);
    }
    at->addChild(text->layer);
}

// A card's face in world space: its background's box.
engine::Rect faceOf(const LayoutNode& card) {
    const auto back = card.getChild("liteBack");
    return back ? back->getCascadeBoundingBox() : card.getCascadeBoundingBox();
}

// A card's background and corner ornaments: the right corner faces the
// other way on every card; a versus card stands on the fight background,
// and a golden one shows both corners in gold, every other card none.
void drawFrame(LayoutNode* card, const ports::HubCard& c) {
    const bool versus = c.list == ports::HubList::Versus;
    if (auto* back = dynamic_cast<engine::Sprite*>(card->getChild("liteBack").get()); back && versus)
        back->setSpriteFrame(std::string(kFightBack));
    for (const char* n : {"topLeft", "topRight"}) {
        auto corner = card->getChild(n);
        if (!corner) continue;
        if (std::string_view(n) == "topRight") corner->setScaleX(-std::abs(corner->getScaleX()));
        const bool golden = versus && c.golden;
        corner->setVisible(golden);
        if (auto* sprite = dynamic_cast<engine::Sprite*>(corner.get()); sprite && golden)
            sprite->setSpriteFrame(std::string(kGoldenCorner));
    }
}

// The mode's picture in the card's picture box: a locked card's is the grey
// look of the picture's frame, an open card's the picture's image. A locked
// picture without a grey copy shows as it is; its counter line tells the lock.
void drawPicture(LayoutNode& card, const ShownCard& c) {
    auto box = card.getChild("imageContainer");
    if (!box) return;
    std::shared_ptr<engine::Node> picture;
    if (auto* e = engine::Engine::currentOrNull(); e && c.gate.locked)
        if (auto grey = engine::greyFrame(*e, c.card.picture + ".png")) picture = engine::Sprite::createWithSpriteFrame(grey);
    if (!picture) picture = FileManager::loadImg("#" + c.card.picture + FileManager::imageFormat()).first;
    if (!picture) return;
    picture->setName(c.gate.locked ? "img_locked" : "img_open");
    box->addChild(picture);
}
}  // namespace

std::vector<ShownCard> hubCards(ports::HubList list) {
    std::vector<ShownCard> out;
    for (const auto& card : ports::hubCards())
        if (card.list == list) out.push_back({card, card.gate ? card.gate() : ports::HubCardGate{}});
    // The registry lists the records by rising order; the open cards come
    // first, each group keeping that order.
    std::stable_partition(out.begin(), out.end(), [](const ShownCard& c) { return c.gate.open; });
    return out;
}

std::shared_ptr<ActiveGamePanel> ActiveGamePanel::open() {
    if (auto p = panel()) return p;  // a second open leaves the hub as it is
    auto p = ReplyScreen::build(kLayout);
    if (!p) return nullptr;
    pvescreen::onTap(p->layout.get(), "topRight", [] { closePanelOnClick(); });
    p->build();
    followJumps();
    // The first card is where it stays once the hub has settled.
    if (auto* e = engine::Engine::currentOrNull())
        e->scheduler().scheduleOnce([](float) {
            if (panel()) dispatchGameEvent(ports::CombatHubSettled{});
        }, 0.2f);
    return p;
}

engine::Node* ActiveGamePanel::getGuidestep() {
    auto p = panel();
    if (!p || p->cardNodes_.empty() || !p->cardNodes_.front()) return nullptr;
    auto back = p->cardNodes_.front()->getChild("liteBack");
    return back ? back.get() : p->cardNodes_.front().get();
}

// The links other screens left for the hub (the daily tasks', the refit
// screen's, the adviser's), each taken once, by rising number.
void ActiveGamePanel::followJumps() {
    std::vector<const ports::JumpTarget*> links;
    for (const auto& t : ports::jumpTargets())
        if (t.key.kind == ports::JumpKind::HubLink && t.go) links.push_back(&t);
    std::stable_sort(links.begin(), links.end(), [](const auto* a, const auto* b) { return a->key.number < b->key.number; });
    for (const auto* t : links) t->go();
}

void ActiveGamePanel::build() {
    auto* root = layout.get();
    pvescreen::label(root, "top/main/txt_title",
                     pvescreen::text(isPVE ? "panel_guard_biwu_btn_name_1" : "panel_active_game_title"));
    // The title stands 4 points above its place, then with the screen's top.
    if (auto title = root->findPath("top/main/txt_title")) {
        title->setPositionY(title->getPositionY() + 4);
        GlobalSystem::resetTopList({title.get()});
    }
    for (const char* n : {"topLeft", "top/main/txt_oil", "top/main/oil_back", "top/main/oilbg"})
        pvescreen::show(root, n, false);
    // The edge lines stand above the cards, 29 points in from the screen's
    // sides; the left one faces the other way. Each draws its stripe
    // outward from its place, past the card area's edge (5 points in from the
    // screen's side), so that it lies over no card's text.
    for (const char* n : {"leftLine", "rightLine"})
        if (auto line = root->getChild(n)) {
            const bool left = n[0] == 'l';
            line->setLocalZOrder(100);
            if (left) line->setScaleX(-std::abs(line->getScaleX()));
            line->setPositionX((left ? -1 : 1) * (screenWidth() / 2 - 29));
        }
    cards_ = hubCards(isPVE ? ports::HubList::Pve : ports::HubList::Versus);
    auto row = root->findPath("cards");
    cardNodes_.clear();
    if (!row) return;
    // The card area: the screen less 5 points each side.
    const float areaWidth = screenWidth() - 10;
    // The first card's left side on the left edge of the card area, each
    // next one a card width further, no gap between them.
    float x = -areaWidth / 2;
    float rowWidth = 0;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const auto& c = cards_[i];
        auto node = LayoutLoader::load(screen::layoutPath() + kCardLayout);
        if (!node) continue;
        node->setName(c.card.key);
        row->addChild(node);
        cardNodes_.push_back(node);
        pvescreen::label(node.get(), "txt_gameName", c.card.shownTitle ? c.card.shownTitle() : pvescreen::text(c.card.title));
        drawPicture(*node, c);
        for (const char* n : {"right_top_bg", "right_top_label"}) pvescreen::show(node.get(), n, false);
        drawFrame(node.get(), c.card);
        if (c.gate.ribbon) drawRibbon(node.get(), c.gate.locked);
        drawLine(node.get(), "txt_desc", c.card.description ? c.card.description() : ports::CardLine{}, 16, false);
        fillCounter(c);
        // A card is as wide as its face, measured once it is filled.
        const float width = faceOf(*node).size.width;
        if (i == 0) x += width / 2;
        node->setPosition({x, kCardY});
        x += width;
        rowWidth += width;
        // The card's face takes no tap of its own: the row's listener enters
        // the card under a touch anywhere on it within the card area.
    }
    listenToCardRow(*row, areaWidth, rowWidth);
}

// The card under a world point within the card area: the first in build
// order whose face (its background, which everything it shows stands on)
// holds the point, on the edge two cards share the one built first. What a
// card draws past its face (a long status line) takes no neighbour's touch.
// A touch past the area's edge, on the hidden part of a card half out of
// view, enters none.
std::optional<std::size_t> ActiveGamePanel::cardAt(engine::Vec2 p) const {
    const float half = (screenWidth() - 10) / 2;
    const float middle = screenWidth() / 2;
    if (p.x < middle - half || p.x > middle + half) return std::nullopt;  // outside the card area
    for (std::size_t i = 0; i < cardNodes_.size(); ++i)
        if (faceOf(*cardNodes_[i]).containsPoint(p)) return i;
    return std::nullopt;
}

// The card row moves sideways under a drag within the card area, so that the
// cards past the screen's edge can be reached; a touch that did not drag taps
// the card under it. The listener sits above the cards and takes every touch
// that begins on one of them.
void ActiveGamePanel::listenToCardRow(engine::Node& row, float areaWidth, float rowWidth) {
    auto over = engine::Node::create();
    over->setName("cardTouch");
    layout->addChild(over);
    const float homeX = row.getPosition().x;
    // Dragged to its end, the row's last card stands a little inside the
    // area's right edge.
    const float leftmost = homeX - std::max(0.0f, rowWidth - areaWidth + kRowEndRoom);
    std::weak_ptr<ActiveGamePanel> weak = std::static_pointer_cast<ActiveGamePanel>(shared_from_this());
    struct Drag {
        bool moved = false;
    };
    auto drag = std::make_shared<Drag>();
    engine::TouchListener l;
    l.hitTest = false;
    l.swallow = true;
    l.onBegan = [weak, drag](const engine::Touch& t) {
        drag->moved = false;
        auto self = weak.lock();
        return self && self->cardAt(t.location).has_value();
    };
    engine::Node* rowNode = &row;
    l.onMoved = [drag, rowNode, homeX, leftmost](const engine::Touch& t) {
        if (!drag->moved && std::abs(t.location.x - t.startLocation.x) < kDragThreshold) return;
        drag->moved = true;
        auto p = rowNode->getPosition();
        p.x = std::clamp(p.x + t.getDelta().x, leftmost, homeX);
        rowNode->setPosition(p);
    };
    l.onEnded = [drag](const engine::Touch& t) {
        if (!drag->moved) onTap(t.location);
    };
    over->addTouchListener(std::move(l));
}

bool ActiveGamePanel::onTap(engine::Vec2 at) {
    auto p = panel();
    if (!p) return false;
    const auto i = p->cardAt(at);
    return i && p->enterCard(*i);
}

// Every touch stays locked from the tap until the card's entry has taken
// effect; the entry runs on a later frame, outside the touch handling.
bool ActiveGamePanel::enterCard(std::size_t index) {
    return runLockedEntry(*layout, kTouchOwner, [index] { tapCard(index); });
}

// The counter line: a locked card's lock reason, otherwise the mode's own line.
void ActiveGamePanel::fillCounter(const ShownCard& c) {
    auto it = std::find_if(cardNodes_.begin(), cardNodes_.end(), [&](const auto& n) { return n->getName() == c.card.key; });
    if (it == cardNodes_.end()) return;
    const auto& g = c.gate;
    ports::CardLine line;
    if (g.locked && !g.lockLine.empty())
        line = pvescreen::text(g.lockLine, {static_cast<long long>(g.lockArg)});
    else if (g.locked)
        line = g.lockLevel > 0 ? pvescreen::text("ui_main_function_scientific", {static_cast<long long>(g.lockLevel)})
                               : std::string{};
    else if (c.card.counter)
        line = c.card.counter(**it);
    drawLine(it->get(), "comment", line, 18, true);
    if (c.card.badge) c.card.badge(**it);
}

void ActiveGamePanel::tapCard(std::size_t index) {
    auto p = panel();
    if (!p || index >= p->cards_.size()) return;
    // A copy: the opener may close the hub.
    const auto c = p->cards_[index];
    if (!c.gate.refusal.empty())
        return scenekit::toast(pvescreen::text(c.gate.refusal, {static_cast<long long>(c.gate.lockArg)}));
    if (c.card.open) c.card.open();
}

// The close button: the oil-field attacks left are told first (the home
// port's PvE dot reads them; none below the oil field's level), then the hub closes.
//
// attacks are left (none below the oil field's level), then the hub closes.
void ActiveGamePanel::closePanelOnClick() {
    if (!panel()) return;
    const auto* player = PlayerOptData::find();
    const int attacks = !player || player->getLevel() < kOilFieldLevel ? 0 : player->getGuardcount();
    if (auto* flags = CanUseSystem::find()) flags->setGuardUseFlag(attacks != 0);
    dispatchGameEvent(ports::StateChanged{"oilFieldAttacks"});
    close();
}

void ActiveGamePanel::refreshCard(const std::string& mode) {
    ifOpen([&mode](ActiveGamePanel& p) {
        for (const auto& c : p.cards_)
            if (c.card.key == mode) p.fillCounter(c);
    });
}

// The guided tutorial's anchor and action on the hub.
void bindActiveGamePanel() {
    // The guided tutorial's anchors on the hub.
    ports::addTutorialAnchor("ActiveGamePanel.getGuidestep", [] { return ActiveGamePanel::getGuidestep(); });
    ports::addTutorialAction("ActiveGamePanel.closePanelOnClick", [] { ActiveGamePanel::closePanelOnClick(); });
}

void ActiveGamePanel::tick() {
    const auto* clock = ServerClock::find();
    if (!panel() || clock == nullptr) return;
    const auto wall = clock->serverWallClock();
    const int at = wall.hour * 3600 + wall.minute * 60 + wall.second;
    if (at >= kBadgeRefreshAt && at <= kBadgeRefreshAt + 5)
        for (const char* mode : {"camp", "crossCamp", "guild"}) refreshCard(mode);
}

}  // namespace kh
