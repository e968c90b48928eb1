-- guard_dramaEncounter: the plot encounter's entry screen (GuardDramaEncounterPanel): the plot's name, its story, the days
-- it opens, today's attempts left and the way onto the board.
-- Atlases: ui_common, ui_dramaEnconter.
-- names: background txt_title btn_close picture txt_desc txt_open txt_times btn_enter btn_enter/btn_red btn_enter/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_dramaEnconter/ui_drama_entry_bg.png", x = 0, y = 0, width = 900, height = 560 },
    { name = "txt_title", type = "label", text = "Plot", size = 28, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -250, y = 245, width = 500, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 420, y = 250 },
    { name = "picture", type = "sprite", img = "ui_dramaEnconter/ui_drama_entry_picture.png", x = -220, y = 40, width = 380, height = 300 },
    { name = "txt_desc", type = "label", text = "Story", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 0, y = 140, width = 400, height = 120 },
    { name = "txt_open", type = "label", text = "Open", size = 18, align = "left", color = 0xFFE9A5FF, shadow = 1, x = 0, y = 0, width = 400, height = 60 },
    { name = "txt_times", type = "label", text = "Attempts", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 0, y = -80, width = 400, height = 30 },
    { name = "btn_enter", type = "node", x = 250, y = -210, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Enter", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 },
    } },
  },
}
return layout
