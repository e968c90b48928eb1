-- plunder_panel: the plunder (PlunderPanel): the part and medal piece tabs, the player's electricity, the piece sets (rows plunder_piece_item), the one-key compose and the token button.
-- Full-screen window. Atlases: ui_common.
-- names: background txt_title btn_close tab_1 tab_1/btn tab_1/txt_name tab_2 tab_2/btn tab_2/txt_name txt_electric txt_none huadong btn_token btn_token/btn btn_token/txt_name btn_compose_all btn_compose_all/btn btn_compose_all/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 290, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "tab_1", type = "node", x = -460, y = 235, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "tab_2", type = "node", x = -300, y = 235, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "txt_electric", type = "label", text = "", size = 20, align = "left", color = 0xFFE9A5FF, x = 40, y = 235, width = 300, height = 32 },
    { name = "huadong", type = "list", x = -80, y = -20, width = 900, height = 420 },
    { name = "txt_none", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -380, y = -20, width = 600, height = 36 },
    { name = "btn_compose_all", type = "node", x = 490, y = -160, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_token", type = "node", x = 490, y = -240, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
