-- guild_battle_pvp_rank_panel: a list of the guild tournament's guilds with their places: the season's ranking (GuildBattlePVPRankPanel) or the past champions (GuildBattlePVPRongyaoPanel); rows guild_battle_pvp_rank_item (748 x 64) in "list", the line of an empty list; the season's ranking's button shows its members' ranking and the guilds again.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_empty list btn_players btn_players/btn_red btn_players/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Ranking", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_empty", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 240, width = 600, height = 36 },
    { name = "list", type = "list", x = 0, y = -20, width = 900, height = 480 },
    { name = "btn_players", type = "node", x = -440, y = 285, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
  },
}
return layout
