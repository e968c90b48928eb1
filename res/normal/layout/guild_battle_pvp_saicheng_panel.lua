-- guild_battle_pvp_saicheng_panel: the guild tournament's schedule (GuildBattlePVPSaiChengPanel): rows guild_battle_pvp_saicheng_item (748 x 64) in "list", one per phase with the instant it begins, the current one marked; the line shown when no season is planned.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_empty list
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Schedule", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_empty", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 240, width = 600, height = 36 },
    { name = "list", type = "list", x = 0, y = -20, width = 900, height = 480 },
  },
}
return layout
