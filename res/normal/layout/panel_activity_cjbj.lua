-- panel_activity_cjbj: the super supply (ActivityCJBJPanel): two pack tabs, the day list of a bought pack (rows panel_activity_cjbj_qd_item, 648.5 x 150, in "huadong") or the purchase pane, and the countdowns.
-- Atlas: ui_common.
-- names: background btn_close txt_title btn_shuoming btn_1 btn_1/btn btn_1/txt_name btn_1/flag btn_2 btn_2/btn btn_2/txt_name btn_2/flag txt_1 newyear huadong panel_buy panel_buy/comment_1 panel_buy/comment_2 panel_buy/comment_3 panel_buy/comment_4 panel_buy/comment_5 panel_buy/item_1 panel_buy/item_1/item_name panel_buy/item_1/item_img panel_buy/item_1/item_count panel_buy/item_1/item_count/background panel_buy/item_1/item_count/txt_num panel_buy/item_1/touch panel_buy/item_2 panel_buy/item_2/item_name panel_buy/item_2/item_img panel_buy/item_2/item_count panel_buy/item_2/item_count/background panel_buy/item_2/item_count/txt_num panel_buy/item_2/touch panel_buy/item_3 panel_buy/item_3/item_name panel_buy/item_3/item_img panel_buy/item_3/item_count panel_buy/item_3/item_count/background panel_buy/item_3/item_count/txt_num panel_buy/item_3/touch panel_buy/btn_desc panel_buy/btn_desc/btn panel_buy/btn_desc/txt_name panel_buy/btn_buy panel_buy/btn_buy/btn_red panel_buy/btn_buy/txt_name panel_buy/comment_6 panel_buy/comment_7
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_title", type = "label", text = "Super supply", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_shuoming", type = "btn", img_normal = "ui_common/common_btn_help.png", img_down = "ui_common/common_btn_help_press.png", x = -480, y = 270 },
    { name = "btn_1", type = "node", x = -420, y = 170, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_tab.png", img_down = "ui_common/common_tab_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "98 pack", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = -15, width = 140, height = 30 },
      { name = "flag", type = "sprite", img = "ui_common/common_red_dot.png", x = 60, y = 20 },
    } },
    { name = "btn_2", type = "node", x = -420, y = 80, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_tab.png", img_down = "ui_common/common_tab_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "328 pack", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = -15, width = 140, height = 30 },
      { name = "flag", type = "sprite", img = "ui_common/common_red_dot.png", x = 60, y = 20 },
    } },
    { name = "txt_1", type = "label", text = "Ends in", size = 20, align = "left", color = 0x69FF33FF, x = -150, y = 225, width = 500, height = 30 },
    { name = "newyear", type = "sprite", img = "panel_activity_cjbj/panel_activity_cjbj_newyear.png", x = -420, y = -150 },
    { name = "huadong", type = "list", x = 90, y = -40, width = 660, height = 470 },
    { name = "panel_buy", type = "node", x = 90, y = -40, children = {
      { name = "comment_1", type = "label", text = "Buy the pack", size = 22, align = "center", color = 0xFFFFFFFF, x = -320, y = 180, width = 640, height = 30 },
      { name = "comment_2", type = "label", text = "One reward a day", size = 20, align = "center", color = 0xFFFFFFFF, x = -320, y = 140, width = 640, height = 30 },
      { name = "comment_3", type = "label", text = "for 20 days", size = 20, align = "center", color = 0xFFFFFFFF, x = -320, y = 100, width = 640, height = 30 },
      { name = "comment_4", type = "label", text = "Missed days can be made up", size = 20, align = "center", color = 0xFFFFFFFF, x = -320, y = 60, width = 640, height = 30 },
      { name = "comment_5", type = "label", text = "Day 20: choose a reward", size = 20, align = "center", color = 0xFFFFFFFF, x = -320, y = 20, width = 640, height = 30 },
      { name = "item_1", type = "node", x = -200, y = -60, children = {
        { name = "item_name", type = "label", text = "Item", size = 18, align = "center", color = 0xFFFFFFFF, fit = 1, x = -70, y = -75, width = 140, height = 26 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = -35, children = {
          { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = -15, width = 80, height = 26 },
        } },
        { name = "touch", type = "btn", img_normal = "gift_touch_cell.png", img_down = "gift_touch_cell.png", x = 0, y = 0 },
      } },
      { name = "item_2", type = "node", x = 0, y = -60, children = {
        { name = "item_name", type = "label", text = "Item", size = 18, align = "center", color = 0xFFFFFFFF, fit = 1, x = -70, y = -75, width = 140, height = 26 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = -35, children = {
          { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = -15, width = 80, height = 26 },
        } },
        { name = "touch", type = "btn", img_normal = "gift_touch_cell.png", img_down = "gift_touch_cell.png", x = 0, y = 0 },
      } },
      { name = "item_3", type = "node", x = 200, y = -60, children = {
        { name = "item_name", type = "label", text = "Item", size = 18, align = "center", color = 0xFFFFFFFF, fit = 1, x = -70, y = -75, width = 140, height = 26 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = -35, children = {
          { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = -15, width = 80, height = 26 },
        } },
        { name = "touch", type = "btn", img_normal = "gift_touch_cell.png", img_down = "gift_touch_cell.png", x = 0, y = 0 },
      } },
      { name = "btn_desc", type = "node", x = -150, y = -180, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Contents", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
      } },
      { name = "btn_buy", type = "node", x = 150, y = -180, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Buy", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
      } },
      { name = "comment_6", type = "label", text = "Window 0:00:00", size = 20, align = "left", color = 0xFFFFFFFF, x = -320, y = -235, width = 300, height = 30 },
      { name = "comment_7", type = "label", text = "Open", size = 20, align = "left", color = 0xFFCC00FF, x = 20, y = -235, width = 300, height = 30 },
    } },
  },
}
return layout
