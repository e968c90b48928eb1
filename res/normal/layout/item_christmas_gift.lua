-- item_christmas_gift: one gift row of the Christmas special gift: its need, its rewards, its count and the claim button (list row, 820 x 150).
-- Atlas: ui_common.
-- names: bg txt_name txt_times item_1 item_1/item_name item_1/item_img item_1/item_count item_1/item_count/background item_1/item_count/txt_num item_2 item_2/item_name item_2/item_img item_2/item_count item_2/item_count/background item_2/item_count/txt_num item_3 item_3/item_name item_3/item_img item_3/item_count item_3/item_count/background item_3/item_count/txt_num btn btn/btn_red btn/txt_name
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_small_lite.png", x = 0, y = 0 },
    { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -400, y = 45, width = 300, height = 28 },
    { name = "txt_times", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -400, y = 10, width = 300, height = 28 },
    { name = "item_1", type = "node", x = -50, y = 15, children = {
      { name = "item_name", type = "label", text = "Item", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -68, width = 140, height = 26 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = 35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = -15, width = 80, height = 26 },
      } },
    } },
    { name = "item_2", type = "node", x = 90, y = 15, children = {
      { name = "item_name", type = "label", text = "Item", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -68, width = 140, height = 26 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = 35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = -15, width = 80, height = 26 },
      } },
    } },
    { name = "item_3", type = "node", x = 230, y = 15, children = {
      { name = "item_name", type = "label", text = "Item", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -68, width = 140, height = 26 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = 35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = -15, width = 80, height = 26 },
      } },
    } },
    { name = "btn", type = "node", x = 340, y = -20, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Claim", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
    } },
  },
}
return layout
