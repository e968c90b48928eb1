#pragma once
// The push buttons inside a list's rows. A row's button takes the touch
// before the list sees it, so a button the screen gave no action would do
// nothing while a tap beside it runs the row's action. The lists hand each
// row's buttons the row's action once, when the row is made; a screen that
// gives a button an action of its own replaces the button's listeners.

#include <functional>

#include "app/kit/List.h"

namespace kh {

// Gives every push button below the row's view (once per row object) a
// click that runs `run` with the button's world position.
void wireRowButtons(const ListRowPtr& row, std::function<void(engine::Vec2)> run);

}  // namespace kh
