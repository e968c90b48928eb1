-- item_activity_recharge_gift: one gift of the recharge-gift event: which recharge, three items, the claim button and the claimed stamp.
-- List row, 515 x 145, lying right of its origin (x from 0 to 515).
-- Atlases: panel_activity_recharge_gift, shop_goods, ui_common.
-- names: bg titlebg title item1 item1/name_label item1/icon item1/red_tips item1/red_tips/background item1/red_tips/txt_num item2 item2/name_label item2/icon item2/red_tips item2/red_tips/background item2/red_tips/txt_num item3 item3/name_label item3/icon item3/red_tips item3/red_tips/background item3/red_tips/txt_num get_btn point_btn_label already already/bg already/comment
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_activity_recharge_gift/panel_activity_recharge_gift_right_bg.png", x = 257.5, y = 2.5, width = 515, height = 145 },
    { name = "titlebg", type = "sprite", img = "panel_activity_recharge_gift/panel_activity_recharge_gift_right_bg_red.png", x = 400, y = 55 },
    { name = "title", type = "label", text = "\231\172\172\229\155\155\230\172\161\229\165\150\229\138\177", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 320, y = 55, width = 160, height = 40 },
    { name = "item1", type = "node", x = 70, y = -5, width = 135, height = 144.6, children = {
      { name = "name_label", type = "label", text = "\233\129\147\229\133\183\229\144\141\229\173\151", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -65, y = -55, width = 130, height = 30 },
      { name = "icon", type = "node", x = 0, y = 0 },
      { name = "red_tips", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0, width = 61, height = 27 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -30.5, y = 0, width = 61, height = 27 },
      } },
    } },
    { name = "item2", type = "node", x = 200, y = -5, width = 135, height = 144.6, children = {
      { name = "name_label", type = "label", text = "\233\129\147\229\133\183\229\144\141\229\173\151", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -65, y = -55, width = 130, height = 30 },
      { name = "icon", type = "node", x = 0, y = 0 },
      { name = "red_tips", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0, width = 61, height = 27 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -30.5, y = 0, width = 61, height = 27 },
      } },
    } },
    { name = "item3", type = "node", x = 330, y = -5, width = 135, height = 144.6, children = {
      { name = "name_label", type = "label", text = "\233\129\147\229\133\183\229\144\141\229\173\151", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -65, y = -55, width = 130, height = 30 },
      { name = "icon", type = "node", x = 0, y = 0 },
      { name = "red_tips", type = "node", x = 30, y = -35, children = {
        { name = "background", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 0, y = 0, width = 61, height = 27 },
        { name = "txt_num", type = "label", text = "999", size = 18, align = "center", color = 0xFFFFFFFF, x = -30.5, y = 0, width = 61, height = 27 },
      } },
    } },
    { name = "get_btn", type = "btn", img_normal = "ui_common/new_common_btn_sure_red.png", img_down = "ui_common/new_common_btn_sure_red_active.png", x = 450, y = -20 },
    { name = "point_btn_label", type = "label", text = "\233\162\134   \229\143\150", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 395, y = -20, width = 110, height = 40 },
    { name = "already", type = "node", x = 450, y = -20, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_tips_green.png", x = 0, y = 0 },
      { name = "comment", type = "label", text = "\229\183\178\233\162\134\229\143\150", size = 20, align = "center", color = 0xFFFFFFFF, x = -50, y = 0, width = 100, height = 30 },
    } },
  },
}
return layout
