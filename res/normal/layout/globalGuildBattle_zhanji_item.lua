-- globalGuildBattle_zhanji_item: one entry of the cross-server guild battle's record: emblem, the versus block and a result.
-- List row, 858 x 133. Atlas: panel_globalGuildBattle.
-- names: bg txt_1 txt_2 panel_1 panel_1/bg panel_1/bg_1 panel_1/img panel_1/name panel_1/txt_1 img txt_3
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_globalGuildBattle/panel_globalGuildBattle_bg_small.png", x = 0, y = 0, width = 858, height = 133 },
    { name = "bg", type = "sprite", img = "panel_globalGuildBattle/panel_globalGuildBattle_zj_01.png", x = -340, y = 0, width = 150, height = 123 },
    { name = "txt_1", type = "label", text = "XX", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -410, y = 25, width = 140, height = 40 },
    { name = "txt_2", type = "label", text = "XX", size = 20, align = "center", color = 0xFFFFFFFF, x = -410, y = -25, width = 140, height = 40 },
    { name = "panel_1", type = "node", x = 0, y = 0, width = 529.5, height = 99, children = {
      { name = "bg", type = "sprite", img = "panel_globalGuildBattle/panel_globalGuildBattle_vs.png", x = -180, y = 0 },
      { name = "bg_1", type = "sprite", img = "panel_globalGuildBattle/panel_globalGuildBattle_zj_02.png", x = 80, y = 15 },
      { name = "img", type = "node", x = -90, y = 0 },
      { name = "name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155\228\186\148\229\133\173\228\184\131\229\133\171", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -40, y = 15, width = 240, height = 40 },
      { name = "txt_1", type = "label", text = "XX", size = 20, align = "center", color = 0xFFFFFFFF, x = -40, y = -25, width = 240, height = 40 },
    } },
    { name = "img", type = "node", x = 300, y = 0 },
    { name = "txt_3", type = "label", text = "XX", size = 20, align = "left", color = 0x999999FF, x = 340, y = 0, width = 80, height = 40 },
  },
}
return layout
