-- activity_growup_item: one step of the growth fund: the step's heading, a line of text, the reward icon, a claim button and a claimed stamp.
-- List row, 780 x 131. Atlases: panel_activity_growup, ui_common.
-- names: bg comment_title comment_1 item_img btn btn/btn_red btn/txt_name hav_flag hav_flag/comment hav_flag/bg
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_activity_growup/panel_activity_growup_item_bg.png", x = 0, y = 0, width = 780, height = 131 },
    { name = "comment_title", type = "node", x = -370, y = 40 },
    { name = "comment_1", type = "node", x = -370, y = 0 },
    { name = "item_img", type = "node", x = 0, y = 0 },
    { name = "btn", type = "node", x = 300, y = -10, children = {
      { name = "btn_red", type = "btn", img_normal = "panel_activity/common_activity_btn_tongyong_red_normal.png", img_down = "panel_activity/common_activity_btn_tongyong_active.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\233\162\134\229\143\150", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "hav_flag", type = "node", x = 300, y = -10, children = {
      { name = "comment", type = "label", text = "\229\183\178\233\162\134\229\143\150", size = 20, align = "center", color = 0xFFFFFFFF, x = -50, y = 0, width = 100, height = 30 },
      { name = "bg", type = "sprite", img = "ui_common/ui_common_get.png", x = 0, y = 0 },
    } },
  },
}
return layout
