-- set_alarm_panel: the notification settings (SetAlarmPanel): 19 switches and the quiet hours.
-- names: background txt_title btn_close txt_switch_1 txt_switch_2 txt_switch_3 txt_switch_4 txt_switch_5 txt_switch_6 txt_switch_7 txt_switch_8 txt_switch_9 txt_switch_10 txt_switch_11 txt_switch_12 txt_switch_13 txt_switch_14 txt_switch_15 txt_switch_16 txt_switch_17 txt_switch_18 txt_switch_19 txt_quiet
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -480, y = 0, scale9 = 1, width = 960, height = 560 },
    { name = "txt_title", type = "label", text = "panel_set_alarm_title", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 230, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 450, y = 250 },
    { name = "txt_switch_1", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -420, y = 170, width = 200, height = 30 },
    { name = "txt_switch_2", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -210, y = 170, width = 200, height = 30 },
    { name = "txt_switch_3", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 0, y = 170, width = 200, height = 30 },
    { name = "txt_switch_4", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 210, y = 170, width = 200, height = 30 },
    { name = "txt_switch_5", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -420, y = 120, width = 200, height = 30 },
    { name = "txt_switch_6", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -210, y = 120, width = 200, height = 30 },
    { name = "txt_switch_7", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 0, y = 120, width = 200, height = 30 },
    { name = "txt_switch_8", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 210, y = 120, width = 200, height = 30 },
    { name = "txt_switch_9", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -420, y = 70, width = 200, height = 30 },
    { name = "txt_switch_10", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -210, y = 70, width = 200, height = 30 },
    { name = "txt_switch_11", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 0, y = 70, width = 200, height = 30 },
    { name = "txt_switch_12", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 210, y = 70, width = 200, height = 30 },
    { name = "txt_switch_13", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -420, y = 20, width = 200, height = 30 },
    { name = "txt_switch_14", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -210, y = 20, width = 200, height = 30 },
    { name = "txt_switch_15", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 0, y = 20, width = 200, height = 30 },
    { name = "txt_switch_16", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 210, y = 20, width = 200, height = 30 },
    { name = "txt_switch_17", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -420, y = -30, width = 200, height = 30 },
    { name = "txt_switch_18", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -210, y = -30, width = 200, height = 30 },
    { name = "txt_switch_19", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 0, y = -30, width = 200, height = 30 },
    { name = "txt_quiet", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -300, y = -200, width = 600, height = 30 },
  },
}
return layout
