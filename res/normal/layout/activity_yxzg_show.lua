-- activity_yxzg_show: the hero paean event's reward window: a heading, up to four rewards and two buttons.
-- Strip dialog. Atlas: ui_common. The second background is the text plate.
-- names: background txt_1 middle middle/item_1 middle/item_1/item_name middle/item_1/item_img middle/item_1/item_count middle/item_1/item_count/background middle/item_1/item_count/txt_num middle/item_2 middle/item_2/item_name middle/item_2/item_img middle/item_2/item_count middle/item_2/item_count/background middle/item_2/item_count/txt_num middle/item_3 middle/item_3/item_name middle/item_3/item_img middle/item_3/item_count middle/item_3/item_count/background middle/item_3/item_count/txt_num middle/item_4 middle/item_4/item_name middle/item_4/item_img middle/item_4/item_count middle/item_4/item_count/background middle/item_4/item_count/txt_num btn_2 btn_2/btn_blue btn_2/txt_name btn_1 btn_1/btn_red btn_1/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "background", type = "sprite", img = "common_word_bgScale4.png", scale9 = 1, maxw = 570, maxh = 160, x = -285, y = 25, width = 570, height = 160 },
    { name = "txt_1", type = "label", text = "\232\191\148\232\191\152", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
    { name = "middle", type = "node", x = 0, y = 40, width = 590, height = 122.95, children = {
      { name = "item_1", type = "node", x = -221, y = 0, width = 197, height = 122.95, children = {
        { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = -35, children = {
          { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
        } },
      } },
      { name = "item_2", type = "node", x = -74, y = 0, width = 197, height = 122.95, children = {
        { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = -35, children = {
          { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
        } },
      } },
      { name = "item_3", type = "node", x = 74, y = 0, width = 197, height = 122.95, children = {
        { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = -35, children = {
          { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
        } },
      } },
      { name = "item_4", type = "node", x = 221, y = 0, width = 197, height = 122.95, children = {
        { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = -35, children = {
          { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
        } },
      } },
    } },
    { name = "btn_2", type = "node", x = -150, y = -125, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_1", type = "node", x = 150, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
