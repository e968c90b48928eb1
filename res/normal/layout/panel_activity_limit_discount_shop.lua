-- panel_activity_limit_discount_shop: the limited discount shop (ActivityLimitDiscountShopPanel): three offers with their old and new prices, the re-roll and its animation, the lucky mode and its exit, the offer's countdown.
-- Atlas: ui_common.
-- names: background btn_close txt_title txt_time txt_refreshes lucky reroll btn_refresh btn_refresh/btn_red btn_refresh/txt_name btn_quit btn_quit/btn_blue btn_quit/txt_name goods_1/txt_discount goods_1/txt_name goods_1/txt_old goods_1/txt_price goods_1/bought goods_1/btn_buy goods_1/btn_buy/btn_red goods_1/btn_buy/txt_name goods_2/txt_discount goods_2/txt_name goods_2/txt_old goods_2/txt_price goods_2/bought goods_2/btn_buy goods_2/btn_buy/btn_red goods_2/btn_buy/txt_name goods_3/txt_discount goods_3/txt_name goods_3/txt_old goods_3/txt_price goods_3/bought goods_3/btn_buy goods_3/btn_buy/btn_red goods_3/btn_buy/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_title", type = "label", text = "Discount shop", size = 28, align = "center", color = 0xFFFFFFFF, x = -200, y = 290, width = 400, height = 36 },
    { name = "txt_time", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -500, y = 240, width = 330, height = 28 },
    { name = "txt_refreshes", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -150, y = 240, width = 300, height = 28 },
    { name = "lucky", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 180, y = 240, width = 320, height = 28 },
    { name = "goods_1", type = "node", x = -320, y = 20, children = {
      { name = "txt_discount", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -110, y = 130, width = 220, height = 26 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -110, y = -10, width = 220, height = 26 },
      { name = "txt_old", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -110, y = -40, width = 100, height = 26 },
      { name = "txt_price", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = 10, y = -40, width = 100, height = 26 },
      { name = "bought", type = "label", text = "Bought", size = 18, align = "center", color = 0xFFFFFFFF, x = -110, y = -80, width = 220, height = 26 },
      { name = "btn_buy", type = "node", x = 0, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Buy", size = 20, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 32 },
    } },
    } },
    { name = "goods_2", type = "node", x = 0, y = 20, children = {
      { name = "txt_discount", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -110, y = 130, width = 220, height = 26 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -110, y = -10, width = 220, height = 26 },
      { name = "txt_old", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -110, y = -40, width = 100, height = 26 },
      { name = "txt_price", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = 10, y = -40, width = 100, height = 26 },
      { name = "bought", type = "label", text = "Bought", size = 18, align = "center", color = 0xFFFFFFFF, x = -110, y = -80, width = 220, height = 26 },
      { name = "btn_buy", type = "node", x = 0, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Buy", size = 20, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 32 },
    } },
    } },
    { name = "goods_3", type = "node", x = 320, y = 20, children = {
      { name = "txt_discount", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -110, y = 130, width = 220, height = 26 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -110, y = -10, width = 220, height = 26 },
      { name = "txt_old", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -110, y = -40, width = 100, height = 26 },
      { name = "txt_price", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = 10, y = -40, width = 100, height = 26 },
      { name = "bought", type = "label", text = "Bought", size = 18, align = "center", color = 0xFFFFFFFF, x = -110, y = -80, width = 220, height = 26 },
      { name = "btn_buy", type = "node", x = 0, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Buy", size = 20, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 32 },
    } },
    } },
    { name = "reroll", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 0, y = 20 },
    { name = "btn_refresh", type = "node", x = -150, y = -240, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Re-roll", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 36 },
    } },
    { name = "btn_quit", type = "node", x = 150, y = -240, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Leave lucky", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 36 },
    } },
  },
}
return layout
