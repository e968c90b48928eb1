#pragma once
// What the two choice panels of the login screen share (the server choice
// and the role choice): a titled window of kRows rows, each a button with a
// caption and a second line, filled from a JSON list one page at a time
// (btn_prev / btn_next turn the pages), where a tap on a row hands that
// record to the panel's choose() and then closes the panel. Records that are not
// objects are skipped, so a damaged list never shows an empty row that
// could be chosen.

#include <string>
#include <utility>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "platform/Json.h"

namespace kh {

template <class Self>
class ChoicePanel : public ReplyScreen<Self> {
public:
    static constexpr int kRows = 6;

    // The records shown, in list order.
    const std::vector<platform::Json>& records() const { return records_; }
    int page() const { return page_; }
    int pages() const { return records_.empty() ? 1 : static_cast<int>((records_.size() + kRows - 1) / kRows); }

    // Shows the page (clamped to the pages there are).
    void showPage(int page) {
        page_ = std::max(0, std::min(page, pages() - 1));
        LayoutNode* l = this->layout.get();
        if (!l) return;
        for (int row = 0; row < kRows; ++row) {
            LayoutNode* item = l->getNode("item_" + std::to_string(row + 1));
            if (!item) continue;
            const std::size_t at = static_cast<std::size_t>(page_ * kRows + row);
            item->setVisible(at < records_.size());
            if (at >= records_.size()) continue;
            auto [caption, detail] = static_cast<Self*>(this)->captions(records_[at]);
            screen::label(item, "txt_name", caption);
            screen::label(item, "txt_state", detail);
        }
        if (auto prev = l->getChild("btn_prev")) prev->setVisible(page_ > 0);
        if (auto next = l->getChild("btn_next")) next->setVisible(page_ + 1 < pages());
        screen::label(l, "txt_page", std::to_string(page_ + 1) + "/" + std::to_string(pages()));
    }

protected:
    static std::shared_ptr<Self> openWith(const char* layoutName, const platform::Json& list,
                                          const std::string& titleKey) {
        auto p = ReplyScreen<Self>::build(layoutName);
        if (!p) return nullptr;
        p->records_.clear();
        if (list.is_array())
            for (const auto& r : list)
                if (r.is_object()) p->records_.push_back(r);
        LayoutNode* l = p->layout.get();
        screen::label(l, "txt_title", screen::text(titleKey));
        // A second list while the panel is open refills it; its buttons keep
        // the one handler each.
        if (p->wired_) {
            p->showPage(0);
            return p;
        }
        p->wired_ = true;
        std::weak_ptr<Self> weak = p;
        for (int row = 0; row < kRows; ++row) {
            LayoutNode* item = l->getNode("item_" + std::to_string(row + 1));
            screen::onTap(item, "btn", [weak, row] {
                auto s = weak.lock();
                if (!s) return;
                const std::size_t at = static_cast<std::size_t>(s->page_ * kRows + row);
                if (at >= s->records_.size()) return;
                platform::Json chosen = s->records_[at];
                s->choose(chosen);
                s->closePanel();
            });
        }
        screen::onTap(l, "btn_prev", [weak] {
            if (auto s = weak.lock()) s->showPage(s->page_ - 1);
        });
        screen::onTap(l, "btn_next", [weak] {
            if (auto s = weak.lock()) s->showPage(s->page_ + 1);
        });
        p->showPage(0);
        return p;
    }

private:
    std::vector<platform::Json> records_;
    int page_ = 0;
    bool wired_ = false;
};

}  // namespace kh
