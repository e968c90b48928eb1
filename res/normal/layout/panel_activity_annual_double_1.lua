-- panel_activity_annual_double_1: the anniversary double-reward notice (ActivityAnnualDoublePanel): the
-- event's dates, three double-reward offers and a button into each offer's combat mode.
-- Atlases: ui_common, panel_activity_zongheng.
-- names: background title close time total_1 total_2 total_3 btn_1 btn_1/btn btn_1/txt_name btn_2 btn_2/btn btn_2/txt_name btn_3 btn_3/btn btn_3/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_activity_zongheng/annual_double_bg.png", x = 0, y = 0, width = 900, height = 560 },
    { name = "title", type = "sprite", img = "panel_activity_zongheng/annual_double_title.png", x = 0, y = 240, width = 360, height = 56 },
    { name = "close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 420, y = 250 },
    { name = "time", type = "node", x = 0, y = 190 },
    { name = "total_1", type = "node", x = -110, y = 100 },
    { name = "total_2", type = "node", x = -110, y = -10 },
    { name = "total_3", type = "node", x = -110, y = -120 },
    { name = "btn_1", type = "node", x = 340, y = 85, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Go", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_2", type = "node", x = 340, y = -25, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Go", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_3", type = "node", x = 340, y = -135, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Go", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
    } },
  },
}
return layout
