-- shop_panel: the shop (ShopPanel): the six tab buttons, the rows of the open tab (shop_item), the page text and the button of the recruitment and exploration tabs, the VIP page's discount notice, the player's gold and gems.
-- Full-screen window. Atlas: ui_common.
-- names: background txt_title btn_close txt_gold txt_cash txt_tab huadong txt_none btn_tab_1 btn_tab_1/btn_blue btn_tab_1/txt_name btn_tab_2 btn_tab_2/btn_blue btn_tab_2/txt_name btn_tab_3 btn_tab_3/btn_blue btn_tab_3/txt_name btn_tab_4 btn_tab_4/btn_blue btn_tab_4/txt_name btn_tab_5 btn_tab_5/btn_blue btn_tab_5/txt_name btn_tab_6 btn_tab_6/btn_blue btn_tab_6/txt_name txt_page txt_discount btn_go btn_go/btn_red btn_go/txt_name panel_spy panel_spy/panel_spy_zj panel_spy/txt_zj panel_spy/panel_spy_gj panel_spy/txt_gj panel_btn panel_btn/btn_1 panel_btn/txt_1
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 280, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "txt_gold", type = "label", text = "", size = 20, align = "left", color = 0xFFD700FF, x = -540, y = 240, width = 260, height = 30 },
    { name = "txt_cash", type = "label", text = "", size = 20, align = "left", color = 0xFF9FE8FF, x = -270, y = 240, width = 260, height = 30 },
    { name = "txt_tab", type = "label", text = "", size = 20, align = "right", color = 0xFFFFFFFF, x = 250, y = 240, width = 280, height = 30 },
    { name = "btn_tab_1", type = "node", x = -425, y = 190, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 36 },
    } },
    { name = "btn_tab_2", type = "node", x = -255, y = 190, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 36 },
    } },
    { name = "btn_tab_3", type = "node", x = -85, y = 190, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 36 },
    } },
    { name = "btn_tab_4", type = "node", x = 85, y = 190, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 36 },
    } },
    { name = "btn_tab_5", type = "node", x = 255, y = 190, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 36 },
    } },
    { name = "btn_tab_6", type = "node", x = 425, y = 190, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 36 },
    } },
    -- The recruitment and exploration pages: what the page leads to and its button.
    { name = "txt_page", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -400, y = -20, width = 800, height = 40 },
    { name = "btn_go", type = "node", x = 0, y = -90, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    -- The VIP page's notice while the shop discount runs.
    { name = "txt_discount", type = "label", text = "", size = 20, align = "left", color = 0xFFD700FF, x = 60, y = 125, width = 440, height = 30 },
    -- The scouting entry: the mid-grade and the senior scouting card (the chosen one is drawn) and the single draw.
    { name = "panel_spy", type = "node", x = 0, y = 125, children = {
      { name = "panel_spy_zj", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -380, y = 0 },
      { name = "txt_zj", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -450, y = 0, width = 140, height = 36 },
      { name = "panel_spy_gj", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -200, y = 0 },
      { name = "txt_gj", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -270, y = 0, width = 140, height = 36 },
    } },
    { name = "panel_btn", type = "node", x = 0, y = 125, children = {
      { name = "btn_1", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = -20, y = 0 },
      { name = "txt_1", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -90, y = 0, width = 140, height = 36 },
    } },
    { name = "huadong", type = "list", x = 0, y = -95, width = 1060, height = 370 },
    { name = "txt_none", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, x = -300, y = -95, width = 600, height = 40 },
  },
}
return layout
