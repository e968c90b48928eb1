-- item_ocean_cruise_achieve: one achievement of the ocean cruise: two lines, three rewards, the claim button or its stamp.
-- List row, 876 x 146. Atlases: panel_activity_cqzj, ui_common.
-- names: bg txt_title txt_rank img dw_img item_1 item_1/item_name item_1/item_img item_1/item_count item_1/item_count/background item_1/item_count/txt_num item_2 item_2/item_name item_2/item_img item_2/item_count item_2/item_count/background item_2/item_count/txt_num item_3 item_3/item_name item_3/item_img item_3/item_count item_3/item_count/background item_3/item_count/txt_num btn_red btn_red/btn_red btn_red/txt_name bg_lingqu txt_reset
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_activity_cqzj/panel_activity_cqzj_jl_item_bg.png", x = 0, y = 0, width = 876, height = 146 },
    { name = "txt_title", type = "label", text = "10000\231\167\175\229\136\134", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -340, y = 25, width = 240, height = 40 },
    { name = "txt_rank", type = "label", text = "10000\231\167\175\229\136\134", size = 20, align = "left", color = 0x00FF00FF, x = -340, y = -15, width = 240, height = 40 },
    { name = "img", type = "node", x = -380, y = 5 },
    { name = "dw_img", type = "node", x = -300, y = -50 },
    { name = "item_1", type = "node", x = -120, y = -5, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_2", type = "node", x = 30, y = -5, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_3", type = "node", x = 180, y = -5, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "btn_red", type = "node", x = 340, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "bg_lingqu", type = "sprite", img = "ui_common/ui_common_get.png", x = 340, y = 0 },
    { name = "txt_reset", type = "label", text = "\230\175\143\229\145\168\230\151\16524\231\130\185\233\135\141\231\189\174", size = 20, align = "center", color = 0xFFFFFFFF, x = 240, y = -50, width = 200, height = 40 },
  },
}
return layout
