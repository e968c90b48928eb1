-- guild_new_panel: the guild screen (GuildNewPanel): for a member the guild's name, level, experience, points, members and notice, the member list, and the management, donation, activity, science and port buttons; for a player without a guild the shell beneath the directory.
-- Rows are guild_member_item under "list".
-- names: background top_bar txt_title btn_close txt_name txt_level txt_exp txt_point txt_members txt_notify txt_pos list txt_empty btn_manage btn_manage_txt btn_donate btn_donate_txt btn_houqin btn_houqin_txt btn_science btn_science_txt btn_port btn_port_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "top_bar", type = "sprite", img = "ui_common/common_bg_bar.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Guild", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_name", type = "label", text = "", size = 26, align = "left", color = 0xFFFFFFFF, x = -540, y = 230, width = 360, height = 36 },
    { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -540, y = 190, width = 200, height = 30 },
    { name = "txt_pos", type = "label", text = "", size = 20, align = "left", color = 0xE6B422FF, x = -330, y = 190, width = 160, height = 30 },
    { name = "txt_exp_cap", type = "label", text = "Experience", size = 20, align = "left", color = 0xFFFFFFFF, x = -540, y = 150, width = 150, height = 30 },
    { name = "txt_exp", type = "label", text = "", size = 20, align = "left", color = 0x7CFC00FF, x = -380, y = 150, width = 200, height = 30 },
    { name = "txt_point_cap", type = "label", text = "Points", size = 20, align = "left", color = 0xFFFFFFFF, x = -540, y = 110, width = 150, height = 30 },
    { name = "txt_point", type = "label", text = "", size = 20, align = "left", color = 0x7CFC00FF, x = -380, y = 110, width = 200, height = 30 },
    { name = "txt_members_cap", type = "label", text = "Members", size = 20, align = "left", color = 0xFFFFFFFF, x = -540, y = 70, width = 150, height = 30 },
    { name = "txt_members", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -380, y = 70, width = 200, height = 30 },
    { name = "txt_notify", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -540, y = 10, width = 380, height = 60 },
    { name = "list", type = "node", x = 120, y = 220 },
    { name = "txt_empty", type = "label", text = "No members listed", size = 20, align = "center", color = 0xFFFFFFFF, x = -80, y = 60, width = 400, height = 30 },
    { name = "btn_manage", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -420, y = -250 },
    { name = "btn_manage_txt", type = "label", text = "Manage", size = 20, align = "center", color = 0xFFFFFFFF, x = -520, y = -265, width = 200, height = 30 },
    { name = "btn_donate", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = -140, y = -250 },
    { name = "btn_donate_txt", type = "label", text = "Donate", size = 20, align = "center", color = 0xFFFFFFFF, x = -240, y = -265, width = 200, height = 30 },
    { name = "btn_houqin", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 140, y = -250 },
    { name = "btn_houqin_txt", type = "label", text = "Activities", size = 20, align = "center", color = 0xFFFFFFFF, x = 40, y = -265, width = 200, height = 30 },
    { name = "btn_science", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 420, y = -250 },
    { name = "btn_science_txt", type = "label", text = "Science", size = 20, align = "center", color = 0xFFFFFFFF, x = 320, y = -265, width = 200, height = 30 },
    { name = "btn_port", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -420, y = -150 },
    { name = "btn_port_txt", type = "label", text = "Port", size = 20, align = "center", color = 0xFFFFFFFF, x = -520, y = -165, width = 200, height = 30 },
  },
}
return layout
