-- refit_panel: the ship refit screen (RefitPanel): the refittable ships on the left, the chosen ship's seven refit slots, the final refit, the refit details and the link to the fleet raid.
-- Ship tabs are refit_ship_item rows under "ships"; slots are refit_slot_item cells under "slots", four in the upper line, three in the lower.
-- ships_btn_prev and ships_btn_next page the ship tabs, seven a page.
-- names: background top_bar bottom_bar txt_title btn_close ships ships_btn_prev ships_btn_prev_txt ships_btn_next ships_btn_next_txt ships_txt_page slots txt_ship btn_final btn_final_txt btn_info btn_info_txt btn_fleet btn_fleet_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "top_bar", type = "sprite", img = "ui_common/common_bg_bar.png", x = 0, y = 0 },
    { name = "bottom_bar", type = "sprite", img = "ui_common/common_bg_bottom_bar.png", x = 0, y = 0 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_title", type = "label", text = "Refit", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "ships", type = "node", x = -450, y = 220 },
    { name = "ships_btn_prev", type = "btn", img_normal = "ui_common/refit_btn_small.png", img_down = "ui_common/refit_btn_small_press.png", x = -515, y = -240 },
    { name = "ships_btn_prev_txt", type = "label", text = "<", size = 20, align = "center", color = 0xFFFFFFFF, x = -560, y = -240, width = 76, height = 28 },
    { name = "ships_txt_page", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -480, y = -240, width = 46, height = 28 },
    { name = "ships_btn_next", type = "btn", img_normal = "ui_common/refit_btn_small.png", img_down = "ui_common/refit_btn_small_press.png", x = -385, y = -240 },
    { name = "ships_btn_next_txt", type = "label", text = ">", size = 20, align = "center", color = 0xFFFFFFFF, x = -430, y = -240, width = 90, height = 28 },
    { name = "txt_ship", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, x = -147, y = 235, width = 400, height = 36 },
    { name = "slots", type = "node", x = -215, y = 90 },
    { name = "btn_final", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 150, y = -292 },
    { name = "btn_final_txt", type = "label", text = "Final refit", size = 20, align = "center", color = 0xFFFFFFFF, x = 50, y = -292, width = 176, height = 30 },
    { name = "btn_info", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 330, y = -292 },
    { name = "btn_info_txt", type = "label", text = "Details", size = 20, align = "center", color = 0xFFFFFFFF, x = 230, y = -292, width = 200, height = 30 },
    { name = "btn_fleet", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -30, y = -292 },
    { name = "btn_fleet_txt", type = "label", text = "Fleet raid", size = 20, align = "center", color = 0xFFFFFFFF, x = -130, y = -292, width = 176, height = 30 },
  },
}
return layout
