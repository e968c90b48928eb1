-- skill_panel: the three skills of one ship (SkillPanel): level and proficiency, upgrade by hand or automatically, restore each. Lines are fleet_line_item under "list".
-- names: background txt_title btn_close txt_ship list btn_restore_1 btn_restore_2 btn_restore_3
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_dialog.png", x = -400, y = 0, scale9 = 1, width = 800, height = 460 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 200, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 370, y = 200 },
    { name = "txt_ship", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -380, y = 150, width = 760, height = 30 },
    { name = "list", type = "node", x = 0, y = 90 },
    { name = "btn_restore_1", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = -200, y = -180 },
    { name = "btn_restore_1_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -270, y = -180, width = 140, height = 30 },
    { name = "btn_restore_2", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = -180 },
    { name = "btn_restore_2_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -180, width = 140, height = 30 },
    { name = "btn_restore_3", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 200, y = -180 },
    { name = "btn_restore_3_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 130, y = -180, width = 140, height = 30 },
  },
}
return layout
