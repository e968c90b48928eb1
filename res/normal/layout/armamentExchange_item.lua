-- armamentExchange_item: one pack of the armament exchange: icon, name, contents, price in tokens and the exchanged-out stamp.
-- Card, 240 x 426. Atlases: panel_activity_armamentDailyRecharge, ui_common, newIcon.
-- names: bg item_bg item_ico times_ico label_desc item_1 item_1/item_name item_1/item_img item_2 item_2/item_name item_2/item_img item_3 item_3/item_name item_3/item_img btn btn/btn_activity btn/txt_name btn/item_ico out_ico
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_activity_armamentDailyRecharge/panel_activity_armamentDailyRecharge_item_bg.png", x = 0, y = 0, width = 240, height = 426 },
    { name = "item_bg", type = "sprite", img = "panel_activity_armamentDailyRecharge/panel_activity_armamentDailyRecharge_item_plate.png", x = 0, y = 135, width = 240, height = 140 },
    { name = "item_ico", type = "node", x = 0, y = 135 },
    { name = "times_ico", type = "sprite", img = "panel_activity_armamentDailyRecharge/panel_activity_armamentDailyRecharge_bar.png", x = 0, y = 40, width = 240, height = 52 },
    { name = "label_desc", type = "label", text = "\232\191\155\233\152\182\230\157\144\230\150\153\233\171\152\231\186\167\231\164\188\229\140\133", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -115, y = 40, width = 230, height = 40 },
    { name = "item_1", type = "node", x = 0, y = -20, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
    } },
    { name = "item_2", type = "node", x = 0, y = -80, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
    } },
    { name = "item_3", type = "node", x = 0, y = -140, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
    } },
    { name = "btn", type = "node", x = 0, y = -185, children = {
      { name = "btn_activity", type = "btn", img_normal = "panel_activity/common_activity_btn_tongyong_nomal.png", img_down = "panel_activity/common_activity_btn_tongyong_active.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "100", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -35, y = 0, width = 100, height = 40 },
      { name = "item_ico", type = "sprite", img = "newIcon/junxieling_s.png", x = -40, y = 0 },
    } },
    { name = "out_ico", type = "sprite", img = "ui_common/ui_common_exchange_out.png", x = 0, y = 135 },
  },
}
return layout
