-- event_draw_result: the result window of a draw event: what the draw gave, up to ten lines in two columns, with its OK button.
-- Strip dialog. Atlas: ui_common.
-- names: background txt_title txt_item_1 txt_item_2 txt_item_3 txt_item_4 txt_item_5 txt_item_6 txt_item_7 txt_item_8 txt_item_9 txt_item_10 btn_ok btn_ok/btn_red btn_ok/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xFFE9A5FF, x = -200, y = 150, width = 400, height = 40 },
    { name = "txt_item_1", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -270, y = 100, width = 260, height = 34 },
    { name = "txt_item_2", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -270, y = 64, width = 260, height = 34 },
    { name = "txt_item_3", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -270, y = 28, width = 260, height = 34 },
    { name = "txt_item_4", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -270, y = -8, width = 260, height = 34 },
    { name = "txt_item_5", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -270, y = -44, width = 260, height = 34 },
    { name = "txt_item_6", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 10, y = 100, width = 260, height = 34 },
    { name = "txt_item_7", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 10, y = 64, width = 260, height = 34 },
    { name = "txt_item_8", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 10, y = 28, width = 260, height = 34 },
    { name = "txt_item_9", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 10, y = -8, width = 260, height = 34 },
    { name = "txt_item_10", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 10, y = -44, width = 260, height = 34 },
    { name = "btn_ok", type = "node", x = 0, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -80, y = 0, width = 160, height = 40 },
    } },
  },
}
return layout
