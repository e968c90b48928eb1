-- guild_new_port_panel: the guild port's transport screen (GuildNewPortPanel): the player's counters and ship, the transports under way on
-- the three sea lines of an area (a tap shows one), the area buttons, and the ship choice, the waiting teams and the records.
-- names: background txt_title btn_close btn_close/btn_close txt_counts txt_own btn_prev btn_next txt_area line_1 line_1/bg line_1/txt_line line_1/txt_team line_1/txt_time line_1/btn line_1/btn/btn line_1/btn/txt_name line_2 line_2/bg line_2/txt_line line_2/txt_team line_2/txt_time line_2/btn line_2/btn/btn line_2/btn/txt_name line_3 line_3/bg line_3/txt_line line_3/txt_team line_3/txt_time line_3/btn line_3/btn/btn line_3/btn/txt_name btn_accept btn_accept/btn btn_accept/txt_name btn_team btn_team/btn btn_team/txt_name btn_record btn_record/btn btn_record/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_guild_port/panel_guild_port_bg.png", x = 0, y = 0, width = 1000, height = 600 },
    { name = "txt_title", type = "label", text = "Title", size = 26, align = "center", color = 0xFFD200FF, shadow = 1, x = -300, y = 265, width = 600, height = 36 },
    { name = "btn_close", type = "node", x = 460, y = 265, children = {
      { name = "btn_close", type = "btn", img_normal = "ui_common/Close-button_03.png", img_down = "ui_common/Close-button_03_press.png", x = 0, y = 0 }
    } },
    { name = "txt_counts", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -460, y = 215, width = 440, height = 30 },
    { name = "txt_own", type = "label", text = "", size = 20, align = "left", color = 0x7CFC00FF, shadow = 1, x = 20, y = 215, width = 440, height = 30 },
    { name = "btn_prev", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -300, y = 160 },
    { name = "btn_next", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 300, y = 160 },
    { name = "txt_area", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -150, y = 160, width = 300, height = 30 },
    { name = "line_1", type = "node", x = 0, y = 80, children = {
      { name = "bg", type = "sprite", img = "panel_guild_port/panel_guild_port_line_bg.png", x = 0, y = 0, width = 900, height = 86 },
      { name = "txt_line", type = "label", text = "", size = 20, align = "left", color = 0xFFD200FF, shadow = 1, x = -430, y = 0, width = 120, height = 30 },
      { name = "txt_team", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 15, width = 460, height = 30 },
      { name = "txt_time", type = "label", text = "", size = 18, align = "left", color = 0x7CFC00FF, shadow = 1, x = -300, y = -20, width = 460, height = 28 },
      { name = "btn", type = "node", x = 330, y = 0, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Rob", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } }
    } },
    { name = "line_2", type = "node", x = 0, y = -20, children = {
      { name = "bg", type = "sprite", img = "panel_guild_port/panel_guild_port_line_bg.png", x = 0, y = 0, width = 900, height = 86 },
      { name = "txt_line", type = "label", text = "", size = 20, align = "left", color = 0xFFD200FF, shadow = 1, x = -430, y = 0, width = 120, height = 30 },
      { name = "txt_team", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 15, width = 460, height = 30 },
      { name = "txt_time", type = "label", text = "", size = 18, align = "left", color = 0x7CFC00FF, shadow = 1, x = -300, y = -20, width = 460, height = 28 },
      { name = "btn", type = "node", x = 330, y = 0, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Rob", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } }
    } },
    { name = "line_3", type = "node", x = 0, y = -120, children = {
      { name = "bg", type = "sprite", img = "panel_guild_port/panel_guild_port_line_bg.png", x = 0, y = 0, width = 900, height = 86 },
      { name = "txt_line", type = "label", text = "", size = 20, align = "left", color = 0xFFD200FF, shadow = 1, x = -430, y = 0, width = 120, height = 30 },
      { name = "txt_team", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 15, width = 460, height = 30 },
      { name = "txt_time", type = "label", text = "", size = 18, align = "left", color = 0x7CFC00FF, shadow = 1, x = -300, y = -20, width = 460, height = 28 },
      { name = "btn", type = "node", x = 330, y = 0, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Rob", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } }
    } },
    { name = "btn_accept", type = "node", x = -300, y = -230, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Accept", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
    } },
    { name = "btn_team", type = "node", x = 0, y = -230, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Team", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
    } },
    { name = "btn_record", type = "node", x = 300, y = -230, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Record", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
    } }
  },
}
return layout
