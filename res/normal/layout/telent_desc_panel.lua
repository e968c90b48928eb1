-- telent_desc_panel: one talent (TelentDescPanel): name and level, what obtains and activates it, what its next level needs, three bonuses now and at the next level, the cost of the next level; activate or upgrade.
-- names: background txt_title btn_close txt_name txt_level txt_condition txt_activate txt_upgrade txt_bonus_1 txt_bonus_2 txt_bonus_3 txt_cost btn_activate txt_activate_btn btn_upgrade txt_upgrade_btn
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_dialog.png", x = -340, y = 0, scale9 = 1, width = 680, height = 480 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 205, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 310, y = 205 },
    { name = "talent_icon", type = "sprite", img = "ui_science/science_talent_icon.png", x = -290, y = 130 },
    { name = "txt_name", type = "label", text = "", size = 26, align = "left", color = 0xE6B422FF, x = -200, y = 145, width = 480, height = 34 },
    { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -200, y = 105, width = 300, height = 30 },
    { name = "txt_condition", type = "label", text = "", size = 18, align = "left", color = 0xFF9900FF, x = -310, y = 55, width = 620, height = 28 },
    { name = "txt_activate", type = "label", text = "", size = 18, align = "left", color = 0xFF9900FF, x = -310, y = 22, width = 620, height = 28 },
    { name = "txt_upgrade", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -310, y = 22, width = 620, height = 28 },
    { name = "txt_bonus_1", type = "label", text = "", size = 18, align = "left", color = 0x08F445FF, x = -310, y = -20, width = 620, height = 28 },
    { name = "txt_bonus_2", type = "label", text = "", size = 18, align = "left", color = 0x08F445FF, x = -310, y = -52, width = 620, height = 28 },
    { name = "txt_bonus_3", type = "label", text = "", size = 18, align = "left", color = 0x08F445FF, x = -310, y = -84, width = 620, height = 28 },
    { name = "txt_cost", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -310, y = -125, width = 620, height = 28 },
    { name = "btn_activate", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = -185 },
    { name = "txt_activate_btn", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -185, width = 140, height = 30 },
    { name = "btn_upgrade", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = -185 },
    { name = "txt_upgrade_btn", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -185, width = 140, height = 30 },
  },
}
return layout
