-- fleet_line_item: one line of the fleet's smaller screens: a name, a value and up to two buttons. Row 700 x 56.
-- names: bg txt_name txt_value btn_a btn_a_txt btn_b btn_b_txt
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_item_bar.png", x = -350, y = 0, scale9 = 1, width = 700, height = 56 },
    { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -340, y = 0, width = 240, height = 30 },
    { name = "txt_value", type = "label", text = "", size = 20, align = "left", color = 0xE6B422FF, x = -95, y = 0, width = 120, height = 30 },
    { name = "btn_a", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 110, y = 0 },
    { name = "btn_a_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 40, y = 0, width = 140, height = 28 },
    { name = "btn_b", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 270, y = 0 },
    { name = "btn_b_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 200, y = 0, width = 140, height = 28 },
  },
}
return layout
