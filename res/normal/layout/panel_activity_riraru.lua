-- panel_activity_riraru: the Riraru chapter stages (ActivityRiraruPanel): the countdown, the chapter shown with its previous and next buttons, score and place, the buff totals, the chapter's stages (rows item_activity_riraru_stage, 620 x 64, in huadong), the ranking button and the buff choice of a won stage.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_time txt_chapter txt_score txt_buff btn_prev btn_next txt_prev txt_next huadong btn_rank txt_rank_btn btn_buff txt_buff_choose
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xE6B422FF, shadow = 1, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_time", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 250, width = 600, height = 30 },
    { name = "txt_chapter", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -150, y = 200, width = 300, height = 36 },
    { name = "txt_score", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -540, y = 150, width = 420, height = 32 },
    { name = "txt_buff", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 60, y = 150, width = 460, height = 32 },
    { name = "btn_prev", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = -260, y = 200 },
    { name = "btn_next", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 260, y = 200 },
    { name = "huadong", type = "list", x = 0, y = -40, width = 640, height = 330 },
    { name = "btn_rank", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 420, y = -250 },
    { name = "txt_rank_btn", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 350, y = -250, width = 140, height = 40 },
    { name = "btn_buff", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = -420, y = -250 },
    { name = "txt_buff_choose", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -490, y = -250, width = 140, height = 40 },
    { name = "txt_prev", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -330, y = 200, width = 140, height = 40 },
    { name = "txt_next", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 190, y = 200, width = 140, height = 40 },
  },
}
return layout
