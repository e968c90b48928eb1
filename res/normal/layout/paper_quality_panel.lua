-- paper_quality_panel: the grade dialog of the blueprints (QualityPanel): grades 1-6 (D to SS), each a line grade_N with its letter and meaning.
-- names: background txt_title btn_close grade_1/txt_grade grade_1/txt_desc grade_6/txt_grade grade_6/txt_desc
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/gear_dialog_bg.png", x = -300, y = 0, scale9 = 1, width = 600, height = 480 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 210, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 270, y = 210 },
    { name = "grade_1", type = "node", x = 0, y = 160, children = {
      { name = "txt_grade", type = "label", text = "", size = 26, align = "center", color = 0xFFFFFFFF, x = -260, y = 0, width = 60, height = 36 },
      { name = "txt_desc", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -180, y = 0, width = 440, height = 36 },
    } },
    { name = "grade_2", type = "node", x = 0, y = 104, children = {
      { name = "txt_grade", type = "label", text = "", size = 26, align = "center", color = 0xFFFFFFFF, x = -260, y = 0, width = 60, height = 36 },
      { name = "txt_desc", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -180, y = 0, width = 440, height = 36 },
    } },
    { name = "grade_3", type = "node", x = 0, y = 48, children = {
      { name = "txt_grade", type = "label", text = "", size = 26, align = "center", color = 0xFFFFFFFF, x = -260, y = 0, width = 60, height = 36 },
      { name = "txt_desc", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -180, y = 0, width = 440, height = 36 },
    } },
    { name = "grade_4", type = "node", x = 0, y = -8, children = {
      { name = "txt_grade", type = "label", text = "", size = 26, align = "center", color = 0xFFFFFFFF, x = -260, y = 0, width = 60, height = 36 },
      { name = "txt_desc", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -180, y = 0, width = 440, height = 36 },
    } },
    { name = "grade_5", type = "node", x = 0, y = -64, children = {
      { name = "txt_grade", type = "label", text = "", size = 26, align = "center", color = 0xFFFFFFFF, x = -260, y = 0, width = 60, height = 36 },
      { name = "txt_desc", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -180, y = 0, width = 440, height = 36 },
    } },
    { name = "grade_6", type = "node", x = 0, y = -120, children = {
      { name = "txt_grade", type = "label", text = "", size = 26, align = "center", color = 0xFFFFFFFF, x = -260, y = 0, width = 60, height = 36 },
      { name = "txt_desc", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -180, y = 0, width = 440, height = 36 },
    } },
  },
}
return layout
