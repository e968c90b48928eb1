-- guild_contribute_item: one donation kind: its name, cost, what it adds to the guild's experience and points, and the donate button. Row 700 x 70.
-- names: bg txt_name txt_cost txt_gain btn_donate btn_donate_txt
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_item_bar.png", x = -350, y = 0, scale9 = 1, width = 700, height = 70 },
    { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -340, y = 0, width = 220, height = 30 },
    { name = "txt_cost", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -110, y = 0, width = 170, height = 30 },
    { name = "txt_gain", type = "label", text = "", size = 18, align = "left", color = 0x7CFC00FF, x = 70, y = 0, width = 130, height = 30 },
    { name = "btn_donate", type = "btn", img_normal = "ui_common/common_btn_small_blue.png", img_down = "ui_common/common_btn_small_blue_press.png", x = 280, y = 0 },
    { name = "btn_donate_txt", type = "label", text = "Donate", size = 16, align = "center", color = 0xFFFFFFFF, x = 220, y = 0, width = 120, height = 28 },
  },
}
return layout
