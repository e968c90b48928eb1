-- add_count_normal: the count dialog of purchases by number (AddCountNormalPanel): title, comment, the count with its
-- steppers, the price and the confirm button. Atlases: ui_common.
-- names: background txt_title btn_close txt_comment middle middle/txt_quantity middle/btn_sub_10 middle/btn_sub_10/btn middle/btn_sub_1 middle/btn_sub_1/btn middle/btn_add_1 middle/btn_add_1/btn middle/btn_add_10 middle/btn_add_10/btn icon txt_price btn_ok btn_ok/btn_red btn_ok/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_count.png", x = 0, y = 0, width = 640, height = 360 },
    { name = "txt_title", type = "label", text = "Buy", size = 24, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 145, width = 400, height = 36 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 290, y = 150 },
    { name = "txt_comment", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -280, y = 80, width = 560, height = 30 },
    { name = "middle", type = "node", x = 0, y = 0, children = {
      { name = "txt_quantity", type = "label", text = "1", size = 24, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -50, y = 0, width = 100, height = 34 },
      { name = "btn_sub_10", type = "node", x = -200, y = 0, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_cut.png", img_down = "ui_common/common_btn_cut_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "-10", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -30, y = 0, width = 60, height = 26 },
      } },
      { name = "btn_sub_1", type = "node", x = -110, y = 0, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_cut.png", img_down = "ui_common/common_btn_cut_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "-1", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -30, y = 0, width = 60, height = 26 },
      } },
      { name = "btn_add_1", type = "node", x = 110, y = 0, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_add.png", img_down = "ui_common/common_btn_add_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "+1", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -30, y = 0, width = 60, height = 26 },
      } },
      { name = "btn_add_10", type = "node", x = 200, y = 0, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_add.png", img_down = "ui_common/common_btn_add_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "+10", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -30, y = 0, width = 60, height = 26 },
      } }
    } },
    { name = "icon", type = "sprite", img = "ui_common/gem.png", x = -30, y = -60 },
    { name = "txt_price", type = "label", text = "0", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -10, y = -60, width = 120, height = 30 },
    { name = "btn_ok", type = "node", x = 0, y = -130, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 },
    } },
  },
}
return layout
