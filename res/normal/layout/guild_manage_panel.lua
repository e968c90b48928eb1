-- guild_manage_panel: the guild management screen (GuildManagePanel): the member tab (expulsion by officers) and the applicant tab (accept, refuse, refuse all), the verification setting and leaving or dismissing the guild, the leader's level-up, the guild's emblem (at icon_anchor) the leader's notice, emblem and rename buttons, and the officers' declaration button.
-- Rows are guild_member_item or guild_apply_item under "list".
-- names: background top_bar txt_title btn_close btn_tab_member btn_tab_member_txt btn_tab_check btn_tab_check_txt tips list txt_empty btn_refuse_all btn_refuse_all_txt txt_verify btn_verify btn_verify_txt btn_quit btn_quit_txt btn_upgrade btn_upgrade_txt icon_anchor btn_notice btn_notice_txt btn_icon btn_icon_txt btn_rename btn_rename_txt btn_declaration btn_declaration_txt txt_dismiss
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "top_bar", type = "sprite", img = "ui_common/common_bg_bar.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Guild management", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "btn_tab_member", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -420, y = 230 },
    { name = "btn_tab_member_txt", type = "label", text = "Members", size = 20, align = "center", color = 0xFFFFFFFF, x = -520, y = 215, width = 200, height = 30 },
    { name = "btn_tab_check", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -140, y = 230 },
    { name = "btn_tab_check_txt", type = "label", text = "Applicants", size = 20, align = "center", color = 0xFFFFFFFF, x = -240, y = 215, width = 200, height = 30 },
    { name = "tips", type = "sprite", img = "ui_common/Indication-marks_03.png", x = -60, y = 250 },
    { name = "txt_dismiss", type = "label", text = "", size = 18, align = "left", color = 0xFF6A5AFF, x = -20, y = 215, width = 320, height = 30 },
    { name = "list", type = "node", x = 0, y = 150 },
    { name = "txt_empty", type = "label", text = "Nobody here", size = 20, align = "center", color = 0xFFFFFFFF, x = -200, y = 15, width = 400, height = 30 },
    { name = "btn_refuse_all", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = -420, y = -250 },
    { name = "btn_refuse_all_txt", type = "label", text = "Refuse all", size = 20, align = "center", color = 0xFFFFFFFF, x = -520, y = -265, width = 200, height = 30 },
    { name = "txt_verify", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -230, y = -250, width = 200, height = 30 },
    { name = "btn_verify", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 140, y = -250 },
    { name = "btn_verify_txt", type = "label", text = "Approval", size = 20, align = "center", color = 0xFFFFFFFF, x = 40, y = -265, width = 200, height = 30 },
    { name = "btn_upgrade", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 420, y = 230 },
    { name = "btn_upgrade_txt", type = "label", text = "Level up", size = 20, align = "center", color = 0xFFFFFFFF, x = 320, y = 215, width = 200, height = 30 },
    { name = "btn_quit", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 420, y = -250 },
    { name = "btn_quit_txt", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = 320, y = -265, width = 200, height = 30 },
    { name = "icon_anchor", type = "node", x = -280, y = 292 },
    { name = "btn_notice", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -420, y = -190 },
    { name = "btn_notice_txt", type = "label", text = "panel_guild_notice", size = 20, align = "center", color = 0xFFFFFFFF, x = -520, y = -205, width = 200, height = 30 },
    { name = "btn_icon", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -140, y = -190 },
    { name = "btn_icon_txt", type = "label", text = "panel_guild_icon", size = 20, align = "center", color = 0xFFFFFFFF, x = -240, y = -205, width = 200, height = 30 },
    { name = "btn_rename", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 140, y = -190 },
    { name = "btn_rename_txt", type = "label", text = "panel_guild_rename", size = 20, align = "center", color = 0xFFFFFFFF, x = 40, y = -205, width = 200, height = 30 },
    { name = "btn_declaration", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 420, y = -190 },
    { name = "btn_declaration_txt", type = "label", text = "panel_guild_declaration", size = 20, align = "center", color = 0xFFFFFFFF, x = 320, y = -205, width = 200, height = 30 },
  },
}
return layout
