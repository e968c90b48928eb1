-- item_activity_csyx_card: one card exchange of the plane-goods event: the card it costs, the items received and the exchange button.
-- List row, 842 x 131. Atlases: panel_activity_csyx, shop_goods, ui_common.
-- Shown left to right as item_3, arrow, item_1, item_2.
-- names: bg item_2 item_2/item_name item_2/item_img item_2/item_count item_2/item_count/background item_2/item_count/txt_num item_1 item_1/item_name item_1/item_img item_1/item_count item_1/item_count/background item_1/item_count/txt_num arrow item_3 item_3/item_name item_3/item_img item_3/item_count item_3/item_count/background item_3/item_count/txt_num btn btn/btn btn/txt_name btn/part gift_limit
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_activity_csyx/panel_activity_csyx_item_bg.png", x = 0, y = 0, width = 842, height = 131 },
    { name = "item_2", type = "node", x = 10, y = -5, width = 197, height = 122.95, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "99999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_1", type = "node", x = -160, y = -5, width = 197, height = 122.95, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "99999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "arrow", type = "sprite", img = "panel_activity_csyx/panel_activity_csyx_plan_arrow.png", x = -255, y = 0, width = 82, height = 52 },
    { name = "item_3", type = "node", x = -340, y = -5, width = 197, height = 122.95, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "99999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "btn", type = "node", x = 310, y = 5, width = 176, height = 57, children = {
      { name = "btn", type = "btn", img_normal = "panel_activity/common_activity_btn_tongyong_nomal.png", img_down = "panel_activity/common_activity_btn_tongyong_active.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\133\145\230\141\162", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -75, y = 0, width = 150, height = 40 },
      { name = "part", type = "node", x = 0, y = 0 },
    } },
    { name = "gift_limit", type = "label", text = "\239\188\136\230\175\143\230\151\165\233\153\144\232\180\173\228\184\128\230\172\161\239\188\137", size = 20, align = "center", color = 0xFFFFFFFF, x = 200, y = -40, width = 220, height = 40 },
  },
}
return layout
