-- alert_lueduoling_buy: the purchase of plunder tokens: the token's card, its gem price, three buttons and a close button.
-- names: background btn_blue btn_blue/btn_blue btn_blue/txt_name btn_blue_ten btn_blue_ten/btn_blue btn_blue_ten/txt_name btn_red btn_red/btn_red btn_red/txt_name bottom bottom/gem bottom/txt_gem bottom/txt_own item_panel item_panel/background item_panel/txt_desc item_panel/item_img item_panel/item_img/item_img item_panel/txt_name item_panel/txt_count_comment item_panel/txt_count txt_name close
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "btn_blue", type = "node", x = -250, y = -125, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_blue_ten", type = "node", x = 0, y = -125, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_red", type = "node", x = 250, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "bottom", type = "node", x = 0, y = -170, children = {
      { name = "gem", type = "sprite", img = "ui_common/gem.png", x = -60, y = 0 },
      { name = "txt_gem", type = "label", text = "30", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -40, y = 0, width = 80, height = 40 },
      { name = "txt_own", type = "label", text = "\229\189\147\229\137\141\230\139\165\230\156\137\239\188\154999", size = 20, align = "left", color = 0xFFFFFFFF, x = 60, y = 0, width = 200, height = 40 },
    } },
    { name = "item_panel", type = "node", x = 0, y = 20, children = {
      { name = "background", type = "sprite", img = "common_word_bgScale4.png", scale9 = 1, maxw = 577, maxh = 170, x = -288.5, y = 0, width = 577, height = 170 },
      { name = "txt_desc", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -120, y = -40, width = 380, height = 60 },
      { name = "item_img", type = "node", x = -210, y = 0, children = {
        { name = "item_img", type = "node", x = 0, y = 0 },
      } },
      { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -140, y = 50, width = 200, height = 40 },
      { name = "txt_count_comment", type = "label", text = "\230\149\176\233\135\143\239\188\154", size = 20, align = "left", color = 0xFFFFFFFF, x = -140, y = 10, width = 80, height = 40 },
      { name = "txt_count", type = "label", text = "999", size = 20, align = "left", color = 0xFFFFFFFF, x = -55, y = 10, width = 100, height = 40 },
    } },
    { name = "txt_name", type = "label", text = "\232\142\183\229\190\151\233\129\147\229\133\183", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
    { name = "close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 0, y = 0 },
  },
}
return layout
