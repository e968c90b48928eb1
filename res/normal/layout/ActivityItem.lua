-- ActivityItem: the reward row of the general activity window: up to four rewards, a claim button and a claimed stamp.
-- List row, 804 x 191. Atlases: panel_activity, ui_common. The cells stand from item_4 to item_1.
-- names: bg title item_4 item_4/item_name item_4/item_img item_4/item_count item_4/item_count/background item_4/item_count/txt_num item_3 item_3/item_name item_3/item_img item_3/item_count item_3/item_count/background item_3/item_count/txt_num item_2 item_2/item_name item_2/item_img item_2/item_count item_2/item_count/background item_2/item_count/txt_num item_1 item_1/item_name item_1/item_img item_1/item_count item_1/item_count/background item_1/item_count/txt_num btn btn/btn_red btn/txt_name hav_flag hav_flag/comment hav_flag/bg
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_activity/panel_activity_item_bg.png", x = 0, y = 0, width = 804, height = 191 },
    { name = "title", type = "label", text = "\231\153\187\229\189\149\231\172\1721\229\164\169", size = 20, align = "left", color = 0xFFE9A5FF, x = -380, y = 70, width = 400, height = 40 },
    { name = "item_4", type = "node", x = 195, y = -5, width = 172.5, height = 125.2, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_3", type = "node", x = 25, y = -5, width = 172.5, height = 125.2, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_2", type = "node", x = -145, y = -5, width = 172.5, height = 125.2, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_1", type = "node", x = -315, y = -5, width = 172.5, height = 125.2, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "btn", type = "node", x = 325, y = -20, children = {
      { name = "btn_red", type = "btn", img_normal = "panel_activity/common_activity_btn_tongyong_red_normal.png", img_down = "panel_activity/common_activity_btn_tongyong_active.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\233\162\134\229\143\150", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "hav_flag", type = "node", x = 325, y = -20, children = {
      { name = "comment", type = "label", text = "\229\183\178\233\162\134\229\143\150", size = 20, align = "center", color = 0xFFFFFFFF, x = -50, y = 0, width = 100, height = 30 },
      { name = "bg", type = "sprite", img = "ui_common/ui_common_get.png", x = 0, y = 0 },
    } },
  },
}
return layout
