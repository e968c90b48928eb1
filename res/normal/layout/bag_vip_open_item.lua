-- bag_vip_open_item: one obtained item of an opened gift pack: the icon frame, name, count and description.
-- List row, 560 x 140, centred (the background's left edge is at -280). Atlas: parts_own.
-- names: bg item_img item_img/light_box item_img/background item_img/item_img txt_name txt_count_comment txt_count txt_comment
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "common_word_bgScale4.png", scale9 = 1, maxw = 560, maxh = 140, x = -280, y = 0, width = 560, height = 140 },
    { name = "item_img", type = "node", x = -256, y = -36, width = 92, height = 92, children = {
      { name = "light_box", type = "sprite", img = "parts_own/Outer-glow2.png", x = 46, y = 46 },
      { name = "background", type = "sprite", img = "parts_own/Item-icon-for-reproduction_03.png", x = 46, y = 46 },
      { name = "item_img", type = "node", x = 46, y = 46 },
    } },
    { name = "txt_name", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -140, y = 45, width = 250, height = 40 },
    { name = "txt_count_comment", type = "label", text = "\230\149\176\233\135\143\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = 100, y = 45, width = 80, height = 40 },
    { name = "txt_count", type = "label", text = "999", size = 20, align = "left", color = 0xFFFFFFFF, x = 180, y = 45, width = 80, height = 40 },
    { name = "txt_comment", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -140, y = -20, width = 414.8, height = 94.6 },
  },
}
return layout
