#pragma once
// The contents of a gift package as the reply handlers show them: the gift
// table's rows of one gift, in index order.

#include <vector>

#include "app/ports/Home.h"

namespace kh {

std::vector<ports::GiftRow> giftPackageRows(int giftId);

}  // namespace kh
