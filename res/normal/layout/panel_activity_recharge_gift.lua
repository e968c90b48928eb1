-- panel_activity_recharge_gift: the recharge gift event (ActivityRechargeGiftPanel): a page per recharge product, the points held, the points exchange and recharge buttons, and the product's gifts (item_activity_recharge_gift, 515 x 145, in "list").
-- Atlases: panel_activity_recharge_gift, shop_goods, ui_common.
-- names: background txt_title btn_close tab_1 tab_1/btn tab_1/txt_name tab_2 tab_2/btn tab_2/txt_name comment_1 comment_2 points points/btn points/txt_name chongzhi chongzhi/btn chongzhi/txt_name list
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "tab_1", type = "node", x = -420, y = 150, children = {
      { name = "btn", type = "btn", img_normal = "panel_activity_recharge_gift/panel_activity_recharge_gift_tab.png", img_down = "panel_activity_recharge_gift/panel_activity_recharge_gift_tab_active.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -90, y = 0, width = 180, height = 40 },
    } },
    { name = "tab_2", type = "node", x = -420, y = 70, children = {
      { name = "btn", type = "btn", img_normal = "panel_activity_recharge_gift/panel_activity_recharge_gift_tab.png", img_down = "panel_activity_recharge_gift/panel_activity_recharge_gift_tab_active.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -90, y = 0, width = 180, height = 40 },
    } },
    { name = "comment_1", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -520, y = 250, width = 800, height = 28 },
    { name = "comment_2", type = "label", text = "", size = 20, align = "left", color = 0xFFE14BFF, x = -520, y = 220, width = 600, height = 30 },
    { name = "points", type = "node", x = -420, y = -40, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_join.png", img_down = "ui_common/common_btn_join.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "chongzhi", type = "node", x = -420, y = -120, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_join.png", img_down = "ui_common/common_btn_join.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "list", type = "list", x = 90, y = -60, width = 530, height = 440 },
  },
}
return layout
