-- item_activity_trainee_resource: one pack card of the trainee offers, resource kind: title, bonus banner, discount badge, four items and the buy-or-claim button.
-- Card, 582 x 398, centred. Atlases: panel_activity_trainee, ui_common.
-- The banner's two bonus lines overlap; the card shows one of them and one of the two descriptions.
-- names: bg_small icon title item_1 item_1/txt_name item_1/img item_1/count item_1/count/background item_1/count/txt_num item_2 item_2/txt_name item_2/img item_2/count item_2/count/background item_2/count/txt_num item_3 item_3/txt_name item_3/img item_3/count item_3/count/background item_3/count/txt_num item_4 item_4/txt_name item_4/img item_4/count item_4/count/background item_4/count/txt_num desc count count/bg count/desc count/txt_1 count/txt_2 count/txt_3 count/txt_4 count/txt_5 count/txt_6 num_bg cut cut_common recharge_btn txt_get hav_flag discount discount/ori_price discount/delete discount/arrow discount/now_price
local layout = {
  children = {
    { name = "bg_small", type = "sprite", img = "panel_activity_trainee/panel_activity_trainee_cell_bg1.png", x = 0, y = 0, width = 582, height = 398 },
    { name = "icon", type = "node", x = 0, y = 80 },
    { name = "title", type = "label", text = "title", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 175, width = 400, height = 40 },
    { name = "item_1", type = "node", x = -210, y = -55, width = 183, height = 123.95, children = {
      { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "img", type = "node", x = 0, y = 0 },
      { name = "count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_2", type = "node", x = -70, y = -55, width = 183, height = 123.95, children = {
      { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "img", type = "node", x = 0, y = 0 },
      { name = "count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_3", type = "node", x = 70, y = -55, width = 183, height = 123.95, children = {
      { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "img", type = "node", x = 0, y = 0 },
      { name = "count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_4", type = "node", x = 210, y = -55, width = 183, height = 123.95, children = {
      { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "img", type = "node", x = 0, y = 0 },
      { name = "count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "desc", type = "label", text = "XXX", size = 20, align = "center", color = 0xFFFFFFFF, x = -280.98, y = 35, width = 561.95, height = 71.45 },
    { name = "count", type = "node", x = 0, y = 130, children = {
      { name = "bg", type = "sprite", img = "battleRoundBack.png", scale9 = 1, maxw = 419.4, maxh = 38.35, x = -209.7, y = 0, width = 419.4, height = 38.35 },
      { name = "desc", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, x = -280, y = -95, width = 560.95, height = 71.45 },
      { name = "txt_1", type = "label", text = "\230\136\152\229\136\151\232\136\176", size = 20, align = "right", color = 0xC850FFFF, x = -160, y = 0, width = 100, height = 40 },
      { name = "txt_2", type = "label", text = "\229\155\190\231\186\184", size = 20, align = "left", color = 0xFFFFFFFF, x = -60, y = 0, width = 50, height = 40 },
      { name = "txt_3", type = "label", text = "5+5", size = 32, align = "left", color = 0x00FF00FF, x = -10, y = 0, width = 70, height = 40 },
      { name = "txt_4", type = "label", text = "\229\188\160", size = 20, align = "left", color = 0xFFFFFFFF, x = 60, y = 0, width = 30, height = 40 },
      { name = "txt_5", type = "label", text = "\232\191\158\231\187\17321\229\164\169\239\188\140\231\180\175\232\174\161\229\134\141\233\128\129", size = 20, align = "right", color = 0xFFFFFFFF, x = -180, y = 0, width = 220, height = 40 },
      { name = "txt_6", type = "label", text = "5880\233\146\187\231\159\179", size = 32, align = "left", color = 0xFF9900FF, x = 40, y = 0, width = 160, height = 40 },
    } },
    { name = "num_bg", type = "sprite", img = "panel_activity_trainee/panel_activity_trainee_num_bg.png", x = -215, y = 160, width = 147, height = 83 },
    { name = "cut", type = "node", x = -230, y = 160 },
    { name = "cut_common", type = "sprite", img = "ui_common/ui_common_activity_num_percent.png", x = -190, y = 160 },
    { name = "recharge_btn", type = "btn", img_normal = "panel_activity_trainee/common_activity_btn_sc_nomal.png", img_down = "panel_activity_trainee/common_activity_btn_sc_active.png", x = 0, y = -160 },
    { name = "txt_get", type = "label", text = "\194\16566.66", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -100, y = -160, width = 200, height = 40 },
    { name = "hav_flag", type = "label", text = "\194\16566.66", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -100, y = -160, width = 200, height = 40 },
    { name = "discount", type = "node", x = 0, y = -160, children = {
      { name = "ori_price", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -90, y = 0, width = 80, height = 30 },
      { name = "delete", type = "sprite", img = "panel_activity_trainee/panel_activity_trainee_delete.png", x = -50, y = 0 },
      { name = "arrow", type = "sprite", img = "panel_activity_trainee/panel_activity_trainee_arrow.png", x = 0, y = 0 },
      { name = "now_price", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = 10, y = 0, width = 80, height = 30 },
    } },
  },
}
return layout
