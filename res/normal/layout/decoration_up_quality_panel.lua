-- decoration_up_quality_panel: the quality promotion of one medal (DecorationUpQualityPanel) and the promotion of its promotion level (DecorationTransformPanel): its name, level, the grade or promotion level now and after, the promotion.
-- names: background txt_title btn_close txt_name txt_level txt_quality_now txt_arrow txt_quality_next btn_ok btn_ok_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/gear_dialog_bg.png", scale9 = 1, x = -380, y = 0, width = 760, height = 460 },
    { name = "txt_title", type = "label", text = "Promote", size = 26, align = "center", color = 0xE6B422FF, shadow = 1, x = -200, y = 195, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 350, y = 195 },
    { name = "txt_name", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -340, y = 130, width = 680, height = 30 },
    { name = "txt_level", type = "label", text = "", size = 20, align = "center", color = 0xFFE032FF, shadow = 1, x = -340, y = 80, width = 680, height = 30 },
    { name = "txt_quality_now", type = "label", text = "", size = 22, align = "right", color = 0xFFFFFFFF, shadow = 1, x = -340, y = 20, width = 300, height = 30 },
    { name = "txt_arrow", type = "label", text = ">", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -20, y = 20, width = 40, height = 30 },
    { name = "txt_quality_next", type = "label", text = "", size = 22, align = "left", color = 0x64E664FF, shadow = 1, x = 40, y = 20, width = 300, height = 30 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = -175 },
    { name = "btn_ok_txt", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -100, y = -175, width = 200, height = 30 },
  },
}
return layout
