-- item_event_recharge_row: one row of the recharge and exchange event lists: a title, up to four rewards, and a button or a stamp.
-- List row, 640 x 150. Atlases: ui_common, shop_goods.
-- A reward cell: its backing with the icon at its centre (the icon made small enough for the backing), the count
-- on the backing's lower right corner, and the name in two lines under it, made smaller where it needs more.
-- names: bg txt_name item_1 item_1/item_bg item_1/item_img item_1/item_count item_1/item_count/background item_1/item_count/txt_num item_1/item_name item_2 item_2/item_bg item_2/item_img item_2/item_count item_2/item_count/background item_2/item_count/txt_num item_2/item_name item_3 item_3/item_bg item_3/item_img item_3/item_count item_3/item_count/background item_3/item_count/txt_num item_3/item_name item_4 item_4/item_bg item_4/item_img item_4/item_count item_4/item_count/background item_4/item_count/txt_num item_4/item_name btn_red btn_red/btn_red btn_red/txt_name txt_stamp
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 630, height = 144 },
    { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -300, y = 56, width = 440, height = 30 },
    { name = "item_1", type = "node", x = -250, y = 0, children = {
      { name = "item_bg", type = "sprite", img = "ui_common/common_item_bg.png", x = 0, y = 2, width = 72, height = 72 },
      { name = "item_img", type = "node", x = 0, y = 2 },
      { name = "item_count", type = "node", x = 24, y = -22, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_bg.png", x = 0, y = 0, width = 60, height = 27 },
        { name = "txt_num", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, fit = 1, x = -30, y = 0, width = 60, height = 27 },
      } },
      { name = "item_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, fit = 1, x = -56, y = -53, width = 112, height = 34 },
    } },
    { name = "item_2", type = "node", x = -134, y = 0, children = {
      { name = "item_bg", type = "sprite", img = "ui_common/common_item_bg.png", x = 0, y = 2, width = 72, height = 72 },
      { name = "item_img", type = "node", x = 0, y = 2 },
      { name = "item_count", type = "node", x = 24, y = -22, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_bg.png", x = 0, y = 0, width = 60, height = 27 },
        { name = "txt_num", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, fit = 1, x = -30, y = 0, width = 60, height = 27 },
      } },
      { name = "item_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, fit = 1, x = -56, y = -53, width = 112, height = 34 },
    } },
    { name = "item_3", type = "node", x = -18, y = 0, children = {
      { name = "item_bg", type = "sprite", img = "ui_common/common_item_bg.png", x = 0, y = 2, width = 72, height = 72 },
      { name = "item_img", type = "node", x = 0, y = 2 },
      { name = "item_count", type = "node", x = 24, y = -22, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_bg.png", x = 0, y = 0, width = 60, height = 27 },
        { name = "txt_num", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, fit = 1, x = -30, y = 0, width = 60, height = 27 },
      } },
      { name = "item_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, fit = 1, x = -56, y = -53, width = 112, height = 34 },
    } },
    { name = "item_4", type = "node", x = 98, y = 0, children = {
      { name = "item_bg", type = "sprite", img = "ui_common/common_item_bg.png", x = 0, y = 2, width = 72, height = 72 },
      { name = "item_img", type = "node", x = 0, y = 2 },
      { name = "item_count", type = "node", x = 24, y = -22, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_bg.png", x = 0, y = 0, width = 60, height = 27 },
        { name = "txt_num", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, fit = 1, x = -30, y = 0, width = 60, height = 27 },
      } },
      { name = "item_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, fit = 1, x = -56, y = -53, width = 112, height = 34 },
    } },
    { name = "btn_red", type = "node", x = 240, y = -10, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_join.png", img_down = "ui_common/common_btn_join.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "txt_stamp", type = "label", text = "", size = 22, align = "center", color = 0x00FF00FF, x = 170, y = -10, width = 140, height = 40 },
  },
}
return layout
