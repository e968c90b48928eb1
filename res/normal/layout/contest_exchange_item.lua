-- contest_exchange_item: one row of a contest's exchange: what the row gives, its price in the contest's points, its limit and the buy button.
-- List row, 842 x 100. Atlases: panel_contest_exchange, ui_common.
-- names: bg txt_name txt_price txt_limit btn_buy btn_buy/btn_red btn_buy/txt_name
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_contest_exchange/contest_exchange_item_bg.png", x = 0, y = 0, width = 842, height = 100 },
    { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -400, y = 18, width = 420, height = 34 },
    { name = "txt_price", type = "label", text = "", size = 20, align = "left", color = 0xFFD700FF, x = -400, y = -22, width = 300, height = 30 },
    { name = "txt_limit", type = "label", text = "", size = 18, align = "left", color = 0xFF9FE8FF, x = -60, y = -22, width = 240, height = 30 },
    { name = "btn_buy", type = "node", x = 320, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
