#pragma once
// The stage screens' shared drawing: one stage as the list row and the
// information column show it (name, the day's fights, stars, locked look).

#include <memory>
#include <string>

#include "app/kit/LayoutLoader.h"

namespace kh {

struct StageView {
    int id = 0;
    std::string name, desc;
    int oil = 0, fought = 0, allowed = 0, star = 0;
    bool won = false, locked = false;
};

namespace stageview {

// The row layout "stage_select_item" filled with the stage; nullptr when the layout is missing.
std::shared_ptr<LayoutNode> row(const StageView& s, bool selected);
// The information column of a stage screen.
void info(LayoutNode* panel, const StageView& s);

}  // namespace stageview
}  // namespace kh
