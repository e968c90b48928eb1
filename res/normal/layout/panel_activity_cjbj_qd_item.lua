-- panel_activity_cjbj_qd_item: one row of the super supply day list: four days (list row, 648.5 x 150).
-- Atlas: ui_common.
-- names: item_1 item_1/bg_1 item_1/item item_1/item/item_name item_1/item/item_img item_1/item/item_count item_1/item/item_count/background item_1/item/item_count/txt_num item_1/txt_title item_1/txt_bq item_1/bq_img item_1/dui_img item_1/touch item_2 item_2/bg_1 item_2/item item_2/item/item_name item_2/item/item_img item_2/item/item_count item_2/item/item_count/background item_2/item/item_count/txt_num item_2/txt_title item_2/txt_bq item_2/bq_img item_2/dui_img item_2/touch item_3 item_3/bg_1 item_3/item item_3/item/item_name item_3/item/item_img item_3/item/item_count item_3/item/item_count/background item_3/item/item_count/txt_num item_3/txt_title item_3/txt_bq item_3/bq_img item_3/dui_img item_3/touch item_4 item_4/bg_1 item_4/item item_4/item/item_name item_4/item/item_img item_4/item/item_count item_4/item/item_count/background item_4/item/item_count/txt_num item_4/txt_title item_4/txt_bq item_4/bq_img item_4/dui_img item_4/touch
local layout = {
  children = {
    { name = "item_1", type = "node", x = -243, y = 0, children = {
      { name = "bg_1", type = "sprite", img = "panel_activity_cjbj_SignIn_yellow.png", x = 0, y = 0 },
      { name = "item", type = "node", x = 0, y = 0, children = {
        { name = "item_name", type = "label", text = "Item", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -53, width = 140, height = 26 },
        { name = "item_img", type = "node", x = 0, y = 5 },
        { name = "item_count", type = "node", x = 30, y = 33, children = {
          { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = -13, width = 80, height = 26 },
        } },
      } },
      { name = "txt_title", type = "label", text = "Day 1", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = 45, width = 140, height = 26 },
      { name = "txt_bq", type = "label", text = "Make up", size = 16, align = "center", color = 0xFF4040FF, x = -75, y = 10, width = 70, height = 24 },
      { name = "bq_img", type = "sprite", img = "panel_activity_cjbj/panel_activity_cjbj_bq.png", x = -45, y = 25 },
      { name = "dui_img", type = "sprite", img = "ui_common/ui_common_get.png", x = 0, y = 5 },
      { name = "touch", type = "btn", img_normal = "gift_touch_cell.png", img_down = "gift_touch_cell.png", x = 0, y = 0 },
    } },
    { name = "item_2", type = "node", x = -81, y = 0, children = {
      { name = "bg_1", type = "sprite", img = "panel_activity_cjbj_SignIn_yellow.png", x = 0, y = 0 },
      { name = "item", type = "node", x = 0, y = 0, children = {
        { name = "item_name", type = "label", text = "Item", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -53, width = 140, height = 26 },
        { name = "item_img", type = "node", x = 0, y = 5 },
        { name = "item_count", type = "node", x = 30, y = 33, children = {
          { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = -13, width = 80, height = 26 },
        } },
      } },
      { name = "txt_title", type = "label", text = "Day 1", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = 45, width = 140, height = 26 },
      { name = "txt_bq", type = "label", text = "Make up", size = 16, align = "center", color = 0xFF4040FF, x = -75, y = 10, width = 70, height = 24 },
      { name = "bq_img", type = "sprite", img = "panel_activity_cjbj/panel_activity_cjbj_bq.png", x = -45, y = 25 },
      { name = "dui_img", type = "sprite", img = "ui_common/ui_common_get.png", x = 0, y = 5 },
      { name = "touch", type = "btn", img_normal = "gift_touch_cell.png", img_down = "gift_touch_cell.png", x = 0, y = 0 },
    } },
    { name = "item_3", type = "node", x = 81, y = 0, children = {
      { name = "bg_1", type = "sprite", img = "panel_activity_cjbj_SignIn_yellow.png", x = 0, y = 0 },
      { name = "item", type = "node", x = 0, y = 0, children = {
        { name = "item_name", type = "label", text = "Item", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -53, width = 140, height = 26 },
        { name = "item_img", type = "node", x = 0, y = 5 },
        { name = "item_count", type = "node", x = 30, y = 33, children = {
          { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = -13, width = 80, height = 26 },
        } },
      } },
      { name = "txt_title", type = "label", text = "Day 1", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = 45, width = 140, height = 26 },
      { name = "txt_bq", type = "label", text = "Make up", size = 16, align = "center", color = 0xFF4040FF, x = -75, y = 10, width = 70, height = 24 },
      { name = "bq_img", type = "sprite", img = "panel_activity_cjbj/panel_activity_cjbj_bq.png", x = -45, y = 25 },
      { name = "dui_img", type = "sprite", img = "ui_common/ui_common_get.png", x = 0, y = 5 },
      { name = "touch", type = "btn", img_normal = "gift_touch_cell.png", img_down = "gift_touch_cell.png", x = 0, y = 0 },
    } },
    { name = "item_4", type = "node", x = 243, y = 0, children = {
      { name = "bg_1", type = "sprite", img = "panel_activity_cjbj_SignIn_yellow.png", x = 0, y = 0 },
      { name = "item", type = "node", x = 0, y = 0, children = {
        { name = "item_name", type = "label", text = "Item", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -53, width = 140, height = 26 },
        { name = "item_img", type = "node", x = 0, y = 5 },
        { name = "item_count", type = "node", x = 30, y = 33, children = {
          { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = -13, width = 80, height = 26 },
        } },
      } },
      { name = "txt_title", type = "label", text = "Day 1", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = 45, width = 140, height = 26 },
      { name = "txt_bq", type = "label", text = "Make up", size = 16, align = "center", color = 0xFF4040FF, x = -75, y = 10, width = 70, height = 24 },
      { name = "bq_img", type = "sprite", img = "panel_activity_cjbj/panel_activity_cjbj_bq.png", x = -45, y = 25 },
      { name = "dui_img", type = "sprite", img = "ui_common/ui_common_get.png", x = 0, y = 5 },
      { name = "touch", type = "btn", img_normal = "gift_touch_cell.png", img_down = "gift_touch_cell.png", x = 0, y = 0 },
    } },
  },
}
return layout
