-- item_activity_jzzb_stage: one item of the military-goods event: icon, count and name without a background.
-- Component, centred on the icon. Atlas: shop_goods.
-- names: image numBack txt_num txt_name
local layout = {
  children = {
    { name = "image", type = "node", x = 0, y = 0 },
    { name = "numBack", type = "sprite", img = "shop_goods/vip_shop_red_big_bg.png", x = 30, y = 35, width = 66, height = 23 },
    { name = "txt_num", type = "label", text = "9999", size = 18, align = "center", color = 0xFFFFFFFF, x = -3, y = 35, width = 66, height = 23 },
    { name = "txt_name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155", size = 18, align = "center", color = 0xFFFFFFFF, x = -100, y = -65, width = 200, height = 30 },
  },
}
return layout
