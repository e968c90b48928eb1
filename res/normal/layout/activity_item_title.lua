-- activity_item_title: one entry of the general activity window's page menu.
-- List row, 182 x 88. Atlases: panel_activity, ui_common.
-- The face group's box (from its lower left corner) is the row's cell, centred on the row like its art.
-- names: item item/light_box item/icon item_name flag
local layout = {
  children = {
    { name = "item", type = "node", x = -91, y = -44, width = 182, height = 88, children = {
      { name = "light_box", type = "sprite", img = "panel_activity/panel_activity_menu_btn_a.png", x = 91, y = 44, width = 182, height = 88 },
      { name = "icon", type = "sprite", img = "panel_activity/panel_activity_menu_btn.png", x = 91, y = 44, width = 182, height = 88 },
    } },
    { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -85, y = 0, width = 170, height = 40 },
    { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 80, y = 34 },
  },
}
return layout
