-- item_activity_trainee_grow: one pack card of the trainee offers, growth kind: level, title, five items and the buy-or-claim button.
-- Card, 582 x 398, centred. Atlases: panel_activity_trainee, ui_common.
-- txt_get, hav_flag and the price tag share the button's place.
-- names: bg_small icon level title item_1 item_1/txt_name item_1/img item_1/count item_1/count/background item_1/count/txt_num item_2 item_2/txt_name item_2/img item_2/count item_2/count/background item_2/count/txt_num item_3 item_3/txt_name item_3/img item_3/count item_3/count/background item_3/count/txt_num item_4 item_4/txt_name item_4/img item_4/count item_4/count/background item_4/count/txt_num item_5 item_5/txt_name item_5/img item_5/count item_5/count/background item_5/count/txt_num recharge_btn txt_get hav_flag discount discount/ori_price discount/delete discount/arrow discount/now_price
local layout = {
  children = {
    { name = "bg_small", type = "sprite", img = "panel_activity_trainee/panel_activity_trainee_cell_bg1.png", x = 0, y = 0, width = 582, height = 398 },
    { name = "icon", type = "node", x = 0, y = 80 },
    { name = "level", type = "label", text = "100\231\186\167", size = 20, align = "left", color = 0x00FF00FF, x = -270, y = 175, width = 160, height = 40 },
    { name = "title", type = "label", text = "title", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -270, y = 145, width = 300, height = 40 },
    { name = "item_1", type = "node", x = -232, y = -55, width = 183, height = 123.95, children = {
      { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "img", type = "node", x = 0, y = 0 },
      { name = "count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_2", type = "node", x = -116, y = -55, width = 183, height = 123.95, children = {
      { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "img", type = "node", x = 0, y = 0 },
      { name = "count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_3", type = "node", x = 0, y = -55, width = 183, height = 123.95, children = {
      { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "img", type = "node", x = 0, y = 0 },
      { name = "count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_4", type = "node", x = 116, y = -55, width = 183, height = 123.95, children = {
      { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "img", type = "node", x = 0, y = 0 },
      { name = "count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_5", type = "node", x = 232, y = -55, width = 183, height = 123.95, children = {
      { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "img", type = "node", x = 0, y = 0 },
      { name = "count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "recharge_btn", type = "btn", img_normal = "panel_activity_trainee/common_activity_btn_sc_nomal.png", img_down = "panel_activity_trainee/common_activity_btn_sc_active.png", x = 0, y = -160 },
    { name = "txt_get", type = "label", text = "\194\16566.66", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -100, y = -160, width = 200, height = 40 },
    { name = "hav_flag", type = "label", text = "\194\16566.66", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -100, y = -160, width = 200, height = 40 },
    { name = "discount", type = "node", x = 0, y = -160, children = {
      { name = "ori_price", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -90, y = 0, width = 80, height = 30 },
      { name = "delete", type = "sprite", img = "panel_activity_trainee/panel_activity_trainee_delete.png", x = -50, y = 0 },
      { name = "arrow", type = "sprite", img = "panel_activity_trainee/panel_activity_trainee_arrow.png", x = 0, y = 0 },
      { name = "now_price", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = 10, y = 0, width = 80, height = 30 },
    } },
  },
}
return layout
