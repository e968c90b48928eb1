-- panel_active_game_lite: one card of the combat-mode hub: background, title, picture box (the code puts the mode's picture in it, grey on a locked card), counter line, description, corner ribbon.
-- The face btn_card covers the card and has no action of its own: the hub's
-- card row enters the card under a touch anywhere on it.
-- The gold island's status lines start at gold_text_1 and end at gold_text_2, the card's inner edges.
-- names: liteBack btn_card txt_gameName imageContainer comment txt_desc right_top_bg right_top_label gold_text_1 gold_text_2 topLeft topRight
local layout = {
  children = {
    { name = "btn_card", type = "btn", img_normal = "stage/card_hit.png", img_down = "stage/card_hit_press.png", x = 0, y = 0, width = 154, height = 480 },
    { name = "liteBack", type = "sprite", img = "stage/stageselect_normal_bg.png", x = 0, y = 0, width = 154, height = 480 },
    { name = "txt_gameName", type = "label", text = "Mode", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -75, y = 150, width = 150, height = 52 },
    { name = "imageContainer", type = "node", x = 0, y = 60 },
    { name = "comment", type = "node", x = 0, y = -14 },
    { name = "txt_desc", type = "node", x = -75, y = -70 },
    { name = "right_top_bg", type = "sprite", img = "stage/right_top_bg.png", x = 47, y = 210, width = 60, height = 60 },
    { name = "right_top_label", type = "label", text = "", size = 12, align = "center", x = 19, y = 210, width = 56, height = 32 },
    { name = "gold_text_1", type = "node", x = -70, y = -14 },
    { name = "gold_text_2", type = "node", x = 70, y = -40 },
    { name = "topLeft", type = "sprite", img = "stage/corner.png", x = -67, y = 230, width = 20, height = 20 },
    { name = "topRight", type = "sprite", img = "stage/corner.png", x = 67, y = 230, width = 20, height = 20 },
  },
}
return layout
