-- activity_limit_shop_holiday_item: one offer of the limited-time shop with the holiday discount badge.
-- List row, 568 x 141. Atlases: panel_activity_limit_shop, ui_common, shop_goods. The cells stand from item_3 to item_1.
-- names: panel_bg img item_3 item_3/name item_3/img item_3/num item_3/num/background item_3/num/txt_num item_2 item_2/name item_2/img item_2/num item_2/num/background item_2/num/txt_num item_1 item_1/name item_1/img item_1/num item_1/num/background item_1/num/txt_num btn btn/btn btn/gem btn/gem/gem btn/comment old_txt show_txt img_size
local layout = {
  children = {
    { name = "panel_bg", type = "sprite", img = "panel_activity_limit_shop/panel_activity_limit_shop_bg_red.png", x = 0, y = 0, width = 568, height = 141 },
    { name = "img", type = "node", x = -220, y = 0 },
    { name = "item_3", type = "node", x = 110, y = 10, width = 130, height = 145, children = {
      { name = "name", type = "label", text = "\229\144\141\229\173\151\229\144\141\229\173\151\229\144\141\229\173\151\229\144\141", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "img", type = "node", x = 0, y = 0 },
      { name = "num", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_2", type = "node", x = -10, y = 10, width = 130, height = 145, children = {
      { name = "name", type = "label", text = "\229\144\141\229\173\151\229\144\141\229\173\151\229\144\141\229\173\151\229\144\141", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "img", type = "node", x = 0, y = 0 },
      { name = "num", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_1", type = "node", x = -130, y = 10, width = 130, height = 145, children = {
      { name = "name", type = "label", text = "\229\144\141\229\173\151\229\144\141\229\173\151\229\144\141\229\173\151\229\144\141", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "img", type = "node", x = 0, y = 0 },
      { name = "num", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "btn", type = "node", x = 210, y = -10, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_join.png", img_down = "ui_common/common_btn_join.png", x = 0, y = 0 },
      { name = "gem", type = "node", x = -40, y = 0, children = {
        { name = "gem", type = "sprite", img = "ui_common/gem.png", x = 0, y = 0 },
      } },
      { name = "comment", type = "label", text = "99999", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -20, y = 0, width = 100, height = 40 },
    } },
    { name = "old_txt", type = "node", x = 210, y = 40 },
    { name = "show_txt", type = "node", x = 210, y = -55 },
    { name = "img_size", type = "sprite", img = "panel_activity_limit_shop/limit_shop_holiday_discount.png", x = -245, y = 35, width = 115, height = 80 },
  },
}
return layout
