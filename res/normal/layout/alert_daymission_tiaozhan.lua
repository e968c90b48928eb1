-- alert_daymission_tiaozhan: one challenge task: portrait, description, target, progress, two rewards and an action.
-- Three backdrop sprites share the name bottom_bg_2; the lookup finds the word band.
-- names: bg bottom_bg_2 txt_jl item_2 item_2/item_name item_2/item_img item_2/item_count item_2/item_count/background item_2/item_count/txt_num item_1 item_1/item_name item_1/item_img item_1/item_count item_1/item_count/background item_1/item_count/txt_num txt_pro txt_target desc_bg txt_desc btn_red btn_red/btn_red btn_red/txt_name txt_title person btn_close
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "bottom_bg_2", type = "sprite", img = "tiaozhan/dm_tz_alert_fire.png", x = -330, y = 0, width = 354, height = 424 },
    { name = "bottom_bg_2", type = "sprite", img = "tiaozhan/dm_tz_alert_title_bg.png", x = 180, y = 50, width = 340, height = 48 },
    { name = "bottom_bg_2", type = "sprite", img = "tiaozhan/dm_tz_alert_word_bg.png", x = 180, y = -40, width = 386, height = 58 },
    { name = "txt_jl", type = "label", text = "\229\165\150\229\138\177", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 120, y = 50, width = 120, height = 40 },
    { name = "item_2", type = "node", x = 270, y = -10, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_1", type = "node", x = 90, y = -10, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "txt_pro", type = "label", text = "0/1", size = 20, align = "left", color = 0x00FF00FF, x = 0, y = -55, width = 360, height = 40 },
    { name = "txt_target", type = "label", text = "\231\155\174\230\160\135\231\155\174\230\160\135", size = 20, align = "left", color = 0x00FF00FF, x = 0, y = -25, width = 360, height = 40 },
    { name = "desc_bg", type = "sprite", img = "common_word_bgScale2.png", scale9 = 1, maxw = 366, maxh = 80, x = -3, y = 120, width = 366, height = 80 },
    { name = "txt_desc", type = "label", text = "\230\143\143\232\191\176\230\143\143\232\191\176\230\143\143\232\191\176", size = 20, align = "left", color = 0xFFFFFFFF, x = 5, y = 120, width = 350, height = 76 },
    { name = "btn_red", type = "node", x = 180, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "txt_title", type = "label", text = "\232\142\183\229\190\151\233\129\147\229\133\183", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = 30, y = 165, width = 300, height = 40 },
    { name = "person", type = "sprite", img = "tiaozhan/tutorial_1.png", x = -330, y = 60, width = 460, height = 600 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 0, y = 0 },
  },
}
return layout
