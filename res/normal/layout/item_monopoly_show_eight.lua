-- item_monopoly_show_eight: one item of the Monopoly eight-dice view: name, icon and count at the root.
-- Component without a background. Atlas: shop_goods.
-- names: item_name item_img item_count item_count/background item_count/txt_num
local layout = {
  children = {
    { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -98.5, y = -65, width = 197, height = 30 },
    { name = "item_img", type = "node", x = 0, y = 0 },
    { name = "item_count", type = "node", x = 30, y = -35, children = {
      { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_bg.png", x = 0, y = 0, width = 37, height = 23 },
      { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -18.5, y = 0, width = 37, height = 23 },
    } },
  },
}
return layout
