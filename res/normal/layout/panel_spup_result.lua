-- panel_spup_result: the limited blueprint draw's result windows (ShopSpyHavOneForSPUP, ShopSpyHavTenForSPUP): the blueprints drawn.
-- Atlas: ui_common.
-- names: background btn_close txt_title txt_ids
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 250, y = 150 },
    { name = "txt_title", type = "label", text = "Drawn", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 120, width = 400, height = 32 },
    { name = "txt_ids", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = 0, width = 500, height = 120 },
  },
}
return layout
