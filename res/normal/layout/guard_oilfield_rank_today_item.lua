-- guard_oilfield_rank_today_item: one player of the daily oil-field ranking: rank, portrait, rank badge, name, level, guild and the wave reached.
-- List row, 864 x 113. Atlas: main_world_rank.
-- names: background head_bg head_bg/bg head_bg/head_img junxian_img player_name player_level guild level_comment level_img stage stageV
local layout = {
  children = {
    { name = "background", type = "sprite", img = "main_world_rank/A-copy-of-the-list_03.png", x = 0, y = 0, width = 864, height = 113 },
    { name = "head_bg", type = "node", x = -240, y = 0, width = 88, height = 86, children = {
      { name = "bg", type = "sprite", img = "ui_common/Copy-list-image-reproduction_03.png", x = 0, y = 0 },
      { name = "head_img", type = "node", x = 0, y = 0 },
    } },
    { name = "junxian_img", type = "node", x = -160, y = 20 },
    { name = "player_name", type = "label", text = "\231\142\169\229\174\182\231\142\169\229\174\182\231\142\169\229\174\182\231\142\169\229\174\182 ", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -140, y = 20, width = 240, height = 40 },
    { name = "player_level", type = "label", text = "\231\173\137\231\186\167 100", size = 20, align = "left", color = 0xFFFFFFFF, x = 120, y = 20, width = 120, height = 40 },
    { name = "guild", type = "label", text = "[ \229\134\155\229\155\162\229\144\141\229\173\151\229\133\177\229\133\171\228\184\170\229\173\151 ]", size = 20, align = "left", color = 0xFFFFFFFF, x = -140, y = -20, width = 300, height = 40 },
    { name = "level_comment", type = "label", text = "99", size = 36, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -410, y = 0, width = 100, height = 40 },
    { name = "level_img", type = "node", x = -360, y = 0 },
    { name = "stage", type = "label", text = "\229\174\136\229\141\171\232\191\155\229\186\166", size = 20, align = "center", color = 0xFFFFFFFF, x = 270, y = 20, width = 120, height = 40 },
    { name = "stageV", type = "label", text = "100\230\179\162", size = 20, align = "center", color = 0x00FF00FF, x = 270, y = -20, width = 120, height = 40 },
  },
}
return layout
