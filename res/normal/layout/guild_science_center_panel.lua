-- guild_science_center_panel: the guild science centre (GuildScienceCenterPanel): one card per guild science with its level and the upgrade button. Cards are guild_science_center_science under "list".
-- names: background btn_close txt_title list
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -470, y = 0, scale9 = 1, width = 940, height = 520 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 440, y = 230 },
    { name = "txt_title", type = "label", text = "Guild science", size = 26, align = "left", color = 0xFFFFFFFF, x = -100, y = 210, width = 200, height = 30 },
    { name = "list", type = "node", x = -345, y = 0 },
  },
}
return layout
