-- activity_like_recharge_item: one day of the recharge-every-day event: its reward, a claim button and a claimed stamp.
-- List row, 577 x 169. Atlases: panel_activty_like_recharge, ui_common. The stamp group is named flag.
-- names: panel_bg day_num panel_item_1 panel_item_1/item_img name show_txt connent btn btn/btn_red btn/txt_name flag flag/bg flag/comment
local layout = {
  children = {
    { name = "panel_bg", type = "sprite", img = "panel_activty_like_recharge/panel_activty_like_recharge_item_bg.png", x = 0, y = 0, width = 577, height = 169 },
    { name = "day_num", type = "label", text = "\231\172\172X\229\164\169", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -270, y = 60, width = 160, height = 40 },
    { name = "panel_item_1", type = "node", x = -200, y = -15, children = {
      { name = "item_img", type = "node", x = 0, y = 0 },
    } },
    { name = "name", type = "label", text = "\229\144\141\229\173\151", size = 20, align = "left", color = 0xFFFFFFFF, x = -130, y = 10, width = 200, height = 40 },
    { name = "show_txt", type = "label", text = "\232\175\180\230\152\142", size = 20, align = "left", color = 0xFFFFFFFF, x = -130, y = -35, width = 200, height = 40 },
    { name = "connent", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, x = -20, y = 55, width = 300, height = 50 },
    { name = "btn", type = "node", x = 200, y = -30, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\233\162\134\229\143\150\233\162\134\229\143\150 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "flag", type = "node", x = 200, y = -30, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_tips_green.png", x = 0, y = 0 },
      { name = "comment", type = "label", text = "\229\183\178\233\162\134\229\143\150", size = 20, align = "center", color = 0xFFFFFFFF, x = -50, y = 0, width = 100, height = 30 },
    } },
  },
}
return layout
