-- guard_global_arean_zb_item: one battle report of the global arena.
-- List row, 1051 x 152. Atlases: ui_common, dock_myships.
-- names: background img_1 txt_5 txt_name txt_1 txt_2 img img_2 btn_red btn_red/btn_red btn_red/txt_name txt_4 flag flag/bg flag/comment
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 1051, height = 152 },
    { name = "img_1", type = "node", x = -450, y = 10 },
    { name = "txt_5", type = "label", text = "XXX", size = 20, align = "center", color = 0x00FF00FF, x = -510, y = -55, width = 120, height = 40 },
    { name = "txt_name", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -370, y = 40, width = 300, height = 40 },
    { name = "txt_1", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, x = -370, y = 0, width = 300, height = 40 },
    { name = "txt_2", type = "label", text = "XXX", size = 20, align = "left", color = 0xFF3C3CFF, x = -370, y = -40, width = 300, height = 40 },
    { name = "img", type = "node", x = 0, y = 0 },
    { name = "img_2", type = "node", x = 80, y = 0 },
    { name = "btn_red", type = "node", x = 400, y = 10, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "txt_4", type = "label", text = "XXX", size = 20, align = "right", color = 0x999999FF, x = 260, y = -50, width = 200, height = 40 },
    { name = "flag", type = "node", x = 490, y = 50, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_corner_mark.png", x = 0, y = 0 },
      { name = "comment", type = "label", text = "\229\183\178\228\184\138\233\152\181", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
    } },
  },
}
return layout
