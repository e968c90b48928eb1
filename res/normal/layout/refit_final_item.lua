-- refit_final_item: one attribute line of the final refit: grade, attribute and value, score, the lock mark and the lock button. Row 700 x 52.
-- names: bg txt_grade txt_attr txt_score locked btn_lock btn_lock_txt
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/gear_plate.png", x = -350, y = 0, scale9 = 1, width = 700, height = 50 },
    { name = "txt_grade", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -340, y = 0, width = 130, height = 28 },
    { name = "txt_attr", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -200, y = 0, width = 300, height = 28 },
    { name = "txt_score", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 100, y = 0, width = 80, height = 28 },
    { name = "locked", type = "sprite", img = "ui_common/suo_clouse.png", x = 200, y = 0 },
    { name = "btn_lock", type = "btn", img_normal = "ui_common/refit_btn_small.png", img_down = "ui_common/refit_btn_small_press.png", x = 290, y = 0 },
    { name = "btn_lock_txt", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = 230, y = 0, width = 120, height = 28 },
  },
}
return layout
