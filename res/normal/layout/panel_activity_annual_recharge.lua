-- panel_activity_annual_recharge: the five-day recharge event (ActivityAnnualRechargePanel): five day tabs, the event's dates and the selected day's rows (item_activity_annual_recharge_only, 848 x 165, three shown, in "huadong").
-- Atlases: panel_activity_annual_recharge, panel_activity_jzzb, shop_goods, ui_common.
-- names: background txt_title closebtn txt_des huadong tag_1 tag_1/btn tag_1/txt_name tag_1/lock tag_1/redpot tag_2 tag_2/btn tag_2/txt_name tag_2/lock tag_2/redpot tag_3 tag_3/btn tag_3/txt_name tag_3/lock tag_3/redpot tag_4 tag_4/btn tag_4/txt_name tag_4/lock tag_4/redpot tag_5 tag_5/btn tag_5/txt_name tag_5/lock tag_5/redpot
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 295, width = 400, height = 40 },
    { name = "closebtn", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_des", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -500, y = 252, width = 1000, height = 34 },
    { name = "tag_1", type = "node", x = -420, y = 212, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/new_common_yellow_small_btn.png", img_down = "ui_common/new_common_yellow_small_btn_a.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -55, y = 0, width = 110, height = 34 },
      { name = "lock", type = "sprite", img = "ui_common/common_lock.png", x = 58, y = 0 },
      { name = "redpot", type = "sprite", img = "ui_common/common_red_point.png", x = 70, y = 22 },
    } },
    { name = "tag_2", type = "node", x = -255, y = 212, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/new_common_yellow_small_btn.png", img_down = "ui_common/new_common_yellow_small_btn_a.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -55, y = 0, width = 110, height = 34 },
      { name = "lock", type = "sprite", img = "ui_common/common_lock.png", x = 58, y = 0 },
      { name = "redpot", type = "sprite", img = "ui_common/common_red_point.png", x = 70, y = 22 },
    } },
    { name = "tag_3", type = "node", x = -90, y = 212, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/new_common_yellow_small_btn.png", img_down = "ui_common/new_common_yellow_small_btn_a.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -55, y = 0, width = 110, height = 34 },
      { name = "lock", type = "sprite", img = "ui_common/common_lock.png", x = 58, y = 0 },
      { name = "redpot", type = "sprite", img = "ui_common/common_red_point.png", x = 70, y = 22 },
    } },
    { name = "tag_4", type = "node", x = 75, y = 212, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/new_common_yellow_small_btn.png", img_down = "ui_common/new_common_yellow_small_btn_a.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -55, y = 0, width = 110, height = 34 },
      { name = "lock", type = "sprite", img = "ui_common/common_lock.png", x = 58, y = 0 },
      { name = "redpot", type = "sprite", img = "ui_common/common_red_point.png", x = 70, y = 22 },
    } },
    { name = "tag_5", type = "node", x = 240, y = 212, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/new_common_yellow_small_btn.png", img_down = "ui_common/new_common_yellow_small_btn_a.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -55, y = 0, width = 110, height = 34 },
      { name = "lock", type = "sprite", img = "ui_common/common_lock.png", x = 58, y = 0 },
      { name = "redpot", type = "sprite", img = "ui_common/common_red_point.png", x = 70, y = 22 },
    } },
    { name = "huadong", type = "list", x = 0, y = -72, width = 860, height = 495 },
  },
}
return layout
