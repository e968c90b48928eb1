-- formation_upgrade: the display of a new formation star level (FormationUpgrade): the level and its stars in a row.
-- names: background txt_title btn_close txt_level stars btn_ok
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_dialog.png", x = -300, y = 0, scale9 = 1, width = 600, height = 360 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 150, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 270, y = 150 },
    { name = "txt_level", type = "label", text = "", size = 24, align = "center", color = 0xE6B422FF, x = -280, y = 60, width = 560, height = 30 },
    { name = "stars", type = "node", x = 0, y = 0 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = -120 },
    { name = "btn_ok_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -120, width = 140, height = 30 },
  },
}
return layout
