-- item_activity_lucky_robbery_exchange: one offer of the lucky robbery's exchange shop: its items, price, times bought of the limit and the exchange button.
-- List row, 560 x 70. Atlas: ui_common.
-- names: txt_name txt_cost txt_times btn_buy txt_buy
local layout = {
  children = {
    { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -270, y = 12, width = 300, height = 30 },
    { name = "txt_cost", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -270, y = -18, width = 150, height = 28 },
    { name = "txt_times", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -110, y = -18, width = 140, height = 28 },
    { name = "btn_buy", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 190, y = 0 },
    { name = "txt_buy", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 120, y = 0, width = 140, height = 40 },
  },
}
return layout
