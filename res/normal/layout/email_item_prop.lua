-- email_item_prop: one mail with attached items: title, text, age, the item cell, the claim button or its stamp, and the read mark.
-- List row, 1051 x 152. Atlas: ui_common.
-- names: background txt_title comment comment_2 img img/item_name img/item_img img/item_count img/item_count/background img/item_count/txt_num hav_flag btn_red btn_red/btn_red btn_red/txt_name readed readed/bg readed/comment
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 1051, height = 152 },
    { name = "txt_title", type = "label", text = "\233\130\174\228\187\182\230\160\135\233\162\152", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -500, y = 45, width = 467.95, height = 40 },
    { name = "comment", type = "node", x = -500, y = 5 },
    { name = "comment_2", type = "label", text = "99\229\164\169\229\137\141", size = 20, align = "right", color = 0x999999FF, x = -140, y = 45, width = 160, height = 40 },
    { name = "img", type = "node", x = 140, y = 10, width = 160, height = 122.95, children = {
      { name = "item_name", type = "label", text = "\229\133\133\229\128\188\229\133\133\229\128\188\229\133\133\229\128\188", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "hav_flag", type = "sprite", img = "ui_common/ui_common_get.png", x = 400, y = 0, width = 138, height = 113 },
    { name = "btn_red", type = "node", x = 400, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "readed", type = "node", x = 490, y = 50, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_corner_mark.png", x = 0, y = 0 },
      { name = "comment", type = "label", text = "\229\183\178\228\184\138\233\152\181", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
    } },
  },
}
return layout
