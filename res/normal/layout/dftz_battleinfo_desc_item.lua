-- dftz_battleinfo_desc_item: one duel of a peak-challenge team battle: the two sides with their power, or a bye.
-- List row, 748 x 76. Atlases: panel_worldbattle, main_world_rank.
-- names: background vs_bg txt_lunkong name_1 name_2 pow_1_bg pow_2_bg pow_1 pow_2 img_1 img_2
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_worldbattle/worldbattle_line_bg.png", x = 0, y = 0, width = 748, height = 76 },
    { name = "vs_bg", type = "sprite", img = "panel_worldbattle/worldbattle_32qiang_VS.png", x = 0, y = 0, width = 82, height = 65 },
    { name = "txt_lunkong", type = "label", text = "\232\189\174\231\169\186", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -40, y = 0, width = 80, height = 40 },
    { name = "name_1", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155\228\186\148\229\133\173\228\184\131\229\133\171\231\154\132\233\152\159\228\188\141", size = 20, align = "left", color = 0xFFFFFFFF, x = -300, y = 15, width = 220, height = 40 },
    { name = "name_2", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155\228\186\148\229\133\173\228\184\131\229\133\171\231\154\132\233\152\159\228\188\141", size = 20, align = "left", color = 0xFFFFFFFF, x = 80, y = 15, width = 220, height = 40 },
    { name = "pow_1_bg", type = "sprite", img = "main_world_rank/icon_fight.png", x = -250, y = -18, width = 93, height = 53 },
    { name = "pow_2_bg", type = "sprite", img = "main_world_rank/icon_fight.png", x = 130, y = -18, width = 93, height = 53 },
    { name = "pow_1", type = "node", x = -200, y = -18 },
    { name = "pow_2", type = "node", x = 180, y = -18 },
    { name = "img_1", type = "node", x = -340, y = 0 },
    { name = "img_2", type = "node", x = 340, y = 0 },
  },
}
return layout
