#pragma once
// The captain exchange (catalogue entry 76, opened by the activity hub): the
// captain lists and counters of the last exchange reply, for the exchange
// screen, and the requests that screen sends. The captain replies' handler
// decides by the reply's mode what the screen redraws.

#include <vector>

#include "fleet.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityJZDHSystem : public Module<ActivityJZDHSystem> {
public:
    static constexpr int kInfo = 3, kExchange = 4, kRefresh = 5, kPieces = 6;

    void SetPkgData(const msg::DseCaptainExchange& pkg);
    // The refresh of the captains on offer.
    void updateMMZM();
    // Any mode with a captain id (an exchange, a purchase).
    void MMZMSocket(int mode, int leftid);
    // The piece exchange: the chosen pieces, or all of them.
    void MMJGSocket(const std::vector<int>& pieceList, bool isAll);
    // A new day while the screen is open: the info again, opening nothing.
    void requestInfo();

    std::vector<int> CaptainList;
    std::vector<int> ehg_cap_list;
    int discount_count = 0;
    int free_reset = 0;
    bool loaded = false;
    int ShowResultType = 1;
    int CaptainId = 0;
    int Count = 0;
};

}  // namespace kh
