-- activity_hafb_item: the coastal-storm event's progress gauge and its marks.
-- Component, 92 x 1074. Atlas: panel_activity_hafb. Every mark is named bg.
-- names: exp_bg bg
local layout = {
  children = {
    { name = "exp_bg", type = "sprite", img = "panel_activity_hafb/activity_hafb_exp_bg.png", x = 0, y = 0, width = 92, height = 1074 },
    { name = "bg", type = "sprite", img = "panel_activity_hafb/activity_hafb_expbg_1.png", x = -30, y = -480, width = 26, height = 14 },
    { name = "bg", type = "sprite", img = "panel_activity_hafb/activity_hafb_expbg_1.png", x = 30, y = -480, width = 26, height = 14 },
    { name = "bg", type = "sprite", img = "panel_activity_hafb/activity_hafb_expbg_1.png", x = -30, y = -395, width = 26, height = 14 },
    { name = "bg", type = "sprite", img = "panel_activity_hafb/activity_hafb_expbg_1.png", x = 30, y = -395, width = 26, height = 14 },
    { name = "bg", type = "sprite", img = "panel_activity_hafb/activity_hafb_expbg_2.png", x = -30, y = -310, width = 26, height = 14 },
    { name = "bg", type = "sprite", img = "panel_activity_hafb/activity_hafb_expbg_2.png", x = 30, y = -310, width = 26, height = 14 },
    { name = "bg", type = "sprite", img = "panel_activity_hafb/activity_hafb_expbg_2.png", x = -30, y = -225, width = 26, height = 14 },
    { name = "bg", type = "sprite", img = "panel_activity_hafb/activity_hafb_expbg_2.png", x = 30, y = -225, width = 26, height = 14 },
    { name = "bg", type = "sprite", img = "panel_activity_hafb/activity_hafb_expbg_3.png", x = -30, y = -140, width = 26, height = 14 },
    { name = "bg", type = "sprite", img = "panel_activity_hafb/activity_hafb_expbg_3.png", x = 30, y = -140, width = 26, height = 14 },
    { name = "bg", type = "sprite", img = "panel_activity_hafb/activity_hafb_expbg_3.png", x = -30, y = -55, width = 26, height = 14 },
    { name = "bg", type = "sprite", img = "panel_activity_hafb/activity_hafb_expbg_3.png", x = 30, y = -55, width = 26, height = 14 },
    { name = "bg", type = "sprite", img = "panel_activity_hafb/activity_hafb_expbg_4.png", x = 30, y = 30, width = 26, height = 14 },
    { name = "bg", type = "sprite", img = "panel_activity_hafb/activity_hafb_expbg_4.png", x = 30, y = 115, width = 26, height = 14 },
    { name = "bg", type = "sprite", img = "panel_activity_hafb/activity_hafb_expbg_4.png", x = -30, y = 30, width = 26, height = 14 },
    { name = "bg", type = "sprite", img = "panel_activity_hafb/activity_hafb_expbg_4.png", x = -30, y = 115, width = 26, height = 14 },
  },
}
return layout
