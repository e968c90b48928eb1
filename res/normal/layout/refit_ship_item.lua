-- refit_ship_item: one refittable ship on the refit screen: grade, name, the chosen mark and the refit red dot; the whole tab is a button. Row 220 x 60.
-- names: bg chosen btn txt_quality txt_name flag
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/gear_plate.png", x = -110, y = 0, scale9 = 1, width = 220, height = 60 },
    { name = "chosen", type = "sprite", img = "ui_common/gear_chosen_frame.png", x = -112, y = 0, scale9 = 1, width = 224, height = 64 },
    { name = "btn", type = "btn", img_normal = "ui_common/refit_ship_tab.png", img_down = "ui_common/refit_ship_tab.png", x = 0, y = 0 },
    { name = "txt_quality", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, x = -100, y = 0, width = 40, height = 30 },
    { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -56, y = 0, width = 156, height = 30 },
    { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 100, y = 22 },
  },
}
return layout
