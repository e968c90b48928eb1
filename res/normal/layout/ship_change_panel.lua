-- ship_change_panel: the choice of a ship for one fleet position (ShipChangePanel).
-- Rows are ship_change_item under "list", one column.
-- btn_refit, btn_alloy and btn_rune open the refit, the alloys and the runes of the ship at the position.
-- names: background txt_title btn_close list txt_empty btn_refit btn_refit_txt btn_alloy btn_alloy_txt btn_rune btn_rune_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_dialog.png", x = -320, y = 0, scale9 = 1, width = 640, height = 500 },
    { name = "txt_title", type = "label", text = "Choose a ship", size = 26, align = "center", color = 0xFFE6B422, x = -200, y = 220, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 290, y = 220 },
    { name = "list", type = "node", x = 0, y = 150 },
    { name = "txt_empty", type = "label", text = "No ship to place", size = 20, align = "center", color = 0xFFFFFFFF, x = -200, y = 15, width = 400, height = 30 },
    { name = "btn_refit", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -200, y = -215 },
    { name = "btn_refit_txt", type = "label", text = "Refit", size = 20, align = "center", color = 0xFFFFFFFF, x = -300, y = -215, width = 200, height = 30 },
    { name = "btn_alloy", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = -215 },
    { name = "btn_alloy_txt", type = "label", text = "Alloys", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -215, width = 200, height = 30 },
    { name = "btn_rune", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 200, y = -215 },
    { name = "btn_rune_txt", type = "label", text = "Runes", size = 20, align = "center", color = 0xFFFFFFFF, x = 100, y = -215, width = 200, height = 30 },
  },
}
return layout
