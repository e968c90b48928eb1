-- guild_notice_panel: the guild notice screen (GuildNoticePanel): the notice to the members in an entry (at edit_anchor), at most sixty characters, and the confirm button.
-- names: background txt_title btn_close txt_desc edit_anchor btn_ok btn_ok_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_guildNotice/guild_notice_bg.png", x = -320, y = 0, scale9 = 1, width = 640, height = 380 },
    { name = "txt_title", type = "label", text = "panel_guild_notice_title", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 140, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 290, y = 160 },
    { name = "txt_desc", type = "label", text = "panel_guild_notice_desc", size = 20, align = "center", color = 0xFFFFFFFF, x = -280, y = 90, width = 560, height = 30 },
    { name = "edit_anchor", type = "node", x = 0, y = 0 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = -130 },
    { name = "btn_ok_txt", type = "label", text = "alert_ok", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -145, width = 200, height = 30 },
  },
}
return layout
