-- item_activity_csyx_login: one login day of the plane-goods event: the day, its gift and the claim button over the claimed stamp.
-- List row, 842 x 131. Atlases: panel_activity_csyx, shop_goods, ui_common.
-- names: bg gift_count item_1 item_1/item_name item_1/item_img item_1/item_count item_1/item_count/background item_1/item_count/txt_num item_2 item_2/item_name item_2/item_img item_2/item_count item_2/item_count/background item_2/item_count/txt_num get btn btn/btn btn/txt_name btn/part
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_activity_csyx/panel_activity_csyx_item_bg.png", x = 0, y = 0, width = 842, height = 131 },
    { name = "gift_count", type = "label", text = "\231\153\187\229\189\149\231\172\1721\229\164\169", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -400, y = 0, width = 200, height = 40 },
    { name = "item_1", type = "node", x = -150, y = -5, width = 197, height = 122.95, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "99999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_2", type = "node", x = 30, y = -5, width = 197, height = 122.95, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "99999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "get", type = "sprite", img = "ui_common/ui_common_get.png", x = 310, y = 0, width = 138, height = 113 },
    { name = "btn", type = "node", x = 310, y = 0, width = 176, height = 57, children = {
      { name = "btn", type = "btn", img_normal = "panel_activity/common_activity_btn_tongyong_nomal.png", img_down = "panel_activity/common_activity_btn_tongyong_active.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\233\162\134\229\143\150", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -75, y = 0, width = 150, height = 40 },
      { name = "part", type = "node", x = 0, y = 0 },
    } },
  },
}
return layout
