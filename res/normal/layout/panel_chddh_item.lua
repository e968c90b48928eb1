-- panel_chddh_item: one row of the recharge-points exchange: four goods, each with its amount, the exchanges left, a sold-out stamp and the exchange button.
-- List row, 675 x 160. Atlases: panel_activity_czddh, shop_goods, ui_common.
-- names: bg item_1 item_1/item item_1/item/item_img item_1/item/item_name item_1/item/item_count item_1/item/item_count/txt_num item_1/btn item_1/btn/btn item_1/btn/name item_1/count item_1/count/bg item_1/count/commen item_1/flag item_1/flag/txt item_2 item_2/item item_2/item/item_img item_2/item/item_name item_2/item/item_count item_2/item/item_count/txt_num item_2/btn item_2/btn/btn item_2/btn/name item_2/count item_2/count/bg item_2/count/commen item_2/flag item_2/flag/txt item_3 item_3/item item_3/item/item_img item_3/item/item_name item_3/item/item_count item_3/item/item_count/txt_num item_3/btn item_3/btn/btn item_3/btn/name item_3/count item_3/count/bg item_3/count/commen item_3/flag item_3/flag/txt item_4 item_4/item item_4/item/item_img item_4/item/item_name item_4/item/item_count item_4/item/item_count/txt_num item_4/btn item_4/btn/btn item_4/btn/name item_4/count item_4/count/bg item_4/count/commen item_4/flag item_4/flag/txt
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 670, height = 156 },
    { name = "item_1", type = "node", x = -250, y = 0, width = 160, height = 156, children = {
      { name = "item", type = "node", x = 0, y = 20, children = {
        { name = "item_img", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 90, height = 90 },
        { name = "item_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = -75, y = 58, width = 150, height = 24 },
        { name = "item_count", type = "node", x = 30, y = -30, children = {
          { name = "txt_num", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 24 },
        } },
      } },
      { name = "btn", type = "node", x = 0, y = -55, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_join.png", img_down = "ui_common/common_btn_join.png", img_disable = "ui_common/common_btn_gray.png", x = 0, y = 0 },
        { name = "name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
      } },
      { name = "count", type = "node", x = 0, y = -20, children = {
        { name = "bg", type = "sprite", img = "shop_goods/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "commen", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 22 },
      } },
      { name = "flag", type = "node", x = 0, y = 20, children = {
        { name = "txt", type = "label", text = "", size = 20, align = "center", color = 0xFF3C3CFF, x = -70, y = 0, width = 140, height = 30 },
      } },
    } },
    { name = "item_2", type = "node", x = -85, y = 0, width = 160, height = 156, children = {
      { name = "item", type = "node", x = 0, y = 20, children = {
        { name = "item_img", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 90, height = 90 },
        { name = "item_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = -75, y = 58, width = 150, height = 24 },
        { name = "item_count", type = "node", x = 30, y = -30, children = {
          { name = "txt_num", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 24 },
        } },
      } },
      { name = "btn", type = "node", x = 0, y = -55, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_join.png", img_down = "ui_common/common_btn_join.png", img_disable = "ui_common/common_btn_gray.png", x = 0, y = 0 },
        { name = "name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
      } },
      { name = "count", type = "node", x = 0, y = -20, children = {
        { name = "bg", type = "sprite", img = "shop_goods/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "commen", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 22 },
      } },
      { name = "flag", type = "node", x = 0, y = 20, children = {
        { name = "txt", type = "label", text = "", size = 20, align = "center", color = 0xFF3C3CFF, x = -70, y = 0, width = 140, height = 30 },
      } },
    } },
    { name = "item_3", type = "node", x = 80, y = 0, width = 160, height = 156, children = {
      { name = "item", type = "node", x = 0, y = 20, children = {
        { name = "item_img", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 90, height = 90 },
        { name = "item_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = -75, y = 58, width = 150, height = 24 },
        { name = "item_count", type = "node", x = 30, y = -30, children = {
          { name = "txt_num", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 24 },
        } },
      } },
      { name = "btn", type = "node", x = 0, y = -55, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_join.png", img_down = "ui_common/common_btn_join.png", img_disable = "ui_common/common_btn_gray.png", x = 0, y = 0 },
        { name = "name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
      } },
      { name = "count", type = "node", x = 0, y = -20, children = {
        { name = "bg", type = "sprite", img = "shop_goods/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "commen", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 22 },
      } },
      { name = "flag", type = "node", x = 0, y = 20, children = {
        { name = "txt", type = "label", text = "", size = 20, align = "center", color = 0xFF3C3CFF, x = -70, y = 0, width = 140, height = 30 },
      } },
    } },
    { name = "item_4", type = "node", x = 245, y = 0, width = 160, height = 156, children = {
      { name = "item", type = "node", x = 0, y = 20, children = {
        { name = "item_img", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 90, height = 90 },
        { name = "item_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = -75, y = 58, width = 150, height = 24 },
        { name = "item_count", type = "node", x = 30, y = -30, children = {
          { name = "txt_num", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 24 },
        } },
      } },
      { name = "btn", type = "node", x = 0, y = -55, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_join.png", img_down = "ui_common/common_btn_join.png", img_disable = "ui_common/common_btn_gray.png", x = 0, y = 0 },
        { name = "name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
      } },
      { name = "count", type = "node", x = 0, y = -20, children = {
        { name = "bg", type = "sprite", img = "shop_goods/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "commen", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 22 },
      } },
      { name = "flag", type = "node", x = 0, y = 20, children = {
        { name = "txt", type = "label", text = "", size = 20, align = "center", color = 0xFF3C3CFF, x = -70, y = 0, width = 140, height = 30 },
      } },
    } },
  },
}
return layout
