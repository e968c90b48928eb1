-- activity_cqzj_item: one line of the legendary-warship ranking: rank, name and score.
-- List row, 434 x 40. Atlas: ui_common. bg_1 and bg_2 are alternatives of one place.
-- names: bg_1 bg_2 txt_rank rank_img txt_name txt_score
local layout = {
  children = {
    { name = "bg_1", type = "sprite", img = "ui_common/common_rank_bg_last.png", x = 0, y = 0, width = 434, height = 40 },
    { name = "bg_2", type = "sprite", img = "ui_common/common_rank_bg_first.png", x = 0, y = 0, width = 434, height = 40 },
    { name = "txt_rank", type = "label", text = "11", size = 20, align = "center", color = 0xFFFFFFFF, x = -215, y = 0, width = 60, height = 40 },
    { name = "rank_img", type = "node", x = -185, y = 0 },
    { name = "txt_name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155\228\186\148\229\133\173\228\184\131\229\133\171", size = 20, align = "left", color = 0xFFFFFFFF, x = -140, y = 0, width = 200, height = 40 },
    { name = "txt_score", type = "label", text = "123456", size = 20, align = "right", color = 0xFFFFFFFF, x = 65, y = 0, width = 140, height = 40 },
  },
}
return layout
