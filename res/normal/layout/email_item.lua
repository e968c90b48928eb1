-- email_item: one row of the system, message and battle-report mail lists: title, text, age, read mark and the buttons.
-- List row, 1051 x 152. Atlas: ui_common. btn_reply stands at the place of btn_red; a row shows one of them.
-- names: background txt_title comment comment_1 readed readed/bg readed/comment btn_red btn_red/btn_red btn_red/txt_name btn_refuse btn_refuse/btn_blue btn_refuse/txt_name btn_reply btn_reply/btn_blue btn_reply/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 1051, height = 152 },
    { name = "txt_title", type = "label", text = "\233\130\174\228\187\182\230\160\135\233\162\152", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -500, y = 45, width = 793.95, height = 40 },
    { name = "comment", type = "node", x = -500, y = 5 },
    { name = "comment_1", type = "label", text = "99\229\164\169\229\137\141", size = 20, align = "right", color = 0x999999FF, x = 150, y = 45, width = 160, height = 40 },
    { name = "readed", type = "node", x = 490, y = 50, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_corner_mark.png", x = 0, y = 0 },
      { name = "comment", type = "label", text = "\229\183\178\228\184\138\233\152\181", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
    } },
    { name = "btn_red", type = "node", x = 400, y = -30, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_refuse", type = "node", x = 220, y = -30, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_reply", type = "node", x = 400, y = -30, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
