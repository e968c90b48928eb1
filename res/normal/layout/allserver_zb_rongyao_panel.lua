-- allserver_zb_rongyao_panel: the championship's hall of fame (AllServerZBRongyaoPanel), rows item_allserver_zb_rongyao (814 x 109) in "list".
-- Atlas: ui_common.
-- names: background txt_title btn_close list
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Hall of fame", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "list", type = "list", x = 0, y = -20, width = 900, height = 500 },
  },
}
return layout
