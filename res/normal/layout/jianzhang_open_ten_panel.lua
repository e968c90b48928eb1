-- jianzhang_open_ten_panel: the result of ten recruitments: ten captains on their cards, each marked when already owned, the recruitment items left, recruiting ten more (JianZhangOpenTenPanel).
-- Full-screen window. Atlases: ui_common, jianzhang.
-- names: bg txt_title btn_close txt_item item_1 item_1/img_bg item_1/txt_name item_1/txt_have item_2 item_2/img_bg item_2/txt_name item_2/txt_have item_3 item_3/img_bg item_3/txt_name item_3/txt_have item_4 item_4/img_bg item_4/txt_name item_4/txt_have item_5 item_5/img_bg item_5/txt_name item_5/txt_have item_6 item_6/img_bg item_6/txt_name item_6/txt_have item_7 item_7/img_bg item_7/txt_name item_7/txt_have item_8 item_8/img_bg item_8/txt_name item_8/txt_have item_9 item_9/img_bg item_9/txt_name item_9/txt_have item_10 item_10/img_bg item_10/txt_name item_10/txt_have btn_again txt_again btn_ok txt_ok
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Captains recruited", size = 28, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "txt_item", type = "label", text = "", size = 20, align = "center", color = 0xFFD700FF, shadow = 1, x = -300, y = -200, width = 600, height = 30 },
    { name = "item_1", type = "node", x = -400, y = 130, children = {
      { name = "img_bg", type = "sprite", img = "jianzhang/jianzhang_lan.png", x = 0, y = 0, width = 180, height = 170 },
      { name = "txt_name", type = "label", text = "", size = 17, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -85, y = -20, width = 170, height = 26 },
      { name = "txt_have", type = "label", text = "", size = 15, align = "center", color = 0x7CFC00FF, shadow = 1, x = -85, y = -55, width = 170, height = 24 },
    } },
    { name = "item_2", type = "node", x = -200, y = 130, children = {
      { name = "img_bg", type = "sprite", img = "jianzhang/jianzhang_lan.png", x = 0, y = 0, width = 180, height = 170 },
      { name = "txt_name", type = "label", text = "", size = 17, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -85, y = -20, width = 170, height = 26 },
      { name = "txt_have", type = "label", text = "", size = 15, align = "center", color = 0x7CFC00FF, shadow = 1, x = -85, y = -55, width = 170, height = 24 },
    } },
    { name = "item_3", type = "node", x = 0, y = 130, children = {
      { name = "img_bg", type = "sprite", img = "jianzhang/jianzhang_lan.png", x = 0, y = 0, width = 180, height = 170 },
      { name = "txt_name", type = "label", text = "", size = 17, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -85, y = -20, width = 170, height = 26 },
      { name = "txt_have", type = "label", text = "", size = 15, align = "center", color = 0x7CFC00FF, shadow = 1, x = -85, y = -55, width = 170, height = 24 },
    } },
    { name = "item_4", type = "node", x = 200, y = 130, children = {
      { name = "img_bg", type = "sprite", img = "jianzhang/jianzhang_lan.png", x = 0, y = 0, width = 180, height = 170 },
      { name = "txt_name", type = "label", text = "", size = 17, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -85, y = -20, width = 170, height = 26 },
      { name = "txt_have", type = "label", text = "", size = 15, align = "center", color = 0x7CFC00FF, shadow = 1, x = -85, y = -55, width = 170, height = 24 },
    } },
    { name = "item_5", type = "node", x = 400, y = 130, children = {
      { name = "img_bg", type = "sprite", img = "jianzhang/jianzhang_lan.png", x = 0, y = 0, width = 180, height = 170 },
      { name = "txt_name", type = "label", text = "", size = 17, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -85, y = -20, width = 170, height = 26 },
      { name = "txt_have", type = "label", text = "", size = 15, align = "center", color = 0x7CFC00FF, shadow = 1, x = -85, y = -55, width = 170, height = 24 },
    } },
    { name = "item_6", type = "node", x = -400, y = -60, children = {
      { name = "img_bg", type = "sprite", img = "jianzhang/jianzhang_lan.png", x = 0, y = 0, width = 180, height = 170 },
      { name = "txt_name", type = "label", text = "", size = 17, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -85, y = -20, width = 170, height = 26 },
      { name = "txt_have", type = "label", text = "", size = 15, align = "center", color = 0x7CFC00FF, shadow = 1, x = -85, y = -55, width = 170, height = 24 },
    } },
    { name = "item_7", type = "node", x = -200, y = -60, children = {
      { name = "img_bg", type = "sprite", img = "jianzhang/jianzhang_lan.png", x = 0, y = 0, width = 180, height = 170 },
      { name = "txt_name", type = "label", text = "", size = 17, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -85, y = -20, width = 170, height = 26 },
      { name = "txt_have", type = "label", text = "", size = 15, align = "center", color = 0x7CFC00FF, shadow = 1, x = -85, y = -55, width = 170, height = 24 },
    } },
    { name = "item_8", type = "node", x = 0, y = -60, children = {
      { name = "img_bg", type = "sprite", img = "jianzhang/jianzhang_lan.png", x = 0, y = 0, width = 180, height = 170 },
      { name = "txt_name", type = "label", text = "", size = 17, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -85, y = -20, width = 170, height = 26 },
      { name = "txt_have", type = "label", text = "", size = 15, align = "center", color = 0x7CFC00FF, shadow = 1, x = -85, y = -55, width = 170, height = 24 },
    } },
    { name = "item_9", type = "node", x = 200, y = -60, children = {
      { name = "img_bg", type = "sprite", img = "jianzhang/jianzhang_lan.png", x = 0, y = 0, width = 180, height = 170 },
      { name = "txt_name", type = "label", text = "", size = 17, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -85, y = -20, width = 170, height = 26 },
      { name = "txt_have", type = "label", text = "", size = 15, align = "center", color = 0x7CFC00FF, shadow = 1, x = -85, y = -55, width = 170, height = 24 },
    } },
    { name = "item_10", type = "node", x = 400, y = -60, children = {
      { name = "img_bg", type = "sprite", img = "jianzhang/jianzhang_lan.png", x = 0, y = 0, width = 180, height = 170 },
      { name = "txt_name", type = "label", text = "", size = 17, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -85, y = -20, width = 170, height = 26 },
      { name = "txt_have", type = "label", text = "", size = 15, align = "center", color = 0x7CFC00FF, shadow = 1, x = -85, y = -55, width = 170, height = 24 },
    } },
    { name = "btn_again", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -150, y = -260 },
    { name = "txt_again", type = "label", text = "Again", size = 18, align = "center", color = 0xFFFFFFFF, x = -225, y = -273, width = 150, height = 26 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 150, y = -260 },
    { name = "txt_ok", type = "label", text = "OK", size = 18, align = "center", color = 0xFFFFFFFF, x = 75, y = -273, width = 150, height = 26 },
  },
}
return layout
