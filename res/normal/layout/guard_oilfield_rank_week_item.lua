-- guard_oilfield_rank_week_item: one line of the weekly oil-field ranking, a column per weekday.
-- List row, one line of about 868 x 36 without a background; the labels are the column headings.
-- names: comment_1 comment_2 comment_3 comment_4 comment_5 comment_6 comment_7 comment_8 comment_9 comment_10
local layout = {
  children = {
    { name = "comment_1", type = "label", text = "\230\142\146\229\144\141", size = 18, align = "center", color = 0xFFFFFFFF, x = -434, y = 0, width = 73, height = 36 },
    { name = "comment_2", type = "label", text = "\231\142\169\229\174\182\229\144\141\229\173\151\231\142\169\229\174\182\229\144\141\229\173\151", size = 18, align = "center", color = 0xFFFFFFFF, x = -361, y = 0, width = 208.95, height = 36 },
    { name = "comment_3", type = "label", text = "\229\145\168\228\184\128", size = 14, align = "center", color = 0xFFFFFFFF, x = -152.05, y = 0, width = 73, height = 36 },
    { name = "comment_4", type = "label", text = "\229\145\168\228\186\140", size = 14, align = "center", color = 0xFFFFFFFF, x = -79.05, y = 0, width = 73, height = 36 },
    { name = "comment_5", type = "label", text = "\229\145\168\228\184\137", size = 14, align = "center", color = 0xFFFFFFFF, x = -6.05, y = 0, width = 73, height = 36 },
    { name = "comment_6", type = "label", text = "\229\145\168\229\155\155", size = 14, align = "center", color = 0xFFFFFFFF, x = 66.95, y = 0, width = 73, height = 36 },
    { name = "comment_7", type = "label", text = "\229\145\168\228\186\148", size = 14, align = "center", color = 0xFFFFFFFF, x = 139.95, y = 0, width = 73, height = 36 },
    { name = "comment_8", type = "label", text = "\229\145\168\229\133\173", size = 14, align = "center", color = 0xFFFFFFFF, x = 212.95, y = 0, width = 73, height = 36 },
    { name = "comment_9", type = "label", text = "\229\145\168\230\151\165", size = 14, align = "center", color = 0xFFFFFFFF, x = 285.95, y = 0, width = 73, height = 36 },
    { name = "comment_10", type = "label", text = "\230\128\187\232\174\161", size = 14, align = "center", color = 0xFFFFFFFF, x = 358.95, y = 0, width = 73, height = 36 },
  },
}
return layout
