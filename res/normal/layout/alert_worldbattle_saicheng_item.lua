-- alert_worldbattle_saicheng_item: one step of the world battle's schedule: date plate and step box.
-- names: bg left_bg item item/bg item/txt_1 txt_data txt_time
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_guildbattlepvp_Saicheng/panel_guildbattlepvp_Saicheng_bg.png", x = 0, y = 0, width = 639, height = 119 },
    { name = "left_bg", type = "sprite", img = "panel_guildbattlepvp_Saicheng/panel_guildbattlepvp_Saicheng_left_bg.png", x = -200, y = 0, width = 185, height = 90 },
    { name = "item", type = "node", x = 60, y = 0, children = {
      { name = "bg", type = "sprite", img = "panel_guildbattlepvp_Saicheng/panel_guildbattlepvp_Saicheng_item_sm_bg.png", x = 0, y = 0, width = 197, height = 70 },
      { name = "txt_1", type = "label", text = "\229\164\154\230\156\141\229\138\16132\232\191\15516", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -95, y = 0, width = 190, height = 40 },
    } },
    { name = "txt_data", type = "label", text = "2026-01-01", size = 20, align = "center", color = 0xFFFFFFFF, x = -285, y = 18, width = 170, height = 40 },
    { name = "txt_time", type = "label", text = "20:00", size = 20, align = "center", color = 0xFFFFFFFF, x = -285, y = -18, width = 170, height = 40 },
  },
}
return layout
