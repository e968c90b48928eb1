-- item_ocean_cruise_award: a line of up to five rewards of the ocean-cruise screens.
-- List row, the strip mid, 862 x 122.95, no background. Atlas: ui_common. The cells stand from item_5 to item_1.
-- names: mid mid/item_5 mid/item_5/item_name mid/item_5/item_img mid/item_5/item_count mid/item_5/item_count/background mid/item_5/item_count/txt_num mid/item_4 mid/item_4/item_name mid/item_4/item_img mid/item_4/item_count mid/item_4/item_count/background mid/item_4/item_count/txt_num mid/item_3 mid/item_3/item_name mid/item_3/item_img mid/item_3/item_count mid/item_3/item_count/background mid/item_3/item_count/txt_num mid/item_2 mid/item_2/item_name mid/item_2/item_img mid/item_2/item_count mid/item_2/item_count/background mid/item_2/item_count/txt_num mid/item_1 mid/item_1/item_name mid/item_1/item_img mid/item_1/item_count mid/item_1/item_count/background mid/item_1/item_count/txt_num
local layout = {
  children = {
    { name = "mid", type = "node", x = 0, y = 0, width = 862, height = 122.95, children = {
      { name = "item_5", type = "node", x = 344, y = 0, children = {
        { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = -35, children = {
          { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
        } },
      } },
      { name = "item_4", type = "node", x = 172, y = 0, children = {
        { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = -35, children = {
          { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
        } },
      } },
      { name = "item_3", type = "node", x = 0, y = 0, children = {
        { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = -35, children = {
          { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
        } },
      } },
      { name = "item_2", type = "node", x = -172, y = 0, children = {
        { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = -35, children = {
          { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
        } },
      } },
      { name = "item_1", type = "node", x = -344, y = 0, children = {
        { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = -35, children = {
          { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
        } },
      } },
    } },
  },
}
return layout
