/*
 * Draws the fights of a sweep as a vertical list, one row a fight, each made of a head line and a
 * line of drops. drawSweepResult copies the message once and shares the copy with the list's
 * callbacks, which hand out fight numbers counted from 1. Each FightRow turns such a number back
 * into a fight of the message when the list gives it data.
 */
#include "app/campaign/screens/BattleSweepResultPanel.h"

#include <algorithm>
#include <variant>

#include "app/base/ScreenPaths.h"
#include "app/kit/DropNames.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/List.h"
#include "app/campaign/screens/CampaignScreenKit.h"
#include "platform/Log.h"

namespace kh {

using namespace campaignkit;

namespace {

// A row is 80 + 142 = 222 high.
constexpr float kTitleHeight = 80, kDropsHeight = 142, kFightHeight = kTitleHeight + kDropsHeight, kFightWidth = 560;

std::string dropName(const msg::DropData& d) { return dropShownName(d.type(), d.id()); }

// One fight of the sweep: its head line over the line of its drops.
class FightRow final : public ListRow {
public:
    // Positions are taken from the row's middle: the title's centre lies at 111 - 40 = 71 and that
    // of the drops at 111 - 80 - 71 = -40, so the two parts meet at 31. A layout that fails to
    // load leaves its part out, and setData tests for that again.
    explicit FightRow(std::shared_ptr<const msg::DseBattleStartBySweep> sweep) : sweep_(std::move(sweep)) {
        view_ = engine::Node::create();
        view_->setContentSize({kFightWidth, kFightHeight});
        title_ = LayoutLoader::load(screen::layoutPath() + "SweepItem_title");
        drops_ = LayoutLoader::load(screen::layoutPath() + "SweepItem");
        if (title_) {
            title_->setPosition(0, kFightHeight / 2 - kTitleHeight / 2);
            view_->addChild(title_);
        }
        if (drops_) {
            drops_->setPosition(0, kFightHeight / 2 - kTitleHeight - kDropsHeight / 2);
            view_->addChild(drops_);
        }
    }
    engine::Node::Ptr view() override { return view_; }
    int getIndex() const override { return index_; }
    void setData(const ListRecord& record, int index) override {
        index_ = index;
        // The record made by get_data is the fight's number and takes precedence over the list's
        // own index.
        if (const int* i = std::any_cast<int>(&record)) index_ = *i;
        // Numbers count from 1, the message from 0; a number out of range leaves the row's
        // contents untouched.
        if (index_ < 1 || index_ > sweep_->battlelist_size()) return;
        const auto& b = sweep_->battlelist(index_ - 1);
        if (title_) {
            setText(title_.get(), "txt_battle", numText("panel_sweep_result_times", {index_}));
            setText(title_.get(), "txt_gold", std::to_string(b.gold()));
            setText(title_.get(), "txt_exp", std::to_string(b.exp()));
        }
        if (!drops_) return;
        const auto& list = b.droplist().droplist();
        // The line has three cells: with two drops the third is hidden, and a fourth drop is not
        // drawn. Cells are switched on as well as off, because a row can be given new data.
        for (int k = 0; k < 3; ++k) {
            const std::string cell = "item_" + std::to_string(k + 1);
            show(drops_.get(), cell, k < list.size());
            if (k >= list.size()) continue;
            screenpath::icon(drops_.get(), cell + "/image", dropIcon(list[k].type(), list[k].id()));
            setText(drops_.get(), cell + "/txt_name", dropName(list[k]));
            setText(drops_.get(), cell + "/txt_num", std::to_string(list[k].count()));
        }
    }

private:
    std::shared_ptr<const msg::DseBattleStartBySweep> sweep_;
    engine::Node::Ptr view_;
    std::shared_ptr<LayoutNode> title_, drops_;
    int index_ = 0;
};

}  // namespace

std::shared_ptr<List> drawSweepResult(LayoutNode* root, const msg::DseBattleStartBySweep& sweep,
                                      std::function<void()> close) {
    // Texts and the OK button come before the search for the holder, so a layout without "list"
    // returns null but can still be closed.
    setText(root, "txt_title", numText("panel_sweep_result_title"));
    setText(root, "btn_ok/txt_name", numText("panel_sweep_result_ok"));
    onTap(root, "btn_ok/btn", std::move(close));
    engine::Node* holder = find(root, "list");
    if (!holder) return nullptr;
    // The fights at the size they are read, in a list that scrolls when
    // they are more than its box holds.
    auto kept = std::make_shared<const msg::DseBattleStartBySweep>(sweep);
    ListOptions o;
    o.container = holder->shared_from_this();
    o.direction = List::DIRECTION_V;
    o.donot_play = true;
    o.item_width = kFightWidth;
    o.item_height = kFightHeight;
    // The rows share the one copy, so the caller's message need not outlive the call.
    o.create_item_func = [kept]() -> ListRowPtr { return std::make_shared<FightRow>(kept); };
    o.get_data = [kept](int first, std::optional<int> last) {
        std::vector<ListRecord> out;
        // Clamps the asked range to the fights there are: 4 to 9 of five fights gives 4 and 5, and
        // a start of 0 begins at 1. Without a last, only the first is returned.
        for (int i = std::max(first, 1); i <= last.value_or(first) && i <= kept->battlelist_size(); ++i) out.push_back(i);
        return out;
    };
    o.get_data_count = [kept] { return kept->battlelist_size(); };
    std::string error;
    auto list = List::create(std::move(o), &error);
    if (!list) platform::logError("panel_sweep_result: the list cannot be built: " + error);
    return list;
}

}  // namespace kh
