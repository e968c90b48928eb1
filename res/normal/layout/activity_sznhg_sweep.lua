-- activity_sznhg_sweep: the anniversary review's sweep of one stage: the stage's name, its challenge books and
-- whether it was won, the number of fights to sweep with its steppers, and the sweep button. Dialog. Atlas: ui_common.
-- names: background txt_title btn_close txt_stage txt_books txt_state count count/sub count/sub/btn count/sub/txt_name count/txt_count count/add count/add/btn count/add/txt_name btn_sweep btn_sweep/btn btn_sweep/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 230, width = 300, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 300, y = 230 },
    { name = "txt_stage", type = "label", text = "", size = 24, align = "center", color = 0xFFE9A5FF, x = -250, y = 150, width = 500, height = 34 },
    { name = "txt_books", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = 100, width = 500, height = 30 },
    { name = "txt_state", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = 55, width = 500, height = 30 },
    { name = "count", type = "node", x = 0, y = -30, children = {
      { name = "sub", type = "node", x = -150, y = 0, children = {
        { name = "btn", type = "btn", img_normal = "alert_shop_buy/shop_bg_buy_cut_btn.png", img_down = "alert_shop_buy/shop_bg_buy_cut_btn_active.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "-1", size = 22, align = "center", color = 0xFFFFFFFF, x = -35, y = 0, width = 70, height = 36 },
      } },
      { name = "txt_count", type = "label", text = "1", size = 22, align = "center", color = 0xFFFFFFFF, x = -60, y = 0, width = 120, height = 40 },
      { name = "add", type = "node", x = 150, y = 0, children = {
        { name = "btn", type = "btn", img_normal = "alert_shop_buy/shop_bg_buy_add_btn.png", img_down = "alert_shop_buy/shop_bg_buy_add_btn_active.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "+1", size = 22, align = "center", color = 0xFFFFFFFF, x = -35, y = 0, width = 70, height = 36 },
      } },
    } },
    { name = "btn_sweep", type = "node", x = 0, y = -130, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
