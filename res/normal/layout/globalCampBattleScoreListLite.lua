-- globalCampBattleScoreListLite: one player of the cross-server camp war ranking.
-- List row, 864 x 113. Atlas: main_world_rank.
-- names: background level_comment level_img head_bg head_bg/bg head_bg/head_img junxian_img player_name player_level txt_zhangong star_img camp guild vip_img vip_num ft_img ft_number
local layout = {
  children = {
    { name = "background", type = "sprite", img = "main_world_rank/A-copy-of-the-list_03.png", x = 19, y = 0, width = 864, height = 113 },
    { name = "level_comment", type = "label", text = "99", size = 36, align = "center", color = 0xFFD200FF, shadow = 1, x = -390, y = 10, width = 100, height = 40 },
    { name = "level_img", type = "node", x = -340, y = 10 },
    { name = "head_bg", type = "node", x = -220, y = 0, width = 88, height = 86, children = {
      { name = "bg", type = "sprite", img = "ui_common/Copy-list-image-reproduction_03.png", x = 0, y = 0 },
      { name = "head_img", type = "node", x = 0, y = 0 },
    } },
    { name = "junxian_img", type = "node", x = -155, y = 22 },
    { name = "player_name", type = "label", text = "\231\142\169\229\174\182\231\142\169\229\174\182\231\142\169\229\174\182\231\142\169\229\174\182\231\142\169\229\174\182", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -140, y = 22, width = 267, height = 40 },
    { name = "player_level", type = "label", text = "\231\173\137\231\186\167 100", size = 20, align = "left", color = 0xFFFFFFFF, x = 137, y = 22, width = 120, height = 40 },
    { name = "txt_zhangong", type = "label", text = "99999", size = 20, align = "right", color = 0xFFD200FF, x = 238, y = 22, width = 182, height = 40 },
    { name = "star_img", type = "node", x = 430, y = 22 },
    { name = "camp", type = "node", x = -155, y = -22 },
    { name = "guild", type = "label", text = "[ \229\134\155\229\155\162\229\144\141\229\173\151\229\133\177\229\133\171\228\184\170\229\173\151 ]", size = 20, align = "left", color = 0xFFFFFFFF, x = -140, y = -22, width = 260, height = 40 },
    { name = "vip_img", type = "sprite", img = "main_world_rank/V_03.png", x = 140, y = -22 },
    { name = "vip_num", type = "node", x = 170, y = -22 },
    { name = "ft_img", type = "sprite", img = "main_world_rank/icon_fight.png", x = 280, y = -22, width = 93, height = 53 },
    { name = "ft_number", type = "node", x = 330, y = -22 },
  },
}
return layout
