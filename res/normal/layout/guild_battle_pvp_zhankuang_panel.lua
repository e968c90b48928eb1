-- guild_battle_pvp_zhankuang_panel: the guild tournament's battle record (GuildBattlePVPZhanKuangPanel): the guild's attacks, then its defences, rows GuildBattlePVP_zhankuang_item (858 x 133) in "list", each with its replay button.
-- Atlases: ui_common, panel_globalGuildBattle.
-- names: background txt_title btn_close txt_empty list
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Battles", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_empty", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 0, width = 600, height = 36 },
    { name = "list", type = "list", x = 0, y = -20, width = 900, height = 500 },
  },
}
return layout
