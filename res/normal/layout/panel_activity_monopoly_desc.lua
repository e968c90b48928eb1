-- panel_activity_monopoly_desc: the dice board's description (ActivityMonopolyDescPanel): the recharge to the next dice and the laps to the next lap reward, the dice by recharge (rows item_activity_monopoly_desc, 845 x 42, in list_dice) and the ranking rewards (rows item_activity_monopoly_rank_desc, 845 x 133.85, in list_rank).
-- Framed dialog. Atlas: ui_common.
-- names: background txt_title txt_rest txt_rounds txt_dice_title list_dice txt_rank_title list_rank btn_close
local layout = {
  children = {
    { name = "background", type = "sprite", img = "common_word_bgScale.png", scale9 = 1, maxw = 900, maxh = 620, x = -450, y = 0, width = 900, height = 620 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 275, width = 400, height = 40 },
    { name = "txt_rest", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -420, y = 235, width = 840, height = 32 },
    { name = "txt_rounds", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -420, y = 200, width = 840, height = 32 },
    { name = "txt_dice_title", type = "label", text = "", size = 22, align = "left", color = 0xFFE9A5FF, shadow = 1, x = -420, y = 160, width = 840, height = 32 },
    { name = "list_dice", type = "list", x = 0, y = 85, width = 850, height = 120 },
    { name = "txt_rank_title", type = "label", text = "", size = 22, align = "left", color = 0xFFE9A5FF, shadow = 1, x = -420, y = 5, width = 840, height = 32 },
    { name = "list_rank", type = "list", x = 0, y = -150, width = 850, height = 270 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 420, y = 280 },
  },
}
return layout
