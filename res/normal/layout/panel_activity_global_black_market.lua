-- panel_activity_global_black_market: the global black market (ActivityGlobalBlackMarketPanel): four offers with their prices and bought marks, the coins held, the renewal, and the sale of the blueprints picked.
-- Atlas: ui_common.
-- names: background btn_close txt_title txt_coins txt_refresh txt_selected btn_refresh btn_refresh/btn_red btn_refresh/txt_name btn_select btn_select/btn_blue btn_select/txt_name btn_sell btn_sell/btn_red btn_sell/txt_name goods_1/txt_name goods_1/txt_cost goods_1/bought goods_1/btn_buy goods_1/btn_buy/btn_red goods_1/btn_buy/txt_name goods_2/txt_name goods_2/txt_cost goods_2/bought goods_2/btn_buy goods_2/btn_buy/btn_red goods_2/btn_buy/txt_name goods_3/txt_name goods_3/txt_cost goods_3/bought goods_3/btn_buy goods_3/btn_buy/btn_red goods_3/btn_buy/txt_name goods_4/txt_name goods_4/txt_cost goods_4/bought goods_4/btn_buy goods_4/btn_buy/btn_red goods_4/btn_buy/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_title", type = "label", text = "Black market", size = 28, align = "center", color = 0xFFFFFFFF, x = -200, y = 290, width = 400, height = 36 },
    { name = "txt_coins", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -500, y = 230, width = 300, height = 28 },
    { name = "txt_refresh", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -150, y = 230, width = 300, height = 28 },
    { name = "txt_selected", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 180, y = 230, width = 320, height = 28 },
    { name = "goods_1", type = "node", x = -390, y = 60, children = {
      { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -100, y = -30, width = 200, height = 26 },
      { name = "txt_cost", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -100, y = -60, width = 200, height = 26 },
      { name = "bought", type = "label", text = "Bought", size = 18, align = "center", color = 0xFFFFFFFF, x = -100, y = -95, width = 200, height = 26 },
      { name = "btn_buy", type = "node", x = 0, y = -130, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Buy", size = 20, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 32 },
    } },
    } },
    { name = "goods_2", type = "node", x = -130, y = 60, children = {
      { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -100, y = -30, width = 200, height = 26 },
      { name = "txt_cost", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -100, y = -60, width = 200, height = 26 },
      { name = "bought", type = "label", text = "Bought", size = 18, align = "center", color = 0xFFFFFFFF, x = -100, y = -95, width = 200, height = 26 },
      { name = "btn_buy", type = "node", x = 0, y = -130, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Buy", size = 20, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 32 },
    } },
    } },
    { name = "goods_3", type = "node", x = 130, y = 60, children = {
      { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -100, y = -30, width = 200, height = 26 },
      { name = "txt_cost", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -100, y = -60, width = 200, height = 26 },
      { name = "bought", type = "label", text = "Bought", size = 18, align = "center", color = 0xFFFFFFFF, x = -100, y = -95, width = 200, height = 26 },
      { name = "btn_buy", type = "node", x = 0, y = -130, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Buy", size = 20, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 32 },
    } },
    } },
    { name = "goods_4", type = "node", x = 390, y = 60, children = {
      { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -100, y = -30, width = 200, height = 26 },
      { name = "txt_cost", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -100, y = -60, width = 200, height = 26 },
      { name = "bought", type = "label", text = "Bought", size = 18, align = "center", color = 0xFFFFFFFF, x = -100, y = -95, width = 200, height = 26 },
      { name = "btn_buy", type = "node", x = 0, y = -130, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Buy", size = 20, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 32 },
    } },
    } },
    { name = "btn_refresh", type = "node", x = -300, y = -230, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Renew", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 36 },
    } },
    { name = "btn_select", type = "node", x = 0, y = -230, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Pick blueprints", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 36 },
    } },
    { name = "btn_sell", type = "node", x = 300, y = -230, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Sell", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 36 },
    } },
  },
}
return layout
