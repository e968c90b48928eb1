-- guild_battle_pvp_mobai_panel: the worship of the guild tournament's champions (GuildBattlePVPMoBaiPanel): the champion guild, its players in rows guild_battle_pvp_rank_item (748 x 64) in "list", the player's worship state and the worship button.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_champion txt_state list btn_worship btn_worship_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Worship", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_champion", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 240, width = 600, height = 36 },
    { name = "list", type = "list", x = 0, y = 10, width = 900, height = 380 },
    { name = "txt_state", type = "label", text = "", size = 20, align = "center", color = 0xE6B422FF, x = -300, y = -210, width = 600, height = 36 },
    { name = "btn_worship", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = -260 },
    { name = "btn_worship_name", type = "label", text = "Worship", size = 20, align = "center", color = 0xFFFFFFFF, x = -80, y = -260, width = 160, height = 30 },
  },
}
return layout
