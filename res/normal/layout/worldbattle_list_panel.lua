-- worldbattle_list_panel: a list screen of the cross-server arena (the playoff list, the own fights, the bracket, a battle's bouts, the champions): a title and a scroll list (rows guard_global_arean_list_item, 900 x 90, in "list") of one row per entry.
-- names: background btn_close txt_title txt_empty list
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -500, y = 0, scale9 = 1, width = 1000, height = 600 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 270 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 250, width = 400, height = 34 },
    { name = "txt_empty", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -200, y = 0, width = 400, height = 30 },
    { name = "list", type = "list", x = 0, y = -30, width = 920, height = 450 },
  },
}
return layout
