-- guard_gloabl_arean_kj_item: one science card of the global arena: icon, three lines and the action button.
-- List cell without a background, about 190 x 396; its panel adds the art and gives the cell size. Atlas: ui_common.
-- names: bg bg_2 img txt_1 txt_2 txt_3 pre txt btn btn/btn_red btn/txt_name
local layout = {
  children = {
    { name = "bg", type = "node", x = 0, y = 0 },
    { name = "bg_2", type = "node", x = 0, y = -100 },
    { name = "img", type = "node", x = 0, y = 120 },
    { name = "txt_1", type = "label", text = "XXX", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -95, y = 180, width = 190, height = 40 },
    { name = "txt_2", type = "label", text = "XXX", size = 20, align = "center", color = 0xFFFFFFFF, x = -95, y = 50, width = 190, height = 40 },
    { name = "txt_3", type = "label", text = "XXX", size = 20, align = "center", color = 0xFFFFFFFF, x = -95, y = 10, width = 190, height = 40 },
    { name = "pre", type = "node", x = 0, y = 10 },
    { name = "txt", type = "node", x = -40, y = -40 },
    { name = "btn", type = "node", x = 0, y = -165, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
