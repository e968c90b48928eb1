-- item_activity_sp_up_rate: one raised blueprint of the special draw: ship picture, type, name, rate, quality and the raised mark.
-- List row, 555 x 133, spanning x -435 to 120. Atlases: ui_common, panel_activity_sp_up.
-- names: ship_bg ship_img_bg ship_img ship_type ship_name paper_num ship_qua ship_qua/comment_1 ship_qua/start up
local layout = {
  children = {
    { name = "ship_bg", type = "sprite", img = "common_bg_item.png", scale9 = 1, maxw = 555, maxh = 133, x = -435, y = 0, width = 555, height = 133 },
    { name = "ship_img_bg", type = "node", x = -360, y = 0 },
    { name = "ship_img", type = "node", x = -360, y = 0 },
    { name = "ship_type", type = "node", x = -405, y = 45 },
    { name = "ship_name", type = "label", text = "XXX", size = 20, align = "left", color = 0x00FF00FF, x = -280, y = 35, width = 200, height = 40 },
    { name = "paper_num", type = "label", text = "\230\166\130\231\142\135\239\188\154", size = 20, align = "left", color = 0xFFFFFFFF, x = -280, y = -5, width = 200, height = 40 },
    { name = "ship_qua", type = "node", x = -230, y = -40, children = {
      { name = "comment_1", type = "label", text = "\229\147\129\232\180\168\239\188\1549", size = 18, align = "left", color = 0xFFFFFFFF, x = -60, y = 0, width = 100, height = 30 },
      { name = "start", type = "sprite", img = "ui_common/star.png", x = 50, y = 0 },
    } },
    { name = "up", type = "sprite", img = "panel_activity_sp_up/panel_activity_sp_up_words.png", x = 30, y = 0, width = 158, height = 98 },
  },
}
return layout
