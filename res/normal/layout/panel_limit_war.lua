-- panel_limit_war: the seven goals of the first days: one row per goal with its
-- name, its state and the button that claims its reward.
-- Panel, 700 x 520. Atlases: panel_limit_war, ui_common.
-- names: background txt_title btn_close list
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_big.png", x = 0, y = 0, width = 700, height = 520 },
    { name = "txt_title", type = "label", text = "Seven goals", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 225, width = 300, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/Close-button_03.png", img_down = "ui_common/Close-button_03.png", x = 325, y = 230 },
    { name = "list", type = "node", x = 0, y = 170 },
  },
}
return layout
