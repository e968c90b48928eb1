-- item_guard_oil_reward: one first-clear reward of the oil-field defence: title, three rewards, the claim button or its stamp.
-- List row, 876 x 146. Atlases: panel_activity_cqzj, ui_common, shop_goods.
-- names: bg txt_title item_1 item_1/item_name item_1/item_img item_1/item_count item_1/item_count/background item_1/item_count/txt_num item_2 item_2/item_name item_2/item_img item_2/item_count item_2/item_count/background item_2/item_count/txt_num item_3 item_3/item_name item_3/item_img item_3/item_count item_3/item_count/background item_3/item_count/txt_num btn_red btn_red/btn_red btn_red/txt_name bg_lingqu txt_lingqu
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_activity_cqzj/panel_activity_cqzj_jl_item_bg.png", x = 0, y = 0, width = 876, height = 146 },
    { name = "txt_title", type = "label", text = "10000\231\167\175\229\136\134", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -420, y = 0, width = 200, height = 86 },
    { name = "item_1", type = "node", x = -120, y = -5, width = 197, height = 122.95, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 40, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0, width = 80, height = 30 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_2", type = "node", x = 50, y = -5, width = 197, height = 122.95, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 40, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0, width = 80, height = 30 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_3", type = "node", x = 220, y = -5, width = 197, height = 122.95, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 40, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0, width = 80, height = 30 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "btn_red", type = "node", x = 360, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "bg_lingqu", type = "sprite", img = "ui_common/common_tips_green.png", x = 360, y = 0, width = 110, height = 40 },
    { name = "txt_lingqu", type = "label", text = "\229\183\178\233\162\134\229\143\150", size = 20, align = "center", color = 0x00FF00FF, x = 305, y = 0, width = 110, height = 40 },
  },
}
return layout
