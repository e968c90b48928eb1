-- guild_houqin_item: one daily activity of the guild's logistics hub: picture, title, remaining count and the action button.
-- List row, 882 x 142. Atlases: panel_guild_new, ui_common.
-- txt_title names the activity on its title plate.
-- names: bg title_bg title txt_title comment value btn_red btn_red/btn_red btn_red/txt_name tips
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_guild_new/ng_houqin_jinku.png", x = 0, y = 0, width = 882, height = 142 },
    { name = "title_bg", type = "sprite", img = "panel_guild_new/ng_houqin_txt_bg.png", x = -300, y = 40 },
    { name = "title", type = "sprite", img = "panel_guild_new/ng_houqin_jinku_t.png", x = -300, y = 40 },
    { name = "txt_title", type = "label", text = "", size = 24, align = "left", color = 0xFFE9A5FF, shadow = 1, x = -400, y = 40, width = 300, height = 34 },
    { name = "comment", type = "label", text = "\228\187\138\230\151\165\229\137\169\228\189\153\230\172\161\230\149\176\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = 0, y = 0, width = 200, height = 40 },
    { name = "value", type = "label", text = "000", size = 20, align = "left", color = 0xFFFFFFFF, x = 208, y = 0, width = 80, height = 40 },
    { name = "btn_red", type = "node", x = 340, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "tips", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 400, y = 25 },
  },
}
return layout
