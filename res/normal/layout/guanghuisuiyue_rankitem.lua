-- guanghuisuiyue_rankitem: one row of the shine-times ranking: rank, name and score.
-- List row, 434 x 40. Atlas: ui_common.
-- names: bg rank img name score
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_rank_bg_last.png", x = 0, y = 0, width = 434, height = 40 },
    { name = "rank", type = "label", text = "1", size = 20, align = "center", color = 0xFFFFFFFF, x = -215, y = 0, width = 60, height = 40 },
    { name = "img", type = "node", x = -185, y = 0 },
    { name = "name", type = "label", text = "1_xxxxx", size = 20, align = "left", color = 0xFFFFFFFF, x = -140, y = 0, width = 200, height = 40 },
    { name = "score", type = "label", text = "200", size = 20, align = "right", color = 0xFFFFFFFF, x = 85, y = 0, width = 120, height = 40 },
  },
}
return layout
