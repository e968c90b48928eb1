-- formation_get_panel: a newly learnt formation (FormationGetPanel): its name; to the line-up, or OK.
-- names: background txt_title btn_close txt_name btn_lineup btn_lineup_txt btn_ok btn_ok_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_dialog.png", x = -300, y = 0, scale9 = 1, width = 600, height = 340 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 140, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 270, y = 140 },
    { name = "formation_icon", type = "sprite", img = "ui_formation/formation_new_icon.png", x = 0, y = 50 },
    { name = "txt_name", type = "label", text = "", size = 24, align = "center", color = 0xE6B422FF, x = -280, y = -20, width = 560, height = 30 },
    { name = "btn_lineup", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -120, y = -110 },
    { name = "btn_lineup_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -190, y = -110, width = 140, height = 30 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 120, y = -110 },
    { name = "btn_ok_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 50, y = -110, width = 140, height = 30 },
  },
}
return layout
