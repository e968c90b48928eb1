-- guard_biwu_choudi_item: one foe of the tournament: portrait, name, level, up to three ships, the points of a win and the fight button.
-- List row, 880 x 143. Atlases: main_world_rank, ui_common (the background frame is named without a folder).
-- names: bg head_img head_img/bg head_img/head_img name_panel name_panel/name name_panel/level ship_panel_1 ship_panel_1/ship_bg ship_panel_1/ship_img ship_panel_1/ship_type ship_panel_1/ship_name ship_panel_2 ship_panel_2/ship_bg ship_panel_2/ship_img ship_panel_2/ship_type ship_panel_2/ship_name ship_panel_3 ship_panel_3/ship_bg ship_panel_3/ship_img ship_panel_3/ship_type ship_panel_3/ship_name img txt_rongyu btn_fight btn_fight/btn_red btn_fight/txt_name
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "common_word_bgScale.png", scale9 = 1, maxw = 880, maxh = 143, x = -440, y = 0, width = 880, height = 143 },
    { name = "head_img", type = "node", x = -360, y = 10, width = 88, height = 86, children = {
      { name = "bg", type = "sprite", img = "ui_common/Copy-list-image-reproduction_03.png", x = 0, y = 0 },
      { name = "head_img", type = "node", x = 0, y = 0 },
    } },
    { name = "name_panel", type = "node", x = -360, y = 0, children = {
      { name = "name", type = "label", text = "\229\144\141\229\173\151\229\144\141\229\173\151\229\144\141\229\173\151\229\144\141\229\173\151", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -90, y = -55, width = 180, height = 40 },
      { name = "level", type = "label", text = "LV 100", size = 20, align = "center", color = 0x00FF00FF, x = -60, y = 45, width = 120, height = 40 },
    } },
    { name = "ship_panel_1", type = "node", x = -200, y = 5, width = 186.95, height = 114.7, children = {
      { name = "ship_bg", type = "node", x = 0, y = 0 },
      { name = "ship_img", type = "node", x = 0, y = 0 },
      { name = "ship_type", type = "node", x = -70, y = 40 },
      { name = "ship_name", type = "label", text = "\232\136\176\232\136\185\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -90, y = -50, width = 180, height = 40 },
    } },
    { name = "ship_panel_2", type = "node", x = -20, y = 5, width = 186.95, height = 114.7, children = {
      { name = "ship_bg", type = "node", x = 0, y = 0 },
      { name = "ship_img", type = "node", x = 0, y = 0 },
      { name = "ship_type", type = "node", x = -70, y = 40 },
      { name = "ship_name", type = "label", text = "\232\136\176\232\136\185\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -90, y = -50, width = 180, height = 40 },
    } },
    { name = "ship_panel_3", type = "node", x = 160, y = 5, width = 186.95, height = 114.7, children = {
      { name = "ship_bg", type = "node", x = 0, y = 0 },
      { name = "ship_img", type = "node", x = 0, y = 0 },
      { name = "ship_type", type = "node", x = -70, y = 40 },
      { name = "ship_name", type = "label", text = "\232\136\176\232\136\185\229\144\141\231\167\176", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -90, y = -50, width = 180, height = 40 },
    } },
    { name = "img", type = "node", x = -420, y = 40 },
    { name = "txt_rongyu", type = "label", text = "\231\167\175\229\136\134+9999", size = 20, align = "center", color = 0x00FF00FF, x = 240, y = 35, width = 200, height = 40 },
    { name = "btn_fight", type = "node", x = 340, y = -20, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\190\129  \230\156\141", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
