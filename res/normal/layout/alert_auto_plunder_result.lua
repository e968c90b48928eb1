-- alert_auto_plunder_result: the report of a one-key plunder (AlertAutoPlunderResultPanel): the plunders made, the friends' gifts drawn, the items used, the pieces won, what the run yielded, and the OK button.
-- Dialog. Atlases: panel_auto_plunder, ui_common.
-- names: background txt_title txt_report txt_drops btn_red btn_red/btn_red btn_red/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_auto_plunder/auto_plunder_result_bg.png", x = 0, y = 0, width = 620, height = 420 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 170, width = 300, height = 40 },
    { name = "txt_report", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -260, y = 50, width = 520, height = 170 },
    { name = "txt_drops", type = "label", text = "", size = 20, align = "left", color = 0xFFD700FF, x = -260, y = -80, width = 520, height = 80 },
    { name = "btn_red", type = "node", x = 0, y = -160, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
