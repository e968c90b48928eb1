-- itemLite: a drop cell of the battle-result screens: icon, count and name.
-- Component without a background. Atlas: ui_common.
-- names: image numBack txt_num txt_name
local layout = {
  children = {
    { name = "image", type = "node", x = 0, y = 0 },
    { name = "numBack", type = "sprite", img = "ui_common/shop_blue_bg.png", x = 30, y = 35, width = 46, height = 27 },
    { name = "txt_num", type = "label", text = "99", size = 18, align = "center", color = 0xFFFFFFFF, x = 7, y = 35, width = 46, height = 27 },
    { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, x = -92.5, y = -65, width = 185, height = 30 },
  },
}
return layout
