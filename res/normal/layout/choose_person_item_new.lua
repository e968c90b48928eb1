-- choose_person_item_new: a smaller portrait card of the portrait choice.
-- Card, 164 x 223. Atlas: choose_person_item.
-- names: bg_light bg_normal img
local layout = {
  children = {
    { name = "bg_light", type = "sprite", img = "choose_person_item/game_login_choose_person_small_bg_light.png", x = 0, y = 0, width = 164, height = 223 },
    { name = "bg_normal", type = "sprite", img = "choose_person_item/game_login_choose_person_small_bg.png", x = 0, y = 0, width = 164, height = 223 },
    { name = "img", type = "node", x = 0, y = 0 },
  },
}
return layout
