-- activity_goods_row: one row of the goods events' screens: what the row offers, its state and its claim, buy or exchange button.
-- List row, 700 x 90. Atlas: ui_common.
-- names: background txt_name txt_state btn btn/btn_red btn/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/comment_txt_bar.png", x = 0, y = 0, width = 690, height = 80 },
    { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -330, y = 15, width = 440, height = 30 },
    { name = "txt_state", type = "label", text = "", size = 18, align = "left", color = 0xCCCCCCFF, x = -330, y = -20, width = 440, height = 30 },
    { name = "btn", type = "node", x = 250, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
