-- wx_guanzhu_panel: the follow-reward screen (WXGuanZhuPanel).
-- names: background txt_title btn_close txt_desc btn_get
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -300, y = -180, scale9 = 1, width = 600, height = 360 },
    { name = "txt_title", type = "label", text = "\229\133\179\230\179\168\230\156\137\231\164\188", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 130, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 270, y = 150 },
    { name = "txt_desc", type = "label", text = "\229\133\179\230\179\168\229\174\152\230\150\185\232\180\166\229\143\183\229\141\179\229\143\175\233\162\134\229\143\150\229\165\150\229\138\177", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = 40, width = 500, height = 60 },
    { name = "btn_get", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = -120 },
    { name = "btn_get_txt", type = "label", text = "\233\162\134\229\143\150", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -135, width = 200, height = 30 },
  },
}
return layout
