-- guild_new_port_zhanbao_panel: the guild port's robbery records (GuildNewPortZhanBaoPanel): who robbed which transport for how much gold,
-- and the button that replays a robbery.
-- names: background txt_title btn_close btn_close/btn_close txt_empty record_1 record_1/bg record_1/txt_desc record_1/btn record_1/btn/btn_red record_1/btn/txt_name record_2 record_2/bg record_2/txt_desc record_2/btn record_2/btn/btn_red record_2/btn/txt_name record_3 record_3/bg record_3/txt_desc record_3/btn record_3/btn/btn_red record_3/btn/txt_name record_4 record_4/bg record_4/txt_desc record_4/btn record_4/btn/btn_red record_4/btn/txt_name record_5 record_5/bg record_5/txt_desc record_5/btn record_5/btn/btn_red record_5/btn/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_guild_port/panel_guild_port_zhanbao_bg.png", x = 0, y = 0, width = 900, height = 520 },
    { name = "txt_title", type = "label", text = "Title", size = 26, align = "center", color = 0xFFD200FF, shadow = 1, x = -300, y = 225, width = 600, height = 36 },
    { name = "btn_close", type = "node", x = 410, y = 225, children = {
      { name = "btn_close", type = "btn", img_normal = "ui_common/Close-button_03.png", img_down = "ui_common/Close-button_03_press.png", x = 0, y = 0 }
    } },
    { name = "txt_empty", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 0, width = 600, height = 30 },
    { name = "record_1", type = "node", x = 0, y = 150, children = {
      { name = "bg", type = "sprite", img = "panel_guild_port/panel_guild_port_record_bg.png", x = 0, y = 0, width = 840, height = 72 },
      { name = "txt_desc", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -400, y = 0, width = 600, height = 56 },
      { name = "btn", type = "node", x = 320, y = 0, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Watch", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } }
    } },
    { name = "record_2", type = "node", x = 0, y = 70, children = {
      { name = "bg", type = "sprite", img = "panel_guild_port/panel_guild_port_record_bg.png", x = 0, y = 0, width = 840, height = 72 },
      { name = "txt_desc", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -400, y = 0, width = 600, height = 56 },
      { name = "btn", type = "node", x = 320, y = 0, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Watch", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } }
    } },
    { name = "record_3", type = "node", x = 0, y = -10, children = {
      { name = "bg", type = "sprite", img = "panel_guild_port/panel_guild_port_record_bg.png", x = 0, y = 0, width = 840, height = 72 },
      { name = "txt_desc", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -400, y = 0, width = 600, height = 56 },
      { name = "btn", type = "node", x = 320, y = 0, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Watch", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } }
    } },
    { name = "record_4", type = "node", x = 0, y = -90, children = {
      { name = "bg", type = "sprite", img = "panel_guild_port/panel_guild_port_record_bg.png", x = 0, y = 0, width = 840, height = 72 },
      { name = "txt_desc", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -400, y = 0, width = 600, height = 56 },
      { name = "btn", type = "node", x = 320, y = 0, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Watch", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } }
    } },
    { name = "record_5", type = "node", x = 0, y = -170, children = {
      { name = "bg", type = "sprite", img = "panel_guild_port/panel_guild_port_record_bg.png", x = 0, y = 0, width = 840, height = 72 },
      { name = "txt_desc", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -400, y = 0, width = 600, height = 56 },
      { name = "btn", type = "node", x = 320, y = 0, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Watch", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } }
    } }
  },
}
return layout
