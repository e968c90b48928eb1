-- alert_activity_zh_show: a two-choice notice: a coloured text and two buttons.
-- names: background txt_comment btn_2 btn_2/btn_red btn_2/txt_name btn_1 btn_1/btn_blue btn_1/txt_name txt_title
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "txt_comment", type = "node", x = 0, y = 40 },
    { name = "btn_2", type = "node", x = 150, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_1", type = "node", x = -150, y = -125, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "txt_title", type = "label", text = "\232\180\173\228\185\176\229\142\159\230\178\185", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
  },
}
return layout
