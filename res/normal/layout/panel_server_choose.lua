-- panel_server_choose: the server choice of the login screen (ServerChoosePanel): six servers a page, each its id and name over its state; page buttons and the page number below.
-- Window, 760 x 420. Atlases: panel_password_login, ui_common.
-- names: background txt_title btn_close btn_prev btn_next txt_page item_1 item_1/btn item_1/txt_name item_1/txt_state item_2 item_2/btn item_2/txt_name item_2/txt_state item_3 item_3/btn item_3/txt_name item_3/txt_state item_4 item_4/btn item_4/txt_name item_4/txt_state item_5 item_5/btn item_5/txt_name item_5/txt_state item_6 item_6/btn item_6/txt_name item_6/txt_state
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -380, y = 0, scale9 = 1, width = 760, height = 420 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 170, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 350, y = 185 },
    { name = "item_1", type = "node", x = -170, y = 95, children = {
      { name = "btn", type = "btn", img_normal = "panel_password_login/server_row.png", img_down = "panel_password_login/server_row_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -150, y = 10, width = 300, height = 30 },
      { name = "txt_state", type = "label", text = "", size = 16, align = "center", color = 0xFFE9A5FF, x = -150, y = -18, width = 300, height = 24 },
    } },
    { name = "item_2", type = "node", x = 170, y = 95, children = {
      { name = "btn", type = "btn", img_normal = "panel_password_login/server_row.png", img_down = "panel_password_login/server_row_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -150, y = 10, width = 300, height = 30 },
      { name = "txt_state", type = "label", text = "", size = 16, align = "center", color = 0xFFE9A5FF, x = -150, y = -18, width = 300, height = 24 },
    } },
    { name = "item_3", type = "node", x = -170, y = 10, children = {
      { name = "btn", type = "btn", img_normal = "panel_password_login/server_row.png", img_down = "panel_password_login/server_row_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -150, y = 10, width = 300, height = 30 },
      { name = "txt_state", type = "label", text = "", size = 16, align = "center", color = 0xFFE9A5FF, x = -150, y = -18, width = 300, height = 24 },
    } },
    { name = "item_4", type = "node", x = 170, y = 10, children = {
      { name = "btn", type = "btn", img_normal = "panel_password_login/server_row.png", img_down = "panel_password_login/server_row_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -150, y = 10, width = 300, height = 30 },
      { name = "txt_state", type = "label", text = "", size = 16, align = "center", color = 0xFFE9A5FF, x = -150, y = -18, width = 300, height = 24 },
    } },
    { name = "item_5", type = "node", x = -170, y = -75, children = {
      { name = "btn", type = "btn", img_normal = "panel_password_login/server_row.png", img_down = "panel_password_login/server_row_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -150, y = 10, width = 300, height = 30 },
      { name = "txt_state", type = "label", text = "", size = 16, align = "center", color = 0xFFE9A5FF, x = -150, y = -18, width = 300, height = 24 },
    } },
    { name = "item_6", type = "node", x = 170, y = -75, children = {
      { name = "btn", type = "btn", img_normal = "panel_password_login/server_row.png", img_down = "panel_password_login/server_row_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -150, y = 10, width = 300, height = 30 },
      { name = "txt_state", type = "label", text = "", size = 16, align = "center", color = 0xFFE9A5FF, x = -150, y = -18, width = 300, height = 24 },
    } },
    { name = "btn_prev", type = "btn", img_normal = "panel_password_login/login_btn_prev.png", img_down = "panel_password_login/login_btn_prev_press.png", x = -120, y = -170 },
    { name = "txt_page", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -60, y = -170, width = 120, height = 30 },
    { name = "btn_next", type = "btn", img_normal = "panel_password_login/login_btn_next.png", img_down = "panel_password_login/login_btn_next_press.png", x = 120, y = -170 },
  },
}
return layout
