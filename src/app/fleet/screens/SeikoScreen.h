#pragma once
// The screens of one precision piece (see EntryScreen), keyed by its
// instance id, and the texts they share.

#include <string>

#include "app/models/JinggongOptData.h"
#include "app/fleet/screens/EntryScreen.h"

namespace kh {

namespace seikotext {

std::string name(const JinggongOptData::Entry& e);
// The remould level as shown: a red piece counts as 6.
int remould(const JinggongOptData::Entry& e);
// The four trained values of a list, "a / b / c / d" (0 where missing).
std::string values(const google::protobuf::RepeatedField<int>& list);

}  // namespace seikotext

template <class Self>
class SeikoScreen : public EntryScreen<Self, std::string> {
public:
    const std::string& piece() const { return this->id_; }
    static const JinggongOptData::Entry* lookup(const std::string& id) {
        return JinggongOptData::instance().GetJingGongByServerId(id).get();
    }
};

}  // namespace kh
