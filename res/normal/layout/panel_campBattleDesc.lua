-- panel_campBattleDesc: the rules of a war by its index (ChristmasTreeDesPanel).
-- names: background txt_title btn_close btn_close/btn_close txt_1
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_panel_bg.png", x = 0, y = 0, width = 600, height = 400 },
    { name = "txt_title", type = "label", text = "Title", size = 24, align = "center", color = 0xFFD200FF, shadow = 1, x = -280, y = 170, width = 560, height = 32 },
    { name = "btn_close", type = "node", x = 270, y = 170, children = {
      { name = "btn_close", type = "btn", img_normal = "ui_common/Close-button_03.png", img_down = "ui_common/Close-button_03_press.png", x = 0, y = 0 }
    } },
    { name = "txt_1", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 0, width = 520, height = 280 }
  },
}
return layout
