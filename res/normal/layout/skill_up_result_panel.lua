-- skill_up_result_panel: the result of an automatic skill upgrade (SkillUpResultPanel): the ship, the skill, the items used and the proficiency gained.
-- names: background txt_title btn_close txt_ship txt_skill txt_cost txt_prof btn_ok
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_dialog.png", x = -300, y = 0, scale9 = 1, width = 600, height = 400 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 170, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 270, y = 170 },
    { name = "txt_ship", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -280, y = 100, width = 560, height = 30 },
    { name = "txt_skill", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -280, y = 55, width = 560, height = 30 },
    { name = "txt_cost", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -280, y = 10, width = 560, height = 30 },
    { name = "txt_prof", type = "label", text = "", size = 20, align = "center", color = 0xE6B422FF, x = -280, y = -35, width = 560, height = 30 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = -140 },
    { name = "btn_ok_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -140, width = 140, height = 30 },
  },
}
return layout
