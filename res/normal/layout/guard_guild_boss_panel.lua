-- guard_guild_boss_panel: the guild boss's choice (GuardGuildBossPanel): the commander line with the bosses opened, rows guard_guild_boss_item (748 x 96) in "list", one per boss with its open button.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_info list
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Guild Boss", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_info", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 240, width = 600, height = 36 },
    { name = "list", type = "list", x = 0, y = -20, width = 900, height = 480 },
  },
}
return layout
