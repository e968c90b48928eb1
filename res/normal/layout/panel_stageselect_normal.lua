-- panel_stageselect_normal: the combat-mode hub (ActiveGamePanel): title, close, edge lines and the card row.
-- names: top top/main top/main/txt_title top/main/txt_oil top/main/oil_back top/main/oilbg topRight topLeft leftLine rightLine cards
local layout = {
  children = {
    { name = "background", type = "sprite", img = "stage/stageselect_normal_bg.png", x = 0, y = 0, width = 1136, height = 640 },
    { name = "top", type = "node", x = 0, y = 280, children = {
      { name = "main", type = "node", x = 0, y = 0, children = {
        { name = "txt_title", type = "label", text = "Combat", size = 28, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = -20, width = 400, height = 40 },
        { name = "txt_oil", type = "label", text = "", size = 20, x = 300, y = -20, width = 100, height = 30 },
        { name = "oil_back", type = "sprite", img = "stage/oil_back.png", x = 260, y = 0, width = 120, height = 30 },
        { name = "oilbg", type = "sprite", img = "stage/oilbg.png", x = 240, y = 0, width = 30, height = 30 },
      } },
    } },
    { name = "topRight", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "topLeft", type = "sprite", img = "stage/top_left.png", x = -520, y = 280, width = 60, height = 60 },
    { name = "cards", type = "node", x = 0, y = -19 },
    -- Each edge line's stripe stands outward of its place, past the card area's edge (the left line is mirrored).
    { name = "leftLine", type = "node", x = -539, y = -19, children = {
      { name = "stripe", type = "sprite", img = "stage/stage_line.png", x = 26.5, y = 0, width = 5, height = 527 },
    } },
    { name = "rightLine", type = "node", x = 539, y = -19, children = {
      { name = "stripe", type = "sprite", img = "stage/stage_line.png", x = 26.5, y = 0, width = 5, height = 527 },
    } },
  },
}
return layout
