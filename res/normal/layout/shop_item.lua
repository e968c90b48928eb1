-- shop_item: one row of the shop: the item's icon, name and count, the price, what is left of the day's or week's limit, and the buy button.
-- List row, 1051 x 110. Atlases: ui_common, parts_own.
-- names: background img txt_name txt_price txt_limit btn_buy btn_buy/btn_red btn_buy/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 1051, height = 110 },
    { name = "img", type = "node", x = -450, y = 0 },
    { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -380, y = 20, width = 400, height = 36 },
    { name = "txt_price", type = "label", text = "", size = 20, align = "left", color = 0xFFD700FF, x = -380, y = -22, width = 300, height = 30 },
    { name = "txt_limit", type = "label", text = "", size = 18, align = "left", color = 0xFF9FE8FF, x = 0, y = -22, width = 260, height = 30 },
    { name = "btn_buy", type = "node", x = 400, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
