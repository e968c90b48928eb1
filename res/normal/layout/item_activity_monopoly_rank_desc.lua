-- item_activity_monopoly_rank_desc: one rank-reward row of the Monopoly description: the rank column and up to five rewards.
-- List row, 845 x 133.85. Atlases: panel_panel_tanbao_xiangqing, ui_common. The cells stand from item_5 to item_1.
-- names: bg item_5 item_5/item_name item_5/item_img item_5/item_count item_5/item_count/background item_5/item_count/txt_num item_4 item_4/item_name item_4/item_img item_4/item_count item_4/item_count/background item_4/item_count/txt_num item_3 item_3/item_name item_3/item_img item_3/item_count item_3/item_count/background item_3/item_count/txt_num item_2 item_2/item_name item_2/item_img item_2/item_count item_2/item_count/background item_2/item_count/txt_num item_1 item_1/item_name item_1/item_img item_1/item_count item_1/item_count/background item_1/item_count/txt_num txt_mingci_1 mingci_2_bg txt_mingci_3 txt_mingci_2 txt_other
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "Treasure-3-sliders-in-the-background_03.png", scale9 = 1, maxw = 845, maxh = 133.85, x = -422.5, y = 0, width = 845, height = 133.85 },
    { name = "item_5", type = "node", x = 345, y = -5, width = 131, height = 143.5, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_4", type = "node", x = 215, y = -5, width = 131, height = 143.5, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_3", type = "node", x = 85, y = -5, width = 131, height = 143.5, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_2", type = "node", x = -45, y = -5, width = 131, height = 143.5, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_1", type = "node", x = -175, y = -5, width = 131, height = 143.5, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "txt_mingci_1", type = "label", text = "\231\172\172", size = 20, align = "left", color = 0xFFFFFFFF, x = -400, y = 0, width = 40, height = 40 },
    { name = "mingci_2_bg", type = "node", x = -330, y = 0 },
    { name = "txt_mingci_3", type = "label", text = "\229\144\141", size = 20, align = "right", color = 0xFFFFFFFF, x = -300, y = 0, width = 40, height = 40 },
    { name = "txt_mingci_2", type = "label", text = "8888~8888", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -410, y = 0, width = 160, height = 40 },
    { name = "txt_other", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -410, y = 0, width = 160, height = 80 },
  },
}
return layout
