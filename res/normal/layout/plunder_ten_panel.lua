-- plunder_ten_panel: the outcome of ten plunder fights (PlunderOpenTen): each fight won or lost, the wins of the ten and the close button.
-- Dialog. Atlases: ui_common.
-- names: background txt_title txt_list txt_sum btn_ok btn_ok/btn btn_ok/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 140, width = 400, height = 40 },
    { name = "txt_list", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = -200, y = 20, width = 400, height = 200 },
    { name = "txt_sum", type = "label", text = "", size = 20, align = "center", color = 0x00FF00FF, x = -200, y = -95, width = 400, height = 32 },
    { name = "btn_ok", type = "node", x = 0, y = -135, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
