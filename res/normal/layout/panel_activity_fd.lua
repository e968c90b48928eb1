-- panel_activity_fd: the lucky-bag shop (ActivityFDPanel): the event's offers of the shop table, each bought with gems (activity_fd_item, 604 x 156, in "list").
-- Atlases: panel_activity_jgbx_dh, ui_common.
-- names: background txt_title btn_close comment_1 comment_2 list
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "comment_1", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -520, y = 250, width = 800, height = 28 },
    { name = "comment_2", type = "label", text = "", size = 20, align = "left", color = 0xFFE14BFF, x = -520, y = 220, width = 600, height = 30 },
    { name = "list", type = "list", x = 0, y = -60, width = 620, height = 440 },
  },
}
return layout
