-- dock_myships: the dock's card of one ship: level, quality, four combat values, the padlock and two buttons.
-- Card, 242 x 506. Atlases: ui_common, newIcon. Below the picture, the value block, then the padlock and
-- rune marks, then the two buttons, each clear of the others.
-- names: ship_bg ship_name shangzhen shangzhen/bg shangzhen/comment ship_lvl ship_type ship_qua ship_qua/comment_1 ship_qua/start ship_img_bg ship_img til_title attribute attribute/comment_4 attribute/value_4 attribute/comment_1 attribute/value_1 attribute/comment_2 attribute/value_2 attribute/comment_3 attribute/value_3 btn_lock btn_lock/btn fuwen fuwen/btn btn_blue btn_blue/btn_blue btn_blue/txt_name btn_blue/flag btn_red btn_red/btn_red btn_red/txt_name
local layout = {
  children = {
    { name = "ship_bg", type = "sprite", img = "ui_common/ship_card_bg.png", x = 0, y = 0, width = 242, height = 506 },
    { name = "ship_name", type = "node", x = -100, y = 225 },
    { name = "shangzhen", type = "node", x = 85, y = 225, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_corner_mark.png", x = 0, y = 0 },
      { name = "comment", type = "label", text = "\229\183\178\228\184\138\233\152\181", size = 18, align = "center", color = 0xFFFFFFFF, x = -32, y = 0, width = 64, height = 30 },
    } },
    { name = "ship_lvl", type = "label", text = "\231\173\137\231\186\167\239\188\154999", size = 20, align = "left", color = 0xFFFFFFFF, x = -100, y = 190, width = 120, height = 40 },
    { name = "ship_type", type = "node", x = -95, y = 160 },
    { name = "ship_qua", type = "node", x = 55, y = 160, children = {
      { name = "comment_1", type = "label", text = "\229\147\129\232\180\168\239\188\1549", size = 18, align = "left", color = 0xFFFFFFFF, x = -60, y = 0, width = 100, height = 30 },
      { name = "start", type = "sprite", img = "ui_common/star.png", x = 50, y = 0 },
    } },
    { name = "ship_img_bg", type = "node", x = 0, y = 60 },
    { name = "ship_img", type = "node", x = 0, y = 60 },
    { name = "til_title", type = "label", text = "\231\148\159\228\186\167\230\155\180\229\164\154\230\136\152\232\136\176", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -115, y = 60, width = 230, height = 40 },
    { name = "attribute", type = "node", x = 0, y = -40, width = 236, height = 110.9, children = {
      { name = "comment_4", type = "label", text = "\231\148\159       \229\145\189\239\188\154", size = 18, align = "right", color = 0xFFFFFFFF, x = -116, y = 40, width = 140, height = 26 },
      { name = "value_4", type = "label", text = "999999", size = 20, align = "left", color = 0xFFFFFFFF, x = 28, y = 40, width = 90, height = 26 },
      { name = "comment_1", type = "label", text = "\231\129\171\231\130\174\230\148\187\229\135\187\239\188\154", size = 18, align = "right", color = 0xFFFFFFFF, x = -116, y = 13, width = 140, height = 26 },
      { name = "value_1", type = "label", text = "999999", size = 20, align = "left", color = 0xFFFFFFFF, x = 28, y = 13, width = 90, height = 26 },
      { name = "comment_2", type = "label", text = "\231\129\171\231\130\174\233\152\178\229\190\161\239\188\154", size = 18, align = "right", color = 0xFFFFFFFF, x = -116, y = -14, width = 140, height = 26 },
      { name = "value_2", type = "label", text = "999999", size = 20, align = "left", color = 0xFFFFFFFF, x = 28, y = -14, width = 90, height = 26 },
      { name = "comment_3", type = "label", text = "\231\136\134\231\160\180\233\152\178\229\190\161\239\188\154", size = 18, align = "right", color = 0xFFFFFFFF, x = -116, y = -41, width = 140, height = 26 },
      { name = "value_3", type = "label", text = "999999", size = 20, align = "left", color = 0xFFFFFFFF, x = 28, y = -41, width = 90, height = 26 },
    } },
    { name = "btn_lock", type = "node", x = 90, y = -115, width = 42, height = 40, children = {
      { name = "btn", type = "btn", img_normal = "newIcon/suo_open.png", img_down = "newIcon/suo_clouse.png", x = 0, y = 0, width = 42, height = 40 },
    } },
    { name = "fuwen", type = "node", x = 40, y = -115, width = 42, height = 40, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/rune_mark.png", img_down = "ui_common/rune_mark_press.png", x = 0, y = 0, width = 42, height = 40 },
    } },
    { name = "btn_blue", type = "node", x = 0, y = -167, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 70, y = 20, width = 23, height = 23 },
    } },
    { name = "btn_red", type = "node", x = 0, y = -225, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
