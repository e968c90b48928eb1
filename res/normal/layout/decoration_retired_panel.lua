-- decoration_retired_panel: the confirmation of a decomposition (DecorationiRetiredPanel): how many medals go, the kinds going with how many of each
-- (decoration_xinxi_item rows under "list", two columns, four kinds at most, then how many kinds more), confirm and cancel.
-- names: background txt_title btn_close txt_desc list txt_more btn_ok btn_ok_txt btn_cancel btn_cancel_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/gear_dialog_bg.png", scale9 = 1, x = -470, y = 0, width = 940, height = 460 },
    { name = "txt_title", type = "label", text = "Decompose", size = 26, align = "center", color = 0xE6B422FF, shadow = 1, x = -200, y = 195, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 440, y = 195 },
    { name = "txt_desc", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -340, y = 150, width = 680, height = 30 },
    { name = "list", type = "node", x = 0, y = 70 },
    { name = "txt_more", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -340, y = -115, width = 680, height = 30 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 150, y = -175 },
    { name = "btn_ok_txt", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 50, y = -175, width = 200, height = 30 },
    { name = "btn_cancel", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -150, y = -175 },
    { name = "btn_cancel_txt", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -250, y = -175, width = 200, height = 30 },
  },
}
return layout
