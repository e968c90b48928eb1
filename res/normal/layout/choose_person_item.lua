-- choose_person_item: a portrait card of the role creation's portrait choice.
-- Card, 217 x 400; its frame (btn_choose) covers the whole card, which a touch anywhere chooses. Atlas: ui_common. The panel shows the background of the camp: blue 1, red 2, green 3.
-- names: bg_blue bg_red bg_green img btn_choose
local layout = {
  children = {
    { name = "bg_blue", type = "sprite", img = "ui_common/choose_person_blue.png", x = 0, y = 0, width = 217, height = 400 },
    { name = "bg_red", type = "sprite", img = "ui_common/choose_person_red.png", x = 0, y = 0, width = 217, height = 400 },
    { name = "bg_green", type = "sprite", img = "ui_common/choose_person_green.png", x = 0, y = 0, width = 217, height = 400 },
    { name = "img", type = "node", x = 0, y = 0 },
    { name = "btn_choose", type = "btn", img_normal = "ui_common/choose_person_frame.png", img_down = "ui_common/choose_person_frame.png", x = 0, y = 0, width = 217, height = 400 },
  },
}
return layout
