-- item_collect_attr: one level of a collection set in the set-upgrade view, 578 x 100: the level with its star, the four
-- bonuses on the upper line; the unlock conditions or the upgrade cost below, in the same place.
-- names: bg index star colon attr1 attr2 attr3 attr4 unlock_1 unlock_2 unlock_2_1 unlock_3 unlock_star txt_cost icon_1 count_1 icon_2 count_2
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_item_bar.png", x = -289, y = 0, scale9 = 1, width = 578, height = 100 },
    { name = "index", type = "label", text = "1", size = 22, align = "left", color = 0xFFE6B422, x = -275, y = 25, width = 30, height = 30 },
    { name = "star", type = "sprite", img = "ui_common/star.png", x = -235, y = 25 },
    { name = "colon", type = "label", text = "：", size = 22, align = "left", color = 0xFFFFFFFF, x = -220, y = 25, width = 20, height = 30 },
    { name = "attr1", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -195, y = 25, width = 115, height = 30 },
    { name = "attr2", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -75, y = 25, width = 115, height = 30 },
    { name = "attr3", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = 45, y = 25, width = 115, height = 30 },
    { name = "attr4", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = 165, y = 25, width = 115, height = 30 },
    { name = "unlock_1", type = "node", x = -195, y = -10 },
    { name = "unlock_2", type = "node", x = -195, y = -30 },
    { name = "unlock_2_1", type = "node", x = -195, y = -30 },
    { name = "unlock_3", type = "node", x = -195, y = -50 },
    { name = "unlock_star", type = "sprite", img = "ui_common/star.png", x = -235, y = -30 },
    { name = "txt_cost", type = "label", text = "升级消耗：", size = 18, align = "right", color = 0xFFFFFFFF, x = -275, y = -25, width = 150, height = 30 },
    { name = "icon_1", type = "node", x = -100, y = -25 },
    { name = "count_1", type = "label", text = "0 ", size = 18, align = "left", color = 0xFFE6B422, x = -80, y = -25, width = 120, height = 30 },
    { name = "icon_2", type = "node", x = 60, y = -25 },
    { name = "count_2", type = "label", text = "0 ", size = 18, align = "left", color = 0xFFE6B422, x = 80, y = -25, width = 120, height = 30 },
  },
}
return layout
