-- guard_guild_boss_rank_item: one member of the guild boss's ranking: the rank, the name and the damage dealt.
-- List row, 748 x 60. Atlas: ui_common.
-- names: background txt_rank txt_name txt_damage
local layout = {
  children = {
    { name = "background", type = "sprite", img = "common_word_bgScale.png", scale9 = 1, maxw = 748, maxh = 60, x = 0, y = 0, width = 748, height = 60 },
    { name = "txt_rank", type = "label", text = "", size = 20, align = "center", color = 0xE6B422FF, x = -360, y = -20, width = 80, height = 40 },
    { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -240, y = -20, width = 280, height = 40 },
    { name = "txt_damage", type = "label", text = "", size = 20, align = "right", color = 0xFFFFFFFF, x = 100, y = -20, width = 240, height = 40 },
  },
}
return layout
