-- alert_jzdh_result_open: the result of a captain-exchange event: the item obtained and one confirm button.
-- names: bg middle middle/background middle/wordBg middle/txt_desc middle/item_img middle/item_img/item_img middle/txt_name middle/txt_count_comment middle/txt_count btn_buy btn_buy/btn_red btn_buy/txt_name txt_name
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "middle", type = "node", x = 0, y = 20, children = {
      { name = "background", type = "sprite", img = "common_word_bgScale4.png", scale9 = 1, maxw = 577, maxh = 170, x = -288.5, y = 0, width = 577, height = 170 },
      { name = "wordBg", type = "sprite", img = "common_bg_item_word.png", scale9 = 1, maxw = 386, maxh = 64, x = -103, y = -35, width = 386, height = 64 },
      { name = "txt_desc", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -95, y = -35, width = 370, height = 56 },
      { name = "item_img", type = "node", x = -210, y = 0, children = {
        { name = "item_img", type = "node", x = 0, y = 0 },
      } },
      { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -140, y = 50, width = 200, height = 40 },
      { name = "txt_count_comment", type = "label", text = "\230\149\176\233\135\143\239\188\154", size = 20, align = "left", color = 0xFFFFFFFF, x = -140, y = 10, width = 80, height = 40 },
      { name = "txt_count", type = "label", text = "999", size = 20, align = "left", color = 0xFFFFFFFF, x = -70, y = 10, width = 100, height = 40 },
    } },
    { name = "btn_buy", type = "node", x = 0, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "txt_name", type = "label", text = "\232\142\183\229\190\151\233\129\147\229\133\183", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
  },
}
return layout
