-- guild_yanhui_panel: the guild dinner (GuildNewYanHuiPanel): the dinners used today, the dinners laid and their guests, and the button that lays one.
-- Laid dinners are guild_yanhui_left_item rows under "list"; the players at a dinner guild_yanhui_right_item rows under "guests", in the right column.
-- names: background btn_close txt_title txt_times txt_dinners txt_players list guests btn_open btn_open_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -400, y = 0, scale9 = 1, width = 800, height = 520 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 370, y = 230 },
    { name = "txt_title", type = "label", text = "Guild dinner", size = 26, align = "left", color = 0xFFFFFFFF, x = -100, y = 210, width = 200, height = 30 },
    { name = "txt_times_cap", type = "label", text = "Used today", size = 20, align = "left", color = 0xFFFFFFFF, x = -340, y = 140, width = 200, height = 30 },
    { name = "txt_times", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -120, y = 140, width = 160, height = 30 },
    { name = "txt_dinners_cap", type = "label", text = "Dinners", size = 20, align = "left", color = 0xFFFFFFFF, x = -340, y = 100, width = 200, height = 30 },
    { name = "txt_dinners", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -120, y = 100, width = 160, height = 30 },
    { name = "txt_players_cap", type = "label", text = "Guests", size = 20, align = "left", color = 0xFFFFFFFF, x = -340, y = 60, width = 200, height = 30 },
    { name = "txt_players", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -120, y = 60, width = 160, height = 30 },
    { name = "list", type = "node", x = -170, y = -45 },
    { name = "guests", type = "node", x = 220, y = 150 },
    { name = "btn_open", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 250, y = -180 },
    { name = "btn_open_txt", type = "label", text = "Lay a dinner", size = 20, align = "center", color = 0xFFFFFFFF, x = 150, y = -195, width = 200, height = 30 },
  },
}
return layout
