#pragma once
// Binds the captain shop and its results, the captain exchange and the
// gift-box choices of captains and aircraft to the names the reply table and
// the bag call them by. The shop's recruitment texts and results
// (ShopPanel.RecruitCaptain_wind_word, BuyRecruitItem_wind_word, OneOpen,
// TenOpen) are this shop's: the general shop's recruitment tab is the
// captain shop. Does nothing for a port module that is not in the set.

namespace kh {

void bindCaptainShopScreens();

}  // namespace kh
