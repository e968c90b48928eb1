#pragma once
// The one-line rows that smaller screens list (the fleet's, the reward
// display of drops): a name, a value and up to two buttons, built from the
// row table "fleet_line_item". A line without a button caption hides that
// button.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/kit/LayoutLoader.h"

namespace kh::screen {
struct Line {
    Line(std::string name, std::string value = "", std::string a = "", std::function<void()> onA = {}, std::string b = "",
         std::function<void()> onB = {})
        : name(std::move(name)), value(std::move(value)), a(std::move(a)), onA(std::move(onA)), b(std::move(b)), onB(std::move(onB)) {}
    std::string name;
    std::string value;
    std::string a;  // caption of the first button; empty: no button
    std::function<void()> onA;
    std::string b;  // caption of the second button; empty: no button
    std::function<void()> onB;
};

inline constexpr const char* kLineRow = "fleet_line_item";
// The height of its bar.
inline constexpr float kLineRowHeight = 56.0f;

// Replaces the children of `list` by one row per line (at most `max`), named
// prefix + index from 1, `step` apart from the top down.
void lines(LayoutNode* list, const std::vector<Line>& rows, const std::string& prefix, std::size_t max = 7,
           float step = 60.0f);

}  // namespace kh::screen
