-- panel_activity_board_notice: a small window of the board events (five draws, a Riraru comic, the Riraru ranking, a Riraru sweep): a title, a text and the confirm button.
-- Framed dialog. Atlas: ui_common.
-- names: background txt_title txt_body btn_ok txt_ok
local layout = {
  children = {
    { name = "background", type = "sprite", img = "common_word_bgScale.png", scale9 = 1, maxw = 620, maxh = 520, x = -310, y = 0, width = 620, height = 520 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 220, width = 400, height = 40 },
    { name = "txt_body", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -270, y = 12, width = 540, height = 356 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = -210 },
    { name = "txt_ok", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -210, width = 140, height = 40 },
  },
}
return layout
