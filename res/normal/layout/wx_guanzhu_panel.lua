-- wx_guanzhu_panel: the follow-reward screen (WXGuanZhuPanel).
-- names: background txt_title btn_close txt_desc btn_get
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -300, y = 0, scale9 = 1, width = 600, height = 360 },
    { name = "txt_title", type = "label", text = "panel_wxguanzhu_title", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 130, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 270, y = 150 },
    { name = "txt_desc", type = "label", text = "panel_wxguanzhu_desc", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = 40, width = 500, height = 60 },
    { name = "btn_get", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = -120 },
    { name = "btn_get_txt", type = "label", text = "panel_wxguanzhu_get", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -135, width = 200, height = 30 },
  },
}
return layout
