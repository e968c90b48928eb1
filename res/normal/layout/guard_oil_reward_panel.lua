-- guard_oil_reward_panel: the oil field's first-win rewards (GuardOilRewardPanel), one row per rewarded stage.
-- Rows: item_guard_oil_reward (876 x 146) in the list node. Atlases: guard, ui_common.
-- names: background txt_title btn_close list
local layout = {
  children = {
    { name = "background", type = "sprite", img = "guard/guard_panel_bg.png", x = 0, y = 0, width = 1000, height = 560 },
    { name = "txt_title", type = "label", text = "Defence", size = 26, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 235, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 250 },
    { name = "list", type = "list", x = 0, y = -20, width = 886, height = 460 },
  },
}
return layout
