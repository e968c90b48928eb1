/*
 * Builds the adviser screen on the first open() and then drives it from two numbers, book and
 * typePosition. The row counts and row binders look up AdviserSystem's entries through those
 * numbers on each call, so the panel keeps no copy of the advice. Choosing a book or a tab changes
 * the numbers and resets both lists. The go button hands the book and the entry's itemType to
 * AdviserSystem.
 */
#include "app/services/screens/AdviserPanel.h"

#include "app/services/AdviserSystem.h"
#include "app/services/screens/MailScreenKit.h"
#include "engine/Button.h"

namespace kh {

namespace ms = mailscreen;

namespace {

// Any book but 1 reads as the second one. The result points into AdviserSystem's own list and is
// not a copy.
const std::vector<AdviserSystem::TypeEntry>* adviserTypes(int book) {
    auto& a = AdviserSystem::instance();
    return book == 1 ? &a.getImprovePowerTypes() : &a.getGainResourceTypes();
}

// The position only finds the tab; the entries are looked up by that tab's belongType. Position 2
// reads types[1].belongType and asks for the items of that type. A position out of range gives
// null, and so does position 1 of an empty book.
const std::vector<AdviserSystem::ItemEntry>* adviserItems(int book, int position) {
    auto& a = AdviserSystem::instance();
    const auto* types = adviserTypes(book);
    if (position < 1 || position > static_cast<int>(types->size())) return nullptr;
    const int t = (*types)[static_cast<std::size_t>(position - 1)].belongType;
    return book == 1 ? a.getImporvePowerDataByType(t) : a.getGainResourceDataByType(t);
}

// Rows are reused: the button's handler is set again with each binding.
void adviserTap(engine::Button* btn, std::function<void()> fn) {
    if (!btn) return;
    // Without this, a row bound first to entry 2 and later to entry 5 would run both handlers on
    // one click.
    btn->removeAllEventListeners();
    btn->addEventListener([fn = std::move(fn)](engine::Button&, engine::Button::Event e) {
        if (e == engine::Button::Event::Click) fn();
    });
}

}  // namespace

int AdviserPanel::typeCount() const {
    const auto* t = adviserTypes(book);
    return t ? static_cast<int>(t->size()) : 0;
}

// No items found counts as zero rows, so callers need no null check.
int AdviserPanel::itemCount() const {
    const auto* i = adviserItems(book, typePosition);
    return i ? static_cast<int>(i->size()) : 0;
}

std::shared_ptr<AdviserPanel> AdviserPanel::open() {
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        // The panel owns the lists and the lists keep these callbacks. A shared pointer captured
        // here would form a cycle and the panel would never be freed.
        std::weak_ptr<AdviserPanel> weak = p;
        p->types_ = layoutRowList(
            p->layout.get(), "type_list", kTypeRow, 262, 104,
            [weak] {
                auto s = weak.lock();
                return s ? s->typeCount() : 0;
            },
            [weak](LayoutNode& row, int i) {
                auto s = weak.lock();
                const auto* types = s ? adviserTypes(s->book) : nullptr;
                // Rows count from 1 and the vector from 0. The entries are fetched anew here, so
                // the index is checked again rather than trusted to match an earlier count.
                if (!types || i < 1 || i > static_cast<int>(types->size())) return;
                const auto& t = (*types)[static_cast<std::size_t>(i - 1)];
                ms::label(&row, "type_txt_name", t.typeName);
                ms::show(&row, "img_active", i == s->typePosition);
                ms::show(&row, "flag", t.flag);
                // The tab's button is the row's own, added at its first binding: the
                // layout's names do not hold it, its children do.
                auto* tab = dynamic_cast<engine::Button*>(row.getChildByName("btn_type"));
                if (!tab)
                    if (auto btn = engine::Button::create("", "")) {
                        // The name lets the next binding of this row find the button instead of
                        // adding a second one.
                        btn->setName("btn_type");
                        btn->setContentSize({262, 104});
                        row.addChild(btn);
                        tab = btn.get();
                    }
                adviserTap(tab, [weak, i] {
                    if (auto self = weak.lock()) self->selectType(i);
                });
            });
        p->items_ = layoutRowList(
            p->layout.get(), "item_list", kRow, 651, 122,
            [weak] {
                auto s = weak.lock();
                return s ? s->itemCount() : 0;
            },
            [weak](LayoutNode& row, int i) {
                auto s = weak.lock();
                const auto* items = s ? adviserItems(s->book, s->typePosition) : nullptr;
                if (!items || i < 1 || i > static_cast<int>(items->size())) return;
                const auto& item = (*items)[static_cast<std::size_t>(i - 1)];
                ms::label(&row, "item_txt_name", item.itemName);
                // A starNum of 3 shows fronts 1 to 3 and hides 4 and 5. The hiding matters because
                // a reused row may still show five.
                for (int star = 1; star <= 5; ++star)
                    ms::show(&row, "star" + std::to_string(star) + "/front", star <= item.starNum);
                ms::show(&row, "flag", item.flag);
                ms::label(&row, "btn_go/txt_name", ms::text("panel_adviser_go"));
                // Copied so that the click handler needs neither the panel nor the entry to be
                // alive.
                const int book = s->book, index = item.itemType;
                adviserTap(dynamic_cast<engine::Button*>(row.findPath("btn_go/btn_red").get()), [book, index] {
                    AdviserSystem::instance().go(book, index);
                });
            });
        for (int b = 1; b <= 2; ++b)
            ms::onTap(p->layout.get(), "book_" + std::to_string(b), [weak, b] {
                if (auto self = weak.lock()) self->selectBook(b);
            });
        ms::label(p->layout.get(), "txt_title", ms::text("panel_adviser_title"));
        ms::label(p->layout.get(), "book_1_txt", ms::text("panel_adviser_book_1"));
        ms::label(p->layout.get(), "book_2_txt", ms::text("panel_adviser_book_2"));
    }
    // Comes before the redraw below, so the rows read their flags after this check.
    AdviserSystem::instance().checkRedPoint();
    // Reopening keeps the current book but goes back to its first tab.
    p->selectBook(p->book);
    return p;
}

void AdviserPanel::selectBook(int b) {
    book = b == 2 ? 2 : 1;
    // The books have separate type lists: position 5 carried over to a book of three types would
    // find no items.
    typePosition = 1;
    redraw();
}

void AdviserPanel::selectType(int position) {
    typePosition = position;
    redraw();
}

// The tabs are reset too, because the active mark of each depends on typePosition.
void AdviserPanel::redraw() {
    if (types_) types_->reset();
    if (items_) items_->reset();
}

}  // namespace kh
