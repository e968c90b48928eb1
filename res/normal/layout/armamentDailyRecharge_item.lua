-- armamentDailyRecharge_item: one task of the armament daily recharge: the task, its progress, up to three rewards and its state.
-- List row, 804 x 191. Atlases: panel_activity, ui_common.
-- btn_charge, btn_get and out_ico stand at one place; the row shows the one of the task's state.
-- names: bg label_desc label_progress item_1 item_1/item_name item_1/item_img item_1/item_count item_1/item_count/background item_1/item_count/txt_num item_2 item_2/item_name item_2/item_img item_2/item_count item_2/item_count/background item_2/item_count/txt_num item_3 item_3/item_name item_3/item_img item_3/item_count item_3/item_count/background item_3/item_count/txt_num btn_charge btn_charge/btn_red btn_charge/txt_name btn_get btn_get/btn_red btn_get/txt_name out_ico
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_activity/active_common_small_bg.png", x = 0, y = 0, width = 804, height = 191 },
    { name = "label_desc", type = "label", text = "\231\180\175\232\174\161\229\133\133\229\128\188xxxxx\233\146\187\231\159\179", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -380, y = 70, width = 400, height = 40 },
    { name = "label_progress", type = "label", text = "\231\180\175\232\174\161\229\133\133\229\128\188\239\188\1541000/1000", size = 20, align = "left", color = 0x00FF00FF, x = 200, y = 40, width = 240, height = 40 },
    { name = "item_1", type = "node", x = -300, y = -10, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_2", type = "node", x = -140, y = -10, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_3", type = "node", x = 20, y = -10, children = {
      { name = "item_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "item_img", type = "node", x = 0, y = 0 },
      { name = "item_count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "btn_charge", type = "node", x = 300, y = -20, children = {
      { name = "btn_red", type = "btn", img_normal = "panel_activity/common_activity_btn_tongyong_nomal.png", img_down = "panel_activity/common_activity_btn_tongyong_active.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\233\162\134\229\143\150", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_get", type = "node", x = 300, y = -20, children = {
      { name = "btn_red", type = "btn", img_normal = "panel_activity/common_activity_btn_tongyong_red_normal.png", img_down = "panel_activity/common_activity_btn_tongyong_active.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\233\162\134\229\143\150", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "out_ico", type = "sprite", img = "ui_common/ui_common_get.png", x = 300, y = -20 },
  },
}
return layout
