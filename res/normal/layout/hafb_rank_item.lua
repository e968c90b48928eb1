-- hafb_rank_item: one row of the coastal-storm ranking: rank, portrait, name, guild and score.
-- List row, 864 x 113. Atlas: main_world_rank.
-- names: background level_comment level_img head_bg head_bg/bg head_bg/head_img player_name guild txt_jf
local layout = {
  children = {
    { name = "background", type = "sprite", img = "main_world_rank/A-copy-of-the-list_03.png", x = 0, y = 0, width = 864, height = 113 },
    { name = "level_comment", type = "label", text = "99", size = 36, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -410, y = 0, width = 100, height = 40 },
    { name = "level_img", type = "node", x = -360, y = 0 },
    { name = "head_bg", type = "node", x = -240, y = 0, width = 88, height = 86, children = {
      { name = "bg", type = "sprite", img = "ui_common/Copy-list-image-reproduction_03.png", x = 0, y = 0 },
      { name = "head_img", type = "node", x = 0, y = 0 },
    } },
    { name = "player_name", type = "label", text = "\231\142\169\229\174\182\231\142\169\229\174\182\231\142\169\229\174\182\231\142\169\229\174\182", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -170, y = 20, width = 300, height = 40 },
    { name = "guild", type = "label", text = "[ \229\134\155\229\155\162\229\144\141\229\173\151\229\133\177\229\133\171\228\184\170\229\173\151 ]", size = 20, align = "left", color = 0xFFFFFFFF, x = -170, y = -20, width = 300, height = 40 },
    { name = "txt_jf", type = "label", text = "999", size = 20, align = "right", color = 0xFFFFFFFF, x = 200, y = 0, width = 200, height = 40 },
  },
}
return layout
