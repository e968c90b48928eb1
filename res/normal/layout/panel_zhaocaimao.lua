-- panel_zhaocaimao: the lucky cat (ZhaocaimaoPanel): spins left, the price, the last return.
-- Atlas: ui_common.
-- names: background btn_close txt_title txt_count txt_cost txt_cash txt_last txt_time btn_zhaocai btn_zhaocai/btn_red btn_zhaocai/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_title", type = "label", text = "Lucky cat", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 270, width = 400, height = 40 },
    { name = "txt_count", type = "label", text = "Spins left", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 150, width = 600, height = 30 },
    { name = "txt_cost", type = "label", text = "Price", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 100, width = 600, height = 30 },
    { name = "txt_cash", type = "label", text = "Won", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 50, width = 600, height = 30 },
    { name = "txt_last", type = "label", text = "Last", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 0, width = 600, height = 30 },
    { name = "txt_time", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -300, y = -50, width = 600, height = 30 },
    { name = "btn_zhaocai", type = "node", x = 0, y = -180, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Spin", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
    } },
  },
}
return layout
