-- guild_new_port_jieshou_panel: the guild port's ship choice (GuildNewPortJieShouPanel): one row a ship of the port's ship table, its price,
-- reward and VIP level, and the button that takes it.
-- names: background txt_title btn_close btn_close/btn_close ship_1 ship_1/bg ship_1/txt_name ship_1/txt_info ship_1/btn ship_1/btn/btn_red ship_1/btn/txt_name ship_2 ship_2/bg ship_2/txt_name ship_2/txt_info ship_2/btn ship_2/btn/btn_red ship_2/btn/txt_name ship_3 ship_3/bg ship_3/txt_name ship_3/txt_info ship_3/btn ship_3/btn/btn_red ship_3/btn/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_guild_port/panel_guild_port_jieshou_bg.png", x = 0, y = 0, width = 800, height = 480 },
    { name = "txt_title", type = "label", text = "Title", size = 26, align = "center", color = 0xFFD200FF, shadow = 1, x = -300, y = 205, width = 600, height = 36 },
    { name = "btn_close", type = "node", x = 360, y = 205, children = {
      { name = "btn_close", type = "btn", img_normal = "ui_common/Close-button_03.png", img_down = "ui_common/Close-button_03_press.png", x = 0, y = 0 }
    } },
    { name = "ship_1", type = "node", x = 0, y = 110, children = {
      { name = "bg", type = "sprite", img = "panel_guild_port/panel_guild_port_ship_bg.png", x = 0, y = 0, width = 720, height = 96 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFD200FF, shadow = 1, x = -340, y = 18, width = 400, height = 30 },
      { name = "txt_info", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -340, y = -18, width = 460, height = 28 },
      { name = "btn", type = "node", x = 250, y = 0, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Take", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } }
    } },
    { name = "ship_2", type = "node", x = 0, y = 0, children = {
      { name = "bg", type = "sprite", img = "panel_guild_port/panel_guild_port_ship_bg.png", x = 0, y = 0, width = 720, height = 96 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFD200FF, shadow = 1, x = -340, y = 18, width = 400, height = 30 },
      { name = "txt_info", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -340, y = -18, width = 460, height = 28 },
      { name = "btn", type = "node", x = 250, y = 0, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Take", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } }
    } },
    { name = "ship_3", type = "node", x = 0, y = -110, children = {
      { name = "bg", type = "sprite", img = "panel_guild_port/panel_guild_port_ship_bg.png", x = 0, y = 0, width = 720, height = 96 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFD200FF, shadow = 1, x = -340, y = 18, width = 400, height = 30 },
      { name = "txt_info", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -340, y = -18, width = 460, height = 28 },
      { name = "btn", type = "node", x = 250, y = 0, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Take", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } }
    } }
  },
}
return layout
