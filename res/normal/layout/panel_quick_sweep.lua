-- panel_quick_sweep: the quick sweep of three-star stages (QuickSweepPanel for the normal or elite campaign,
-- QuickWorldSweepPanel for the world campaign): the player's oil and one row per stage (rows quick_sweep_item,
-- 880 x 90, in the list node). Panel, 1000 x 560. Atlases: panel_quick_sweep, ui_common.
-- names: background txt_title btn_close oil_icon txt_oil txt_empty list
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_quick_sweep/quick_sweep_bg.png", x = 0, y = 0, width = 1000, height = 560 },
    { name = "txt_title", type = "label", text = "Quick sweep", size = 26, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 240, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 250 },
    { name = "oil_icon", type = "sprite", img = "ui_common/Crude-oil.png", x = -440, y = 205 },
    { name = "txt_oil", type = "label", text = "0", size = 22, align = "left", color = 0xFFE9A5FF, x = -410, y = 195, width = 300, height = 30 },
    { name = "txt_empty", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 0, width = 600, height = 30 },
    { name = "list", type = "list", x = 0, y = -20, width = 890, height = 420 },
  },
}
return layout
