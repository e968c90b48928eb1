-- guild_shaizi_item: one row of the guild dice ranking: rank, name, points and gems.
-- List row, 582 x 40. Atlases: panel_guild_shaizi, ui_common. bg_1 and bg_2 are alternatives of one place.
-- names: bg_1 bg_2 txt_mingci img txt_name txt_point txt_gem img_gem
local layout = {
  children = {
    { name = "bg_1", type = "sprite", img = "panel_guild_shaizi/ng_sz_item_bg_1.png", x = 0, y = 0, width = 582, height = 40 },
    { name = "bg_2", type = "sprite", img = "panel_guild_shaizi/ng_sz_item_bg_2.png", x = 0, y = 0, width = 582, height = 40 },
    { name = "txt_mingci", type = "label", text = "10", size = 18, align = "center", color = 0xFFFFFFFF, x = -285, y = 0, width = 60, height = 40 },
    { name = "img", type = "node", x = -255, y = 0 },
    { name = "txt_name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155\228\186\148\229\133\173", size = 18, align = "left", color = 0xFFFFFFFF, x = -210, y = 0, width = 180, height = 40 },
    { name = "txt_point", type = "label", text = "123456", size = 18, align = "left", color = 0xFFFFFFFF, x = 0, y = 0, width = 100, height = 40 },
    { name = "txt_gem", type = "label", text = "999", size = 18, align = "right", color = 0x3CA0FFFF, x = 130, y = 0, width = 100, height = 40 },
    { name = "img_gem", type = "sprite", img = "ui_common/gem.png", x = 250, y = 0 },
  },
}
return layout
