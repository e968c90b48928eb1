-- guard_global_arean_list_item: one row of the global arena's lists (islands, ranked players, sciences, goods): two lines of text, a value and the row's action.
-- names: background txt_1 txt_2 txt_3 btn btn/btn_red btn/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_item.png", x = -450, y = 0, scale9 = 1, width = 900, height = 80 },
    { name = "txt_1", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -430, y = 14, width = 420, height = 30 },
    { name = "txt_2", type = "label", text = "", size = 18, align = "left", color = 0xC8C8C8FF, x = -430, y = -18, width = 420, height = 30 },
    { name = "txt_3", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 0, y = 0, width = 220, height = 30 },
    { name = "btn", type = "node", x = 330, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Go", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
  },
}
return layout
