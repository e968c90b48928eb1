-- item_activity_annual_recharge: the anniversary recharge gift row in its narrow form, on the military-goods event's art.
-- List row, 630 x 156. Atlases: panel_activity_jzzb, ui_common, shop_goods.
-- names: bg guoqi txt_guoqi lingqu txt_lingqu btn_red btn_red/btn_red btn_red/txt_name btn_red/img txt_count gem item_4 item_4/item_name item_4/item_img item_4/item_count item_4/item_count/background item_4/item_count/txt_num item_3 item_3/item_name item_3/item_img item_3/item_count item_3/item_count/background item_3/item_count/txt_num item_2 item_2/item_name item_2/item_img item_2/item_count item_2/item_count/background item_2/item_count/txt_num item_1 item_1/item_name item_1/item_img item_1/item_count item_1/item_count/background item_1/item_count/txt_num txt_name
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_activity_jzzb/panel_activity_jzzb_right_bg.png", x = 0, y = 0, width = 630, height = 156 },
    { name = "bg", type = "sprite", img = "panel_activity_jzzb/panel_activity_jzzb_right_bg_up.png", x = 0, y = 54, width = 630, height = 48 },
    { name = "guoqi", type = "sprite", img = "ui_common/common_tips_red.png", x = 235, y = -20, width = 122, height = 86 },
    { name = "txt_guoqi", type = "label", text = "\229\183\178\229\174\140\230\136\144", size = 20, align = "center", color = 0xFF3C3CFF, x = 180, y = -20, width = 110, height = 40 },
    { name = "lingqu", type = "sprite", img = "ui_common/common_tips_green.png", x = 235, y = -20, width = 122, height = 86 },
    { name = "txt_lingqu", type = "label", text = "\229\183\178\229\174\140\230\136\144", size = 20, align = "center", color = 0x00FF00FF, x = 180, y = -20, width = 110, height = 40 },
    { name = "btn_red", type = "node", x = 235, y = -35, width = 143, height = 56, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\233\162\134\229\143\150\233\162\134\229\143\150 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -65, y = 0, width = 130, height = 40 },
      { name = "img", type = "node", x = -40, y = 0 },
    } },
    { name = "txt_count", type = "label", text = "999", size = 20, align = "left", color = 0xFFFFFFFF, x = 240, y = 15, width = 80, height = 40 },
    { name = "gem", type = "sprite", img = "ui_common/gem.png", x = 220, y = 15, width = 32, height = 28 },
    { name = "item_4", type = "node", x = 90, y = -25, width = 141, height = 118.65, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_3", type = "node", x = -30, y = -25, width = 141, height = 118.65, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_2", type = "node", x = -150, y = -25, width = 141, height = 118.65, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_1", type = "node", x = -270, y = -25, width = 141, height = 118.65, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "txt_name", type = "node", x = -300, y = 54 },
  },
}
return layout
