-- activity_jzzb_panel: the military goods event (ActivityJZZBPanel, and the Riraru world's ActivityRiraruJZZBPanel): four pages behind tabs tab_1..tab_4 (recharge rewards, challenge rewards, discounted goods, exchange), the page's rows (activity_goods_row, 700 x 90, in "list") and the recharge total and token counts.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_info tab_1 tab_1/btn tab_1/img_on tab_1/txt_name tab_2 tab_2/btn tab_2/img_on tab_2/txt_name tab_3 tab_3/btn tab_3/img_on tab_3/txt_name tab_4 tab_4/btn tab_4/img_on tab_4/txt_name list btn_action btn_action/btn_red btn_action/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Military goods", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_info", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -350, y = 240, width = 700, height = 40 },
    { name = "tab_1", type = "node", x = -450, y = 170, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "img_on", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 150, height = 56 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "tab_2", type = "node", x = -450, y = 80, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "img_on", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 150, height = 56 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "tab_3", type = "node", x = -450, y = -10, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "img_on", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 150, height = 56 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "tab_4", type = "node", x = -450, y = -100, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "img_on", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 150, height = 56 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "list", type = "list", x = 90, y = -10, width = 720, height = 420 },
    { name = "btn_action", type = "node", x = 90, y = -260, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
