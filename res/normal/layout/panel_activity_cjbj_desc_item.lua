-- panel_activity_cjbj_desc_item: one row of the super supply contents: six days (list row, 850 x 150).
-- Atlas: ui_common.
-- names: mid mid/item_1 mid/item_1/item_name mid/item_1/item_img mid/item_1/item_count mid/item_1/item_count/background mid/item_1/item_count/txt_num mid/item_1/touch mid/item_1/title mid/item_2 mid/item_2/item_name mid/item_2/item_img mid/item_2/item_count mid/item_2/item_count/background mid/item_2/item_count/txt_num mid/item_2/touch mid/item_2/title mid/item_3 mid/item_3/item_name mid/item_3/item_img mid/item_3/item_count mid/item_3/item_count/background mid/item_3/item_count/txt_num mid/item_3/touch mid/item_3/title mid/item_4 mid/item_4/item_name mid/item_4/item_img mid/item_4/item_count mid/item_4/item_count/background mid/item_4/item_count/txt_num mid/item_4/touch mid/item_4/title mid/item_5 mid/item_5/item_name mid/item_5/item_img mid/item_5/item_count mid/item_5/item_count/background mid/item_5/item_count/txt_num mid/item_5/touch mid/item_5/title mid/item_6 mid/item_6/item_name mid/item_6/item_img mid/item_6/item_count mid/item_6/item_count/background mid/item_6/item_count/txt_num mid/item_6/touch mid/item_6/title
local layout = {
  children = {
    { name = "mid", type = "node", x = 0, y = 0, children = {
      { name = "item_1", type = "node", x = -354.0, y = -10, children = {
        { name = "item_name", type = "label", text = "Item", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -75, width = 140, height = 46 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = 10, children = {
          { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = -15, width = 80, height = 26 },
        } },
        { name = "touch", type = "btn", img_normal = "gift_touch_cell.png", img_down = "gift_touch_cell.png", x = 0, y = 0 },
        { name = "title", type = "label", text = "Day 1", size = 18, align = "center", color = 0xFFFFFFFF, x = -60, y = 45, width = 120, height = 26 },
      } },
      { name = "item_2", type = "node", x = -212.4, y = -10, children = {
        { name = "item_name", type = "label", text = "Item", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -75, width = 140, height = 46 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = 10, children = {
          { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = -15, width = 80, height = 26 },
        } },
        { name = "touch", type = "btn", img_normal = "gift_touch_cell.png", img_down = "gift_touch_cell.png", x = 0, y = 0 },
        { name = "title", type = "label", text = "Day 1", size = 18, align = "center", color = 0xFFFFFFFF, x = -60, y = 45, width = 120, height = 26 },
      } },
      { name = "item_3", type = "node", x = -70.80000000000001, y = -10, children = {
        { name = "item_name", type = "label", text = "Item", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -75, width = 140, height = 46 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = 10, children = {
          { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = -15, width = 80, height = 26 },
        } },
        { name = "touch", type = "btn", img_normal = "gift_touch_cell.png", img_down = "gift_touch_cell.png", x = 0, y = 0 },
        { name = "title", type = "label", text = "Day 1", size = 18, align = "center", color = 0xFFFFFFFF, x = -60, y = 45, width = 120, height = 26 },
      } },
      { name = "item_4", type = "node", x = 70.79999999999995, y = -10, children = {
        { name = "item_name", type = "label", text = "Item", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -75, width = 140, height = 46 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = 10, children = {
          { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = -15, width = 80, height = 26 },
        } },
        { name = "touch", type = "btn", img_normal = "gift_touch_cell.png", img_down = "gift_touch_cell.png", x = 0, y = 0 },
        { name = "title", type = "label", text = "Day 1", size = 18, align = "center", color = 0xFFFFFFFF, x = -60, y = 45, width = 120, height = 26 },
      } },
      { name = "item_5", type = "node", x = 212.39999999999998, y = -10, children = {
        { name = "item_name", type = "label", text = "Item", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -75, width = 140, height = 46 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = 10, children = {
          { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = -15, width = 80, height = 26 },
        } },
        { name = "touch", type = "btn", img_normal = "gift_touch_cell.png", img_down = "gift_touch_cell.png", x = 0, y = 0 },
        { name = "title", type = "label", text = "Day 1", size = 18, align = "center", color = 0xFFFFFFFF, x = -60, y = 45, width = 120, height = 26 },
      } },
      { name = "item_6", type = "node", x = 354.0, y = -10, children = {
        { name = "item_name", type = "label", text = "Item", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -75, width = 140, height = 46 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = 10, children = {
          { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = -15, width = 80, height = 26 },
        } },
        { name = "touch", type = "btn", img_normal = "gift_touch_cell.png", img_down = "gift_touch_cell.png", x = 0, y = 0 },
        { name = "title", type = "label", text = "Day 1", size = 18, align = "center", color = 0xFFFFFFFF, x = -60, y = 45, width = 120, height = 26 },
      } },
    } },
  },
}
return layout
