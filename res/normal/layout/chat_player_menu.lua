-- chat_player_menu: the chat's player menu (ChatPlayerMenu).
-- names: background txt_title btn_close txt_name txt_level txt_power txt_guild txt_chat btn_scout btn_report
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -300, y = 0, scale9 = 1, width = 600, height = 420 },
    { name = "txt_title", type = "label", text = "panel_chat_player_menu_title", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 160, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 270, y = 180 },
    { name = "txt_name", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, x = -250, y = 120, width = 500, height = 30 },
    { name = "txt_level", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = 80, width = 240, height = 30 },
    { name = "txt_power", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = 10, y = 80, width = 240, height = 30 },
    { name = "txt_guild", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = 40, width = 500, height = 30 },
    { name = "txt_chat", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -250, y = 0, width = 500, height = 30 },
    { name = "btn_scout", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = -130, y = -140 },
    { name = "btn_scout_txt", type = "label", text = "panel_chat_player_menu_scout", size = 20, align = "center", color = 0xFFFFFFFF, x = -230, y = -155, width = 200, height = 30 },
    { name = "btn_report", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 130, y = -140 },
    { name = "btn_report_txt", type = "label", text = "panel_chat_player_menu_report", size = 20, align = "center", color = 0xFFFFFFFF, x = 30, y = -155, width = 200, height = 30 },
  },
}
return layout
