-- item_ocean_cruise_item_show: one item of the ocean-cruise screens: name, icon and count at the root.
-- Component. Atlas: shop_goods.
-- names: txt_name img count count/background count/txt_num
local layout = {
  children = {
    { name = "txt_name", type = "label", text = "\229\190\183\229\188\143\230\184\151\231\162\179\229\144\136\233\135\145\232\163\133\231\148\178\231\162\142\231\137\1355", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -108, y = -65, width = 216, height = 30 },
    { name = "img", type = "node", x = 0, y = 0 },
    { name = "count", type = "node", x = 30, y = -35, children = {
      { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
      { name = "txt_num", type = "label", text = "99999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
    } },
  },
}
return layout
