-- ship_change_panel: the choice of a ship for one fleet position (ShipChangePanel).
-- Rows are ship_change_item under "list", one column.
-- btn_refit, btn_alloy and btn_rune open the refit, the alloys and the runes of the ship at the position; btn_medals its medal
-- fitting, btn_auto_dec and btn_unauto_dec fit and remove its medals in one touch.
-- names: background txt_title btn_close list txt_empty btn_refit btn_refit_txt btn_alloy btn_alloy_txt btn_rune btn_rune_txt btn_medals btn_medals_txt btn_auto_dec btn_auto_dec_txt btn_unauto_dec btn_unauto_dec_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_dialog.png", x = -320, y = -30, scale9 = 1, width = 640, height = 560 },
    { name = "txt_title", type = "label", text = "Choose a ship", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 220, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 290, y = 220 },
    { name = "list", type = "node", x = 0, y = 150 },
    { name = "txt_empty", type = "label", text = "No ship to place", size = 20, align = "center", color = 0xFFFFFFFF, x = -200, y = 15, width = 400, height = 30 },
    { name = "btn_refit", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -200, y = -215 },
    { name = "btn_refit_txt", type = "label", text = "Refit", size = 20, align = "center", color = 0xFFFFFFFF, x = -300, y = -215, width = 200, height = 30 },
    { name = "btn_alloy", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = -215 },
    { name = "btn_alloy_txt", type = "label", text = "Alloys", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -215, width = 200, height = 30 },
    { name = "btn_rune", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 200, y = -215 },
    { name = "btn_rune_txt", type = "label", text = "Runes", size = 20, align = "center", color = 0xFFFFFFFF, x = 100, y = -215, width = 200, height = 30 },
    { name = "btn_medals", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = -200, y = -272 },
    { name = "btn_medals_txt", type = "label", text = "Medals", size = 18, align = "center", color = 0xFFFFFFFF, x = -275, y = -272, width = 150, height = 30 },
    { name = "btn_auto_dec", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = -272 },
    { name = "btn_auto_dec_txt", type = "label", text = "Fit medals", size = 18, align = "center", color = 0xFFFFFFFF, x = -75, y = -272, width = 150, height = 30 },
    { name = "btn_unauto_dec", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 200, y = -272 },
    { name = "btn_unauto_dec_txt", type = "label", text = "Remove medals", size = 18, align = "center", color = 0xFFFFFFFF, x = 125, y = -272, width = 150, height = 30 },
  },
}
return layout
