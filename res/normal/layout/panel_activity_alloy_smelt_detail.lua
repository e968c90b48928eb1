-- panel_activity_alloy_smelt_detail: the alloy-smelting event's furnace detail (ActivityAlloySmeltDetailPanel): the furnace's progress and chances, the gems and metal held, the pour buttons with their costs and the smelt-out button.
-- Atlas: ui_common.
-- names: background top title_txt left_title left_value ok_pro ok_pro_img alloy_icon left_bg right_title des_title label_1 label_2 label_3 warn_txt own geml_count metal_count btn_1 btn_1/btn_blue btn_1/txt_name btn_10 btn_10/btn_red btn_10/txt_name 1_count 10_count icon_1 icon_1_gem icon_10 icon_10_gem btn_smelt btn_smelt/btn btn_smelt/txt_name down_effect start_1 start_10
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_detail_bg.png", x = 0, y = 0, width = 860, height = 520 },
    { name = "top", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 405, y = 235 },
    { name = "title_txt", type = "label", text = "Furnace", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 230, width = 400, height = 32 },
    { name = "left_title", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -400, y = 180, width = 360, height = 28 },
    { name = "left_value", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -400, y = 145, width = 360, height = 26 },
    { name = "ok_pro", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -400, y = 110, width = 360, height = 26 },
    { name = "ok_pro_img", type = "node", x = -230, y = 80, width = 200, height = 16 },
    { name = "left_bg", type = "btn", img_normal = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_detail_icon_bg.png", img_down = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_detail_icon_bg.png", x = -230, y = 0, width = 120, height = 120 },
    { name = "alloy_icon", type = "node", x = -230, y = 0, width = 82, height = 82 },
    { name = "right_title", type = "label", text = "Chances", size = 22, align = "left", color = 0xFFFFFFFF, x = 20, y = 180, width = 380, height = 28 },
    { name = "des_title", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = 20, y = 145, width = 380, height = 26 },
    { name = "label_1", type = "node", x = 20, y = 120, width = 400, height = 20 },
    { name = "label_2", type = "node", x = 20, y = 90, width = 400, height = 20 },
    { name = "label_3", type = "node", x = 20, y = 60, width = 400, height = 20 },
    { name = "warn_txt", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = 20, y = 10, width = 380, height = 26 },
    { name = "own", type = "label", text = "Owned", size = 18, align = "left", color = 0xFFFFFFFF, x = -400, y = -80, width = 100, height = 26 },
    { name = "geml_count", type = "label", text = "0", size = 18, align = "left", color = 0xFFFFFFFF, x = -280, y = -80, width = 100, height = 26 },
    { name = "metal_count", type = "label", text = "0", size = 18, align = "left", color = 0xFFFFFFFF, x = -160, y = -80, width = 100, height = 26 },
    { name = "btn_1", type = "node", x = -260, y = -200, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Pour 1", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 36 },
    } },
    { name = "btn_10", type = "node", x = 0, y = -200, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Pour 10", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 36 },
    } },
    { name = "1_count", type = "label", text = "1", size = 18, align = "left", color = 0xFFFFFFFF, x = -250, y = -150, width = 80, height = 26 },
    { name = "10_count", type = "label", text = "10", size = 18, align = "left", color = 0xFFFFFFFF, x = 10, y = -150, width = 80, height = 26 },
    { name = "icon_1", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_metal.png", x = -280, y = -150, width = 30, height = 30 },
    { name = "icon_1_gem", type = "sprite", img = "ui_common/gem.png", x = -280, y = -150 },
    { name = "icon_10", type = "sprite", img = "panel_activity_alloy_smelt/panel_activity_alloy_smelt_metal.png", x = -20, y = -150, width = 30, height = 30 },
    { name = "icon_10_gem", type = "sprite", img = "ui_common/gem.png", x = -20, y = -150 },
    { name = "btn_smelt", type = "node", x = 260, y = -200, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Smelt out", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 36 },
      { name = "btn_effect", type = "node", x = 0, y = 0, children = {
      { name = "fire", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 0, y = -40 },
    } },
    } },
    { name = "down_effect", type = "node", x = -230, y = 40, children = {
      { name = "spot", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 0, y = 0 },
    } },
    { name = "start_1", type = "node", x = -260, y = -150, children = {
      { name = "spot", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 0, y = 0 },
    } },
    { name = "start_10", type = "node", x = 0, y = -150, children = {
      { name = "spot", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 0, y = 0 },
    } },
  },
}
return layout
