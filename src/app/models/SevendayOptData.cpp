/*
 * Rebuilds the exchange rows from each message, pairing every server record with the table row of
 * its id, if any.
 */
#include "app/models/SevendayOptData.h"

namespace kh {

void SevendayOptData::processData(const google::protobuf::RepeatedPtrField<msg::SevenDaysExchangeUnit>& list) {
    rows_.clear();
    int index = 0;
    for (const auto& r : list) {
        rows_.push_back(Entry{tables().SevendaysexchangeDataLib_getListById(r.id()), r, ++index});
    }
}

}  // namespace kh
