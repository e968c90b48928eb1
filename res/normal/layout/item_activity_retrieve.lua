-- item_activity_retrieve: one entry of the retrieve page: the missed feature, three rewards and the gold and gem options with their stamps.
-- List row, 804 x 191. Atlases: panel_activity, panel_activity_retrieve, ui_common.
-- names: bg_small title level item_1 item_1/txt_name item_1/img item_1/count item_1/count/background item_1/count/txt_num item_2 item_2/txt_name item_2/img item_2/count item_2/count/background item_2/count/txt_num item_3 item_3/txt_name item_3/img item_3/count item_3/count/background item_3/count/txt_num arrow more_txt trans first_btn first_btn/btn first_btn/txt_name gold gold_txt first_already first_already/bg second_btn second_btn/btn second_btn/txt_name gem gem_txt second_already second_already/bg
local layout = {
  children = {
    { name = "bg_small", type = "sprite", img = "panel_activity/active_common_small_bg.png", x = 23, y = -16.5, width = 804, height = 191 },
    { name = "bg_small", type = "sprite", img = "panel_activity_retrieve/panel_activity_retrieve_bg_line.png", x = 243, y = -16.5, width = 364, height = 191 },
    { name = "title", type = "label", text = "\230\178\185\231\148\176\228\191\157\229\141\171\230\136\152", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -370, y = 60, width = 240, height = 40 },
    { name = "level", type = "label", text = "VIP5 \229\143\175\232\191\189\229\155\158", size = 20, align = "left", color = 0xFFD200FF, x = -170, y = 60, width = 160, height = 40 },
    { name = "item_1", type = "node", x = -300, y = -20, width = 183, height = 123.95, children = {
      { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "img", type = "node", x = 0, y = 0 },
      { name = "count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_2", type = "node", x = -180, y = -20, width = 183, height = 123.95, children = {
      { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "img", type = "node", x = 0, y = 0 },
      { name = "count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "item_3", type = "node", x = -60, y = -20, width = 183, height = 123.95, children = {
      { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -65, width = 140, height = 30 },
      { name = "img", type = "node", x = 0, y = 0 },
      { name = "count", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 0, y = 0 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = 0, width = 80, height = 30 },
      } },
    } },
    { name = "arrow", type = "sprite", img = "panel_activity_retrieve/panel_activity_retrieve_arrow.png", x = 20, y = -10, width = 48, height = 48 },
    { name = "more_txt", type = "label", text = "\230\155\180\229\164\154", size = 20, align = "center", color = 0xFFFFFFFF, x = -15, y = -45, width = 70, height = 40 },
    { name = "trans", type = "sprite", img = "transparent.png", scale9 = 1, maxw = 70, maxh = 140, x = -15, y = -20, width = 70, height = 140 },
    { name = "first_btn", type = "node", x = 150, y = 0, children = {
      { name = "btn", type = "btn", img_normal = "panel_activity/common_activity_btn_tongyong_nomal.png", img_down = "panel_activity/common_activity_btn_tongyong_active.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\233\162\134\229\143\150", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "gold", type = "sprite", img = "ui_common/Gold-COINS.png", x = 110, y = -50, width = 32, height = 32 },
    { name = "gold_txt", type = "label", text = "9999999", size = 20, align = "left", color = 0xFFFFFFFF, x = 130, y = -50, width = 120, height = 40 },
    { name = "first_already", type = "node", x = 150, y = 0, children = {
      { name = "bg", type = "sprite", img = "ui_common/ui_common_get.png", x = 0, y = 0, width = 138, height = 113 },
    } },
    { name = "second_btn", type = "node", x = 330, y = 0, children = {
      { name = "btn", type = "btn", img_normal = "panel_activity/common_activity_btn_tongyong_red_normal.png", img_down = "panel_activity/common_activity_btn_tongyong_active.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\233\162\134\229\143\150", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "gem", type = "sprite", img = "ui_common/gem.png", x = 300, y = -50, width = 32, height = 28 },
    { name = "gem_txt", type = "label", text = "60", size = 20, align = "left", color = 0xFFFFFFFF, x = 320, y = -50, width = 100, height = 40 },
    { name = "second_already", type = "node", x = 330, y = 0, children = {
      { name = "bg", type = "sprite", img = "ui_common/ui_common_get.png", x = 0, y = 0, width = 138, height = 113 },
    } },
  },
}
return layout
