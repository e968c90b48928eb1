-- ship_change_item: one ship of the ship choice: name, grade, level and the place button. Row 560 x 60.
-- names: bg txt_name txt_quality txt_level btn_choose btn_choose_txt
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_item_bar.png", x = -280, y = 0, scale9 = 1, width = 560, height = 56 },
    { name = "txt_quality", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -270, y = 0, width = 40, height = 30 },
    { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -220, y = 0, width = 220, height = 30 },
    { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 0, y = 0, width = 120, height = 30 },
    { name = "btn_choose", type = "btn", img_normal = "ui_common/common_btn_small_blue.png", img_down = "ui_common/common_btn_small_blue_press.png", x = 200, y = 0 },
    { name = "btn_choose_txt", type = "label", text = "Place", size = 16, align = "center", color = 0xFFFFFFFF, x = 140, y = 0, width = 120, height = 28 },
  },
}
return layout
