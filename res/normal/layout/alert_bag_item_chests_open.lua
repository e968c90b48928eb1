-- alert_bag_item_chests_open: the items-obtained dialog: a list of the items, a stamp and two buttons.
-- names: bg huadong btn_one btn_one/btn_blue btn_one/txt_name btn_buy btn_buy/btn_red btn_buy/txt_name txt_name stamp
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "huadong", type = "list", x = 0, y = 20, width = 560, height = 160 },
    { name = "btn_one", type = "node", x = -150, y = -125, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_buy", type = "node", x = 150, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "txt_name", type = "label", text = "\232\142\183\229\190\151\233\129\147\229\133\183", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
    { name = "stamp", type = "node", x = 200, y = 20 },
  },
}
return layout
