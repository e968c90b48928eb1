-- activity_jzdh_item_3: a selectable row of the captain exchange: portrait, name, flag, two value lines and a check cell.
-- List row, 422 x 156. Atlases: panel_activity_jzdh, ui_common.
-- names: bg img name country txt_value_1 txt_value_2 ckb ckb/bg ckb/ckb
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_activity_jzdh/panel_activity_jzdh_item_bg.png", x = 0, y = 0, width = 422, height = 156 },
    { name = "img", type = "node", x = -150, y = 0 },
    { name = "name", type = "node", x = -70, y = 40 },
    { name = "country", type = "node", x = -95, y = 40 },
    { name = "txt_value_1", type = "label", text = "123456", size = 20, align = "left", color = 0xFFFFFFFF, x = -70, y = 0, width = 220, height = 40 },
    { name = "txt_value_2", type = "label", text = "123456", size = 20, align = "left", color = 0xFFFFFFFF, x = -70, y = -35, width = 220, height = 40 },
    { name = "ckb", type = "node", x = 170, y = 0, width = 42, height = 40, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_select_frame.png", x = 0, y = 0 },
      { name = "ckb", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", x = 0, y = 0 },
    } },
  },
}
return layout
