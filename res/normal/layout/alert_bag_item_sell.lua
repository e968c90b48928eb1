-- alert_bag_item_sell: the sale of a bag item: its name, the amount to sell and the proceeds.
-- The gem and the gold icon stand at one place; the panel shows the one of the sale's currency.
-- names: background btn_cancel btn_cancel/btn_blue btn_cancel/txt_name btn_buy btn_buy/btn_red btn_buy/txt_name gem gem/gem txt_title comment_1 middle middle/background middle/txt_quantity middle/btn_add_1 middle/btn_add_1/btn_buy_red middle/btn_add_1/txt_name middle/btn_add_10 middle/btn_add_10/btn_buy_red middle/btn_add_10/txt_name middle/btn_sub_1 middle/btn_sub_1/btn_buy_blue middle/btn_sub_1/txt_name middle/btn_sub_10 middle/btn_sub_10/btn_buy_blue middle/btn_sub_10/txt_name comment_2 comment_3 comment_4 coin coin/coin
local layout = {
  children = {
    { name = "background", type = "sprite", img = "alert_shop_buy/Purchase-of-crude-oil_03_03.png", x = 0, y = 0, width = 606, height = 347 },
    { name = "btn_cancel", type = "node", x = -130, y = -120, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_buy", type = "node", x = 130, y = -120, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\135\186\229\148\174\229\135\186\229\148\174 ", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "gem", type = "node", x = 150, y = -60, children = {
      { name = "gem", type = "sprite", img = "ui_common/gem.png", x = 0, y = 0 },
    } },
    { name = "txt_title", type = "label", text = "\229\135\186\229\148\174\233\129\147\229\133\183", size = 26, align = "center", color = 0xFFE9A5FF, x = -150, y = 140, width = 300, height = 40 },
    { name = "comment_1", type = "label", text = "\233\129\147\229\133\183\229\144\141\231\167\176\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -180, y = 80, width = 160, height = 40 },
    { name = "middle", type = "node", x = 0, y = 10, children = {
      { name = "background", type = "sprite", img = "alert_shop_buy/shop_buy_bg.png", x = 0, y = 0, width = 450, height = 80 },
      { name = "txt_quantity", type = "label", text = "1", size = 20, align = "center", color = 0x000000FF, x = -60, y = 0, width = 120, height = 40 },
      { name = "btn_add_1", type = "node", x = 115, y = 0, children = {
        { name = "btn_buy_red", type = "btn", img_normal = "alert_shop_buy/shop_bg_buy_add_btn.png", img_down = "alert_shop_buy/shop_bg_buy_add_btn_active.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "+1", size = 20, align = "center", color = 0xFFFFFFFF, x = -35, y = 0, width = 70, height = 36 },
      } },
      { name = "btn_add_10", type = "node", x = 270, y = 0, children = {
        { name = "btn_buy_red", type = "btn", img_normal = "alert_shop_buy/shop_bg_buy_add_btn.png", img_down = "alert_shop_buy/shop_bg_buy_add_btn_active.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "+10", size = 20, align = "center", color = 0xFFFFFFFF, x = -35, y = 0, width = 70, height = 36 },
      } },
      { name = "btn_sub_1", type = "node", x = -115, y = 0, children = {
        { name = "btn_buy_blue", type = "btn", img_normal = "alert_shop_buy/shop_bg_buy_cut_btn.png", img_down = "alert_shop_buy/shop_bg_buy_cut_btn_active.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "-1", size = 20, align = "center", color = 0xFFFFFFFF, x = -35, y = 0, width = 70, height = 36 },
      } },
      { name = "btn_sub_10", type = "node", x = -270, y = 0, children = {
        { name = "btn_buy_blue", type = "btn", img_normal = "alert_shop_buy/shop_bg_buy_cut_btn.png", img_down = "alert_shop_buy/shop_bg_buy_cut_btn_active.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "-10", size = 20, align = "center", color = 0xFFFFFFFF, x = -35, y = 0, width = 70, height = 36 },
      } },
    } },
    { name = "comment_2", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 20, align = "left", color = 0xFFFFFFFF, x = -20, y = 80, width = 240, height = 40 },
    { name = "comment_3", type = "label", text = "\230\156\172\230\172\161\229\135\186\229\148\174\229\133\177\232\142\183\229\190\151\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -180, y = -60, width = 220, height = 40 },
    { name = "comment_4", type = "label", text = "9999", size = 20, align = "right", color = 0xFFFFFFFF, x = 40, y = -60, width = 90, height = 40 },
    { name = "coin", type = "node", x = 150, y = -60, children = {
      { name = "coin", type = "sprite", img = "ui_common/Gold-COINS.png", x = 0, y = 0 },
    } },
    { name = "frames", type = "sprite", img = "ui_frames/The-small-panel-plate.png", x = 0, y = 0, width = 526, height = 269 },
  },
}
return layout
