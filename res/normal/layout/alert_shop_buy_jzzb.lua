-- alert_shop_buy_jzzb: the military-goods event's exchange purchase, paid in up to two kinds of items.
-- names: background middle middle/txt_title middle/txt_introduce middle/txt_price_comment middle/item_1 middle/count_1 middle/item_2 middle/count_2 middle/middle middle/middle/background middle/middle/txt_quantity middle/middle/btn_sub_10 middle/middle/btn_sub_10/btn_buy_blue middle/middle/btn_sub_10/txt_name middle/middle/btn_sub_1 middle/middle/btn_sub_1/btn_buy_blue middle/middle/btn_sub_1/txt_name middle/middle/btn_add_1 middle/middle/btn_add_1/btn_buy_red middle/middle/btn_add_1/txt_name middle/middle/btn_add_10 middle/middle/btn_add_10/btn_buy_red middle/middle/btn_add_10/txt_name btn_cancel btn_cancel/btn_blue btn_cancel/txt_name btn_buy btn_buy/btn_red btn_buy/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "background", type = "sprite", img = "ui_common/comment_txt_bar.png", x = 0, y = -60, width = 560, height = 40 },
    { name = "middle", type = "node", x = 0, y = 0, children = {
      { name = "txt_title", type = "label", text = "\232\180\173\228\185\176\233\129\147\229\133\183", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
      { name = "txt_introduce", type = "label", text = "\230\130\168\232\180\173\228\185\176\226\128\156\229\136\157\231\186\167\229\174\140\231\190\142\233\129\147\229\133\183\226\128\157\231\154\132\230\149\176\233\135\143\239\188\154", size = 20, align = "center", color = 0xFFFFFFFF, x = -280, y = 80, width = 560, height = 40 },
      { name = "txt_price_comment", type = "label", text = "\230\137\128\233\156\128\233\129\147\229\133\183\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -340, y = -60, width = 140, height = 40 },
      { name = "item_1", type = "node", x = -170, y = -60 },
      { name = "count_1", type = "label", text = "X99", size = 20, align = "left", color = 0xFFFFFFFF, x = -145, y = -60, width = 90, height = 40 },
      { name = "item_2", type = "node", x = 30, y = -60 },
      { name = "count_2", type = "label", text = "X99", size = 20, align = "left", color = 0xFFFFFFFF, x = 55, y = -60, width = 90, height = 40 },
      { name = "middle", type = "node", x = 0, y = 10, children = {
        { name = "background", type = "sprite", img = "common_word_bgScale2.png", scale9 = 1, maxw = 120, maxh = 44, x = -60, y = 0, width = 120, height = 44 },
        { name = "txt_quantity", type = "label", text = "1", size = 20, align = "center", color = 0xFFFFFFFF, x = -60, y = 0, width = 120, height = 40 },
        { name = "btn_sub_10", type = "node", x = -270, y = 0, children = {
          { name = "btn_buy_blue", type = "btn", img_normal = "alert_shop_buy/shop_bg_buy_cut_btn.png", img_down = "alert_shop_buy/shop_bg_buy_cut_btn_active.png", x = 0, y = 0 },
          { name = "txt_name", type = "label", text = "-10", size = 20, align = "center", color = 0xFFFFFFFF, x = -35, y = 0, width = 70, height = 36 },
        } },
        { name = "btn_sub_1", type = "node", x = -115, y = 0, children = {
          { name = "btn_buy_blue", type = "btn", img_normal = "alert_shop_buy/shop_bg_buy_cut_btn.png", img_down = "alert_shop_buy/shop_bg_buy_cut_btn_active.png", x = 0, y = 0 },
          { name = "txt_name", type = "label", text = "-1", size = 20, align = "center", color = 0xFFFFFFFF, x = -35, y = 0, width = 70, height = 36 },
        } },
        { name = "btn_add_1", type = "node", x = 115, y = 0, children = {
          { name = "btn_buy_red", type = "btn", img_normal = "alert_shop_buy/shop_bg_buy_add_btn.png", img_down = "alert_shop_buy/shop_bg_buy_add_btn_active.png", x = 0, y = 0 },
          { name = "txt_name", type = "label", text = "+1", size = 20, align = "center", color = 0xFFFFFFFF, x = -35, y = 0, width = 70, height = 36 },
        } },
        { name = "btn_add_10", type = "node", x = 270, y = 0, children = {
          { name = "btn_buy_red", type = "btn", img_normal = "alert_shop_buy/shop_bg_buy_add_btn.png", img_down = "alert_shop_buy/shop_bg_buy_add_btn_active.png", x = 0, y = 0 },
          { name = "txt_name", type = "label", text = "+10", size = 20, align = "center", color = 0xFFFFFFFF, x = -35, y = 0, width = 70, height = 36 },
        } },
      } },
    } },
    { name = "btn_cancel", type = "node", x = -150, y = -125, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_buy", type = "node", x = 150, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\133\145\230\141\162\229\133\145\230\141\162 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
