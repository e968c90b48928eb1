-- guild_member_item: one guild member: name, level, position, total contribution, online state, and for an officer the button that opens the member's actions. Row 620 x 44.
-- names: bg txt_name txt_level txt_pos txt_contribute txt_online btn_act btn_act_txt btn_deputy btn_deputy_txt btn_demise btn_demise_txt
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_item_bar.png", x = -310, y = 0, scale9 = 1, width = 620, height = 44 },
    { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -300, y = 0, width = 150, height = 28 },
    { name = "txt_level", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -145, y = 0, width = 90, height = 28 },
    { name = "txt_pos", type = "label", text = "", size = 18, align = "left", color = 0xE6B422FF, x = -55, y = 0, width = 90, height = 28 },
    { name = "txt_contribute", type = "label", text = "", size = 18, align = "left", color = 0x7CFC00FF, x = 35, y = 0, width = 80, height = 28 },
    { name = "txt_online", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = 120, y = 0, width = 50, height = 28 },
    { name = "btn_act", type = "btn", img_normal = "ui_common/common_btn_small_blue.png", img_down = "ui_common/common_btn_small_blue_press.png", x = 230, y = 0 },
    { name = "btn_act_txt", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = 180, y = 0, width = 100, height = 28 },
    { name = "btn_deputy", type = "btn", img_normal = "ui_common/common_btn_small_blue.png", img_down = "ui_common/common_btn_small_blue_press.png", x = 340, y = 0 },
    { name = "btn_deputy_txt", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = 290, y = 0, width = 100, height = 28 },
    { name = "btn_demise", type = "btn", img_normal = "ui_common/common_btn_small_blue.png", img_down = "ui_common/common_btn_small_blue_press.png", x = 450, y = 0 },
    { name = "btn_demise_txt", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = 400, y = 0, width = 100, height = 28 },
  },
}
return layout
