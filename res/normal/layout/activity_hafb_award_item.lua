-- activity_hafb_award_item: one row of the coastal-storm reward list: the score or rank condition and up to four rewards.
-- List row, 876 x 146. Atlases: panel_activity_cqzj, shop_goods. The cells stand from item_4 to item_1.
-- names: bg item_4 item_4/item_name item_4/item_img item_4/item_count item_4/item_count/background item_4/item_count/txt_num item_3 item_3/item_name item_3/item_img item_3/item_count item_3/item_count/background item_3/item_count/txt_num item_2 item_2/item_name item_2/item_img item_2/item_count item_2/item_count/background item_2/item_count/txt_num item_1 item_1/item_name item_1/item_img item_1/item_count item_1/item_count/background item_1/item_count/txt_num txt_jifen txt_rank txt_rank_com img
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_activity_cqzj/panel_activity_cqzj_jl_item_bg.png", x = 0, y = 0, width = 876, height = 146 },
    { name = "item_4", type = "node", x = 330, y = -5, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_3", type = "node", x = 170, y = -5, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_2", type = "node", x = 10, y = -5, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_1", type = "node", x = -150, y = -5, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "txt_jifen", type = "label", text = "10000\231\167\175\229\136\134", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -430, y = 0, width = 200, height = 40 },
    { name = "txt_rank", type = "label", text = "10000\231\167\175\229\136\134", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -430, y = 0, width = 200, height = 40 },
    { name = "txt_rank_com", type = "label", text = "10000\231\167\175\229\136\134", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -430, y = 0, width = 200, height = 40 },
    { name = "img", type = "node", x = -330, y = 0 },
  },
}
return layout
