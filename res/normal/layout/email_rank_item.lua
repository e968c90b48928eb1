-- email_rank_item: one line of the mail feature's ranking view: rank, name and level.
-- List row, 467 x 35.7, no background.
-- names: comment_1 comment_2 comment_3 comment_4
local layout = {
  children = {
    { name = "comment_1", type = "label", text = "\230\142\146\229\144\141", size = 20, align = "center", color = 0xFFD200FF, shadow = 1, x = -233.5, y = 0, width = 104, height = 35.7 },
    { name = "comment_2", type = "label", text = "\229\144\141\229\173\151\229\144\141\229\173\151\229\144\141\229\173\151", size = 20, align = "center", color = 0xFFD200FF, shadow = 1, x = -129.5, y = 0, width = 258.2, height = 35.7 },
    { name = "comment_3", type = "label", text = "\231\173\137\231\186\167", size = 20, align = "center", color = 0xFFD200FF, shadow = 1, x = 85.7, y = 0, width = 147.8, height = 35.7 },
    { name = "comment_4", type = "label", text = "\229\144\141\229\173\151\229\144\141\229\173\151\229\144\141\229\173\151", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -129.5, y = 0, width = 363, height = 35.7 },
  },
}
return layout
