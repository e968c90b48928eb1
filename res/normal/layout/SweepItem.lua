-- SweepItem: a line of up to three drops of a sweep.
-- List row, 547 x 142. Atlases: SweepItem, ui_common. The cells stand from item_3 to item_1; each holds its picture, its count on the picture's foot and its name below, inside the cell.
-- names: bg item_3 item_3/image item_3/numBack item_3/txt_num item_3/txt_name item_2 item_2/image item_2/numBack item_2/txt_num item_2/txt_name item_1 item_1/image item_1/numBack item_1/txt_num item_1/txt_name
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "SweepItem/The-conquest-of-the-panel2_03.png", x = 0, y = 0, width = 547, height = 142 },
    { name = "item_3", type = "node", x = 180, y = 10, width = 201, height = 128.25, children = {
      { name = "image", type = "node", x = 0, y = 0 },
      { name = "numBack", type = "sprite", img = "ui_common/vip_shop_red_big_bg.png", x = 25, y = -20, width = 60, height = 30 },
      { name = "txt_num", type = "label", text = "99", size = 18, align = "center", color = 0xFFFFFFFF, x = -5, y = -20, width = 60, height = 30 },
      { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, x = -88, y = -48, width = 176, height = 30 },
    } },
    { name = "item_2", type = "node", x = 0, y = 10, width = 201, height = 128.25, children = {
      { name = "image", type = "node", x = 0, y = 0 },
      { name = "numBack", type = "sprite", img = "ui_common/vip_shop_red_big_bg.png", x = 25, y = -20, width = 60, height = 30 },
      { name = "txt_num", type = "label", text = "99", size = 18, align = "center", color = 0xFFFFFFFF, x = -5, y = -20, width = 60, height = 30 },
      { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, x = -88, y = -48, width = 176, height = 30 },
    } },
    { name = "item_1", type = "node", x = -180, y = 10, width = 201, height = 128.25, children = {
      { name = "image", type = "node", x = 0, y = 0 },
      { name = "numBack", type = "sprite", img = "ui_common/vip_shop_red_big_bg.png", x = 25, y = -20, width = 60, height = 30 },
      { name = "txt_num", type = "label", text = "99", size = 18, align = "center", color = 0xFFFFFFFF, x = -5, y = -20, width = 60, height = 30 },
      { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, x = -88, y = -48, width = 176, height = 30 },
    } },
  },
}
return layout
