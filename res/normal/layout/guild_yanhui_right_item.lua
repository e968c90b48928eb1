-- guild_yanhui_right_item: one player of a guild banquet: initiator, name and level.
-- List row, 582 x 40. Atlas: panel_guild_shaizi.
-- names: bg txt_faqizhe txt_name txt_lvl
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_guild_shaizi/ng_sz_item_bg_2.png", x = 0, y = 0, width = 582, height = 40 },
    { name = "txt_faqizhe", type = "label", text = "\229\143\145\232\181\183\232\128\133", size = 18, align = "left", color = 0xFFFFFFFF, x = -270, y = 0, width = 120, height = 40 },
    { name = "txt_name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155\228\186\148\229\133\173", size = 18, align = "center", color = 0xFFFFFFFF, x = -100, y = 0, width = 200, height = 40 },
    { name = "txt_lvl", type = "label", text = "Lv.99", size = 18, align = "right", color = 0xFFFFFFFF, x = 170, y = 0, width = 100, height = 40 },
  },
}
return layout
