-- alert_czfl_open: the recharge-rebate gift: up to four rewards and one claim button.
-- The title bar and the border use images that the loader never draws.
-- names: background middle middle/bg middle/item_1 middle/item_1/item_name middle/item_1/item_img middle/item_1/item_count middle/item_1/item_count/background middle/item_1/item_count/txt_num middle/item_2 middle/item_2/item_name middle/item_2/item_img middle/item_2/item_count middle/item_2/item_count/background middle/item_2/item_count/txt_num middle/item_3 middle/item_3/item_name middle/item_3/item_img middle/item_3/item_count middle/item_3/item_count/background middle/item_3/item_count/txt_num middle/item_4 middle/item_4/item_name middle/item_4/item_img middle/item_4/item_count middle/item_4/item_count/background middle/item_4/item_count/txt_num btn_lingqu btn_lingqu/btn_red btn_lingqu/txt_name txt_title
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = -26, width = 616, height = 306 },
    { name = "background", type = "sprite", img = "ui_common/common_bg_title.png", x = 0, y = 150 },
    { name = "middle", type = "node", x = 0, y = 0, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_small_lite.png", x = 0, y = 0 },
      { name = "item_1", type = "node", x = -210, y = 20, children = {
        { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = -35, children = {
          { name = "background", type = "sprite", img = "ui_common/shop_blue_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
        } },
      } },
      { name = "item_2", type = "node", x = -70, y = 20, children = {
        { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = -35, children = {
          { name = "background", type = "sprite", img = "ui_common/shop_blue_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
        } },
      } },
      { name = "item_3", type = "node", x = 70, y = 20, children = {
        { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = -35, children = {
          { name = "background", type = "sprite", img = "ui_common/shop_blue_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
        } },
      } },
      { name = "item_4", type = "node", x = 210, y = 20, children = {
        { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = -35, children = {
          { name = "background", type = "sprite", img = "ui_common/shop_blue_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
        } },
      } },
    } },
    { name = "btn_lingqu", type = "node", x = 0, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "txt_title", type = "label", text = "\230\150\176\230\137\139\231\166\143\229\136\169", size = 26, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
    { name = "frame", type = "sprite", img = "ui_frames/Interface-frame.png", x = 0, y = 0 },
  },
}
return layout
