-- alert_dftz_password_join: joining a peak-challenge team with its password.
-- txt_bg is where the panel places the password input.
-- names: background txt_bg btn_buy btn_buy/btn_red btn_buy/txt_name btn_cancel btn_cancel/btn_blue btn_cancel/txt_name txt_title
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = -10, width = 616, height = 306 },
    { name = "background", type = "sprite", img = "ui_common/common_bg_title.png", x = 0, y = 150, width = 622, height = 62 },
    { name = "txt_bg", type = "node", x = 0, y = 40 },
    { name = "btn_buy", type = "node", x = 150, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_cancel", type = "node", x = -150, y = -125, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "txt_title", type = "label", text = "\232\180\173\228\185\176\229\142\159\230\178\185", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
    { name = "frame", type = "sprite", img = "ui_frames/The-small-panel-plate.png", scale9 = 1, maxw = 630, maxh = 360, x = 0, y = 0, width = 630, height = 360 },
  },
}
return layout
