#pragma once
// The adviser screen: two books (improve power, gain resources), the types
// of the current book as tabs and the advice of the selected type as rows,
// each with its stars, its red dot and its go button.

#include <memory>

#include "app/base/ReplyScreen.h"
#include "app/kit/List.h"

namespace kh {

class AdviserPanel : public ReplyScreen<AdviserPanel> {
public:
    static constexpr const char* kLayout = "adviser_panel";
    static constexpr const char* kTypeRow = "adviser_type_item";
    static constexpr const char* kRow = "adviser_item";
    static std::shared_ptr<AdviserPanel> open();
    void selectBook(int book);
    void selectType(int position);

    int book = 1;
    int typePosition = 1;  // 1-based among the book's types
    std::string panelName() const override { return "AdviserPanel"; }
    // The selected type's advice rows.
    List* itemList() const { return items_.get(); }

private:
    int typeCount() const;
    int itemCount() const;
    void redraw();
    std::shared_ptr<List> types_, items_;
};

}  // namespace kh
