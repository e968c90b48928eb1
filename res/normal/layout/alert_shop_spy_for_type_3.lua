-- alert_shop_spy_for_type_3: the offer of blueprint draws, once or ten times (a tap on the card: the screen lays a
-- touch area over each card picture), with price tips and a note.
-- names: background topbar txt_title spy_one spy_one/background spy_one/img_spy spy_one/comment_spy spy_ten spy_ten/background spy_ten/img_spy spy_ten/comment_spy panel_one panel_one/background panel_one/img panel_one/txt_price panel_ten panel_ten/background panel_ten/img panel_ten/txt_price txt_bg txt_1 btn_close
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/ui_full_frame_bg.png", x = 0, y = 0, width = 1386, height = 852 },
    { name = "topbar", type = "sprite", img = "ui_common/common_bg_bar.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "\230\180\190\233\129\163", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 292, width = 300, height = 40 },
    { name = "spy_one", type = "node", x = -150, y = 20, width = 245, height = 532, children = {
      { name = "background", type = "sprite", img = "panel_shop/panel_shop_spy_gj_type_3.png", x = 0, y = 0, width = 245, height = 532 },
      { name = "img_spy", type = "node", x = 0, y = 0 },
      { name = "comment_spy", type = "label", text = "\230\180\190\233\129\163\228\184\128\230\172\161", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -100, y = -220, width = 200, height = 40 },
    } },
    { name = "spy_ten", type = "node", x = 150, y = 20, width = 245, height = 532, children = {
      { name = "background", type = "sprite", img = "panel_shop/panel_shop_spy_gj_type_3.png", x = 0, y = 0, width = 245, height = 532 },
      { name = "img_spy", type = "node", x = 0, y = 0 },
      { name = "comment_spy", type = "label", text = "\230\180\190\233\129\163\228\184\128\230\172\161", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -100, y = -220, width = 200, height = 40 },
    } },
    { name = "panel_one", type = "node", x = -150, y = -283, children = {
      { name = "background", type = "sprite", img = "panel_shop/panel_shop_tips2.png", x = 0, y = 0, width = 251, height = 63 },
      { name = "img", type = "node", x = 0, y = 0 },
      { name = "txt_price", type = "label", text = "0", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -110, y = 0, width = 220, height = 40 },
    } },
    { name = "panel_ten", type = "node", x = 150, y = -283, children = {
      { name = "background", type = "sprite", img = "panel_shop/panel_shop_tips2.png", x = 0, y = 0, width = 251, height = 63 },
      { name = "img", type = "node", x = 0, y = 0 },
      { name = "txt_price", type = "label", text = "0", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -110, y = 0, width = 220, height = 40 },
    } },
    { name = "txt_bg", type = "sprite", img = "ui_common/common_word_bgScale2.png", scale9 = 1, maxw = 230, maxh = 95, x = 335, y = -200, width = 230, height = 95 },
    { name = "txt_1", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, x = 345, y = -200, width = 210, height = 90 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 0, y = 0 },
  },
}
return layout
