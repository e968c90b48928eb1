-- bag_item: one item stack of the warehouse: icon, name, count, description and two action buttons.
-- List row, 1051 x 152. Atlases: ui_common, parts_own.
-- names: background icon_box icon_img img txt_name txt_number number smallBg txt_til btn_red btn_red/btn_red btn_red/txt_name btn_blue btn_blue/btn_blue btn_blue/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 1051, height = 152 },
    { name = "icon_box", type = "sprite", img = "parts_own/Outer-glow2.png", x = -450, y = 0, width = 92, height = 92 },
    { name = "icon_img", type = "sprite", img = "parts_own/Item-icon-for-reproduction_03.png", x = -450, y = 0, width = 89, height = 89 },
    { name = "img", type = "node", x = -450, y = 0 },
    { name = "txt_name", type = "label", text = "\229\144\141\229\173\151\229\144\141\229\173\151\229\144\141\229\173\151", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -380, y = 45, width = 300, height = 40 },
    { name = "txt_number", type = "label", text = "\230\149\176\233\135\143\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = 20, y = 45, width = 80, height = 40 },
    { name = "number", type = "label", text = "999999", size = 20, align = "left", color = 0xFFFFFFFF, x = 100, y = 45, width = 120, height = 40 },
    { name = "smallBg", type = "sprite", img = "ui_common/common_bg_item_word.png", scale9 = 1, maxw = 499.95, maxh = 64, x = -390, y = -20, width = 499.95, height = 64 },
    { name = "txt_til", type = "label", text = "\230\150\135\229\173\151\230\150\135\229\173\151\230\150\135\229\173\151\230\150\135\229\173\151", size = 20, align = "left", color = 0xFFFFFFFF, x = -385, y = -20, width = 491, height = 53.5 },
    { name = "btn_red", type = "node", x = 400, y = 30, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_blue", type = "node", x = 400, y = -35, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
