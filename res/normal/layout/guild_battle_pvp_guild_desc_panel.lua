-- guild_battle_pvp_guild_desc_panel: one guild of the guild tournament's match (GuildBattlePVPGuildDescPanel): its name and its figures (server, level, members, power, stars, points).
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_desc
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_desc", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 60, width = 600, height = 240 },
  },
}
return layout
