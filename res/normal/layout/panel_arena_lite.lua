-- panel_arena_lite: one row of the arena's fight tab or top ten: level, name, rank, score, honour, three ships, fight, scout and sweep.
-- List row, 1051 x 150. Atlases: ui_common.
-- names: bg name_panel name_panel/level name_panel/name tet_rank txt_score txt_rongyu ship_panel_1 ship_panel_1/ship_img ship_panel_1/ship_bg ship_panel_1/ship_type ship_panel_1/ship_name ship_panel_1/bench ship_panel_1/benchNode ship_panel_2 ship_panel_2/ship_img ship_panel_2/ship_bg ship_panel_2/ship_type ship_panel_2/ship_name ship_panel_2/bench ship_panel_2/benchNode ship_panel_3 ship_panel_3/ship_img ship_panel_3/ship_bg ship_panel_3/ship_type ship_panel_3/ship_name ship_panel_3/bench ship_panel_3/benchNode btn_fight btn_fight/btn_red btn_fight/txt_name btn_look btn_look/btn_blue btn_look/txt_name btn_sweep btn_sweep/btn_blue btn_sweep/txt_name double
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "common_word_bgScale.png", scale9 = 1, maxw = 1051, maxh = 150, x = -525, y = 0, width = 1051, height = 150 },
    { name = "tet_rank", type = "label", text = "", size = 34, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -515, y = 0, width = 100, height = 50 },
    { name = "name_panel", type = "node", x = -310, y = 0, children = {
      { name = "name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -100, y = 40, width = 200, height = 34 },
      { name = "level", type = "label", text = "", size = 18, align = "left", color = 0x00FF00FF, x = -100, y = 5, width = 200, height = 30 },
    } },
    { name = "txt_score", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -410, y = -30, width = 200, height = 30 },
    { name = "txt_rongyu", type = "label", text = "", size = 18, align = "left", color = 0xFFE9A5FF, x = -410, y = -60, width = 200, height = 30 },
    { name = "ship_panel_1", type = "node", x = -120, y = 5, width = 170, height = 110, children = {
      { name = "ship_bg", type = "node", x = 0, y = 0 },
      { name = "ship_img", type = "node", x = 0, y = 0 },
      { name = "ship_type", type = "node", x = -70, y = 40 },
      { name = "ship_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -85, y = -35, width = 170, height = 30 },
      { name = "bench", type = "label", text = "", size = 16, align = "center", color = 0xFFE9A5FF, x = -85, y = 40, width = 170, height = 28 },
      { name = "benchNode", type = "node", x = 60, y = 40 },
    } },
    { name = "ship_panel_2", type = "node", x = 60, y = 5, width = 170, height = 110, children = {
      { name = "ship_bg", type = "node", x = 0, y = 0 },
      { name = "ship_img", type = "node", x = 0, y = 0 },
      { name = "ship_type", type = "node", x = -70, y = 40 },
      { name = "ship_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -85, y = -35, width = 170, height = 30 },
      { name = "bench", type = "label", text = "", size = 16, align = "center", color = 0xFFE9A5FF, x = -85, y = 40, width = 170, height = 28 },
      { name = "benchNode", type = "node", x = 60, y = 40 },
    } },
    { name = "ship_panel_3", type = "node", x = 240, y = 5, width = 170, height = 110, children = {
      { name = "ship_bg", type = "node", x = 0, y = 0 },
      { name = "ship_img", type = "node", x = 0, y = 0 },
      { name = "ship_type", type = "node", x = -70, y = 40 },
      { name = "ship_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -85, y = -35, width = 170, height = 30 },
      { name = "bench", type = "label", text = "", size = 16, align = "center", color = 0xFFE9A5FF, x = -85, y = 40, width = 170, height = 28 },
      { name = "benchNode", type = "node", x = 60, y = 40 },
    } },
    { name = "btn_fight", type = "node", x = 440, y = 2, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_look", type = "node", x = 440, y = 2, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_sweep", type = "node", x = 440, y = 38, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "double", type = "node", x = -500, y = 55 },
  },
}
return layout
