-- guild_join_item: one guild of the directory: name, level, members, declaration, and the apply (or withdraw) button. Row 1000 x 64.
-- names: bg txt_name txt_level txt_count txt_declaration btn_apply btn_apply_txt
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_item_bar.png", x = -500, y = 0, scale9 = 1, width = 1000, height = 64 },
    { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -490, y = 0, width = 240, height = 30 },
    { name = "txt_level", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -240, y = 0, width = 110, height = 30 },
    { name = "txt_count", type = "label", text = "", size = 18, align = "left", color = 0x7CFC00FF, x = -120, y = 0, width = 60, height = 30 },
    { name = "txt_declaration", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = -50, y = 0, width = 380, height = 30 },
    { name = "btn_apply", type = "btn", img_normal = "ui_common/common_btn_small_blue.png", img_down = "ui_common/common_btn_small_blue_press.png", x = 410, y = 0 },
    { name = "btn_apply_txt", type = "label", text = "Apply", size = 16, align = "center", color = 0xFFFFFFFF, x = 350, y = 0, width = 120, height = 28 },
  },
}
return layout
