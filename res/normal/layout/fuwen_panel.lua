-- fuwen_panel: the runes of one ship (FuWenPanel): the ship, its four main values, the four rune slots (fuwen_slot_item rows under "list", one column) and the upgrade of all runes.
-- names: bg txt_title btn_close txt_ship txt_value_1 txt_value_2 txt_value_3 txt_value_4 list btn_onekey btn_onekey_txt
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/gear_plate.png", x = -380, y = 0, scale9 = 1, width = 760, height = 600 },
    { name = "txt_title", type = "label", text = "Runes", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 262, width = 400, height = 36 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 350, y = 268 },
    { name = "txt_ship", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 222, width = 600, height = 30 },
    { name = "txt_value_1", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -340, y = 185, width = 330, height = 26 },
    { name = "txt_value_2", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = 10, y = 185, width = 330, height = 26 },
    { name = "txt_value_3", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -340, y = 155, width = 330, height = 26 },
    { name = "txt_value_4", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = 10, y = 155, width = 330, height = 26 },
    { name = "list", type = "node", x = 0, y = 95 },
    { name = "btn_onekey", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = -255 },
    { name = "btn_onekey_txt", type = "label", text = "Upgrade all", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -255, width = 200, height = 30 },
  },
}
return layout
