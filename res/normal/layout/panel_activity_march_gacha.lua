-- panel_activity_march_gacha: the march gacha (ActivityMarchGachaPanel): the event's countdown, the march position, the doubles left, the draw prices, the last march and its rewards, the single and ten march buttons and the single and ten draws at the march price.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_time txt_position txt_double txt_price txt_result txt_drops btn_one txt_one btn_ten txt_ten btn_draw_one txt_draw_one btn_draw_ten txt_draw_ten
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xE6B422FF, shadow = 1, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_time", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 240, width = 600, height = 32 },
    { name = "txt_position", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 180, width = 600, height = 36 },
    { name = "txt_double", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 130, width = 600, height = 36 },
    { name = "txt_price", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 80, width = 600, height = 36 },
    { name = "txt_result", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 10, width = 600, height = 36 },
    { name = "txt_drops", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -300, y = -40, width = 600, height = 36 },
    { name = "btn_one", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = -150, y = -200 },
    { name = "txt_one", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -220, y = -200, width = 140, height = 40 },
    { name = "btn_ten", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 150, y = -200 },
    { name = "txt_ten", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 80, y = -200, width = 140, height = 40 },
    { name = "btn_draw_one", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = -150, y = -120 },
    { name = "txt_draw_one", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -220, y = -120, width = 140, height = 40 },
    { name = "btn_draw_ten", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 150, y = -120 },
    { name = "txt_draw_ten", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 80, y = -120, width = 140, height = 40 },
  },
}
return layout
