#pragma once
// The toasts shown since a mark, read from the one history every toast
// reaches (Alerts). The history keeps only the latest toasts, so a mark is a
// count of toasts shown, not a place in the history: a test that shows more
// toasts than the history keeps still reads the newest ones, and is told
// when some it asked for are gone.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/shell/core/Alerts.h"

namespace kh::test {

inline std::size_t toastMark() { return Alerts::instance().toastsShown(); }

inline std::vector<std::string> toastsSince(std::size_t mark) {
    const auto& all = Alerts::instance().toasts();
    const std::size_t shown = toastMark() >= mark ? toastMark() - mark : 0;
    if (shown > all.size()) ADD_FAILURE() << shown << " toasts since the mark, the history keeps " << all.size();
    const std::size_t n = std::min(shown, all.size());
    return {all.end() - static_cast<std::ptrdiff_t>(n), all.end()};
}

// Whether `text` is among the toasts.
inline bool shownAmong(const std::vector<std::string>& toasts, const std::string& text) {
    return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
}

}  // namespace kh::test
