#pragma once
// The contents of a gift package as the reply handlers show them: the gift
// table's rows of one gift, in index order.

#include <string>
#include <vector>


namespace kh::ports {
struct GiftRow;
}  // namespace kh::ports

namespace kh {

std::vector<ports::GiftRow> giftPackageRows(int giftId);
// The drops of that gift as a player reads them: "name xcount" of each, in
// that order, joined by ", " (empty for a gift the table does not hold).
std::string giftPackageLine(int giftId);

}  // namespace kh
