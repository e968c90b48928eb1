-- item_allserver_zb_timetable: one phase of the all-server championship timeline: date, time and the phase's name.
-- List row, 639 x 119, whose origin is its top-left corner. Atlas: panel_guildbattlepvp_Saicheng.
-- names: bg left_bg item item/bg item/txt_1 txt_time txt_data
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_guildbattlepvp_Saicheng/panel_guildbattlepvp_Saicheng_bg.png", x = 319.5, y = -59.5, width = 639, height = 119 },
    { name = "left_bg", type = "sprite", img = "panel_guildbattlepvp_Saicheng/panel_guildbattlepvp_Saicheng_left_bg.png", x = 110, y = -59.5, width = 185, height = 90 },
    { name = "item", type = "node", x = 420, y = -59.5, width = 203.25, height = 70, children = {
      { name = "bg", type = "sprite", img = "panel_guildbattlepvp_Saicheng/panel_guildbattlepvp_Saicheng_item_sm_bg.png", x = 0, y = 0, width = 197, height = 70 },
      { name = "txt_1", type = "label", text = "\229\164\154\230\156\141\229\138\16132\232\191\15516", size = 24, align = "center", color = 0xFF9900FF, x = -95, y = 0, width = 190, height = 40 },
    } },
    { name = "txt_time", type = "label", text = "8\230\156\13688\229\143\183", size = 18, align = "center", color = 0xFFFFFFFF, x = 66.5, y = -75, width = 87, height = 25.15 },
    { name = "txt_data", type = "label", text = "8\230\156\13688\229\143\183", size = 18, align = "center", color = 0xFFFFFFFF, x = 66.5, y = -45, width = 87, height = 25.15 },
  },
}
return layout
