-- award_center_item: one pending award of the award centre: its name, its contents and its claim button.
-- List row, 1051 x 152. Atlas: ui_common.
-- names: background txt_title txt_items btn_get btn_get/btn_red btn_get/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 1051, height = 152 },
    { name = "txt_title", type = "label", text = "", size = 22, align = "left", color = 0xE6B422FF, shadow = 1, x = -500, y = 35, width = 700, height = 40 },
    { name = "txt_items", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -500, y = -20, width = 700, height = 40 },
    { name = "btn_get", type = "node", x = 400, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Claim", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
