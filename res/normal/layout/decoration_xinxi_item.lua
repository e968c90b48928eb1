-- decoration_xinxi_item: an information row of one medal with a quantity.
-- List row, 493 x 156. Atlas: ui_common. The background is unnamed.
-- names: item_img item_img/item_img txt_name txt_count_comment txt_count wordBg item_lvl item_quality item_quality_img item_prop
local layout = {
  children = {
    { type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 493, height = 156 },
    { name = "item_img", type = "node", x = -180, y = 0, children = {
      { name = "item_img", type = "node", x = 0, y = 0 },
    } },
    { name = "txt_name", type = "label", text = "XXX", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -110, y = 45, width = 200, height = 40 },
    { name = "txt_count_comment", type = "label", text = "\230\149\176\233\135\143\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = 80, y = 45, width = 80, height = 40 },
    { name = "txt_count", type = "label", text = "999", size = 20, align = "left", color = 0xFFFFFFFF, x = 160, y = 45, width = 70, height = 40 },
    { name = "wordBg", type = "sprite", img = "ui_common/common_word_bgScale2.png", x = 40, y = -30, width = 342, height = 64 },
    { name = "item_lvl", type = "label", text = "\231\173\137\231\186\167\239\188\154199/299", size = 20, align = "left", color = 0xFFFFFFFF, x = -110, y = -15, width = 160, height = 40 },
    { name = "item_quality", type = "label", text = "\229\147\129\232\180\168: 9", size = 20, align = "left", color = 0xFFFFFFFF, x = -110, y = -45, width = 100, height = 40 },
    { name = "item_quality_img", type = "sprite", img = "ui_common/QualityStar.png", x = 0, y = -45 },
    { name = "item_prop", type = "node", x = 60, y = -15 },
  },
}
return layout
