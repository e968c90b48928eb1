-- refit_gaizao_panel: the final refit of one ship (RefitGaiZaoPanel): its attribute lines with grade, value, score and lock, the cost of a new draw, the draw button and the grade effect.
-- Lines are refit_final_item rows under "lines".
-- names: background top_bar bottom_bar txt_title btn_close txt_ship lines txt_empty txt_cost btn_change btn_change_txt txt_effect
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "top_bar", type = "sprite", img = "ui_common/common_bg_bar.png", x = 0, y = 0 },
    { name = "bottom_bar", type = "sprite", img = "ui_common/common_bg_bottom_bar.png", x = 0, y = 0 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_title", type = "label", text = "Final refit", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "txt_ship", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, x = -200, y = 230, width = 400, height = 36 },
    { name = "lines", type = "node", x = 0, y = 160 },
    { name = "txt_empty", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -200, y = 40, width = 400, height = 30 },
    { name = "txt_cost", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -540, y = -292, width = 500, height = 30 },
    { name = "btn_change", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 420, y = -292 },
    { name = "btn_change_txt", type = "label", text = "Draw", size = 20, align = "center", color = 0xFFFFFFFF, x = 320, y = -292, width = 200, height = 30 },
    { name = "txt_effect", type = "label", text = "", size = 40, align = "center", color = 0xFFFFFFFF, shadow = 2, x = -300, y = -200, width = 600, height = 60 },
  },
}
return layout
