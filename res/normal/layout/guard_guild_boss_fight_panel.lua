-- guard_guild_boss_fight_panel: the running guild boss (GuardGuildBossFightPanel): its name and hit points, the attacks made, the own damage and rank, the kill notice, the attack and ranking buttons.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_hp txt_attacks txt_damage txt_kill btn_fight btn_fight_name btn_rank btn_rank_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Guild Boss", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_hp", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, x = -300, y = 200, width = 600, height = 36 },
    { name = "txt_attacks", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 140, width = 600, height = 36 },
    { name = "txt_damage", type = "label", text = "", size = 22, align = "center", color = 0xE6B422FF, x = -300, y = 80, width = 600, height = 36 },
    { name = "txt_kill", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -400, y = 0, width = 800, height = 60 },
    { name = "btn_fight", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -160, y = -200 },
    { name = "btn_fight_name", type = "label", text = "Attack", size = 20, align = "center", color = 0xFFFFFFFF, x = -240, y = -200, width = 160, height = 30 },
    { name = "btn_rank", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 160, y = -200 },
    { name = "btn_rank_name", type = "label", text = "Ranking", size = 20, align = "center", color = 0xFFFFFFFF, x = 80, y = -200, width = 160, height = 30 },
  },
}
return layout
