/*
 * Builds the texts shown for a piece, with fallbacks for missing data: a piece without a table
 * name shows its seikoid.
 */
#include "app/fleet/screens/SeikoScreen.h"

namespace kh::seikotext {

std::string name(const JinggongOptData::Entry& e) {
    return e.baseData && !e.baseData->name.empty() ? e.baseData->name : std::to_string(e.serverData.seikoid());
}

int remould(const JinggongOptData::Entry& e) { return e.serverData.isred() ? 6 : e.serverData.remouldlevel(); }

std::string values(const google::protobuf::RepeatedField<int>& list) {
    std::string out;
    // A list of 5 and 8 gives "5 / 8 / 0 / 0".
    for (int i = 0; i < 4; ++i) out += (i ? " / " : "") + std::to_string(i < list.size() ? list.Get(i) : 0);
    return out;
}

}  // namespace kh::seikotext
