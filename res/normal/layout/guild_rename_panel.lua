-- guild_rename_panel: the guild's rename screen (GuildRenamePanel): the new name in an entry (at edit_anchor), at most twelve characters, and the confirm button.
-- names: background txt_title btn_close txt_desc edit_anchor btn_ok btn_ok_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_guildNotice/guild_rename_bg.png", x = -300, y = 0, scale9 = 1, width = 600, height = 340 },
    { name = "txt_title", type = "label", text = "panel_guild_rename_title", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 120, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 270, y = 140 },
    { name = "txt_desc", type = "label", text = "panel_guild_rename_desc", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = 50, width = 500, height = 30 },
    { name = "edit_anchor", type = "node", x = 0, y = -10 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = -110 },
    { name = "btn_ok_txt", type = "label", text = "alert_ok", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -125, width = 200, height = 30 },
  },
}
return layout
