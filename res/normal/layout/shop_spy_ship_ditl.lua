-- shop_spy_ship_ditl: the ship a blueprint builds (ShopSpyShipDitlPanel): its name, type icon and main values.
-- names: background btn_close txt_name ship_type txt_hp txt_fire txt_explosion txt_spd
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 290, y = 150 },
    { name = "txt_name", type = "label", text = "XXX", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
    { name = "ship_type", type = "node", x = -230, y = 90 },
    { name = "txt_hp", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -200, y = 70, width = 400, height = 36 },
    { name = "txt_fire", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -200, y = 25, width = 400, height = 36 },
    { name = "txt_explosion", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -200, y = -20, width = 400, height = 36 },
    { name = "txt_spd", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -200, y = -65, width = 400, height = 36 },
  },
}
return layout
