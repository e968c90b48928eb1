-- guild_port_zudui_item: one port-transport team waiting for a partner: leader, ship, price and the join button.
-- List row, 1051 x 152. Atlases: ui_common, panel_guild_port. bg_2 and bg_1 are alternatives of one place.
-- names: bg_2 bg_1 txt_nodata bg_small head bg_small2 ship txt_name txt_lvl txt_type txt_com_1 gem txt_price btn btn/btn_red btn/txt_name
local layout = {
  children = {
    { name = "bg_2", type = "sprite", img = "panel_guild_port/Show_add_ship_title_7.png", x = 0, y = 0, width = 1051, height = 152 },
    { name = "bg_1", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 1051, height = 152 },
    { name = "txt_nodata", type = "label", text = "\230\154\130\230\151\160\233\152\159\228\188\141,\232\175\183\229\133\136\231\187\132\228\187\182\228\184\128\229\143\170\233\152\159\228\188\141", size = 20, align = "center", color = 0xFFFFFFFF, x = -300, y = 0, width = 600, height = 40 },
    { name = "bg_small", type = "sprite", img = "panel_guild_port/panel_guild_port_item_small_bg.png", x = -440, y = 0, width = 100, height = 100 },
    { name = "head", type = "node", x = -440, y = 0 },
    { name = "bg_small2", type = "sprite", img = "panel_guild_port/panel_guild_port_item_small_bg.png", x = -60, y = 0, width = 100, height = 100 },
    { name = "ship", type = "node", x = -60, y = 0 },
    { name = "txt_name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155\228\186\148\229\133\173", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -370, y = 40, width = 200, height = 40 },
    { name = "txt_lvl", type = "label", text = "Lv.99", size = 20, align = "left", color = 0x00FF00FF, x = -370, y = 0, width = 200, height = 40 },
    { name = "txt_type", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155", size = 20, align = "left", color = 0xFFFFFFFF, x = -370, y = -40, width = 200, height = 40 },
    { name = "txt_com_1", type = "label", text = "\229\138\160\229\133\165\229\144\142\231\171\139\229\136\187\229\188\128\229\167\139\232\144\165\232\191\144", size = 18, align = "right", color = 0xFFFFFFFF, x = 100, y = 40, width = 240, height = 40 },
    { name = "gem", type = "sprite", img = "ui_common/gem.png", x = 365, y = 40 },
    { name = "txt_price", type = "label", text = "999", size = 20, align = "left", color = 0xFFFFFFFF, x = 385, y = 40, width = 80, height = 40 },
    { name = "btn", type = "node", x = 370, y = -20, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
