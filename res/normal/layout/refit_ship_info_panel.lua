-- refit_ship_info_panel: the refit details of one ship (RefitShipInfoPanel): the four main stats and the two refit skill values.
-- names: bg txt_title btn_close txt_name txt_stat_1 txt_stat_2 txt_stat_3 txt_stat_4 txt_skill_2 txt_skill_3
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/gear_plate.png", x = -260, y = 0, scale9 = 1, width = 520, height = 400 },
    { name = "txt_title", type = "label", text = "Details", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 170, width = 400, height = 36 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 240, y = 180 },
    { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -200, y = 125, width = 400, height = 30 },
    { name = "txt_stat_1", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -220, y = 80, width = 440, height = 28 },
    { name = "txt_stat_2", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -220, y = 45, width = 440, height = 28 },
    { name = "txt_stat_3", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -220, y = 10, width = 440, height = 28 },
    { name = "txt_stat_4", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -220, y = -25, width = 440, height = 28 },
    { name = "txt_skill_2", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -220, y = -80, width = 440, height = 28 },
    { name = "txt_skill_3", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -220, y = -115, width = 440, height = 28 },
  },
}
return layout
