#pragma once

namespace kh::ports {

// A gift of the come-back offer as its panel lists it (a row of the gift table).
struct GiftRow {
    int index = 0, type = 0, item = 0, count = 0;
};

}  // namespace kh::ports
