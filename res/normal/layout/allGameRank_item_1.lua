-- allGameRank_item_1: one player of the all-game ranking: rank, portrait with level, rank badge, name, guild and one value.
-- List row, 855 x 129. Atlases: panel_allGameRank, main_world_rank.
-- names: background level_comment level_img head head/img head/lv_bg head/lv junxian_img player_name juntuan_img guild ft_img ft_number
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_allGameRank/panel_allGameRank_bg_small_1_light.png", x = 0, y = 0, width = 855, height = 129 },
    { name = "level_comment", type = "label", text = "99", size = 36, align = "center", color = 0xFFD200FF, shadow = 1, x = -410, y = 0, width = 100, height = 40 },
    { name = "level_img", type = "node", x = -360, y = 0 },
    { name = "head", type = "node", x = -240, y = 0, width = 50.5, height = 48.5, children = {
      { name = "img", type = "node", x = 0, y = 0 },
      { name = "lv_bg", type = "sprite", img = "panel_allGameRank/panel_allGameRank_flag.png", x = -30, y = -25, width = 40, height = 45 },
      { name = "lv", type = "label", text = "xxx", size = 16, align = "center", color = 0xFFFFFFFF, x = -50, y = -25, width = 40, height = 40 },
    } },
    { name = "junxian_img", type = "node", x = -175, y = 22 },
    { name = "player_name", type = "label", text = "\231\142\169\229\174\182\231\142\169\229\174\182\231\142\169\229\174\182\231\142\169\229\174\182", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -160, y = 22, width = 240, height = 40 },
    { name = "juntuan_img", type = "node", x = -175, y = -22 },
    { name = "guild", type = "label", text = "[ \229\134\155\229\155\162\229\144\141\229\173\151\229\133\177\229\133\171\228\184\170\229\173\151 ]", size = 20, align = "left", color = 0xFFFFFFFF, x = -160, y = -22, width = 260, height = 40 },
    { name = "ft_img", type = "sprite", img = "main_world_rank/icon_fight.png", x = 230, y = 0, width = 93, height = 53 },
    { name = "ft_number", type = "node", x = 280, y = 0 },
  },
}
return layout
