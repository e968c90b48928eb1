-- item_activity_recharge_point: one entry of the recharge points exchange: the item, three lines, the exchange button and the stamp.
-- List row, 515 x 145, lying right of its origin (x from 0 to 515).
-- Atlases: panel_activity_recharge_gift, ui_common.
-- names: bg frame icon label_1 label_2 label_3 get_btn point_btn_label already already/bg already/comment
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_activity_recharge_gift/panel_activity_recharge_gift_right_bg.png", x = 257.5, y = 2.5, width = 515, height = 145 },
    { name = "frame", type = "sprite", img = "panel_activity_recharge_gift/panel_activity_recharge_gift_bg_small_up.png", x = 175, y = 0, width = 331, height = 116 },
    { name = "icon", type = "node", x = 60, y = 0 },
    { name = "label_1", type = "label", text = "\233\129\147\229\133\183\229\144\141\229\173\151", size = 20, align = "left", color = 0xFFFFFFFF, x = 120, y = 25, width = 200, height = 40 },
    { name = "label_2", type = "label", text = "\233\129\147\229\133\183\229\144\141\229\173\151", size = 20, align = "left", color = 0xFFFFFFFF, x = 120, y = -20, width = 200, height = 40 },
    { name = "label_3", type = "label", text = "\233\129\147\229\133\183\229\144\141\229\173\151", size = 20, align = "center", color = 0xFFFFFFFF, x = 360, y = -50, width = 140, height = 40 },
    { name = "get_btn", type = "btn", img_normal = "ui_common/new_common_btn_sure_red.png", img_down = "ui_common/new_common_btn_sure_red_active.png", x = 430, y = 0 },
    { name = "point_btn_label", type = "label", text = "\233\162\134   \229\143\150", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 375, y = 0, width = 110, height = 40 },
    { name = "already", type = "node", x = 430, y = 0, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_tips_green.png", x = 0, y = 0 },
      { name = "comment", type = "label", text = "\229\183\178\233\162\134\229\143\150", size = 20, align = "center", color = 0xFFFFFFFF, x = -50, y = 0, width = 100, height = 30 },
    } },
  },
}
return layout
