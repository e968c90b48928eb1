-- guard_zongheng_list_panel: a list screen of the stage tower (enemies, boxes, buffs, sweep results, shop): a title, the rows and a confirm button.
-- Rows: guard_zongheng_item (880 x 90) in the list node. Atlases: zongheng, ui_common.
-- names: background txt_title btn_close list btn_ok btn_ok/btn_red btn_ok/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "zongheng/zongheng_bg.png", x = 0, y = 0, width = 1000, height = 560 },
    { name = "txt_title", type = "label", text = "Tower", size = 26, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 235, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 250 },
    { name = "list", type = "list", x = 0, y = 10, width = 890, height = 400 },
    { name = "btn_ok", type = "node", x = 0, y = -230, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
