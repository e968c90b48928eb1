-- guild_apply_item: one applicant: name, level, fleet power, and the accept and refuse buttons. Row 620 x 44.
-- names: bg txt_name txt_level txt_power btn_accept btn_accept_txt btn_refuse btn_refuse_txt
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_item_bar.png", x = -310, y = 0, scale9 = 1, width = 620, height = 44 },
    { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -300, y = 0, width = 180, height = 28 },
    { name = "txt_level", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -115, y = 0, width = 90, height = 28 },
    { name = "txt_power", type = "label", text = "", size = 18, align = "left", color = 0x7CFC00FF, x = -20, y = 0, width = 100, height = 28 },
    { name = "btn_accept", type = "btn", img_normal = "ui_common/common_btn_small_blue.png", img_down = "ui_common/common_btn_small_blue_press.png", x = 145, y = 0 },
    { name = "btn_accept_txt", type = "label", text = "Accept", size = 16, align = "center", color = 0xFFFFFFFF, x = 95, y = 0, width = 100, height = 28 },
    { name = "btn_refuse", type = "btn", img_normal = "ui_common/common_btn_small_blue.png", img_down = "ui_common/common_btn_small_blue_press.png", x = 265, y = 0 },
    { name = "btn_refuse_txt", type = "label", text = "Refuse", size = 16, align = "center", color = 0xFFFFFFFF, x = 215, y = 0, width = 100, height = 28 },
  },
}
return layout
