-- leytebay_mission_item: one mission of a plane stage, or one collected reward: a name, its stars or goods, and an action.
-- List row, 880 x 90. Atlas: ui_common.
-- names: bg txt_name txt_desc btn_red btn_red/btn_red btn_red/txt_name
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 880, height = 90 },
    { name = "txt_name", type = "label", text = "XXX", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -420, y = 0, width = 560, height = 36 },
    { name = "txt_desc", type = "label", text = "XXX", size = 18, align = "left", color = 0xFFFFFFFF, x = -420, y = -35, width = 560, height = 30 },
    { name = "btn_red", type = "node", x = 340, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
