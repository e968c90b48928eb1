-- guild_new_port_zudui_panel: the guild port's waiting teams (GuildNewPortZuDuiPanel): rows guild_port_zudui_item under "list"
-- (join or leave a team), forming a team and sailing without a partner.
-- names: background txt_title btn_close btn_close/btn_close list btn_form btn_form/btn btn_form/txt_name btn_sail btn_sail/btn btn_sail/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_guild_port/panel_guild_port_zudui_bg.png", x = 0, y = 0, width = 1100, height = 620 },
    { name = "txt_title", type = "label", text = "Title", size = 26, align = "center", color = 0xFFD200FF, shadow = 1, x = -300, y = 275, width = 600, height = 36 },
    { name = "btn_close", type = "node", x = 510, y = 275, children = {
      { name = "btn_close", type = "btn", img_normal = "ui_common/Close-button_03.png", img_down = "ui_common/Close-button_03_press.png", x = 0, y = 0 }
    } },
    { name = "list", type = "node", x = 0, y = 170 },
    { name = "btn_form", type = "node", x = -150, y = -265, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Form", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
    } },
    { name = "btn_sail", type = "node", x = 150, y = -265, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Sail", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
    } }
  },
}
return layout
