#pragma once
// The player's talents as the server last reported them: the level of each
// talent (-1 not obtained, 0 obtained, 1 and up activated) and the talents of
// the latest red-dot list. Held in memory only; a new login starts with every
// talent at -1 and no red dots.

#include <map>
#include <set>

#include "login.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class TalentOptData : public Module<TalentOptData> {
public:
    static constexpr int NOT_OBTAINED = -1;

    // DseTalentList: each record sets its talent's level; talents it does not
    // name keep theirs.
    void processServerData(const google::protobuf::RepeatedPtrField<msg::TalentData>& records);
    // DseSetTalentRedBall: the listed talents become the whole red-dot set.
    void processServerRedFlagData(const google::protobuf::RepeatedField<google::protobuf::int32>& ids);

    int getLevel(int talentId) const;
    bool getUnuse(int talentId) const { return unuse_.count(talentId) != 0; }

private:
    std::map<int, int> levels_;
    std::set<int> unuse_;
};

}  // namespace kh
