-- guild_battle_pvp_member_panel: the guild tournament's member choice (GuildBattlePVPMemberPanel): the guild's eligible members, strongest first, rows guild_battle_pvp_member_item (748 x 76) in "list", the number chosen and the sign-up button.
-- Atlas: ui_common.
-- names: background txt_title btn_close list txt_count btn_confirm btn_confirm_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Choose members", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "list", type = "list", x = 0, y = 20, width = 900, height = 420 },
    { name = "txt_count", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -400, y = -250, width = 300, height = 36 },
    { name = "btn_confirm", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 260, y = -250 },
    { name = "btn_confirm_name", type = "label", text = "Sign up", size = 20, align = "center", color = 0xFFFFFFFF, x = 180, y = -250, width = 160, height = 30 },
  },
}
return layout
