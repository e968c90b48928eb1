-- formation_panel: the line-up screen (FormationPanel): battle slots 1-8, reserve slots 9-10, the flagship and its choice, the formations learnt.
-- names: background top_bar bottom_bar txt_title btn_close slots txt_formation txt_star btn_auto btn_save flag btn_upgrade txt_flagship btn_flagship btn_flagship_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "top_bar", type = "sprite", img = "ui_common/common_bg_bar.png", x = 0, y = 0 },
    { name = "bottom_bar", type = "sprite", img = "ui_common/common_bg_bottom_bar.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Line-up", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "slots", type = "node", x = -480, y = 40 },
    { name = "txt_formation", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -540, y = -185, width = 500, height = 30 },
    { name = "txt_flagship", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -540, y = -258, width = 500, height = 26 },
    { name = "btn_flagship", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 250, y = -232 },
    { name = "btn_flagship_txt", type = "label", text = "Flagship", size = 20, align = "center", color = 0xFFFFFFFF, x = 150, y = -232, width = 200, height = 30 },
    { name = "txt_star", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -540, y = -225, width = 500, height = 30 },
    { name = "btn_auto", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 250, y = -292 },
    { name = "btn_auto_txt", type = "label", text = "From fleet", size = 20, align = "center", color = 0xFFFFFFFF, x = 150, y = -292, width = 200, height = 30 },
    { name = "btn_save", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 450, y = -292 },
    { name = "btn_save_txt", type = "label", text = "Save", size = 20, align = "center", color = 0xFFFFFFFF, x = 350, y = -292, width = 200, height = 30 },
    { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 520, y = -272 },
    { name = "btn_upgrade", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 450, y = -232 },
    { name = "btn_upgrade_txt", type = "label", text = "Upgrade", size = 20, align = "center", color = 0xFFFFFFFF, x = 350, y = -232, width = 200, height = 30 },
  },
}
return layout
