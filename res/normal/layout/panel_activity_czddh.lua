-- panel_activity_czddh: the recharge-points exchange (ActivityCHDDHPanel): the event's window and the points owned, the recharge button and the goods, four to a row (panel_chddh_item, 675 x 160, four shown, in "list").
-- Atlases: panel_activity_czddh, shop_goods, panel_activity_tuangou, ui_common.
-- names: background txt_title btn_close chongzhi chongzhi/btn chongzhi/txt_name comment_1 comment_2 comment_3 comment_4 comment_5 list
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "chongzhi", type = "node", x = 430, y = 220, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_join.png", img_down = "ui_common/common_btn_join.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "comment_1", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -520, y = 252, width = 800, height = 28 },
    { name = "comment_2", type = "label", text = "", size = 20, align = "left", color = 0xFFE14BFF, x = -520, y = 220, width = 600, height = 30 },
    { name = "comment_3", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -520, y = 190, width = 800, height = 24 },
    { name = "comment_4", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -520, y = 165, width = 800, height = 24 },
    { name = "comment_5", type = "label", text = "", size = 18, align = "left", color = 0x00FF00FF, x = -520, y = 140, width = 800, height = 24 },
    { name = "list", type = "list", x = 0, y = -110, width = 690, height = 420 },
  },
}
return layout
