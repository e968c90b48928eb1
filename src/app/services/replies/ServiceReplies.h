#pragma once
// The parts of the bag family, which two areas share: the item replies and
// the mail and award-centre replies (BasicWatcherBag.cpp puts them together).

namespace kh {

class BasicWatcher;

namespace replies {

void registerBagItems(BasicWatcher& table);  // bag, item use
void registerMail(BasicWatcher& table);      // mail, award centre

}  // namespace replies
}  // namespace kh
