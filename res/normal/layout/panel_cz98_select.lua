-- panel_cz98_select: the 98 choice pack (CZ98_2Select1Panel): two rewards to choose one from, cancel and confirm.
-- Atlas: ui_common, panel_cz_select.
-- names: background title item_1 item_1/touch item_1/frame item_1/item_name item_1/item_img item_1/item_count item_1/item_count/background item_1/item_count/txt_num item_1/select item_2 item_2/touch item_2/frame item_2/item_name item_2/item_img item_2/item_count item_2/item_count/background item_2/item_count/txt_num item_2/select btn_blue btn_blue/btn_blue btn_blue/txt_name btn_red btn_red/btn_red btn_red/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "title", type = "label", text = "Choose a reward", size = 26, align = "center", color = 0xE6B422FF, x = -250, y = 150, width = 500, height = 40 },
    { name = "item_1", type = "node", x = -100, y = 20, children = {
      { name = "touch", type = "btn", img_normal = "panel_cz_select/cz_select_cell.png", img_down = "panel_cz_select/cz_select_cell_press.png", x = 0, y = 0, width = 140, height = 140 },
      { name = "frame", type = "sprite", img = "panel_cz_select/cz_select_frame.png", x = 0, y = 0, width = 156, height = 156 },
      { name = "item_name", type = "label", text = "Item", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -66, width = 140, height = 26 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 40, y = 45, children = {
        { name = "background", type = "sprite", img = "panel_cz_select/cz_select_count_bg.png", x = 0, y = 0, width = 56, height = 26 },
        { name = "txt_num", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, x = -28, y = -13, width = 56, height = 26 },
      } },
      { name = "select", type = "sprite", img = "panel_cz_select/cz_select_tick.png", x = -50, y = 50, width = 32, height = 32 },
    } },
    { name = "item_2", type = "node", x = 100, y = 20, children = {
      { name = "touch", type = "btn", img_normal = "panel_cz_select/cz_select_cell.png", img_down = "panel_cz_select/cz_select_cell_press.png", x = 0, y = 0, width = 140, height = 140 },
      { name = "frame", type = "sprite", img = "panel_cz_select/cz_select_frame.png", x = 0, y = 0, width = 156, height = 156 },
      { name = "item_name", type = "label", text = "Item", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -66, width = 140, height = 26 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 40, y = 45, children = {
        { name = "background", type = "sprite", img = "panel_cz_select/cz_select_count_bg.png", x = 0, y = 0, width = 56, height = 26 },
        { name = "txt_num", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, x = -28, y = -13, width = 56, height = 26 },
      } },
      { name = "select", type = "sprite", img = "panel_cz_select/cz_select_tick.png", x = -50, y = 50, width = 32, height = 32 },
    } },
    { name = "btn_blue", type = "node", x = -150, y = -140, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Cancel", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_red", type = "node", x = 150, y = -140, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Confirm", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
    } },
  },
}
return layout
