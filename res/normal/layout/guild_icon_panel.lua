-- guild_icon_panel: the guild's emblem screen (GuildIconPanel): eight emblems to choose from, the chosen one marked and shown large, and the confirm button.
-- names: background txt_title btn_close btn_icon_1 btn_icon_2 btn_icon_3 btn_icon_4 btn_icon_5 btn_icon_6 btn_icon_7 btn_icon_8 sel_1 sel_2 sel_3 sel_4 sel_5 sel_6 sel_7 sel_8 chosen_anchor txt_chosen btn_ok btn_ok_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_guildIcon/guild_icon_bg.png", x = -460, y = 0, scale9 = 1, width = 920, height = 500 },
    { name = "txt_title", type = "label", text = "panel_guild_icon_title", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 200, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 410, y = 210 },
    { name = "sel_1", type = "sprite", img = "panel_guildIcon/guild_icon_select.png", x = -360, y = 100, width = 166, height = 72 },
    { name = "btn_icon_1", type = "btn", img_normal = "panel_guildJoin/badge_1.png", img_down = "panel_guildJoin/badge_1.png", x = -360, y = 100 },
    { name = "sel_2", type = "sprite", img = "panel_guildIcon/guild_icon_select.png", x = -190, y = 100, width = 166, height = 72 },
    { name = "btn_icon_2", type = "btn", img_normal = "panel_guildJoin/badge_2.png", img_down = "panel_guildJoin/badge_2.png", x = -190, y = 100 },
    { name = "sel_3", type = "sprite", img = "panel_guildIcon/guild_icon_select.png", x = -20, y = 100, width = 166, height = 72 },
    { name = "btn_icon_3", type = "btn", img_normal = "panel_guildJoin/badge_3.png", img_down = "panel_guildJoin/badge_3.png", x = -20, y = 100 },
    { name = "sel_4", type = "sprite", img = "panel_guildIcon/guild_icon_select.png", x = 150, y = 100, width = 166, height = 72 },
    { name = "btn_icon_4", type = "btn", img_normal = "panel_guildJoin/badge_4.png", img_down = "panel_guildJoin/badge_4.png", x = 150, y = 100 },
    { name = "sel_5", type = "sprite", img = "panel_guildIcon/guild_icon_select.png", x = -360, y = -50, width = 166, height = 72 },
    { name = "btn_icon_5", type = "btn", img_normal = "panel_guildJoin/badge_5.png", img_down = "panel_guildJoin/badge_5.png", x = -360, y = -50 },
    { name = "sel_6", type = "sprite", img = "panel_guildIcon/guild_icon_select.png", x = -190, y = -50, width = 166, height = 72 },
    { name = "btn_icon_6", type = "btn", img_normal = "panel_guildJoin/badge_6.png", img_down = "panel_guildJoin/badge_6.png", x = -190, y = -50 },
    { name = "sel_7", type = "sprite", img = "panel_guildIcon/guild_icon_select.png", x = -20, y = -50, width = 166, height = 72 },
    { name = "btn_icon_7", type = "btn", img_normal = "panel_guildJoin/badge_7.png", img_down = "panel_guildJoin/badge_7.png", x = -20, y = -50 },
    { name = "sel_8", type = "sprite", img = "panel_guildIcon/guild_icon_select.png", x = 150, y = -50, width = 166, height = 72 },
    { name = "btn_icon_8", type = "btn", img_normal = "panel_guildJoin/badge_8.png", img_down = "panel_guildJoin/badge_8.png", x = 150, y = -50 },
    { name = "chosen_anchor", type = "node", x = 320, y = 40 },
    { name = "txt_chosen", type = "label", text = "panel_guild_icon_chosen", size = 20, align = "center", color = 0xFFFFFFFF, x = 220, y = -60, width = 200, height = 30 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = -190 },
    { name = "btn_ok_txt", type = "label", text = "alert_ok", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -205, width = 200, height = 30 },
  },
}
return layout
