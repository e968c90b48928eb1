-- piece_select_panel: the gift-box dialogs of blueprint pieces (EightSelectOnePanel, ShipAndCpS2to1Panel, SixteenSelectOnePanel, FourSelectOnePanel): the box's pieces as piece_select_item cells under "cells", four to a line, and the confirm button.
-- names: background txt_title btn_close cells btn_ok btn_ok_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/gear_dialog_bg.png", x = -380, y = 0, scale9 = 1, width = 760, height = 600 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 350, y = 270 },
    { name = "cells", type = "node", x = 0, y = 190 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = -255 },
    { name = "btn_ok_txt", type = "label", text = "Take", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -255, width = 200, height = 30 },
  },
}
return layout
