-- shop_spy_hav_paper_item: the blueprint card (the rating prompt shows
-- blueprint 32 on it).
-- names: light_box ship_bg_img ship_img
local layout = {
  children = {
    { name = "light_box", type = "sprite", img = "shop_spy_hav_one/shop_spy_hav_light_box.png", x = 0, y = 0, width = 300, height = 400 },
    { name = "ship_bg_img", type = "sprite", img = "shop_spy_hav_one/shop_spy_hav_bg_5.png", x = 0, y = 0, width = 280, height = 380 },
    { name = "ship_img", type = "node", x = 0, y = 20 },
  },
}
return layout
