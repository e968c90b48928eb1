-- hjtg_item: one reward cell of the navy-supply screens: icon, count and name at the root.
-- Component. Atlas: shop_goods.
-- names: item_img item_count item_count/background item_count/txt_num item_name
local layout = {
  children = {
    { name = "item_img", type = "node", x = 0, y = 0 },
    { name = "item_count", type = "node", x = 30, y = -35, children = {
      { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
      { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
    } },
    { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -98.5, y = -65, width = 197, height = 30 },
  },
}
return layout
