-- guild_shop_panel: the guild shop (GuildShopPanel): the rows the guild sells (shop_item), paid with guild contribution.
-- Full-screen window. Atlas: ui_common.
-- names: background txt_title btn_close list txt_none
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 280, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "list", type = "list", x = 0, y = -20, width = 1060, height = 520 },
    { name = "txt_none", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, x = -300, y = -20, width = 600, height = 40 },
  },
}
return layout
