-- activity_jzdh_item: a selectable row of the captain exchange: portrait, name, flag, two text lines and a check cell.
-- List row, 430 x 140. Atlas: ui_common.
-- names: bg img name country txt_1 txt_2 ckb ckb/bg ckb/ckb
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 430, height = 140 },
    { name = "img", type = "node", x = -150, y = 0 },
    { name = "name", type = "node", x = -70, y = 40 },
    { name = "country", type = "node", x = -95, y = 40 },
    { name = "txt_1", type = "node", x = -70, y = 0 },
    { name = "txt_2", type = "node", x = -70, y = -35 },
    { name = "ckb", type = "node", x = 170, y = 0, width = 42, height = 40, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_select_frame.png", x = 0, y = 0 },
      { name = "ckb", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", x = 0, y = 0 },
    } },
  },
}
return layout
