-- guild_houqin_panel: the guild activity hub (GuildNewHouqinPanel): one row per daily activity of the guild (coffers, dinner, dice). Rows are guild_houqin_item under "list".
-- The window holds the three 882-wide rows whole, below its title.
-- names: background btn_close txt_title list
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -470, y = 0, scale9 = 1, width = 940, height = 600 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 430, y = 260 },
    { name = "txt_title", type = "label", text = "Guild activities", size = 26, align = "left", color = 0xFFFFFFFF, x = -100, y = 255, width = 200, height = 30 },
    { name = "list", type = "node", x = 0, y = 110 },
  },
}
return layout
