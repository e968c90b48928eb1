#pragma once
// What the military goods, power contest, urgent recruit and dispatch and
// navy supply controllers share: their switch's parameter list, whether the
// catalogue has the event on, the catalogue's red dots, the loading frame
// and the request sender.

#include <string>
#include <vector>

#include "app/requests/SocketSender.h"

namespace kh::goodsevent {

// The switch's para with line breaks removed, split at "|"; empty when the
// switch has no record or an empty para.
std::vector<std::string> paraList(int modelId);
// Position n (from 1) of the para as a whole number; 0 when missing or not a number.
long long paraInt(int modelId, int n);
// The catalogue has the event switched on (its model is online).
bool isOnline(int modelId);
// The red dot of a catalogue entry.
void setCatalogueDot(int entryId, bool on);
bool catalogueDot(int entryId);
// The loading frame without image with a callback flag.
void showNoImageFrame(int flag);
// The request sender; nullptr when the set has none.
SocketSender* sender();

}  // namespace kh::goodsevent
