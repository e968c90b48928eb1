-- vip_pay_item: one product of the recharge screen: its name, gems, bonus and the buy button with its price.
-- List row, 560 x 110, centred (the background's left edge is at -280).
-- names: bg txt_name txt_gems txt_bonus btn_buy btn_buy/btn_red btn_buy/txt_name
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "common_word_bgScale4.png", scale9 = 1, maxw = 560, maxh = 110, x = -280, y = 0, width = 560, height = 110 },
    { name = "txt_name", type = "label", text = "XXX", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 30, width = 300, height = 36 },
    { name = "txt_gems", type = "label", text = "", size = 20, align = "left", color = 0xFFD200FF, x = -260, y = -5, width = 300, height = 30 },
    { name = "txt_bonus", type = "label", text = "", size = 18, align = "left", color = 0x65E56EFF, x = -260, y = -35, width = 330, height = 30 },
    { name = "btn_buy", type = "node", x = 180, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "0.00", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
