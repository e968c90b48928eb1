#pragma once
// The world cup guessing (switch and catalogue entry 126): four matches to
// cheer for, with scores, penalty results and rewards. Every reply refreshes
// the screen; the first one while it is closed opens it.

#include <array>
#include <optional>
#include <utility>

#include "app/base/replies/ReplyConventions.h"
#include "lottery.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivitySJBSystem : public Module<ActivitySJBSystem> {
public:
    static constexpr int kId = 126;
    static constexpr int kMatches = 4;

    void requestInfo();
    // A guessing operation of the screen (cheer, reward, purchase).
    void send(int opcode, std::optional<int> param = std::nullopt, std::optional<int> num = std::nullopt);
    bool OpenPanel() const;
    void OpenPanelFunc();
    void SetPkgData(const msg::DseWorldCup& pkg);

    // The match whose side the player is choosing on the screen (0: none), and
    // the cheer sent and not yet answered (match and side, 1 home, 2 visitors).
    int choosing = 0;
    std::optional<std::pair<int, int>> cheerSent;
    // The cheer reward asked for and not yet answered: the match, and the
    // points before it.
    std::optional<std::pair<int, int>> takeSent;

    reply::Kept<msg::DseWorldCup> all_data;
    // Entries 1 to 4: the first four matches of the last reply.
    std::array<std::optional<msg::GuessingData>, kMatches + 1> matchData;
};

}  // namespace kh
