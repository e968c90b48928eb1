-- guard_global_arean_kj_panel: the global arena's science (GuardGloablAreanKJPanel): the sciences of the servers and the player's donations, one row each in a scroll list (rows guard_global_arean_list_item, 900 x 90, in "science_list").
-- names: background btn_close txt_title science_list
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -500, y = 0, scale9 = 1, width = 1000, height = 600 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 270 },
    { name = "txt_title", type = "label", text = "Science", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 250, width = 400, height = 34 },
    { name = "science_list", type = "list", x = 0, y = -40, width = 920, height = 420 },
  },
}
return layout
