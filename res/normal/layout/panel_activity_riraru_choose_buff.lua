-- panel_activity_riraru_choose_buff: the buff choice of a won Riraru stage (ActivityRiraruChooseBuffPanel): the stage, its two buffs with their values, one button each.
-- Framed dialog. Atlas: ui_common.
-- names: background txt_title txt_stage btn_buff1 txt_buff1 btn_buff2 txt_buff2 btn_close
local layout = {
  children = {
    { name = "background", type = "sprite", img = "common_word_bgScale.png", scale9 = 1, maxw = 620, maxh = 520, x = -310, y = 0, width = 620, height = 520 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 220, width = 400, height = 40 },
    { name = "txt_stage", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -270, y = 140, width = 540, height = 36 },
    { name = "btn_buff1", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = -130, y = -20 },
    { name = "txt_buff1", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -210, y = -20, width = 160, height = 40 },
    { name = "btn_buff2", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 130, y = -20 },
    { name = "txt_buff2", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 50, y = -20, width = 160, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 280, y = 225 },
  },
}
return layout
