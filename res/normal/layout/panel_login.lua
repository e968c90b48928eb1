-- panel_login: the login screen (LoginUI): the server line with the server button, the login button, the register button of the US account editions, the two notice lines, the video holder and the holder of the login effects.
-- Screen, 1136 x 640, centred. Atlases: panel_password_login.
-- names: txt_comment_1 txt_comment_2 btn_choose_server btn_choose_server/btn btn_choose_server/txt_serve btn_choose_server/txt_enter btn_red btn_red/btn_red btn_red/txt_name btn_register video par_1
local layout = {
  children = {
    { name = "par_1", type = "node", x = 0, y = 0 },
    { name = "video", type = "node", x = 0, y = 0 },
    { name = "btn_choose_server", type = "node", x = 0, y = -95, children = {
      { name = "btn", type = "btn", img_normal = "panel_password_login/login_server_bar.png", img_down = "panel_password_login/login_server_bar_press.png", x = 0, y = 0 },
      { name = "txt_serve", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 4, width = 400, height = 36 },
      { name = "txt_enter", type = "label", text = "", size = 18, align = "center", color = 0xFFE9A5FF, x = -200, y = -26, width = 400, height = 26 },
    } },
    { name = "btn_red", type = "node", x = 0, y = -185, children = {
      { name = "btn_red", type = "btn", img_normal = "panel_password_login/login_btn_start.png", img_down = "panel_password_login/login_btn_start_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 28, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -120, y = 0, width = 240, height = 44 },
    } },
    { name = "btn_register", type = "btn", img_normal = "panel_password_login/login_btn_register.png", img_down = "panel_password_login/login_btn_register_press.png", x = 470, y = 270 },
    { name = "txt_comment_1", type = "label", text = "", size = 15, align = "left", color = 0xC8C8C8FF, x = -540, y = -276, width = 700, height = 22 },
    { name = "txt_comment_2", type = "label", text = "", size = 15, align = "left", color = 0xC8C8C8FF, x = -540, y = -300, width = 700, height = 22 },
  },
}
return layout
