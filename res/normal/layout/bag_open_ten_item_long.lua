-- bag_open_ten_item_long: one row of up to five obtained items of the ten-result dialog, with the count-tag art of shop_goods.
-- List row, 721 x 122.95, framed by the strip mid. Atlas: shop_goods. The cells stand from item_5 to item_1.
-- names: mid mid/item_5 mid/item_5/item_name mid/item_5/item_img mid/item_5/item_count mid/item_5/item_count/background_long mid/item_5/item_count/background mid/item_5/item_count/txt_num mid/item_4 mid/item_4/item_name mid/item_4/item_img mid/item_4/item_count mid/item_4/item_count/background_long mid/item_4/item_count/background mid/item_4/item_count/txt_num mid/item_3 mid/item_3/item_name mid/item_3/item_img mid/item_3/item_count mid/item_3/item_count/background_long mid/item_3/item_count/background mid/item_3/item_count/txt_num mid/item_2 mid/item_2/item_name mid/item_2/item_img mid/item_2/item_count mid/item_2/item_count/background_long mid/item_2/item_count/background mid/item_2/item_count/txt_num mid/item_1 mid/item_1/item_name mid/item_1/item_img mid/item_1/item_count mid/item_1/item_count/background_long mid/item_1/item_count/background mid/item_1/item_count/txt_num
local layout = {
  children = {
    { name = "mid", type = "node", x = 0, y = 0, width = 721, height = 122.95, children = {
      { name = "item_5", type = "node", x = 288, y = 0, children = {
        { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -50, width = 140, height = 30 },
        { name = "item_img", type = "node", x = 0, y = 10 },
        { name = "item_count", type = "node", x = 30, y = -20, width = 66, height = 27.75, children = {
          { name = "background_long", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0, width = 66, height = 23 },
          { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_bg.png", x = 0, y = 0, width = 37, height = 23 },
          { name = "txt_num", type = "label", text = "99999", size = 18, align = "center", color = 0xFFFFFFFF, x = -33, y = 0, width = 66, height = 27.75 },
        } },
      } },
      { name = "item_4", type = "node", x = 144, y = 0, children = {
        { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -50, width = 140, height = 30 },
        { name = "item_img", type = "node", x = 0, y = 10 },
        { name = "item_count", type = "node", x = 30, y = -20, width = 66, height = 27.75, children = {
          { name = "background_long", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0, width = 66, height = 23 },
          { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_bg.png", x = 0, y = 0, width = 37, height = 23 },
          { name = "txt_num", type = "label", text = "99999", size = 18, align = "center", color = 0xFFFFFFFF, x = -33, y = 0, width = 66, height = 27.75 },
        } },
      } },
      { name = "item_3", type = "node", x = 0, y = 0, children = {
        { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -50, width = 140, height = 30 },
        { name = "item_img", type = "node", x = 0, y = 10 },
        { name = "item_count", type = "node", x = 30, y = -20, width = 66, height = 27.75, children = {
          { name = "background_long", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0, width = 66, height = 23 },
          { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_bg.png", x = 0, y = 0, width = 37, height = 23 },
          { name = "txt_num", type = "label", text = "99999", size = 18, align = "center", color = 0xFFFFFFFF, x = -33, y = 0, width = 66, height = 27.75 },
        } },
      } },
      { name = "item_2", type = "node", x = -144, y = 0, children = {
        { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -50, width = 140, height = 30 },
        { name = "item_img", type = "node", x = 0, y = 10 },
        { name = "item_count", type = "node", x = 30, y = -20, width = 66, height = 27.75, children = {
          { name = "background_long", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0, width = 66, height = 23 },
          { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_bg.png", x = 0, y = 0, width = 37, height = 23 },
          { name = "txt_num", type = "label", text = "99999", size = 18, align = "center", color = 0xFFFFFFFF, x = -33, y = 0, width = 66, height = 27.75 },
        } },
      } },
      { name = "item_1", type = "node", x = -288, y = 0, children = {
        { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -50, width = 140, height = 30 },
        { name = "item_img", type = "node", x = 0, y = 10 },
        { name = "item_count", type = "node", x = 30, y = -20, width = 66, height = 27.75, children = {
          { name = "background_long", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0, width = 66, height = 23 },
          { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_bg.png", x = 0, y = 0, width = 37, height = 23 },
          { name = "txt_num", type = "label", text = "99999", size = 18, align = "center", color = 0xFFFFFFFF, x = -33, y = 0, width = 66, height = 27.75 },
        } },
      } },
    } },
  },
}
return layout
