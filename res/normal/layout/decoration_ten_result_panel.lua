-- decoration_ten_result_panel: the result of ten explorations (DecorationTenResultPanel): the medals drawn (ten named, the rest counted), the figures and the cost, again and OK.
-- Full-screen window. Atlases: ui_common, decoration_dialog.
-- names: bg txt_title btn_close item_1/txt_name item_2/txt_name item_3/txt_name item_4/txt_name item_5/txt_name item_6/txt_name item_7/txt_name item_8/txt_name item_9/txt_name item_10/txt_name txt_more txt_count txt_point txt_exp txt_cost btn_again btn_ok
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "decoration_dialog/dec_dialog_bg.png", x = 0, y = 0, width = 1100, height = 600 },
    { name = "txt_title", type = "label", text = "Ten explorations", size = 28, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "item_1", type = "node", x = -230, y = 190, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 440, height = 44 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = -14, width = 400, height = 28 },
    } },
    { name = "item_2", type = "node", x = 230, y = 190, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 440, height = 44 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = -14, width = 400, height = 28 },
    } },
    { name = "item_3", type = "node", x = -230, y = 140, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 440, height = 44 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = -14, width = 400, height = 28 },
    } },
    { name = "item_4", type = "node", x = 230, y = 140, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 440, height = 44 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = -14, width = 400, height = 28 },
    } },
    { name = "item_5", type = "node", x = -230, y = 90, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 440, height = 44 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = -14, width = 400, height = 28 },
    } },
    { name = "item_6", type = "node", x = 230, y = 90, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 440, height = 44 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = -14, width = 400, height = 28 },
    } },
    { name = "item_7", type = "node", x = -230, y = 40, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 440, height = 44 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = -14, width = 400, height = 28 },
    } },
    { name = "item_8", type = "node", x = 230, y = 40, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 440, height = 44 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = -14, width = 400, height = 28 },
    } },
    { name = "item_9", type = "node", x = -230, y = -10, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 440, height = 44 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = -14, width = 400, height = 28 },
    } },
    { name = "item_10", type = "node", x = 230, y = -10, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 440, height = 44 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = -14, width = 400, height = 28 },
    } },
    { name = "txt_more", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -300, y = -70, width = 600, height = 28 },
    { name = "txt_count", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -420, y = -110, width = 400, height = 28 },
    { name = "txt_point", type = "label", text = "", size = 20, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 20, y = -110, width = 400, height = 28 },
    { name = "txt_exp", type = "label", text = "", size = 20, align = "left", color = 0xFFE032FF, shadow = 1, x = -420, y = -145, width = 400, height = 28 },
    { name = "txt_cost", type = "label", text = "", size = 20, align = "right", color = 0xFFE032FF, shadow = 1, x = 20, y = -145, width = 400, height = 28 },
    { name = "btn_again", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = -200, y = -215 },
    { name = "txt_again", type = "label", text = "Again", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -275, y = -228, width = 150, height = 26 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 200, y = -215 },
    { name = "txt_ok", type = "label", text = "OK", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 125, y = -228, width = 150, height = 26 },
  },
}
return layout
