-- alert_charge_buy: the multiple purchase of the top recharge tier: amount stepper, total price, cancel and buy.
-- names: background middle middle/txt_title middle/txt_introduce middle/txt_price_comment middle/txt_price middle/middle middle/middle/background middle/middle/txt_quantity middle/middle/btn_sub_10 middle/middle/btn_sub_10/btn_buy_blue middle/middle/btn_sub_10/txt_name middle/middle/btn_sub_1 middle/middle/btn_sub_1/btn_buy_blue middle/middle/btn_sub_1/txt_name middle/middle/btn_add_1 middle/middle/btn_add_1/btn_buy_red middle/middle/btn_add_1/txt_name middle/middle/btn_add_10 middle/middle/btn_add_10/btn_buy_red middle/middle/btn_add_10/txt_name btn_cancel btn_cancel/btn_blue btn_cancel/txt_name btn_buy btn_buy/btn_red btn_buy/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "background", type = "sprite", img = "ui_common/comment_txt_bar.png", x = 0, y = -60, width = 560, height = 40 },
    { name = "middle", type = "node", x = 0, y = 0, children = {
      { name = "txt_title", type = "label", text = "\229\133\133 \229\128\188", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
      { name = "txt_introduce", type = "label", text = "648\230\161\163\228\189\141\230\148\175\230\140\129\229\164\154\231\172\148\229\133\133\229\128\188\239\188\140\232\175\183\233\128\137\230\139\169\229\133\133\229\128\188\231\172\148\230\149\176\239\188\154", size = 20, align = "center", color = 0xFFFFFFFF, x = -310, y = 80, width = 620, height = 40 },
      { name = "txt_price_comment", type = "label", text = "\230\128\187\228\187\183\239\188\154", size = 20, align = "center", color = 0xFFFFFFFF, x = -130, y = -60, width = 120, height = 40 },
      { name = "txt_price", type = "label", text = "9999", size = 20, align = "left", color = 0xFFFFFFFF, x = 0, y = -60, width = 200, height = 40 },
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
      { name = "txt_name", type = "label", text = "\232\180\173\228\185\176\232\180\173\228\185\176 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
