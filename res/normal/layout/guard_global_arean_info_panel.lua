-- guard_global_arean_info_panel: the resource contest's information (GlobalGuardAreanInfoPanel): the resource held, the place, the attempts left and bought, the opponents offered with an attack each in a scroll list (rows guard_global_arean_list_item, 900 x 90, in "enemy_list"), the purchase of one more attempt and the refresh of the opponents; the ranking's and the reports' buttons show the contest's rankings or its battle reports in the list instead (txt_empty: none yet).
-- names: background btn_close txt_title txt_resource txt_rank txt_attempts txt_bought enemy_list btn_buy btn_buy/btn_red btn_buy/txt_name btn_refresh btn_refresh/btn_red btn_refresh/txt_name btn_ranking btn_ranking/btn_red btn_ranking/txt_name btn_reports btn_reports/btn_red btn_reports/txt_name txt_empty
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -500, y = 0, scale9 = 1, width = 1000, height = 600 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 270 },
    { name = "txt_title", type = "label", text = "Resource Contest", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 250, width = 400, height = 34 },
    { name = "txt_resource", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -460, y = 200, width = 420, height = 30 },
    { name = "txt_rank", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -460, y = 165, width = 420, height = 30 },
    { name = "txt_attempts", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 40, y = 200, width = 420, height = 30 },
    { name = "txt_bought", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 40, y = 165, width = 420, height = 30 },
    { name = "enemy_list", type = "list", x = 0, y = -45, width = 920, height = 310 },
    { name = "txt_empty", type = "label", text = "", size = 22, align = "center", color = 0x999999FF, x = -300, y = -45, width = 600, height = 40 },
    { name = "btn_ranking", type = "node", x = -400, y = -240, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Ranking", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_reports", type = "node", x = 400, y = -240, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Reports", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_buy", type = "node", x = -200, y = -240, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Buy attempt", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_refresh", type = "node", x = 200, y = -240, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Refresh", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
  },
}
return layout
