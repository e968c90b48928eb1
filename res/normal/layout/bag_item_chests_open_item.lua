-- bag_item_chests_open_item: one obtained item in the items-obtained dialog: icon, name, count and description.
-- List row, 560 x 150, centred (the background's left edge is at -280).
-- names: background item_img item_img/item_img txt_name txt_count_comment txt_count txt_desc
local layout = {
  children = {
    { name = "background", type = "sprite", img = "common_word_bgScale4.png", scale9 = 1, maxw = 560, maxh = 150, x = -280, y = 0, width = 560, height = 150 },
    { name = "item_img", type = "node", x = -210, y = 10, children = {
      { name = "item_img", type = "node", x = 0, y = 0 },
    } },
    { name = "txt_name", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -140, y = 50, width = 250, height = 40 },
    { name = "txt_count_comment", type = "label", text = "\230\149\176\233\135\143\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = 100, y = 50, width = 80, height = 40 },
    { name = "txt_count", type = "label", text = "999", size = 20, align = "left", color = 0xFFFFFFFF, x = 180, y = 50, width = 80, height = 40 },
    { name = "txt_desc", type = "label", text = "\231\164\188\229\140\133\229\134\133\229\144\171\229\164\154\231\167\141\233\129\147\229\133\183\239\188\140\230\137\147\229\188\128\229\144\142\233\154\143\230\156\186\232\142\183\229\190\151\229\133\182\228\184\173\228\184\128\231\167\141", size = 20, align = "left", color = 0xFFFFFFFF, x = -140, y = -20, width = 404.5, height = 94.6 },
  },
}
return layout
