-- jianzhang_open_one_panel: the result of one recruitment: the captain on its card, marked when already owned, the recruitment items left, recruiting once more (JianZhangOpenOnePanel).
-- Full-screen window. Atlases: ui_common, jianzhang.
-- names: bg txt_title btn_close txt_item item_1 item_1/img_bg item_1/txt_name item_1/txt_have btn_again txt_again btn_ok txt_ok
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Captain recruited", size = 28, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "txt_item", type = "label", text = "", size = 20, align = "center", color = 0xFFD700FF, shadow = 1, x = -300, y = -200, width = 600, height = 30 },
    { name = "item_1", type = "node", x = 0, y = 40, children = {
      { name = "img_bg", type = "sprite", img = "jianzhang/jianzhang_lan.png", x = 0, y = 0, width = 180, height = 170 },
      { name = "txt_name", type = "label", text = "", size = 17, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -90, y = -20, width = 180, height = 26 },
      { name = "txt_have", type = "label", text = "", size = 15, align = "center", color = 0x7CFC00FF, shadow = 1, x = -90, y = -55, width = 180, height = 24 },
    } },
    { name = "btn_again", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -150, y = -260 },
    { name = "txt_again", type = "label", text = "Again", size = 18, align = "center", color = 0xFFFFFFFF, x = -225, y = -273, width = 150, height = 26 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 150, y = -260 },
    { name = "txt_ok", type = "label", text = "OK", size = 18, align = "center", color = 0xFFFFFFFF, x = 75, y = -273, width = 150, height = 26 },
  },
}
return layout
