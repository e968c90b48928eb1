-- dock_panel: the dock (DockPanel): the ship cards (dock_myships) four to a page, and the selected ship's upgrade, remould, rename and retire.
-- names: background top_bar bottom_bar txt_title btn_close cards btn_prev btn_next txt_page txt_selected btn_upgrade btn_remould btn_rename btn_retire btn_train btn_skill
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "top_bar", type = "sprite", img = "ui_common/common_bg_bar.png", x = 0, y = 0 },
    { name = "bottom_bar", type = "sprite", img = "ui_common/common_bg_bottom_bar.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Dock", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "cards", type = "node", x = -390, y = 20 },
    { name = "btn_prev", type = "btn", img_normal = "ui_common/common_btn_arrow_left.png", img_down = "ui_common/common_btn_arrow_left_press.png", x = -520, y = 20 },
    { name = "btn_next", type = "btn", img_normal = "ui_common/common_btn_arrow_right.png", img_down = "ui_common/common_btn_arrow_right_press.png", x = 520, y = 20 },
    { name = "txt_page", type = "label", text = "1/1", size = 20, align = "center", color = 0xFFFFFFFF, x = -60, y = -250, width = 120, height = 30 },
    { name = "txt_selected", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -540, y = -292, width = 440, height = 30 },
    { name = "btn_upgrade", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -10, y = -292 },
    { name = "btn_upgrade_txt", type = "label", text = "Upgrade", size = 20, align = "center", color = 0xFFFFFFFF, x = -80, y = -292, width = 140, height = 30 },
    { name = "btn_remould", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 150, y = -292 },
    { name = "btn_remould_txt", type = "label", text = "Remould", size = 20, align = "center", color = 0xFFFFFFFF, x = 80, y = -292, width = 140, height = 30 },
    { name = "btn_rename", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 310, y = -292 },
    { name = "btn_rename_txt", type = "label", text = "Rename", size = 20, align = "center", color = 0xFFFFFFFF, x = 240, y = -292, width = 140, height = 30 },
    { name = "btn_retire", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 470, y = -292 },
    { name = "btn_retire_txt", type = "label", text = "Retire", size = 20, align = "center", color = 0xFFFFFFFF, x = 400, y = -292, width = 140, height = 30 },
    { name = "btn_train", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 310, y = -232 },
    { name = "btn_train_txt", type = "label", text = "Train", size = 20, align = "center", color = 0xFFFFFFFF, x = 240, y = -232, width = 140, height = 30 },
    { name = "btn_skill", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 470, y = -232 },
    { name = "btn_skill_txt", type = "label", text = "Skills", size = 20, align = "center", color = 0xFFFFFFFF, x = 400, y = -232, width = 140, height = 30 },
  },
}
return layout
