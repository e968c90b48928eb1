-- oil_supply_panel: the supply screen (OilSupplyPanel): oil, today's purchases, stored supplies.
-- names: background txt_title btn_close txt_oil txt_buy_count txt_supply btn_buy btn_supply
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -350, y = 0, scale9 = 1, width = 700, height = 420 },
    { name = "txt_title", type = "label", text = "panel_oil_supply_title", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 160, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 320, y = 180 },
    { name = "txt_oil_cap", type = "label", text = "panel_oil_supply_oil", size = 20, align = "left", color = 0xFFFFFFFF, x = -300, y = 100, width = 150, height = 30 },
    { name = "txt_oil", type = "label", text = "0", size = 20, align = "left", color = 0xFFFFFFFF, x = -140, y = 100, width = 150, height = 30 },
    { name = "txt_buy_count_cap", type = "label", text = "panel_oil_supply_bought", size = 20, align = "left", color = 0xFFFFFFFF, x = -300, y = 60, width = 150, height = 30 },
    { name = "txt_buy_count", type = "label", text = "0", size = 20, align = "left", color = 0xFFFFFFFF, x = -140, y = 60, width = 150, height = 30 },
    { name = "txt_supply_cap", type = "label", text = "panel_oil_supply_count", size = 20, align = "left", color = 0xFFFFFFFF, x = -300, y = 20, width = 150, height = 30 },
    { name = "txt_supply", type = "label", text = "0", size = 20, align = "left", color = 0xFFFFFFFF, x = -140, y = 20, width = 150, height = 30 },
    { name = "btn_buy", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -150, y = -150 },
    { name = "btn_buy_txt", type = "label", text = "panel_oil_supply_btn_buy", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = -165, width = 200, height = 30 },
    { name = "btn_supply", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 150, y = -150 },
    { name = "btn_supply_txt", type = "label", text = "panel_oil_supply_btn_get", size = 20, align = "center", color = 0xFFFFFFFF, x = 50, y = -165, width = 200, height = 30 },
  },
}
return layout
