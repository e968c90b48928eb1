-- guild_new_port_introduction_panel: a transport under way (GuildNewPortIntroductionPanel): its leader and follower, guild, ships and arrival,
-- and the robbery button for a transport of another guild.
-- names: background txt_title btn_close btn_close/btn_close txt_leader txt_follower txt_guild txt_ships txt_time btn_rob btn_rob/btn_red btn_rob/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_guild_port/panel_guild_port_intro_bg.png", x = 0, y = 0, width = 640, height = 440 },
    { name = "txt_title", type = "label", text = "Title", size = 26, align = "center", color = 0xFFD200FF, shadow = 1, x = -300, y = 185, width = 600, height = 36 },
    { name = "btn_close", type = "node", x = 290, y = 185, children = {
      { name = "btn_close", type = "btn", img_normal = "ui_common/Close-button_03.png", img_down = "ui_common/Close-button_03_press.png", x = 0, y = 0 }
    } },
    { name = "txt_leader", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -280, y = 120, width = 560, height = 30 },
    { name = "txt_follower", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -280, y = 80, width = 560, height = 30 },
    { name = "txt_guild", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -280, y = 40, width = 560, height = 30 },
    { name = "txt_ships", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -280, y = 0, width = 560, height = 30 },
    { name = "txt_time", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -280, y = -40, width = 560, height = 30 },
    { name = "btn_rob", type = "node", x = 0, y = -160, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Rob", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
    } }
  },
}
return layout
