-- choose_person_item: portrait card of the role creation's portrait choice (ChoosePersonPanel); card size 217 x 400; atlas ui_common; the panel shows the background of the camp's colour.
-- names: bg_blue bg_red bg_green img
local layout = {
  children = {
    { name = "bg_blue", type = "sprite", img = "ui_common/choose_person_blue.png", x = 0, y = 0 },
    { name = "bg_red", type = "sprite", img = "ui_common/choose_person_red.png", x = 0, y = 0 },
    { name = "bg_green", type = "sprite", img = "ui_common/choose_person_green.png", x = 0, y = 0 },
    { name = "img", type = "node", x = 0, y = 0 },
  },
}
return layout
