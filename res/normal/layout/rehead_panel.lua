-- rehead_panel: the portrait change (ReHeadPanel).
-- names: background txt_title btn_close heads txt_desc btn_ok
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -350, y = 0, scale9 = 1, width = 700, height = 420 },
    { name = "txt_title", type = "label", text = "panel_rehead_title", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 160, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 320, y = 180 },
    { name = "heads", type = "node", x = 0, y = 40 },
    { name = "txt_desc", type = "label", text = "panel_rehead_desc", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = -60, width = 500, height = 30 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = -150 },
    { name = "btn_ok_txt", type = "label", text = "alert_ok", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -165, width = 200, height = 30 },
  },
}
return layout
