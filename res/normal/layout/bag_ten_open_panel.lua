-- bag_ten_open_panel: the reward display (BagTenOpenPanel): one line per item of a drop list with its count. Lines are fleet_line_item under "list".
-- names: background txt_title btn_close list txt_none btn_ok
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_dialog.png", x = -400, y = 0, scale9 = 1, width = 800, height = 600 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 370, y = 270 },
    { name = "list", type = "node", x = 0, y = 210 },
    { name = "txt_none", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -380, y = 0, width = 760, height = 30 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = -260 },
    { name = "btn_ok_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -260, width = 140, height = 30 },
  },
}
return layout
