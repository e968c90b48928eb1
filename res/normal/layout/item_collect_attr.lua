-- item_collect_attr: the row of one level of a collection set in the upgrade view: bonuses, unlock conditions or the upgrade cost.
-- List row, 578 x 100. Atlas: ui_common. The condition lines and the cost line share one place.
-- names: bg index star colon attr1 attr2 attr3 attr4 unlock_1 unlock_2 unlock_2_1 unlock_3 unlock_star txt_cost icon_1 count_1 icon_2 count_2
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", scale9 = 1, maxw = 578, maxh = 100, x = -289, y = 0, width = 578, height = 100 },
    { name = "index", type = "label", text = "1", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -280, y = 30, width = 30, height = 40 },
    { name = "star", type = "sprite", img = "ui_common/star.png", x = -240, y = 30 },
    { name = "colon", type = "label", text = "\239\188\154", size = 20, align = "left", color = 0xFFFFFFFF, x = -225, y = 30, width = 20, height = 40 },
    { name = "attr1", type = "node", x = -200, y = 30 },
    { name = "attr2", type = "node", x = -80, y = 30 },
    { name = "attr3", type = "node", x = 40, y = 30 },
    { name = "attr4", type = "node", x = 160, y = 30 },
    { name = "unlock_1", type = "node", x = -260, y = 0 },
    { name = "unlock_2", type = "node", x = -260, y = -20 },
    { name = "unlock_2_1", type = "node", x = -260, y = -20 },
    { name = "unlock_3", type = "node", x = -260, y = -40 },
    { name = "unlock_star", type = "sprite", img = "ui_common/star.png", x = 240, y = -20 },
    { name = "txt_cost", type = "label", text = "\229\141\135\231\186\167\230\182\136\232\128\151\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -260, y = -25, width = 140, height = 40 },
    { name = "icon_1", type = "node", x = -100, y = -25 },
    { name = "count_1", type = "label", text = "0 ", size = 20, align = "left", color = 0xFFFFFFFF, x = -80, y = -25, width = 80, height = 40 },
    { name = "icon_2", type = "node", x = 20, y = -25 },
    { name = "count_2", type = "label", text = "0 ", size = 20, align = "left", color = 0xFFFFFFFF, x = 40, y = -25, width = 80, height = 40 },
  },
}
return layout
