#pragma once
// The count dialog of purchases by number: a title, a comment, the count
// with its steppers, the price of that count and a confirm button. The
// caller gives the rules: the price of a count, the plus-one and plus-ten
// steps (which may show the limit toast), the player's gems and what the
// confirm does. A count whose price the gems do not cover is refused: the
// count stays as it was and the toast names the price.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/base/ReplyScreen.h"

namespace kh {

class AddCountNormalPanel : public ReplyScreen<AddCountNormalPanel> {
public:
    static constexpr const char* kLayout = "add_count_normal";
    struct Options {
        std::string title, comment;
        int base = 0;  // what was bought before (for the caller's price)
        int max = 10;
        std::function<long long(int count)> price;
        // (new count, limit reached: show the limit toast)
        std::function<std::pair<int, bool>(int count)> plusOne, plusTen;
        std::function<long long()> cash;
        std::function<void(int count)> confirm;
        std::string limitToast = "panel_guard_drama_lable_txt_comment_24";
        std::string cashToast = "ui_globalCampBattle_clearCDError3";
    };
    static std::shared_ptr<AddCountNormalPanel> open(Options options);

    // The steppers: each change is checked against the gems (refresh).
    void addOne();
    void addTen();
    void subOne();
    void subTen();
    void confirm();
    int count() const { return count_; }
    std::string panelName() const override { return "AddCountNormalPanel"; }

private:
    void limitReached() const;
    void change(int next);
    void draw();
    Options o_;
    int count_ = 1;
};

}  // namespace kh
