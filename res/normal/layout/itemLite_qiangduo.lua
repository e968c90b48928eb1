-- itemLite_qiangduo: a drop cell of the plunder results, drawn as a treasure box.
-- Component. Atlases: panel_game_over, ui_common. What the anchors receive lies under the box.
-- names: box_effect image frame_effect effect zhezhao bg_box numBack txt_num txt_name
local layout = {
  children = {
    { name = "box_effect", type = "node", x = 0, y = 0 },
    { name = "image", type = "node", x = 0, y = 0 },
    { name = "frame_effect", type = "node", x = 0, y = 0 },
    { name = "effect", type = "node", x = 0, y = 0 },
    { name = "zhezhao", type = "node", x = 0, y = 0 },
    { name = "bg_box", type = "sprite", img = "panel_game_over/gameover_xiangzi.png", x = 0, y = 0, width = 94, height = 95 },
    { name = "numBack", type = "sprite", img = "ui_common/shop_blue_bg.png", x = 35, y = 35, width = 46, height = 27 },
    { name = "txt_num", type = "label", text = "99", size = 18, align = "center", color = 0xFFFFFFFF, x = 12, y = 35, width = 46, height = 27 },
    { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, x = -85, y = -75, width = 170, height = 50 },
  },
}
return layout
