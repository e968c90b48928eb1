-- activity_xspq_item: one milestone of the limited-dispatch newcomer event: dispatches, up to three rewards and its state.
-- List row, 636 x 156. Atlases: panel_activity_xspq, panel_activity, ui_common, shop_goods.
-- btn_lingqu, btn_qianwang and the stamp stand at one place; the row shows one of them.
-- names: background title_bg txt_com_1 txt_count item item/item_1 item/item_1/item_name item/item_1/item_img item/item_1/item_count item/item_1/item_count/background item/item_1/item_count/txt_num item/item_2 item/item_2/item_name item/item_2/item_img item/item_2/item_count item/item_2/item_count/background item/item_2/item_count/txt_num item/item_3 item/item_3/item_name item/item_3/item_img item/item_3/item_count item/item_3/item_count/background item/item_3/item_count/txt_num btn_lingqu btn_lingqu/btn btn_lingqu/txt_name btn_qianwang btn_qianwang/btn_red btn_qianwang/txt_name img_lingqu txt_lingqu
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_activity_xspq/panel_activity_xspq_item_bg.png", x = 0, y = 0, width = 636, height = 156 },
    { name = "title_bg", type = "sprite", img = "panel_activity/panel_activity_vip_small_bg_up.png", x = -200, y = 55 },
    { name = "txt_com_1", type = "label", text = "\233\171\152\231\186\167\231\137\185\229\183\165\231\180\175\232\174\161\230\180\190\233\129\163\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -360, y = 50, width = 220, height = 52 },
    { name = "txt_count", type = "label", text = "123", size = 20, align = "left", color = 0x00FF00FF, x = -140, y = 50, width = 80, height = 52 },
    { name = "item", type = "node", x = -90, y = -15, children = {
      { name = "item_1", type = "node", x = -130, y = 0, children = {
        { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = -35, children = {
          { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
        } },
      } },
      { name = "item_2", type = "node", x = 0, y = 0, children = {
        { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = -35, children = {
          { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
        } },
      } },
      { name = "item_3", type = "node", x = 130, y = 0, children = {
        { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
        { name = "item_img", type = "node", x = 0, y = 0 },
        { name = "item_count", type = "node", x = 30, y = -35, children = {
          { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0 },
          { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
        } },
      } },
    } },
    { name = "btn_lingqu", type = "node", x = 220, y = -20, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_join.png", img_down = "ui_common/common_btn_join.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\165\150\229\138\177\233\162\132\232\167\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_qianwang", type = "node", x = 220, y = -20, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\137\141\229\190\128\229\137\141\229\190\128 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "img_lingqu", type = "sprite", img = "ui_common/common_tips_green.png", x = 220, y = -20 },
    { name = "txt_lingqu", type = "label", text = "\229\183\178\233\162\134\229\143\150", size = 20, align = "center", color = 0x00FF00FF, x = 170, y = -20, width = 100, height = 40 },
  },
}
return layout
