-- panel_alloy_attr_show: one alloy's attributes (AlloyAttrShowPanel), on top of the screen that opened it: its name in its grade's colour, its picture, grade, level, slot and its one or two bonuses, and the close button.
-- Atlas: ui_common.
-- names: background btn_close txt_name alloy_icon txt_quality txt_level txt_location txt_attr_1 txt_attr_2
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0, width = 616, height = 400 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 270, y = 165 },
    { name = "txt_name", type = "label", text = "", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 160, width = 400, height = 32 },
    { name = "alloy_icon", type = "node", x = -190, y = 20 },
    { name = "txt_quality", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -100, y = 80, width = 320, height = 28 },
    { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -100, y = 45, width = 320, height = 28 },
    { name = "txt_location", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -100, y = 10, width = 320, height = 28 },
    { name = "txt_attr_1", type = "label", text = "", size = 20, align = "left", color = 0x7CFC00FF, x = -100, y = -35, width = 320, height = 28 },
    { name = "txt_attr_2", type = "label", text = "", size = 20, align = "left", color = 0x7CFC00FF, x = -100, y = -70, width = 320, height = 28 },
  },
}
return layout
