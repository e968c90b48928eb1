-- activity_vip_goods_item: one goods cell of a VIP offer: name, icon and count without a group.
-- List row without a background; its panel gives the cell size.
-- names: item_name item_img item_count item_count/background item_count/txt_num
local layout = {
  children = {
    { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
    { name = "item_img", type = "node", x = 0, y = 0 },
    { name = "item_count", type = "node", x = 30, y = -35, children = {
      { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
      { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
    } },
  },
}
return layout
