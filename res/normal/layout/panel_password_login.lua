-- panel_password_login: the account panel of the login screen (PasswordLoginPanel): the account name and password fields, the log-in and register buttons, the row of account buttons (bind the visitor, bind a mail, change and find a password).
-- Window, 760 x 420. Atlases: panel_password_login, ui_common.
-- names: background txt_title btn_close txt_account txt_password edit_account edit_password txt_comment btn_login btn_login/btn_red btn_login/txt_name btn_register btn_register/btn_blue btn_register/txt_name btn_bind btn_bind/btn_small btn_bind/txt_name btn_mail btn_mail/btn_small btn_mail/txt_name btn_change btn_change/btn_small btn_change/txt_name btn_find btn_find/btn_small btn_find/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -380, y = 0, scale9 = 1, width = 760, height = 420 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 170, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 350, y = 185 },
    { name = "txt_account", type = "label", text = "", size = 22, align = "right", color = 0xFFE9A5FF, x = -320, y = 95, width = 160, height = 40 },
    { name = "edit_account", type = "node", x = -140, y = 95 },
    { name = "txt_password", type = "label", text = "", size = 22, align = "right", color = 0xFFE9A5FF, x = -320, y = 25, width = 160, height = 40 },
    { name = "edit_password", type = "node", x = -140, y = 25 },
    { name = "txt_comment", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = -300, y = -40, width = 600, height = 30 },
    { name = "btn_bind", type = "node", x = -276, y = -95, children = {
      { name = "btn_small", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -80, y = 0, width = 160, height = 32 },
    } },
    { name = "btn_mail", type = "node", x = -92, y = -95, children = {
      { name = "btn_small", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -80, y = 0, width = 160, height = 32 },
    } },
    { name = "btn_change", type = "node", x = 92, y = -95, children = {
      { name = "btn_small", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -80, y = 0, width = 160, height = 32 },
    } },
    { name = "btn_find", type = "node", x = 276, y = -95, children = {
      { name = "btn_small", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -80, y = 0, width = 160, height = 32 },
    } },
    { name = "btn_login", type = "node", x = 150, y = -160, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_register", type = "node", x = -150, y = -160, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
