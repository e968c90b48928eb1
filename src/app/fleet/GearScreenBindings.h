#pragma once
// Binds the sub-screens of the equipment features (the aircraft formation,
// builds, star-up, team swap and gift-box choice; the precision-equipment detail,
// upgrade, remould, training, totals and result screens; the tactic detail)
// to the names the reply table and the controllers call them by. Does
// nothing for a port module that is not in the set.

namespace kh {

void bindGearSubScreens();

}  // namespace kh
