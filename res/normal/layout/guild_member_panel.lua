-- guild_member_panel: one guild member as an officer sees it (GuildMemberPanel): name, level and position, and the officers' actions on the member (expel, make or dismiss the deputy, hand the leadership over).
-- names: background txt_title btn_close txt_name txt_level txt_pos btn_act btn_act_txt btn_deputy btn_deputy_txt btn_demise btn_demise_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_guildNotice/guild_notice_bg.png", x = -320, y = 0, scale9 = 1, width = 640, height = 380 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 140, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 290, y = 160 },
    { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -280, y = 80, width = 560, height = 30 },
    { name = "txt_level", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -280, y = 40, width = 270, height = 28 },
    { name = "txt_pos", type = "label", text = "", size = 18, align = "center", color = 0xE6B422FF, x = 10, y = 40, width = 270, height = 28 },
    { name = "btn_act", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -200, y = -90 },
    { name = "btn_act_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -280, y = -90, width = 160, height = 28 },
    { name = "btn_deputy", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = -90 },
    { name = "btn_deputy_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -80, y = -90, width = 160, height = 28 },
    { name = "btn_demise", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 200, y = -90 },
    { name = "btn_demise_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 120, y = -90, width = 160, height = 28 },
  },
}
return layout
