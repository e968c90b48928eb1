-- item_alloy_change: one alloy that can go into a part's slot: icon, name, type, level, quality, two properties and the button.
-- List row, 1051 x 152. Atlas: ui_common.
-- names: parts_bg parts_bg_2 parts_img_bg parts_img parts_name bg_type parts_type equip parts_lvl_comment parts_lvl quality_comment quality quality_img property1_comment property1 property2_comment property2 til_title shangzhen shangzhen/bg shangzhen/comment btn_red btn_red/btn_red btn_red/txt_name
local layout = {
  children = {
    { name = "parts_bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 1051, height = 152 },
    { name = "parts_bg_2", type = "sprite", img = "ui_common/common_word_bgScale2.png", scale9 = 1, maxw = 450, maxh = 64, x = -285, y = -30, width = 450, height = 64 },
    { name = "parts_img_bg", type = "node", x = -440, y = 0 },
    { name = "parts_img", type = "node", x = -440, y = 0 },
    { name = "parts_name", type = "node", x = -360, y = 45 },
    { name = "bg_type", type = "sprite", img = "ui_common/common_type_tab.png", x = -150, y = 45 },
    { name = "parts_type", type = "label", text = "XXX", size = 18, align = "center", color = 0xFFFFFFFF, x = -200, y = 45, width = 100, height = 40 },
    { name = "equip", type = "node", x = -60, y = 45 },
    { name = "parts_lvl_comment", type = "label", text = "XXX", size = 20, align = "right", color = 0xFFFFFFFF, x = -350, y = -15, width = 80, height = 40 },
    { name = "parts_lvl", type = "label", text = "99", size = 20, align = "left", color = 0xFFFFFFFF, x = -270, y = -15, width = 60, height = 40 },
    { name = "quality_comment", type = "label", text = "XXX", size = 20, align = "right", color = 0xFFFFFFFF, x = -350, y = -45, width = 80, height = 40 },
    { name = "quality", type = "label", text = "5", size = 20, align = "left", color = 0xFFFFFFFF, x = -270, y = -45, width = 30, height = 40 },
    { name = "quality_img", type = "sprite", img = "ui_common/QualityStar.png", x = -230, y = -45 },
    { name = "property1_comment", type = "label", text = "\231\129\171\231\130\174\230\148\187\229\135\187\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -160, y = -15, width = 110, height = 40 },
    { name = "property1", type = "label", text = "999", size = 20, align = "left", color = 0xFFFFFFFF, x = -50, y = -15, width = 100, height = 40 },
    { name = "property2_comment", type = "label", text = "\231\136\134\231\160\180\230\148\187\229\135\187\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -160, y = -45, width = 110, height = 40 },
    { name = "property2", type = "label", text = "999", size = 20, align = "left", color = 0xFFFFFFFF, x = -50, y = -45, width = 100, height = 40 },
    { name = "til_title", type = "label", text = "\231\130\185\229\135\187\232\142\183\229\190\151\230\155\180\229\164\154\233\133\141\228\187\182", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 0, width = 400, height = 40 },
    { name = "shangzhen", type = "node", x = 490, y = 50, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_corner_mark.png", x = 0, y = 0 },
      { name = "comment", type = "label", text = "\229\183\178\228\184\138\233\152\181", size = 18, align = "center", color = 0xFFFFFFFF, x = -32, y = 0, width = 64, height = 30 },
    } },
    { name = "btn_red", type = "node", x = 400, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
