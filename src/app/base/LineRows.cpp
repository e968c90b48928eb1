/*
 * Rebuilds a list node from scratch: old rows go, then each line gets its own loaded row with
 * texts, buttons and a position counted down from the top.
 */
#include "app/base/LineRows.h"

#include <tuple>

#include "app/base/ReplyScreen.h"
#include "platform/Log.h"

namespace kh::screen {

namespace {

void showChild(LayoutNode* parent, const std::string& name, bool visible) {
    if (auto n = parent->getChild(name)) n->setVisible(visible);
}

}  // namespace

void lines(LayoutNode* list, const std::vector<Line>& rows, const std::string& prefix, std::size_t max, float step) {
    if (list == nullptr) return;
    list->removeAllChildren();
    for (std::size_t i = 0; i < rows.size() && i < max; ++i) {
        auto r = LayoutLoader::load(layoutPath() + kLineRow);
        // A failed load ends the whole fill; the old rows are already gone by then.
        if (!r) {
            platform::logError(std::string(kLineRow) + ": the row cannot be built");
            return;
        }
        const Line& l = rows[i];
        label(r.get(), "txt_name", l.name);
        label(r.get(), "txt_value", l.value);
        // The tuples point into the line instead of copying its captions and callbacks. A caption
        // without a callback still shows its button, with no tap attached.
        for (auto [btn, caption, fn] : {std::tuple{"btn_a", &l.a, &l.onA}, std::tuple{"btn_b", &l.b, &l.onB}}) {
            const std::string name = btn;
            showChild(r.get(), name, !caption->empty());
            showChild(r.get(), name + "_txt", !caption->empty());
            label(r.get(), name + "_txt", *caption);
            if (!caption->empty() && *fn) onTap(r.get(), name, *fn);
        }
        // Lines closer than the row's bar drop the bar, which would cover the
        // line above; their texts are lower than the step.
        if (step < kLineRowHeight) showChild(r.get(), "bg", false);
        // Names count from 1 but offsets from 0: the third row at step 60 ends in 3 and stands at
        // -120.
        r->setName(prefix + std::to_string(i + 1));
        r->setPosition(0, -static_cast<float>(i) * step);
        list->addChild(r);
    }
}

}  // namespace kh::screen
