-- parts_change_panel: fitting parts to the ship of one fleet position (PartsChangePanel): its four slots (a fitted part opens its detail), taking every fitted part off, and the free parts that fit it. Lines are fleet_line_item under "slots" and "list"; the list
-- leaves room below its fourth line for the tutorial's arrow under it.
-- names: background txt_title btn_close txt_ship slots list txt_empty btn_recollect btn_recollect_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_dialog.png", x = -400, y = 0, scale9 = 1, width = 800, height = 640 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 300, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 370, y = 295 },
    { name = "txt_ship", type = "label", text = "", size = 20, align = "center", color = 0xE6B422FF, x = -380, y = 265, width = 760, height = 30 },
    { name = "slots", type = "node", x = 0, y = 235 },
    { name = "list", type = "node", x = 0, y = -20 },
    { name = "btn_recollect", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -250, y = -285 },
    { name = "btn_recollect_txt", type = "label", text = "Take all off", size = 20, align = "center", color = 0xFFFFFFFF, x = -320, y = -285, width = 140, height = 30 },
    { name = "txt_empty", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -380, y = -60, width = 760, height = 30 },
  },
}
return layout
