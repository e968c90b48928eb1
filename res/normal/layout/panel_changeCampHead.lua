-- panel_changeCampHead: the portrait of the new camp after a camp change (ChangeCampHeadPanel); a tap asks for that portrait.
-- names: background txt_title txt_camp btn_head_1 btn_head_2 btn_head_3 btn_head_4
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_changeCamp/changeCampHead_bg.png", x = 0, y = 0, width = 1000, height = 480 },
    { name = "txt_title", type = "label", text = "panel_change_camp_head_title", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 190, width = 400, height = 40 },
    { name = "txt_camp", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -300, y = 130, width = 600, height = 30 },
    { name = "btn_head_1", type = "btn", img_normal = "ui_changeCamp/changeCamp_head.png", img_down = "ui_changeCamp/changeCamp_head_press.png", x = -345, y = -20 },
    { name = "btn_head_2", type = "btn", img_normal = "ui_changeCamp/changeCamp_head.png", img_down = "ui_changeCamp/changeCamp_head_press.png", x = -115, y = -20 },
    { name = "btn_head_3", type = "btn", img_normal = "ui_changeCamp/changeCamp_head.png", img_down = "ui_changeCamp/changeCamp_head_press.png", x = 115, y = -20 },
    { name = "btn_head_4", type = "btn", img_normal = "ui_changeCamp/changeCamp_head.png", img_down = "ui_changeCamp/changeCamp_head_press.png", x = 345, y = -20 },
  },
}
return layout
