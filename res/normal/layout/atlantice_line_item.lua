-- atlantice_line_item: one line of an ocean-battle panel (panel_AtlanticeListPanel): its text and up to two buttons.
-- Atlas: ui_common.
-- names: bg txt_line btn_1 btn_1/btn btn_1/txt_name btn_2 btn_2/btn btn_2/txt_name
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_list_bg.png", x = 0, y = 0, width = 900, height = 64 },
    { name = "txt_line", type = "label", text = "", size = 18, align = "left", color = 0xE4F3F3FF, shadow = 1, x = -434, y = 0, width = 570, height = 26 },
    { name = "btn_1", type = "node", x = 220, y = 0, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -55, y = 0, width = 110, height = 22 },
    } },
    { name = "btn_2", type = "node", x = 372, y = 0, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -55, y = 0, width = 110, height = 22 },
    } },
  },
}
return layout
