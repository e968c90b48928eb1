-- guard_biwu_radio: the large broadcast banner of the tournament, the cross-server arena and the guild tournament.
-- Component. Atlas: panel_guard_biwu. RadioSystem adds the star animations at tx_img and scrolls the text in huadong.
-- names: bg tx_img huadong
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_guard_biwu/guard_biwu_radio_bg.png", x = 0, y = 0, width = 765, height = 82 },
    { name = "tx_img", type = "node", x = 0, y = 0 },
    { name = "huadong", type = "list", x = 0, y = 0, width = 765, height = 70 },
  },
}
return layout
