-- activity_jzdh_item_2: a captain offered for recruitment: portrait, count, two value lines, the recruit button and a stamp.
-- List row, 422 x 156. Atlases: panel_activity_jzdh, ui_common.
-- names: bg img name country count_bg txt_count img_1 txt_value_1 img_2 txt_value_2 btn btn/btn btn/txt_name tip txt_tip
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_activity_jzdh/panel_activity_jzdh_item_bg.png", x = 0, y = 0, width = 422, height = 156 },
    { name = "img", type = "node", x = -150, y = 0 },
    { name = "name", type = "node", x = -70, y = 40 },
    { name = "country", type = "node", x = -95, y = 40 },
    { name = "count_bg", type = "sprite", img = "ui_common/shop_blue_bg.png", x = -115, y = 45 },
    { name = "txt_count", type = "label", text = "12", size = 20, align = "center", color = 0xFFFFFFFF, x = -140, y = 45, width = 50, height = 40 },
    { name = "img_1", type = "node", x = -60, y = 0 },
    { name = "txt_value_1", type = "label", text = "123456", size = 20, align = "left", color = 0xFFFFFFFF, x = -40, y = 0, width = 120, height = 40 },
    { name = "img_2", type = "node", x = -60, y = -35 },
    { name = "txt_value_2", type = "label", text = "123456", size = 20, align = "left", color = 0xFFFFFFFF, x = -40, y = -35, width = 120, height = 40 },
    { name = "btn", type = "node", x = 140, y = -30, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/new_common_btn_sure_red.png", img_down = "ui_common/new_common_btn_sure_red.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\230\139\155\229\139\159", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -60, y = 0, width = 120, height = 40 },
    } },
    { name = "tip", type = "sprite", img = "ui_common/common_tips_green.png", x = 140, y = -30 },
    { name = "txt_tip", type = "label", text = "\229\183\178\230\139\155\229\139\159", size = 20, align = "center", color = 0x00FF00FF, x = 90, y = -30, width = 100, height = 40 },
  },
}
return layout
