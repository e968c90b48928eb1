-- rush_hour_list_item: one row of the rush-hour lists (rewards, ranking, records, welfare): its name, its details and its action button.
-- List row, 860 x 100. Atlases: ui_common (the background frame is named without a folder).
-- names: bg txt_name txt_info btn_go btn_go/btn btn_go/txt_name
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "common_word_bgScale.png", scale9 = 1, maxw = 860, maxh = 96, x = -430, y = 0, width = 860, height = 96 },
    { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -400, y = 16, width = 420, height = 36 },
    { name = "txt_info", type = "label", text = "", size = 20, align = "left", color = 0xFFE9A5FF, x = -400, y = -22, width = 610, height = 32 },
    { name = "btn_go", type = "node", x = 300, y = 0, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
