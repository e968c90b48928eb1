-- jianzhang_hundred_result_panel: the result of a hundred recruitments (JianZhangHundredResultPanel): how many
-- captains are new and how many were already owned, then one line a kind of captain with what its draws
-- gave, the best quality first, twelve lines in one column and a line for the kinds beyond them. Full-screen window. Atlases: ui_common.
-- names: bg txt_title btn_close txt_total line_1 line_2 line_3 line_4 line_5 line_6 line_7 line_8 line_9 line_10 line_11 line_12 txt_more btn_ok txt_ok
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "A hundred captains recruited", size = 28, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "txt_total", type = "label", text = "", size = 22, align = "center", color = 0xFFD700FF, shadow = 1, x = -400, y = 215, width = 800, height = 30 },
    { name = "list_bg", type = "sprite", img = "ui_common/common_word_bgScale4.png", x = 0, y = 0, width = 1000, height = 380 },
    { name = "line_1", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -470, y = 150, width = 940, height = 26 },
    { name = "line_2", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -470, y = 123, width = 940, height = 26 },
    { name = "line_3", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -470, y = 96, width = 940, height = 26 },
    { name = "line_4", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -470, y = 69, width = 940, height = 26 },
    { name = "line_5", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -470, y = 42, width = 940, height = 26 },
    { name = "line_6", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -470, y = 15, width = 940, height = 26 },
    { name = "line_7", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -470, y = -12, width = 940, height = 26 },
    { name = "line_8", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -470, y = -39, width = 940, height = 26 },
    { name = "line_9", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -470, y = -66, width = 940, height = 26 },
    { name = "line_10", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -470, y = -93, width = 940, height = 26 },
    { name = "line_11", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -470, y = -120, width = 940, height = 26 },
    { name = "line_12", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -470, y = -147, width = 940, height = 26 },
    { name = "txt_more", type = "label", text = "", size = 18, align = "center", color = 0xB0B0B0FF, shadow = 1, x = -400, y = -180, width = 800, height = 28 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = -260 },
    { name = "txt_ok", type = "label", text = "OK", size = 18, align = "center", color = 0xFFFFFFFF, x = -75, y = -273, width = 150, height = 26 },
  },
}
return layout
