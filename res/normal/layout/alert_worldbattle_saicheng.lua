-- alert_worldbattle_saicheng: the world battle's schedule: a time line and a list of the contest's steps.
-- names: bg line huadong txt_title btn_close
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_2.png", x = 0, y = 0, width = 620, height = 852 },
    { name = "line", type = "sprite", img = "panel_guildbattlepvp_Saicheng/panel_guildbattlepvp_Saicheng_time_line.png", x = -200, y = -20, width = 47, height = 520 },
    { name = "huadong", type = "list", x = 0, y = -20, width = 639, height = 450 },
    { name = "txt_title", type = "label", text = "\232\181\155\231\168\139", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 290, width = 300, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 0, y = 0 },
  },
}
return layout
