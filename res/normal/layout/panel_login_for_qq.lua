-- panel_login_for_qq: the sign-in panel of the QQ and WeChat channels (LoginForQQPanel): its title, the QQ sign-in button and the close button.
-- Window, 560 x 300. Atlases: ui_common.
-- names: background txt_title btn_close btn_qq btn_qq/btn_red btn_qq/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -280, y = 0, scale9 = 1, width = 560, height = 300 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 110, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 250, y = 125 },
    { name = "btn_qq", type = "node", x = 0, y = -40, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
