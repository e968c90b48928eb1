-- alert_buy_stagecount: the purchase of further attempts at a campaign stage.
-- names: background btn_buy btn_buy/btn_red btn_buy/txt_name btn_cancel btn_cancel/btn_blue btn_cancel/txt_name txt_introduce_2 img_1 txt_introduce_1 txt_introduce_3 txt_title
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "btn_buy", type = "node", x = 150, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\232\180\173\228\185\176\232\180\173\228\185\176 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_cancel", type = "node", x = -150, y = -125, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "txt_introduce_2", type = "label", text = "\232\138\177\232\180\185", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -180, y = 0, width = 200, height = 40 },
    { name = "img_1", type = "node", x = -210, y = 0 },
    { name = "txt_introduce_1", type = "node", x = -260, y = 70 },
    { name = "txt_introduce_3", type = "node", x = -260, y = -50 },
    { name = "txt_title", type = "label", text = "\230\140\145\230\136\152\230\172\161\230\149\176\228\184\141\232\182\179", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
  },
}
return layout
