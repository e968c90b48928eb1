-- panel_christmas_gift: the Christmas special gift (ChristmasSpecialGiftPanel): the score and the gift rows (rows item_christmas_gift, 820 x 150, in "list").
-- Atlas: ui_common.
-- names: background btn_close txt_title txt_score list
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_title", type = "label", text = "Christmas gift", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 270, width = 400, height = 40 },
    { name = "txt_score", type = "label", text = "Score 0", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 220, width = 600, height = 30 },
    { name = "list", type = "list", x = 0, y = -40, width = 830, height = 460 },
  },
}
return layout
