-- parts_action_panel: the upgrade, remould and revolve of one part (PartsUpgradePanel, PartsTransformPanel, PartsRevolvePanel): grade, name, level, two lines (limit and cost, remould level and points, hint and lock) and up to two buttons.
-- names: background txt_title btn_close txt_quality txt_name txt_level txt_gone txt_line_1 txt_line_2 btn_a btn_b
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_dialog.png", x = -320, y = 0, scale9 = 1, width = 640, height = 400 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 170, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 290, y = 170 },
    { name = "txt_quality", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 100, width = 50, height = 30 },
    { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -240, y = 100, width = 300, height = 30 },
    { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 80, y = 100, width = 220, height = 30 },
    { name = "txt_gone", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -300, y = 0, width = 600, height = 30 },
    { name = "txt_line_1", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -300, y = 40, width = 600, height = 30 },
    { name = "txt_line_2", type = "label", text = "", size = 20, align = "center", color = 0xE6B422FF, x = -300, y = 0, width = 600, height = 30 },
    { name = "btn_a", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -90, y = -120 },
    { name = "btn_a_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -160, y = -120, width = 140, height = 30 },
    { name = "btn_b", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 90, y = -120 },
    { name = "btn_b_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 20, y = -120, width = 140, height = 30 },
  },
}
return layout
