-- alert_retired: the returns of a retirement: four returned items.
-- names: background common txt_introduce btn_blue btn_blue/btn_blue btn_blue/txt_name btn_red btn_red/btn_red btn_red/txt_name middle middle/item_1 middle/item_1/img middle/item_1/count middle/item_1/txt_name middle/item_2 middle/item_2/img middle/item_2/count middle/item_2/txt_name middle/item_3 middle/item_3/img middle/item_3/count middle/item_3/txt_name middle/item_4 middle/item_4/img middle/item_4/count middle/item_4/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "common", type = "sprite", img = "common_word_bgScale4.png", scale9 = 1, maxw = 570, maxh = 160, x = -285, y = 15, width = 570, height = 160 },
    { name = "txt_introduce", type = "label", text = "\232\191\148\232\191\152", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
    { name = "btn_blue", type = "node", x = -150, y = -125, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_red", type = "node", x = 150, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "middle", type = "node", x = 0, y = 40, children = {
      { name = "item_1", type = "node", x = -210, y = 0, children = {
        { name = "img", type = "node", x = 0, y = 0 },
        { name = "count", type = "label", text = "999", size = 18, align = "right", color = 0x00FF00FF, x = -55, y = -45, width = 100, height = 30 },
        { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, x = -65, y = -75, width = 130, height = 30 },
      } },
      { name = "item_2", type = "node", x = -70, y = 0, children = {
        { name = "img", type = "node", x = 0, y = 0 },
        { name = "count", type = "label", text = "999", size = 18, align = "right", color = 0x00FF00FF, x = -55, y = -45, width = 100, height = 30 },
        { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, x = -65, y = -75, width = 130, height = 30 },
      } },
      { name = "item_3", type = "node", x = 70, y = 0, children = {
        { name = "img", type = "node", x = 0, y = 0 },
        { name = "count", type = "label", text = "999", size = 18, align = "right", color = 0x00FF00FF, x = -55, y = -45, width = 100, height = 30 },
        { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, x = -65, y = -75, width = 130, height = 30 },
      } },
      { name = "item_4", type = "node", x = 210, y = 0, children = {
        { name = "img", type = "node", x = 0, y = 0 },
        { name = "count", type = "label", text = "999", size = 18, align = "right", color = 0x00FF00FF, x = -55, y = -45, width = 100, height = 30 },
        { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, x = -65, y = -75, width = 130, height = 30 },
      } },
    } },
  },
}
return layout
