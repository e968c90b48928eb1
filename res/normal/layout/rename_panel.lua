-- rename_panel: the rename screen (RenamePanel).
-- names: background txt_title btn_close txt_desc input_bg txt_name btn_ok
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -300, y = 0, scale9 = 1, width = 600, height = 340 },
    { name = "txt_title", type = "label", text = "panel_rename_title", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 120, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 270, y = 140 },
    { name = "txt_desc", type = "label", text = "panel_rename_desc", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = 40, width = 500, height = 30 },
    { name = "input_bg", type = "sprite", img = "ui_common/common_input_bg.png", x = -200, y = -20, scale9 = 1, width = 400, height = 50 },
    { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -190, y = -15, width = 380, height = 40 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = -120 },
    { name = "btn_ok_txt", type = "label", text = "alert_ok", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -135, width = 200, height = 30 },
  },
}
return layout
